<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ابحث عن أفلام ومسلسلات وأنمي</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>أفلام</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>مسلسلات</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>دراما قصيرة</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>كأس العالم</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>برنامج تجربة المستخدم</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>هل تستمتع بـ Pelimora؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>غير راضٍ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>أحببته!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>شاهد الآن</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>تمويه</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>لا توجد نتائج لـ “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>اختر الترجمة</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>قد يعجبك أيضًا</translation>
    </message>
</context>
</TS>
