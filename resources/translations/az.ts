<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filmlər, seriallar, anime axtarın</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmlər</translation>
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
        <translation>Qısa dramlar</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Dünya Kuboku</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Şərtlər və qaydalar</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Məxfilik siyasəti</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>İstifadəçi təcrübəsi proqramı</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora xoşunuza gəlir?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Razı deyiləm</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Çox bəyəndim!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>İndi izlə</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Bulanıqlaşdır</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” üçün nəticə tapılmadı</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Bağlı</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Oynatma sürəti</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Altyazı seçin</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Keyfiyyət</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Səs</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizodlar</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Bunlar da xoşunuza gələ bilər</translation>
    </message>
</context>
</TS>
