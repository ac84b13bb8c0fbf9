<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cerca film, serie, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serie TV</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drammi brevi</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Mondiali</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programma esperienza utente</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Ti piace Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Non soddisfatto</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Lo adoro!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Guarda ora</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Sfoca</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Seleziona sottotitoli</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Potrebbe piacerti anche</translation>
    </message>
</context>
</TS>
