<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Søg efter film, serier, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Korte dramaer</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>VM i fodbold</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Vilkår og betingelser</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Brugeroplevelsesprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kom i gang</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Kan du lide Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Ikke tilfreds</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Elsker det!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Se nu</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Slør</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ingen resultater for “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vælg undertekster</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Afsnit</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Du vil måske også kunne lide</translation>
    </message>
</context>
</TS>
