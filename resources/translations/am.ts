<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ፊልሞችን፣ ተከታታዮችን፣ አኒሜን ይፈልጉ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ፊልሞች</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ተከታታዮች</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>አኒሜ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>አጫጭር ድራማዎች</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>የዓለም ዋንጫ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ውሎች እና ሁኔታዎች</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>የግላዊነት መመሪያ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>የተጠቃሚ ተሞክሮ ፕሮግራም</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ይጀምሩ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimoraን ወደዱት?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>አልረካሁም</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>በጣም ወድጄዋለሁ!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ሰርዝ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>አሁን ይመልከቱ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ማጣሪያ</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>አደብዝዝ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>ለ“%1” ምንም ውጤት የለም</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>የግርጌ ጽሑፎች</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ጠፍቷል</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>የማጫወቻ ፍጥነት</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>የግርጌ ጽሑፍ ይምረጡ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ጥራት</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ድምጽ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ክፍሎች</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ሊወዷቸው የሚችሉ</translation>
    </message>
</context>
</TS>
