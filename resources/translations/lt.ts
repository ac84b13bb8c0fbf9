<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Ieškokite filmų, serialų, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmai</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serialai</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Trumpos dramos</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Pasaulio taurė</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Taisyklės ir sąlygos</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privatumo politika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Naudotojo patirties programa</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Pradėti</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Ar jums patinka Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nepatenkintas</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Labai patinka!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Žiūrėti dabar</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtruoti</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Sulieti</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nėra rezultatų pagal „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitrai</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Atkūrimo greitis</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pasirinkite subtitrus</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Raiška</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Garsas</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizodai</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Jums taip pat gali patikti</translation>
    </message>
</context>
</TS>
