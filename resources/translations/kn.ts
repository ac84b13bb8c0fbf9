<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ಚಲನಚಿತ್ರಗಳು, ಸರಣಿಗಳು, ಅನಿಮೆ ಹುಡುಕಿ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ಚಲನಚಿತ್ರಗಳು</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ಸರಣಿಗಳು</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ಅನಿಮೆ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ಕಿರು ನಾಟಕಗಳು</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ವಿಶ್ವಕಪ್</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ನಿಯಮಗಳು ಮತ್ತು ಷರತ್ತುಗಳು</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ಗೌಪ್ಯತಾ ನೀತಿ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ಬಳಕೆದಾರ ಅನುಭವ ಕಾರ್ಯಕ್ರಮ</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ಪ್ರಾರಂಭಿಸಿ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora ನಿಮಗೆ ಇಷ್ಟವಾಯಿತೇ?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>ತೃಪ್ತಿ ಇಲ್ಲ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ತುಂಬಾ ಇಷ್ಟವಾಯಿತು!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ಈಗ ವೀಕ್ಷಿಸಿ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ಫಿಲ್ಟರ್</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ಮಸುಕುಗೊಳಿಸಿ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” ಗೆ ಯಾವುದೇ ಫಲಿತಾಂಶಗಳಿಲ್ಲ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>ಉಪಶೀರ್ಷಿಕೆಗಳು</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ಆಫ್</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ಪ್ಲೇಬ್ಯಾಕ್ ವೇಗ</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>ಉಪಶೀರ್ಷಿಕೆ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ರೆಸಲ್ಯೂಶನ್</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ಆಡಿಯೋ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ಸಂಚಿಕೆಗಳು</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ನಿಮಗೆ ಇವು ಕೂಡ ಇಷ್ಟವಾಗಬಹುದು</translation>
    </message>
</context>
</TS>
