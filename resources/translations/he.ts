<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>חיפוש סרטים, סדרות, אנימה</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>סרטים</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>סדרות</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>אנימה</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>דרמות קצרות</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>המונדיאל</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>תנאים והגבלות</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>מדיניות פרטיות</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>תוכנית חוויית משתמש</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>בואו נתחיל</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>נהנים מ-Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>לא מרוצה</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>אוהב את זה!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>לצפייה עכשיו</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>סינון</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>טשטוש</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>אין תוצאות עבור "%1"</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>כתוביות</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>מהירות הפעלה</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>בחירת כתוביות</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>שמע</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>פרקים</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>אולי תאהבו גם</translation>
    </message>
</context>
</TS>
