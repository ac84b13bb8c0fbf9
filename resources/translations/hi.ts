<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>फ़िल्में, सीरीज़, एनीमे खोजें</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>एनीमे</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>शॉर्ट ड्रामा</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>विश्व कप</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>नियम और शर्तें</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>उपयोगकर्ता अनुभव कार्यक्रम</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>शुरू करें</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>क्या आपको Pelimora पसंद है?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>संतुष्ट नहीं</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>बहुत पसंद है!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>अभी देखें</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>धुंधला करें</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” के लिए कोई परिणाम नहीं</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>सबटाइटल</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>प्लेबैक गति</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>सबटाइटल चुनें</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>आपको ये भी पसंद आ सकते हैं</translation>
    </message>
</context>
</TS>
