<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Iščite filme, serije, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmi</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serije</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kratke drame</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Svetovno prvenstvo</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Pogoji uporabe</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Pravilnik o zasebnosti</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program uporabniške izkušnje</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Začnite</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vam je Pelimora všeč?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nisem zadovoljen</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Zelo mi je všeč!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Glejte zdaj</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtriraj</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Zamegli</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ni rezultatov za »%1«</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Podnapisi</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Hitrost predvajanja</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Izberite podnapise</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Ločljivost</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvok</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Morda vam bo všeč tudi</translation>
    </message>
</context>
</TS>
