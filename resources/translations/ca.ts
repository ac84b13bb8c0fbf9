<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cerca pel·lícules, sèries, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Pel·lícules</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sèries</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drames curts</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Copa del Món</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termes i condicions</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa d'experiència d'usuari</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Comença</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>T'agrada Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>No n'estic satisfet</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>M'encanta!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Mira-ho ara</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Difumina</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>No hi ha resultats per a «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtítols</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivat</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Selecciona els subtítols</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolució</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodis</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>També et pot agradar</translation>
    </message>
</context>
</TS>
