<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Maghanap ng pelikula, serye, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Mga Pelikula</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Mga Serye</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Maiikling Drama</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>World Cup</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Mga Tuntunin at Kundisyon</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Patakaran sa Privacy</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa sa Karanasan ng User</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Magsimula</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gusto mo ba ang Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Hindi Nasiyahan</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Gustong-gusto ko!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Panoorin Ngayon</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>I-filter</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>I-blur</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Walang resulta para sa “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Mga Subtitle</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Bilis ng Pag-playback</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pumili ng Subtitle</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolusyon</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Mga Episode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Baka Magustuhan Mo Rin</translation>
    </message>
</context>
</TS>
