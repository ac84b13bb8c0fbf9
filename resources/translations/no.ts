<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Søk etter filmer, serier, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmer</translation>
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
        <translation>Fotball-VM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Vilkår og betingelser</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Brukeropplevelsesprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kom i gang</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Liker du Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Ikke fornøyd</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Elsker det!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Se nå</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Gjør uskarp</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ingen resultater for «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Avspillingshastighet</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Velg undertekster</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episoder</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Du vil kanskje også like</translation>
    </message>
</context>
</TS>
