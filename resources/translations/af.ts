<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Soek flieks, reekse, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Flieks</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Reekse</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kort dramas</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Wêreldbeker</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Bepalings en voorwaardes</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privaatheidsbeleid</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Gebruikerservaringsprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Begin</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Geniet jy Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nie tevrede nie</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Ek is mal daaroor!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Kyk nou</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Vervaag</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Geen resultate vir “%1” nie</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Onderskrifte</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Af</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Afspeelspoed</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Kies onderskrifte</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolusie</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Klank</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Jy sal dalk ook hou van</translation>
    </message>
</context>
</TS>
