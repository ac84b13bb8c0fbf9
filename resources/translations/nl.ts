<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Zoek films, series, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Korte drama's</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>WK</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Algemene voorwaarden</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Gebruikerservaringsprogramma</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vind je Pelimora leuk?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Niet tevreden</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Geweldig!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Nu kijken</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Geen resultaten voor ‘%1’</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Ondertiteling</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Ondertiteling kiezen</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Afleveringen</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Misschien ook iets voor jou</translation>
    </message>
</context>
</TS>
