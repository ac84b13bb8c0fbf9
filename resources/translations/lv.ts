<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Meklējiet filmas, seriālus, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmas</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriāli</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Īsās drāmas</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Pasaules kauss</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Noteikumi un nosacījumi</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privātuma politika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Lietotāja pieredzes programma</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Sākt</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vai jums patīk Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Neesmu apmierināts</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Ļoti patīk!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Skatīties tagad</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrēt</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Aizmiglot</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nav rezultātu vaicājumam “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitri</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Izslēgti</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Atskaņošanas ātrums</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Izvēlieties subtitrus</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Izšķirtspēja</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Sērijas</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Jums varētu patikt arī</translation>
    </message>
</context>
</TS>
