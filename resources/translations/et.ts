<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Otsi filme, sarju, animet</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmid</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sarjad</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Lühidraamad</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Jalgpalli MM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Tingimused</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privaatsuspoliitika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Kasutajakogemuse programm</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Alusta</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Kas Pelimora meeldib sulle?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Pole rahul</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Väga meeldib!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Vaata kohe</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtreeri</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Hägusta</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Päringule „%1” tulemusi ei leitud</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtiitrid</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Taasesituse kiirus</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vali subtiitrid</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Eraldusvõime</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Heli</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Osad</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Sulle võib meeldida ka</translation>
    </message>
</context>
</TS>
