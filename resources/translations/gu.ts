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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>અપડેટ માટે તપાસો…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ભાષા</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>સિસ્ટમ ડિફૉલ્ટ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ સિસ્ટમ ડિફૉલ્ટ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>કોઈ સામગ્રી ઉપલબ્ધ નથી</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>વર્લ્ડ કપ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>લાઇવ સ્ટ્રીમિંગ માર્ગદર્શિકા</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora માં આપનું સ્વાગત છે</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>શરૂ કરતા પહેલાં, કૃપા કરીને અમારી શરતો તપાસો અને સંમત થાઓ. આગળ વધીને, તમે પુષ્ટિ કરો છો કે તમે નીચેનું વાંચ્યું છે અને સ્વીકાર્યું છે:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>અનામી ઉપયોગ ડેટા શેર કરીને Pelimora ને બહેતર બનાવવામાં મદદ કરો</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>તમે અમને કેવું રેટિંગ આપશો?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>આ સાંભળીને દુઃખ થયું</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>શું ખોટું થયું તે અમને જણાવો જેથી અમે Pelimora ને વધુ સારું બનાવી શકીએ. તમે સેટિંગ્સમાં પ્રતિસાદ ચેનલ દ્વારા અમારો સંપર્ક કરી શકો છો.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>પોસ્ટ કરો</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store પર અમને રેટ કરો</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>સુરક્ષિત શોધ:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>હમણાં ચાલી રહ્યું છે</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>નેટિવ પ્લેયર</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>આ સ્રોત ઉપલબ્ધ નથી</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>સ્ટ્રીમિંગ સર્વરે વીડિયો નકાર્યો. પાછા જાઓ અને બીજું સર્વર પસંદ કરો (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>વેબ પર પાછા જાઓ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ફિલ્મો, સિરીઝ શોધો...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>શોધો</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>તાજેતરની શોધો</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>પાછલું</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>આગલું</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>પૃષ્ઠ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>એપિ. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ડાઉનલોડ પૃષ્ઠ ખોલો</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora વિશે</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora બંધ કરો</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>જુઓ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>પૂર્ણ સ્ક્રીનમાં જાઓ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>પૂર્ણ સ્ક્રીનમાંથી બહાર નીકળો</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>આ સ્ક્રીન ટૂંક સમયમાં આવી રહી છે.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>પાછળ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora નું નવું સંસ્કરણ ઉપલબ્ધ છે</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ઉપલબ્ધ છે; તમારી પાસે %2 છે. તે મેળવવા માટે ડાઉનલોડ પૃષ્ઠ ખોલો.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>તમે અપ ટુ ડેટ છો!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 હાલમાં ઉપલબ્ધ સૌથી નવું સંસ્કરણ છે.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>અપડેટ ભૂલ</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora અપડેટ માટે તપાસી શક્યું નહીં. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>પછીથી</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>આ સંસ્કરણ છોડો</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ઠીક છે</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>સંસ્કરણ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>પ્લેબેક નિષ્ફળ થયું</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>બંધ કરો</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>બંધ</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>અજ્ઞાત</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ઑટો</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>સીઝન %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>પાછળ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>આગળ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>ફરી લોડ કરો (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>હોમ</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>શોધો અથવા સરનામું દાખલ કરો</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>શોધો</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player માં ચલાવો</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>જાહેરાત બ્લોકિંગ ચાલુ</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>જાહેરાત બ્લોકિંગ બંધ</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>પેજ લોડ થયું નથી</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>સર્વર સુધી પહોંચી શકાયું નહીં.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>સર્વરે વિડિઓ નકારી કાઢી.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>પ્લેયરે વિડિઓ અવરોધિત કરી: તે આ કમ્પ્યુટર અથવા સ્થાનિક નેટવર્ક તરફ લઈ જાય છે.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>આ વિડિઓ ફોર્મેટ ચલાવી શકાતું નથી.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>સ્ટ્રીમ અણધારી રીતે બંધ થઈ ગઈ.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>વિડિઓ લોડ થઈ શકી નહીં.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>સર્વર મળ્યું નથી.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>સર્વરે કનેક્શન નકાર્યું.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>સર્વરે જવાબ આપવામાં ઘણો સમય લીધો.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>તમે નેટવર્ક સાથે જોડાયેલા નથી.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>સર્વરનું પ્રમાણપત્ર વિશ્વસનીય નથી.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>આ સરનામાંની મંજૂરી નથી.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>પેજ સુધી પહોંચી શકાયું નથી.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>સેવા સુધી પહોંચી શકાયું નથી</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>સેવાએ ભૂલ સાથે જવાબ આપ્યો</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>સેવાનો જવાબ વાંચી શકાયો નથી</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>પેજે કામ કરવાનું બંધ કર્યું</translation>
    </message>
</context>
</TS>
