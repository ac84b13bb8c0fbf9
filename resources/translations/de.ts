<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filme, Serien, Anime suchen</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kurzdramen</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Fußball-WM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programm zur Nutzererfahrung</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Los geht's</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gefällt dir Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nicht zufrieden</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Gefällt mir!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Jetzt ansehen</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Untertitel auswählen</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Das könnte dir auch gefallen</translation>
    </message>
</context>
</TS>
