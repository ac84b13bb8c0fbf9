<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_IN">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>فلمیں، سیریز، اینیمے تلاش کریں</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>فلمیں</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>سیریز</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>اینیمے</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>مختصر ڈرامے</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ورلڈ کپ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>صارف تجربہ پروگرام</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>شروع کریں</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>کیا آپ کو Pelimora پسند ہے؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>مطمئن نہیں</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>بہت پسند ہے!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ابھی دیکھیں</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>فلٹر</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>دھندلا کریں</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” کے لیے کوئی نتیجہ نہیں ملا</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>سب ٹائٹلز</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>پلے بیک کی رفتار</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>سب ٹائٹل منتخب کریں</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ریزولیوشن</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>آڈیو</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>اقساط</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>آپ کو یہ بھی پسند آ سکتے ہیں</translation>
    </message>
</context>
</TS>
