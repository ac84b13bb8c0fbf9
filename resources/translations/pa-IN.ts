<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa_IN">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ਫ਼ਿਲਮਾਂ, ਸੀਰੀਜ਼, ਐਨੀਮੇ ਖੋਜੋ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ਫ਼ਿਲਮਾਂ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ਸੀਰੀਜ਼</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ਐਨੀਮੇ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ਛੋਟੇ ਡਰਾਮੇ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ਵਿਸ਼ਵ ਕੱਪ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ਨਿਯਮ ਅਤੇ ਸ਼ਰਤਾਂ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ਪਰਦੇਦਾਰੀ ਨੀਤੀ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ਵਰਤੋਂਕਾਰ ਅਨੁਭਵ ਪ੍ਰੋਗਰਾਮ</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>ਕੀ ਤੁਹਾਨੂੰ Pelimora ਪਸੰਦ ਹੈ?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>ਸੰਤੁਸ਼ਟ ਨਹੀਂ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ਬਹੁਤ ਪਸੰਦ ਹੈ!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ਹੁਣੇ ਦੇਖੋ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ਫਿਲਟਰ</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ਧੁੰਦਲਾ ਕਰੋ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” ਲਈ ਕੋਈ ਨਤੀਜਾ ਨਹੀਂ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>ਉਪਸਿਰਲੇਖ</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ਚਲਾਉਣ ਦੀ ਗਤੀ</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>ਉਪਸਿਰਲੇਖ ਚੁਣੋ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ਰੈਜ਼ੋਲਿਊਸ਼ਨ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ਆਡੀਓ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ਐਪੀਸੋਡ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ਤੁਹਾਨੂੰ ਇਹ ਵੀ ਪਸੰਦ ਆ ਸਕਦੇ ਹਨ</translation>
    </message>
</context>
</TS>
