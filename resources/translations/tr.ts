<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Film, dizi, anime ara</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kısa Diziler</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Dünya Kupası</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Şartlar ve Koşullar</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Kullanıcı Deneyimi Programı</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora'yı beğendiniz mi?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Memnun Değilim</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Bayıldım!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Şimdi İzle</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrele</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” için sonuç bulunamadı</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Altyazı Seç</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Bunları da Beğenebilirsiniz</translation>
    </message>
</context>
</TS>
