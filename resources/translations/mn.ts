<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Кино, цуврал, аниме хайх</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Кино</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Цуврал</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Богино драм</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Дэлхийн цом</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Үйлчилгээний нөхцөл</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Нууцлалын бодлого</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Хэрэглэгчийн туршлагын хөтөлбөр</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Эхлэх</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora танд таалагдаж байна уу?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Сэтгэл хангалуун бус</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Их таалагдсан!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Цуцлах</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Одоо үзэх</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Шүүлтүүр</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Бүдгэрүүлэх</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1”-д тохирох үр дүн олдсонгүй</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Хадмал</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Унтраах</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Тоглуулах хурд</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Хадмал сонгох</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Нягтрал</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Ангиуд</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Танд эдгээр бас таалагдаж магадгүй</translation>
    </message>
</context>
</TS>
