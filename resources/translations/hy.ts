<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Որոնեք ֆիլմեր, սերիալներ, անիմե</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Ֆիլմեր</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Սերիալներ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Անիմե</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Կարճ դրամաներ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Աշխարհի առաջնություն</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Պայմաններ և դրույթներ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Գաղտնիության քաղաքականություն</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Օգտատիրոջ փորձի ծրագիր</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Սկսել</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Հավանո՞ւմ եք Pelimora-ն</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Գոհ չեմ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Շատ եմ հավանում</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Դիտել հիմա</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Զտել</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Մշուշել</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>«%1»-ի համար արդյունքներ չկան</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Ենթագրեր</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Անջատված</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Նվագարկման արագություն</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Ընտրել ենթագրեր</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Լուծաչափ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ձայն</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Դրվագներ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Ձեզ կարող է դուր գալ նաև</translation>
    </message>
</context>
</TS>
