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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>అప్‌డేట్‌ల కోసం తనిఖీ చేయండి…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>సిస్టమ్ డిఫాల్ట్</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ సిస్టమ్ డిఫాల్ట్</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>కంటెంట్ ఏదీ అందుబాటులో లేదు</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ప్రపంచ కప్ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>లైవ్ స్ట్రీమింగ్ గైడ్</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimoraకు స్వాగతం</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ప్రారంభించే ముందు, దయచేసి మా నిబంధనలను సమీక్షించి అంగీకరించండి. కొనసాగించడం ద్వారా, మీరు కింది వాటిని చదివి అంగీకరించినట్లు నిర్ధారిస్తున్నారు:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>అనామక వినియోగ డేటాను షేర్ చేసి Pelimoraను మెరుగుపరచడంలో సహాయపడండి</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>మీరు మాకు ఎలా రేటింగ్ ఇస్తారు?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>అది విన్నందుకు చింతిస్తున్నాము</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimoraను మెరుగుపరచడానికి ఏమి తప్పు జరిగిందో మాకు చెప్పండి. సెట్టింగ్‌లలోని ఫీడ్‌బ్యాక్ ఛానెల్ ద్వారా మీరు మమ్మల్ని సంప్రదించవచ్చు.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>పోస్ట్ చేయండి</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Storeలో మాకు రేటింగ్ ఇవ్వండి</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>సురక్షిత శోధన:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ఇప్పుడు ప్లే అవుతోంది</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>నేటివ్ ప్లేయర్</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ఈ మూలం అందుబాటులో లేదు</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>స్ట్రీమింగ్ సర్వర్ వీడియోను తిరస్కరించింది. వెనుకకు వెళ్లి వేరే సర్వర్‌ను ఎంచుకోండి (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>వెబ్‌కు తిరిగి వెళ్లు</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>మళ్లీ ప్రయత్నించు</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>సినిమాలు, సిరీస్‌లను శోధించండి...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>శోధించండి</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>ఇటీవలి శోధనలు</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>మునుపటి</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>తదుపరి</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>పేజీ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ఎపి. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>డౌన్‌లోడ్ పేజీని తెరవండి</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora గురించి</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora నుండి నిష్క్రమించండి</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>వీక్షణ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>పూర్తి స్క్రీన్‌లోకి వెళ్లండి</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>పూర్తి స్క్రీన్ నుండి నిష్క్రమించండి</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ఈ స్క్రీన్ త్వరలో వస్తుంది.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora యొక్క కొత్త వెర్షన్ అందుబాటులో ఉంది</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 అందుబాటులో ఉంది; మీ వద్ద %2 ఉంది. దాన్ని పొందడానికి డౌన్‌లోడ్ పేజీని తెరవండి.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>మీరు తాజా వెర్షన్‌లో ఉన్నారు!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ప్రస్తుతం అందుబాటులో ఉన్న సరికొత్త వెర్షన్.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>అప్‌డేట్ లోపం</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora అప్‌డేట్‌ల కోసం తనిఖీ చేయలేకపోయింది. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>తర్వాత</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ఈ వెర్షన్‌ను దాటవేయి</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>వెర్షన్ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ప్లేబ్యాక్ విఫలమైంది</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ఆఫ్</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>తెలియదు</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ఆటో</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>సీజన్ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>వెనుకకు (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ముందుకు (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>మళ్లీ లోడ్ చేయి (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>హోమ్</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>శోధించండి లేదా చిరునామా నమోదు చేయండి</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>శోధించు</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player లో ప్లే చేయి</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>ప్రకటనల నిరోధం ఆన్</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>ప్రకటనల నిరోధం ఆఫ్</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>పేజీ లోడ్ కాలేదు</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>సర్వర్‌ను చేరుకోలేకపోయాము.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>సర్వర్ వీడియోను తిరస్కరించింది.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>ప్లేయర్ వీడియోను నిరోధించింది: అది ఈ కంప్యూటర్‌కు లేదా స్థానిక నెట్‌వర్క్‌కు దారి తీస్తుంది.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ఈ వీడియో ఫార్మాట్‌ను ప్లే చేయలేము.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>స్ట్రీమ్ అనుకోకుండా ఆగిపోయింది.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>వీడియోను లోడ్ చేయలేకపోయాము.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>సర్వర్ కనుగొనబడలేదు.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>సర్వర్ కనెక్షన్‌ను తిరస్కరించింది.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>సర్వర్ సమాధానం ఇవ్వడానికి చాలా సమయం తీసుకుంది.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>మీరు నెట్‌వర్క్‌కు కనెక్ట్ కాలేదు.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>సర్వర్ సర్టిఫికేట్ విశ్వసనీయం కాదు.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ఈ చిరునామాకు అనుమతి లేదు.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>పేజీని చేరుకోవడం సాధ్యం కాలేదు.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>సేవను చేరుకోలేకపోయాం</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>సేవ లోపంతో సమాధానమిచ్చింది</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>సేవ సమాధానాన్ని చదవలేకపోయాం</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>పేజీ పనిచేయడం ఆగిపోయింది</translation>
    </message>
</context>
</TS>
