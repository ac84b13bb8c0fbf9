<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Фильмдер, сериалдар, аниме іздеу</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Фильмдер</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Сериалдар</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Қысқа драмалар</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Әлем чемпионаты</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Шарттар мен ережелер</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Құпиялық саясаты</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Пайдаланушы тәжірибесі бағдарламасы</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Бастау</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora ұнай ма?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Көңілім толмады</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Қатты ұнайды!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Қазір көру</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Сүзгі</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Бұлыңғырлау</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>«%1» бойынша нәтиже жоқ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитрлер</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Өшірулі</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Ойнату жылдамдығы</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Субтитрді таңдау</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Ажыратымдылық</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Эпизодтар</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Сізге мыналар да ұнауы мүмкін</translation>
    </message>
</context>
</TS>
