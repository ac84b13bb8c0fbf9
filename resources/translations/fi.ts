<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Hae elokuvia, sarjoja, animea</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Elokuvat</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sarjat</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Lyhytdraamat</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>MM-kisat</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Käyttökokemusohjelma</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Aloita</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pidätkö Pelimorasta?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>En ole tyytyväinen</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Tykkään!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Katso nyt</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Suodata</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Sumenna</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ei tuloksia haulle ”%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Tekstitykset</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Toistonopeus</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Valitse tekstitys</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Jaksot</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Saatat pitää myös näistä</translation>
    </message>
</context>
</TS>
