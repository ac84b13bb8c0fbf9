<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>திரைப்படங்கள், தொடர்கள், அனிமே தேடுங்கள்</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>திரைப்படங்கள்</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>தொடர்கள்</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>அனிமே</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>குறு நாடகங்கள்</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>உலகக் கோப்பை</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>விதிமுறைகள் மற்றும் நிபந்தனைகள்</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>தனியுரிமைக் கொள்கை</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>பயனர் அனுபவத் திட்டம்</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>தொடங்குங்கள்</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora உங்களுக்குப் பிடித்திருக்கிறதா?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>திருப்தி இல்லை</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>மிகவும் பிடித்திருக்கிறது!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>இப்போது பாருங்கள்</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>வடிகட்டு</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>மங்கலாக்கு</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” க்கு முடிவுகள் இல்லை</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>வசனங்கள்</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>முடக்கு</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>இயக்க வேகம்</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>வசனத்தைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>தெளிவுத்திறன்</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ஆடியோ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>அத்தியாயங்கள்</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>உங்களுக்கு இவையும் பிடிக்கலாம்</translation>
    </message>
</context>
</TS>
