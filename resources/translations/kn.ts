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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>ಅಪ್‌ಡೇಟ್‌ಗಳಿಗಾಗಿ ಪರಿಶೀಲಿಸಿ…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ಭಾಷೆ</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>ಸಿಸ್ಟಂ ಡೀಫಾಲ್ಟ್</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ ಸಿಸ್ಟಂ ಡೀಫಾಲ್ಟ್</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>ಯಾವುದೇ ವಿಷಯ ಲಭ್ಯವಿಲ್ಲ</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ವಿಶ್ವಕಪ್ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>ಲೈವ್ ಸ್ಟ್ರೀಮಿಂಗ್ ಮಾರ್ಗದರ್ಶಿ</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora ಗೆ ಸುಸ್ವಾಗತ</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ಪ್ರಾರಂಭಿಸುವ ಮೊದಲು, ದಯವಿಟ್ಟು ನಮ್ಮ ನಿಯಮಗಳನ್ನು ಪರಿಶೀಲಿಸಿ ಮತ್ತು ಒಪ್ಪಿಕೊಳ್ಳಿ. ಮುಂದುವರಿಯುವ ಮೂಲಕ, ನೀವು ಈ ಕೆಳಗಿನವುಗಳನ್ನು ಓದಿ ಒಪ್ಪಿಕೊಂಡಿರುವುದನ್ನು ಖಚಿತಪಡಿಸುತ್ತೀರಿ:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ಅನಾಮಧೇಯ ಬಳಕೆಯ ಡೇಟಾವನ್ನು ಹಂಚಿಕೊಳ್ಳುವ ಮೂಲಕ Pelimora ಅನ್ನು ಸುಧಾರಿಸಲು ಸಹಾಯ ಮಾಡಿ</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>ನೀವು ನಮಗೆ ಹೇಗೆ ರೇಟಿಂಗ್ ನೀಡುತ್ತೀರಿ?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>ಇದನ್ನು ಕೇಳಿ ಬೇಸರವಾಯಿತು</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora ಅನ್ನು ಉತ್ತಮಗೊಳಿಸಲು ಏನು ತಪ್ಪಾಗಿದೆ ಎಂದು ನಮಗೆ ತಿಳಿಸಿ. ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿನ ಪ್ರತಿಕ್ರಿಯೆ ಚಾನೆಲ್ ಮೂಲಕ ನೀವು ನಮ್ಮನ್ನು ಸಂಪರ್ಕಿಸಬಹುದು.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>ಪೋಸ್ಟ್ ಮಾಡಿ</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store ನಲ್ಲಿ ನಮಗೆ ರೇಟ್ ಮಾಡಿ</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>ಸುರಕ್ಷಿತ ಹುಡುಕಾಟ:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ಈಗ ಪ್ಲೇ ಆಗುತ್ತಿದೆ</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>ನೇಟಿವ್ ಪ್ಲೇಯರ್</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ಈ ಮೂಲ ಲಭ್ಯವಿಲ್ಲ</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>ಸ್ಟ್ರೀಮಿಂಗ್ ಸರ್ವರ್ ವೀಡಿಯೊವನ್ನು ತಿರಸ್ಕರಿಸಿದೆ. ಹಿಂದಕ್ಕೆ ಹೋಗಿ ಬೇರೆ ಸರ್ವರ್ ಆಯ್ಕೆಮಾಡಿ (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ವೆಬ್‌ಗೆ ಹಿಂತಿರುಗಿ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ಚಲನಚಿತ್ರಗಳು, ಸರಣಿಗಳನ್ನು ಹುಡುಕಿ...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ಹುಡುಕಿ</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>ಇತ್ತೀಚಿನ ಹುಡುಕಾಟಗಳು</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>ಹಿಂದಿನ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>ಮುಂದಿನ</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>ಪುಟ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ಸಂಚಿಕೆ %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ಡೌನ್‌ಲೋಡ್ ಪುಟ ತೆರೆಯಿರಿ</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora ಕುರಿತು</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora ನಿಂದ ನಿರ್ಗಮಿಸಿ</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>ವೀಕ್ಷಿಸಿ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>ಪೂರ್ಣ ಪರದೆಗೆ ಹೋಗಿ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>ಪೂರ್ಣ ಪರದೆಯಿಂದ ನಿರ್ಗಮಿಸಿ</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ಈ ಪರದೆ ಶೀಘ್ರದಲ್ಲೇ ಬರಲಿದೆ.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ಹಿಂದೆ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora ನ ಹೊಸ ಆವೃತ್ತಿ ಲಭ್ಯವಿದೆ</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ಲಭ್ಯವಿದೆ; ನಿಮ್ಮ ಬಳಿ %2 ಇದೆ. ಅದನ್ನು ಪಡೆಯಲು ಡೌನ್‌ಲೋಡ್ ಪುಟವನ್ನು ತೆರೆಯಿರಿ.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>ನೀವು ಅಪ್‌ ಟು ಡೇಟ್ ಆಗಿದ್ದೀರಿ!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ಪ್ರಸ್ತುತ ಲಭ್ಯವಿರುವ ಹೊಸ ಆವೃತ್ತಿಯಾಗಿದೆ.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>ಅಪ್‌ಡೇಟ್ ದೋಷ</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ಗೆ ಅಪ್‌ಡೇಟ್‌ಗಳನ್ನು ಪರಿಶೀಲಿಸಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>ನಂತರ</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ಈ ಆವೃತ್ತಿಯನ್ನು ಬಿಟ್ಟುಬಿಡಿ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ಆವೃತ್ತಿ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ಪ್ಲೇಬ್ಯಾಕ್ ವಿಫಲವಾಗಿದೆ</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>ಮುಚ್ಚಿ</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ಆಫ್</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>ಅಜ್ಞಾತ</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ಸ್ವಯಂ</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>ಸೀಸನ್ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>ಹಿಂದೆ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ಮುಂದೆ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>ಮರುಲೋಡ್ ಮಾಡಿ (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ಮುಖಪುಟ</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ಹುಡುಕಿ ಅಥವಾ ವಿಳಾಸ ನಮೂದಿಸಿ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ಹುಡುಕಿ</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player ನಲ್ಲಿ ಪ್ಲೇ ಮಾಡಿ</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>ಜಾಹೀರಾತು ತಡೆ ಆನ್</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>ಜಾಹೀರಾತು ತಡೆ ಆಫ್</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>ಪುಟ ಲೋಡ್ ಆಗಲಿಲ್ಲ</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>ಸರ್ವರ್ ತಲುಪಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>ಸರ್ವರ್ ವೀಡಿಯೊವನ್ನು ನಿರಾಕರಿಸಿದೆ.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>ಪ್ಲೇಯರ್ ವೀಡಿಯೊವನ್ನು ನಿರ್ಬಂಧಿಸಿದೆ: ಅದು ಈ ಕಂಪ್ಯೂಟರ್ ಅಥವಾ ಸ್ಥಳೀಯ ನೆಟ್‌ವರ್ಕ್‌ಗೆ ಕರೆದೊಯ್ಯುತ್ತದೆ.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ಈ ವೀಡಿಯೊ ಸ್ವರೂಪವನ್ನು ಪ್ಲೇ ಮಾಡಲು ಸಾಧ್ಯವಿಲ್ಲ.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ಸ್ಟ್ರೀಮ್ ಅನಿರೀಕ್ಷಿತವಾಗಿ ಕೊನೆಗೊಂಡಿದೆ.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ವೀಡಿಯೊ ಲೋಡ್ ಮಾಡಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>ಸರ್ವರ್ ಕಂಡುಬಂದಿಲ್ಲ.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>ಸರ್ವರ್ ಸಂಪರ್ಕವನ್ನು ನಿರಾಕರಿಸಿದೆ.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>ಸರ್ವರ್ ಉತ್ತರಿಸಲು ತುಂಬಾ ಸಮಯ ತೆಗೆದುಕೊಂಡಿತು.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>ನೀವು ನೆಟ್‌ವರ್ಕ್‌ಗೆ ಸಂಪರ್ಕಗೊಂಡಿಲ್ಲ.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>ಸರ್ವರ್‌ನ ಪ್ರಮಾಣಪತ್ರ ವಿಶ್ವಾಸಾರ್ಹವಲ್ಲ.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ಈ ವಿಳಾಸಕ್ಕೆ ಅನುಮತಿ ಇಲ್ಲ.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ಪುಟವನ್ನು ತಲುಪಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>ಸೇವೆಯನ್ನು ತಲುಪಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>ಸೇವೆ ದೋಷದೊಂದಿಗೆ ಉತ್ತರಿಸಿದೆ</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>ಸೇವೆಯ ಉತ್ತರವನ್ನು ಓದಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>ಪುಟವು ಕೆಲಸ ಮಾಡುವುದನ್ನು ನಿಲ್ಲಿಸಿದೆ</translation>
    </message>
</context>
</TS>
