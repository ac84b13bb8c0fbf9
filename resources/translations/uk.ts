<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Шукайте фільми, серіали, аніме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Короткі драми</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Чемпіонат світу</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Умови використання</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програма користувацького досвіду</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Почати</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Вам подобається Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не подобається</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Дуже подобається!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Дивитися зараз</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>За запитом «%1» нічого не знайдено</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Вибір субтитрів</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Серії</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Вам також може сподобатися</translation>
    </message>
</context>
</TS>
