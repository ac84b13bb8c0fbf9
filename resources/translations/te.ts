<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>సినిమాలు, సిరీస్, అనిమే వెతకండి</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>సినిమాలు</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>సిరీస్</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>అనిమే</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>చిన్న నాటకాలు</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ప్రపంచ కప్</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>నిబంధనలు మరియు షరతులు</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>గోప్యతా విధానం</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>వినియోగదారు అనుభవ కార్యక్రమం</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ప్రారంభించండి</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora మీకు నచ్చిందా?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>సంతృప్తి లేదు</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>చాలా నచ్చింది!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ఇప్పుడే చూడండి</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ఫిల్టర్</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>మసకబార్చు</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” కోసం ఫలితాలు లేవు</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>ఉపశీర్షికలు</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ఆఫ్</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ప్లేబ్యాక్ వేగం</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>ఉపశీర్షికలను ఎంచుకోండి</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>రిజల్యూషన్</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ఆడియో</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ఎపిసోడ్‌లు</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>మీకు ఇవి కూడా నచ్చవచ్చు</translation>
    </message>
</context>
</TS>
