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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>புதுப்பிப்புகளைச் சரிபார்…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>சிஸ்டம் இயல்புநிலை</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ சிஸ்டம் இயல்புநிலை</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>உள்ளடக்கம் எதுவும் இல்லை</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>உலகக் கோப்பை 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>நேரலை ஸ்ட்ரீமிங் வழிகாட்டி</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora-க்கு வரவேற்கிறோம்</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>தொடங்கும் முன், எங்கள் விதிமுறைகளைப் படித்து ஒப்புக்கொள்ளவும். தொடர்வதன் மூலம், பின்வருவனவற்றைப் படித்து ஏற்றுக்கொண்டதை உறுதிசெய்கிறீர்கள்:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>அநாமதேய பயன்பாட்டுத் தரவைப் பகிர்ந்து Pelimora-வை மேம்படுத்த உதவுங்கள்</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>எங்களை எப்படி மதிப்பிடுவீர்கள்?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>இதைக் கேட்டு வருந்துகிறோம்</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora-வை மேம்படுத்த என்ன தவறு நடந்தது என்று எங்களிடம் சொல்லுங்கள். அமைப்புகளில் உள்ள கருத்து சேனல் மூலம் எங்களைத் தொடர்புகொள்ளலாம்.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>இடுகையிடு</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store-இல் எங்களை மதிப்பிடுங்கள்</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>பாதுகாப்பான தேடல்:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>இப்போது இயங்குகிறது</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>நேட்டிவ் பிளேயர்</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>இந்த மூலம் கிடைக்கவில்லை</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>ஸ்ட்ரீமிங் சர்வர் வீடியோவை நிராகரித்தது. பின்சென்று வேறொரு சர்வரைத் தேர்ந்தெடுக்கவும் (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>இணையத்திற்குத் திரும்பு</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>மீண்டும் முயல்க</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>திரைப்படங்கள், தொடர்களைத் தேடுங்கள்...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>சமீபத்திய தேடல்கள்</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>முந்தையது</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>அடுத்தது</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>பக்கம் %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>எபி. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>பதிவிறக்கப் பக்கத்தைத் திற</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora பற்றி</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora-விலிருந்து வெளியேறு</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>காட்சி</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>முழுத்திரைக்குச் செல்</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>முழுத்திரையிலிருந்து வெளியேறு</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>இந்தத் திரை விரைவில் வரும்.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-வின் புதிய பதிப்பு கிடைக்கிறது</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 கிடைக்கிறது; உங்களிடம் %2 உள்ளது. அதைப் பெற பதிவிறக்கப் பக்கத்தைத் திறக்கவும்.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>நீங்கள் சமீபத்திய பதிப்பில் உள்ளீர்கள்!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 தற்போது கிடைக்கும் புதிய பதிப்பாகும்.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>புதுப்பிப்புப் பிழை</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora-வால் புதுப்பிப்புகளைச் சரிபார்க்க முடியவில்லை. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>பிறகு</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>இந்தப் பதிப்பைத் தவிர்</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>பதிப்பு %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>இயக்க முடியவில்லை</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>முடக்கு</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>தெரியாதது</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>தானியங்கு</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>சீசன் %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>பின்செல் (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>முன்செல் (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>மீண்டும் ஏற்று (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>முகப்பு</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>தேடவும் அல்லது முகவரியை உள்ளிடவும்</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player-இல் இயக்கு</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>விளம்பரத் தடுப்பு இயக்கத்தில்</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>விளம்பரத் தடுப்பு முடக்கத்தில்</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>பக்கத்தை ஏற்ற முடியவில்லை</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>சேவையகத்தை அணுக முடியவில்லை.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>சேவையகம் வீடியோவை நிராகரித்தது.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>பிளேயர் வீடியோவைத் தடுத்தது: அது இந்தக் கணினிக்கோ உள்ளூர் நெட்வொர்க்கிற்கோ செல்கிறது.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>இந்த வீடியோ வடிவத்தை இயக்க முடியாது.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ஸ்ட்ரீம் எதிர்பாராதவிதமாக நின்றுவிட்டது.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>வீடியோவை ஏற்ற முடியவில்லை.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>சேவையகத்தைக் கண்டறிய முடியவில்லை.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>சேவையகம் இணைப்பை மறுத்தது.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>சேவையகம் பதிலளிக்க அதிக நேரம் எடுத்தது.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>நீங்கள் நெட்வொர்க்குடன் இணைக்கப்படவில்லை.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>சேவையகத்தின் சான்றிதழ் நம்பகமானது அல்ல.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>இந்த முகவரிக்கு அனுமதி இல்லை.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>பக்கத்தை அணுக முடியவில்லை.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>சேவையை அடைய முடியவில்லை</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>சேவை பிழையுடன் பதிலளித்தது</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>சேவையின் பதிலைப் படிக்க முடியவில்லை</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>பக்கம் செயல்படுவதை நிறுத்தியது</translation>
    </message>
</context>
</TS>
