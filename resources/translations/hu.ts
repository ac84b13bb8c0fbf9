<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filmek, sorozatok, animék keresése</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmek</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sorozatok</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Rövid drámák</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Világbajnokság</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Felhasználói élmény program</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kezdés</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Tetszik a Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nem vagyok elégedett</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Imádom!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Megnézem most</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Szűrés</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Elmosás</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nincs találat erre: „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Feliratok</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Felirat kiválasztása</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizódok</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Ezek is tetszhetnek</translation>
    </message>
</context>
</TS>
