<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Поиск фильмов, сериалов, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Короткие драмы</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Чемпионат мира</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Программа пользовательского опыта</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Вам нравится Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не нравится</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Очень нравится!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Смотреть</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>По запросу «%1» ничего не найдено</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Выбор субтитров</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Вам также может понравиться</translation>
    </message>
</context>
</TS>
