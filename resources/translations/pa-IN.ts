<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa_IN">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ਫ਼ਿਲਮਾਂ, ਸੀਰੀਜ਼, ਐਨੀਮੇ ਖੋਜੋ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ਫ਼ਿਲਮਾਂ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ਸੀਰੀਜ਼</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ਐਨੀਮੇ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ਛੋਟੇ ਡਰਾਮੇ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ਵਿਸ਼ਵ ਕੱਪ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ਨਿਯਮ ਅਤੇ ਸ਼ਰਤਾਂ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ਪਰਦੇਦਾਰੀ ਨੀਤੀ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ਵਰਤੋਂਕਾਰ ਅਨੁਭਵ ਪ੍ਰੋਗਰਾਮ</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>ਕੀ ਤੁਹਾਨੂੰ Pelimora ਪਸੰਦ ਹੈ?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>ਸੰਤੁਸ਼ਟ ਨਹੀਂ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ਬਹੁਤ ਪਸੰਦ ਹੈ!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ਹੁਣੇ ਦੇਖੋ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ਫਿਲਟਰ</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ਧੁੰਦਲਾ ਕਰੋ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” ਲਈ ਕੋਈ ਨਤੀਜਾ ਨਹੀਂ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>ਉਪਸਿਰਲੇਖ</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ਚਲਾਉਣ ਦੀ ਗਤੀ</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>ਉਪਸਿਰਲੇਖ ਚੁਣੋ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ਰੈਜ਼ੋਲਿਊਸ਼ਨ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ਆਡੀਓ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ਐਪੀਸੋਡ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ਤੁਹਾਨੂੰ ਇਹ ਵੀ ਪਸੰਦ ਆ ਸਕਦੇ ਹਨ</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>ਅੱਪਡੇਟਾਂ ਦੀ ਜਾਂਚ ਕਰੋ…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>ਸਿਸਟਮ ਡਿਫ਼ਾਲਟ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ ਸਿਸਟਮ ਡਿਫ਼ਾਲਟ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>ਕੋਈ ਸਮੱਗਰੀ ਉਪਲਬਧ ਨਹੀਂ</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ਵਿਸ਼ਵ ਕੱਪ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>ਲਾਈਵ ਸਟ੍ਰੀਮਿੰਗ ਗਾਈਡ</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora ਵਿੱਚ ਜੀ ਆਇਆਂ ਨੂੰ</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ਸ਼ੁਰੂ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ, ਕਿਰਪਾ ਕਰਕੇ ਸਾਡੀਆਂ ਸ਼ਰਤਾਂ ਦੀ ਸਮੀਖਿਆ ਕਰੋ ਅਤੇ ਸਹਿਮਤ ਹੋਵੋ। ਜਾਰੀ ਰੱਖ ਕੇ, ਤੁਸੀਂ ਪੁਸ਼ਟੀ ਕਰਦੇ ਹੋ ਕਿ ਤੁਸੀਂ ਹੇਠ ਲਿਖਿਆਂ ਨੂੰ ਪੜ੍ਹ ਅਤੇ ਸਵੀਕਾਰ ਕਰ ਲਿਆ ਹੈ:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ਗੁਮਨਾਮ ਵਰਤੋਂ ਡਾਟਾ ਸਾਂਝਾ ਕਰਕੇ Pelimora ਨੂੰ ਬਿਹਤਰ ਬਣਾਉਣ ਵਿੱਚ ਮਦਦ ਕਰੋ</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>ਤੁਸੀਂ ਸਾਨੂੰ ਕਿਵੇਂ ਰੇਟ ਕਰੋਗੇ?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>ਇਹ ਸੁਣ ਕੇ ਅਫ਼ਸੋਸ ਹੋਇਆ</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>ਸਾਨੂੰ ਦੱਸੋ ਕਿ ਕੀ ਗਲਤ ਹੋਇਆ ਤਾਂ ਜੋ ਅਸੀਂ Pelimora ਨੂੰ ਬਿਹਤਰ ਬਣਾ ਸਕੀਏ। ਤੁਸੀਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਫੀਡਬੈਕ ਚੈਨਲ ਰਾਹੀਂ ਸਾਡੇ ਨਾਲ ਸੰਪਰਕ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>ਪੋਸਟ ਕਰੋ</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store 'ਤੇ ਸਾਨੂੰ ਰੇਟ ਕਰੋ</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>ਸੁਰੱਖਿਅਤ ਖੋਜ:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ਹੁਣ ਚੱਲ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>ਨੇਟਿਵ ਪਲੇਅਰ</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ਇਹ ਸਰੋਤ ਉਪਲਬਧ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>ਸਟ੍ਰੀਮਿੰਗ ਸਰਵਰ ਨੇ ਵੀਡੀਓ ਅਸਵੀਕਾਰ ਕਰ ਦਿੱਤਾ। ਵਾਪਸ ਜਾਓ ਅਤੇ ਕੋਈ ਹੋਰ ਸਰਵਰ ਚੁਣੋ (vidzee, VidFast, Videasy…)।</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ਵੈੱਬ 'ਤੇ ਵਾਪਸ ਜਾਓ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ਫ਼ਿਲਮਾਂ, ਸੀਰੀਜ਼ ਖੋਜੋ...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ਖੋਜੋ</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>ਹਾਲੀਆ ਖੋਜਾਂ</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>ਪਿਛਲਾ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>ਅਗਲਾ</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>ਪੰਨਾ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ਐਪੀ. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ਡਾਊਨਲੋਡ ਪੰਨਾ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora ਬਾਰੇ</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>ਵੇਖੋ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>ਪੂਰੀ ਸਕ੍ਰੀਨ 'ਤੇ ਜਾਓ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>ਪੂਰੀ ਸਕ੍ਰੀਨ ਤੋਂ ਬਾਹਰ ਨਿਕਲੋ</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ਇਹ ਸਕ੍ਰੀਨ ਜਲਦੀ ਆ ਰਹੀ ਹੈ।</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ਪਿੱਛੇ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora ਦਾ ਨਵਾਂ ਸੰਸਕਰਣ ਉਪਲਬਧ ਹੈ</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ਉਪਲਬਧ ਹੈ; ਤੁਹਾਡੇ ਕੋਲ %2 ਹੈ। ਇਸਨੂੰ ਲੈਣ ਲਈ ਡਾਊਨਲੋਡ ਪੰਨਾ ਖੋਲ੍ਹੋ।</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>ਤੁਹਾਡੇ ਕੋਲ ਨਵੀਨਤਮ ਸੰਸਕਰਣ ਹੈ!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ਇਸ ਵੇਲੇ ਉਪਲਬਧ ਸਭ ਤੋਂ ਨਵਾਂ ਸੰਸਕਰਣ ਹੈ।</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>ਅੱਪਡੇਟ ਗੜਬੜ</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ਅੱਪਡੇਟਾਂ ਦੀ ਜਾਂਚ ਨਹੀਂ ਕਰ ਸਕਿਆ। %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>ਬਾਅਦ ਵਿੱਚ</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ਇਹ ਸੰਸਕਰਣ ਛੱਡੋ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ਸੰਸਕਰਣ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ਪਲੇਬੈਕ ਅਸਫਲ ਰਿਹਾ</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>ਅਗਿਆਤ</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ਆਟੋ</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>ਸੀਜ਼ਨ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>ਪਿੱਛੇ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ਅੱਗੇ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>ਮੁੜ ਲੋਡ ਕਰੋ (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ਹੋਮ</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ਖੋਜੋ ਜਾਂ ਪਤਾ ਦਾਖਲ ਕਰੋ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ਖੋਜੋ</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player ਵਿੱਚ ਚਲਾਓ</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>ਵਿਗਿਆਪਨ ਬਲੌਕਿੰਗ ਚਾਲੂ</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>ਵਿਗਿਆਪਨ ਬਲੌਕਿੰਗ ਬੰਦ</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>ਪੰਨਾ ਲੋਡ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>ਸਰਵਰ ਤੱਕ ਨਹੀਂ ਪਹੁੰਚਿਆ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>ਸਰਵਰ ਨੇ ਵੀਡੀਓ ਨੂੰ ਅਸਵੀਕਾਰ ਕਰ ਦਿੱਤਾ।</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>ਪਲੇਅਰ ਨੇ ਵੀਡੀਓ ਨੂੰ ਰੋਕ ਦਿੱਤਾ: ਇਹ ਇਸ ਕੰਪਿਊਟਰ ਜਾਂ ਸਥਾਨਕ ਨੈੱਟਵਰਕ ਵੱਲ ਲੈ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ਇਹ ਵੀਡੀਓ ਫਾਰਮੈਟ ਚਲਾਇਆ ਨਹੀਂ ਜਾ ਸਕਦਾ।</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ਸਟ੍ਰੀਮ ਅਚਾਨਕ ਬੰਦ ਹੋ ਗਈ।</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ਵੀਡੀਓ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕੀ।</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>ਸਰਵਰ ਨਹੀਂ ਲੱਭਿਆ।</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>ਸਰਵਰ ਨੇ ਕਨੈਕਸ਼ਨ ਤੋਂ ਇਨਕਾਰ ਕਰ ਦਿੱਤਾ।</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>ਸਰਵਰ ਨੇ ਜਵਾਬ ਦੇਣ ਵਿੱਚ ਬਹੁਤ ਸਮਾਂ ਲਾਇਆ।</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>ਤੁਸੀਂ ਨੈੱਟਵਰਕ ਨਾਲ ਕਨੈਕਟ ਨਹੀਂ ਹੋ।</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>ਸਰਵਰ ਦਾ ਸਰਟੀਫਿਕੇਟ ਭਰੋਸੇਯੋਗ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ਇਸ ਪਤੇ ਦੀ ਇਜਾਜ਼ਤ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ਪੰਨੇ ਤੱਕ ਨਹੀਂ ਪਹੁੰਚਿਆ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>ਸੇਵਾ ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ ਸਕੇ</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>ਸੇਵਾ ਨੇ ਗਲਤੀ ਨਾਲ ਜਵਾਬ ਦਿੱਤਾ</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>ਸੇਵਾ ਦਾ ਜਵਾਬ ਪੜ੍ਹਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>ਪੰਨੇ ਨੇ ਕੰਮ ਕਰਨਾ ਬੰਦ ਕਰ ਦਿੱਤਾ</translation>
    </message>
</context>
</TS>
