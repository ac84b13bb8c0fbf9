<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Caută filme, seriale, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drame scurte</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Cupa Mondială</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termeni și condiții</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programul de experiență a utilizatorului</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Începe</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Îți place Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nu sunt mulțumit</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Îmi place mult!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Vizionează acum</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrează</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Estompează</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Niciun rezultat pentru „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitrări</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Dezactivate</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Viteza de redare</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Selectează subtitrarea</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episoade</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Ți-ar putea plăcea și</translation>
    </message>
</context>
</TS>
