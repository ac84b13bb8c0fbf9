<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>चित्रपट, मालिका, अ‍ॅनिमे शोधा</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>चित्रपट</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>मालिका</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>अ‍ॅनिमे</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>लघु नाटके</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>विश्वचषक</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>अटी आणि शर्ती</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>गोपनीयता धोरण</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>वापरकर्ता अनुभव कार्यक्रम</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>सुरू करा</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>तुम्हाला Pelimora आवडते का?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>समाधानी नाही</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>खूप आवडले!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>आता पहा</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>फिल्टर</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>अस्पष्ट करा</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” साठी कोणतेही परिणाम नाहीत</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>उपशीर्षके</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>प्लेबॅक वेग</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>उपशीर्षके निवडा</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>रिझोल्यूशन</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ऑडिओ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>भाग</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>तुम्हाला हेही आवडू शकते</translation>
    </message>
</context>
</TS>
