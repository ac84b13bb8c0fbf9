<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Bilatu filmak, telesailak, animea</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmak</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Telesailak</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Animea</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drama laburrak</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Munduko Kopa</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termino eta baldintzak</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Pribatutasun-politika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Erabiltzaile-esperientziaren programa</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Hasi</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gustatzen zaizu Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Ez nago pozik</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Asko gustatzen zait!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Ikusi orain</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Iragazi</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Lausotu</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ez dago emaitzarik «%1» bilaketarako</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Azpitituluak</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desaktibatuta</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Erreprodukzio-abiadura</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Hautatu azpitituluak</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Bereizmena</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audioa</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Atalak</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Hauek ere gustatuko zaizkizu</translation>
    </message>
</context>
</TS>
