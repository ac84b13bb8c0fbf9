<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>جستجوی فیلم، سریال، انیمه</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>فیلم‌ها</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>سریال‌ها</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>انیمه</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>درام‌های کوتاه</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>جام جهانی</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>شرایط و ضوابط</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>برنامه تجربه کاربری</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>شروع کنید</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>از Pelimora لذت می‌برید؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>راضی نیستم</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>عالیه!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>همین حالا تماشا کنید</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>فیلتر</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>تار کردن</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>نتیجه‌ای برای «%1» یافت نشد</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>زیرنویس</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>سرعت پخش</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>انتخاب زیرنویس</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>وضوح تصویر</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>صدا</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>قسمت‌ها</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>شاید این‌ها را هم دوست داشته باشید</translation>
    </message>
</context>
</TS>
