<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Търсете филми, сериали, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Сериали</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Кратки драми</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Световно първенство</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Общи условия</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика за поверителност</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програма за потребителски опит</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Започнете</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Харесва ли ви Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не съм доволен</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Харесва ми!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Гледай сега</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Филтър</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Замъгляване</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Няма резултати за „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Изкл.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Изберете субтитри</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Резолюция</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Епизоди</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Може също да харесате</translation>
    </message>
</context>
</TS>
