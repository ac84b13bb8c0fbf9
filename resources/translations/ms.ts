<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cari filem, siri, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filem</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Siri</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drama Pendek</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Piala Dunia</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Terma &amp; Syarat</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program Pengalaman Pengguna</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Mula</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Suka Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Tidak Berpuas Hati</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Sangat Suka!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Tonton Sekarang</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Tapis</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Kaburkan</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Tiada hasil untuk “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Sari Kata</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Kelajuan Main Semula</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pilih Sari Kata</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episod</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Anda Mungkin Juga Suka</translation>
    </message>
</context>
</TS>
