<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Претражите филмове, серије, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Кратке драме</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Светско првенство</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Услови коришћења</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика приватности</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програм корисничког искуства</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Започните</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Да ли вам се свиђа Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Нисам задовољан</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Свиђа ми се!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Гледај сада</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Филтрирај</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Замагли</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Нема резултата за „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Титлови</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Изаберите титлове</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Резолуција</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Епизоде</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Можда ће вам се допасти и</translation>
    </message>
</context>
</TS>
