<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Pretražite filmove, serije, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmovi</translation>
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
        <translation>Svjetsko prvenstvo</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Uslovi korištenja</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politika privatnosti</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program korisničkog iskustva</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Započnite</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Sviđa li vam se Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nisam zadovoljan</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Sviđa mi se!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Gledaj sada</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtriraj</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Zamućenje</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nema rezultata za „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titlovi</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Brzina reprodukcije</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Odaberite titlove</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rezolucija</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Moglo bi vam se svidjeti</translation>
    </message>
</context>
</TS>
