<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Search movies, series, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Short Dramas</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>World Cup</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Terms &amp; Conditions</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>User Experience Program</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Get Started</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Enjoying Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Not Satisfied</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Love It!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>No results for “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Playback Speed</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Select Subtitles</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>You May Also Like</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Search movies, series...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Recent Searches</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>EP %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Open Download Page</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>About Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Quit Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Enter Full Screen</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>This screen is coming soon.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>A new version of Pelimora is available</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 is available; you have %2. Open the download page to get it.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>You're up to date!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 is currently the newest version available.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Update Error</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora could not check for updates. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Skip This Version</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>System Default</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ System Default</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>No content available</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>World Cup 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Live streaming guide</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Welcome to Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Help improve Pelimora by sharing anonymous usage data</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>How would you rate us?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Sorry to hear that</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Rate us on the App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>SafeSearch:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Now Playing</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Native Player</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>This source is unavailable</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Back to Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Playback failed</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Season %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Back (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Forward (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Reload (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Search or enter address</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Play in Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Ad blocking on</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Ad blocking off</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Page failed to load</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Could not reach the server.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>The server refused the video.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>The player blocked the video: it leads to this computer or the local network.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>This video format cannot be played.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>The stream ended unexpectedly.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>The video could not be loaded.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>The server could not be found.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>The server refused the connection.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>The server took too long to answer.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>You are not connected to the network.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>The server's certificate is not trusted.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>This address is not allowed.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>The page could not be reached.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Could not reach the service</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>The service answered with an error</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>The service's answer could not be read</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>The page stopped working</translation>
    </message>
</context>
</TS>
