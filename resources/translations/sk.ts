<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Hľadajte filmy, seriály, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Krátke drámy</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Majstrovstvá sveta</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Zmluvné podmienky</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Zásady ochrany súkromia</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program používateľskej skúsenosti</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Začať</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Páči sa vám Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nie som spokojný</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Veľmi sa mi páči!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Pozerať teraz</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrovať</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Rozmazať</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Žiadne výsledky pre „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titulky</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vyberte titulky</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizódy</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Mohlo by sa vám páčiť</translation>
    </message>
</context>
</TS>
