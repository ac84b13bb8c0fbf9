<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>സിനിമകൾ, സീരീസുകൾ, ആനിമേ തിരയുക</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>സിനിമകൾ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>സീരീസുകൾ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ആനിമേ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ചെറു നാടകങ്ങൾ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ലോകകപ്പ്</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>നിബന്ധനകളും വ്യവസ്ഥകളും</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>സ്വകാര്യതാ നയം</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ഉപയോക്തൃ അനുഭവ പ്രോഗ്രാം</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ആരംഭിക്കുക</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora ഇഷ്ടമായോ?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>തൃപ്തനല്ല</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>വളരെ ഇഷ്ടമായി!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ഇപ്പോൾ കാണുക</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ഫിൽട്ടർ</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>മങ്ങിക്കുക</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” എന്നതിന് ഫലങ്ങളൊന്നുമില്ല</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>സബ്ടൈറ്റിലുകൾ</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ഓഫ്</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>പ്ലേബാക്ക് വേഗത</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>സബ്ടൈറ്റിൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>റെസല്യൂഷൻ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ഓഡിയോ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>എപ്പിസോഡുകൾ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>നിങ്ങൾക്ക് ഇവയും ഇഷ്ടപ്പെട്ടേക്കാം</translation>
    </message>
</context>
</TS>
