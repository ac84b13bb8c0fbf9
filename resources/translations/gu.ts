<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>મૂવીઝ, સિરીઝ, એનિમે શોધો</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>મૂવીઝ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>સિરીઝ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>એનિમે</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ટૂંકા નાટકો</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>વર્લ્ડ કપ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>નિયમો અને શરતો</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ગોપનીયતા નીતિ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>વપરાશકર્તા અનુભવ કાર્યક્રમ</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>શરૂ કરો</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>શું તમને Pelimora ગમે છે?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>સંતુષ્ટ નથી</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ખૂબ ગમ્યું!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>હમણાં જુઓ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ફિલ્ટર</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ઝાંખું કરો</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” માટે કોઈ પરિણામ નથી</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>સબટાઇટલ</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>બંધ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>પ્લેબેક ઝડપ</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>સબટાઇટલ પસંદ કરો</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>રિઝોલ્યુશન</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ઓડિયો</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>એપિસોડ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>તમને આ પણ ગમી શકે</translation>
    </message>
</context>
</TS>
