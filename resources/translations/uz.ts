<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filmlar, seriallar, anime qidiring</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmlar</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriallar</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Qisqa dramalar</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Jahon chempionati</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Foydalanish shartlari</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Maxfiylik siyosati</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Foydalanuvchi tajribasi dasturi</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Boshlash</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora sizga yoqdimi?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Qoniqmadim</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Juda yoqdi!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Hozir koʻrish</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Xiralashtirish</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” boʻyicha natija topilmadi</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitrlar</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Oʻchiq</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Ijro tezligi</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Subtitrni tanlang</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Tasvir sifati</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Qismlar</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Sizga bular ham yoqishi mumkin</translation>
    </message>
</context>
</TS>
