<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or_IN">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ଚଳଚ୍ଚିତ୍ର, ସିରିଜ୍, ଆନିମେ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ଚଳଚ୍ଚିତ୍ର</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ସିରିଜ୍</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ଆନିମେ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ଛୋଟ ନାଟକ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ବିଶ୍ୱକପ୍</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ନିୟମ ଏବଂ ସର୍ତ୍ତାବଳୀ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ଗୋପନୀୟତା ନୀତି</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ଉପଯୋଗକର୍ତ୍ତା ଅଭିଜ୍ଞତା କାର୍ଯ୍ୟକ୍ରମ</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ଆରମ୍ଭ କରନ୍ତୁ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>ଆପଣଙ୍କୁ Pelimora ଭଲ ଲାଗୁଛି କି?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>ସନ୍ତୁଷ୍ଟ ନୁହେଁ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ବହୁତ ଭଲ ଲାଗିଲା!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ବାତିଲ୍ କରନ୍ତୁ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ବର୍ତ୍ତମାନ ଦେଖନ୍ତୁ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ଫିଲ୍ଟର୍</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ଅସ୍ପଷ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” ପାଇଁ କୌଣସି ଫଳାଫଳ ନାହିଁ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>ସବଟାଇଟେଲ୍</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ବନ୍ଦ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ପ୍ଲେବ୍ୟାକ୍ ବେଗ</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>ସବଟାଇଟେଲ୍ ବାଛନ୍ତୁ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ରେଜୋଲ୍ୟୁସନ୍</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ଅଡିଓ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ଏପିସୋଡ୍</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ଆପଣଙ୍କୁ ଏହା ମଧ୍ୟ ଭଲ ଲାଗିପାରେ</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>ଅପଡେଟ୍ ଯାଞ୍ଚ କରନ୍ତୁ…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ଭାଷା</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>ସିଷ୍ଟମ୍ ଡିଫଲ୍ଟ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ ସିଷ୍ଟମ୍ ଡିଫଲ୍ଟ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>କୌଣସି ବିଷୟବସ୍ତୁ ଉପଲବ୍ଧ ନାହିଁ</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ବିଶ୍ୱକପ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>ଲାଇଭ୍ ଷ୍ଟ୍ରିମିଂ ଗାଇଡ୍</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimoraକୁ ସ୍ୱାଗତ</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ଆରମ୍ଭ କରିବା ପୂର୍ବରୁ, ଦୟାକରି ଆମର ସର୍ତ୍ତାବଳୀ ସମୀକ୍ଷା କରି ସହମତ ହୁଅନ୍ତୁ। ଜାରି ରଖି, ଆପଣ ନିଶ୍ଚିତ କରୁଛନ୍ତି ଯେ ଆପଣ ନିମ୍ନଲିଖିତ ପଢ଼ି ଗ୍ରହଣ କରିଛନ୍ତି:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ଅଜ୍ଞାତ ବ୍ୟବହାର ଡାଟା ସେୟାର କରି Pelimora ଉନ୍ନତ କରିବାରେ ସାହାଯ୍ୟ କରନ୍ତୁ</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>ଆପଣ ଆମକୁ କିପରି ରେଟ୍ କରିବେ?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>ଏହା ଶୁଣି ଦୁଃଖିତ</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>କଣ ଭୁଲ ହେଲା ଆମକୁ କୁହନ୍ତୁ ଯାହାଦ୍ୱାରା ଆମେ Pelimora କୁ ଆହୁରି ଭଲ କରିପାରିବା। ସେଟିଂସରେ ଥିବା ମତାମତ ଚ୍ୟାନେଲ ମାଧ୍ୟମରେ ଆପଣ ଆମ ସହ ଯୋଗାଯୋଗ କରିପାରିବେ।</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>ପୋଷ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Storeରେ ଆମକୁ ରେଟ୍ କରନ୍ତୁ</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>ସୁରକ୍ଷିତ ସନ୍ଧାନ:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ବର୍ତ୍ତମାନ ଚାଲୁଛି</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>ନେଟିଭ୍ ପ୍ଲେୟାର୍</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ଏହି ଉତ୍ସ ଉପଲବ୍ଧ ନାହିଁ</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>ଷ୍ଟ୍ରିମିଂ ସର୍ଭର ଭିଡିଓଟିକୁ ପ୍ରତ୍ୟାଖ୍ୟାନ କଲା। ପଛକୁ ଯାଇ ଅନ୍ୟ ଏକ ସର୍ଭର ବାଛନ୍ତୁ (vidzee, VidFast, Videasy…)।</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ୱେବ୍‌କୁ ଫେରନ୍ତୁ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ଚଳଚ୍ଚିତ୍ର, ସିରିଜ୍ ଖୋଜନ୍ତୁ...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>ସାମ୍ପ୍ରତିକ ସନ୍ଧାନ</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>ପୂର୍ବବର୍ତ୍ତୀ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>ପରବର୍ତ୍ତୀ</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>ପୃଷ୍ଠା %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ଏପିସୋଡ୍ %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ଡାଉନଲୋଡ୍ ପୃଷ୍ଠା ଖୋଲନ୍ତୁ</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora ବିଷୟରେ</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora ବନ୍ଦ କରନ୍ତୁ</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>ଦେଖନ୍ତୁ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>ପୂର୍ଣ୍ଣ ସ୍କ୍ରିନକୁ ଯାଆନ୍ତୁ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>ପୂର୍ଣ୍ଣ ସ୍କ୍ରିନରୁ ବାହାରନ୍ତୁ</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ଏହି ସ୍କ୍ରିନ୍ ଶୀଘ୍ର ଆସୁଛି।</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ପଛକୁ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimoraର ନୂଆ ସଂସ୍କରଣ ଉପଲବ୍ଧ</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ଉପଲବ୍ଧ; ଆପଣଙ୍କ ପାଖରେ %2 ଅଛି। ଏହାକୁ ପାଇବା ପାଇଁ ଡାଉନଲୋଡ୍ ପୃଷ୍ଠା ଖୋଲନ୍ତୁ।</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>ଆପଣ ସର୍ବଶେଷ ସଂସ୍କରଣରେ ଅଛନ୍ତି!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ବର୍ତ୍ତମାନ ଉପଲବ୍ଧ ସର୍ବନୂତନ ସଂସ୍କରଣ।</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>ଅପଡେଟ୍ ତ୍ରୁଟି</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ଅପଡେଟ୍ ଯାଞ୍ଚ କରିପାରିଲା ନାହିଁ। %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>ପରେ</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ଏହି ସଂସ୍କରଣ ଛାଡ଼ନ୍ତୁ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ଠିକ୍ ଅଛି</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ସଂସ୍କରଣ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ପ୍ଲେବ୍ୟାକ୍ ବିଫଳ ହେଲା</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>ବନ୍ଦ କରନ୍ତୁ</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ବନ୍ଦ</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>ଅଜଣା</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ସ୍ୱୟଂଚାଳିତ</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>ସିଜନ୍ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>ପଛକୁ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ଆଗକୁ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>ପୁଣି ଲୋଡ୍ କରନ୍ତୁ (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ହୋମ୍</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ଖୋଜନ୍ତୁ କିମ୍ବା ଠିକଣା ଦିଅନ୍ତୁ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player ରେ ଚଲାନ୍ତୁ</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>ବିଜ୍ଞାପନ ଅବରୋଧ ଚାଲୁ</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>ବିଜ୍ଞାପନ ଅବରୋଧ ବନ୍ଦ</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>ପୃଷ୍ଠା ଲୋଡ୍ ହେଲା ନାହିଁ</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>ସର୍ଭର ପର୍ଯ୍ୟନ୍ତ ପହଞ୍ଚିହେଲା ନାହିଁ।</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>ସର୍ଭର ଭିଡିଓକୁ ପ୍ରତ୍ୟାଖ୍ୟାନ କଲା।</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>ପ୍ଲେୟର ଭିଡିଓକୁ ଅବରୋଧ କଲା: ଏହା ଏହି କମ୍ପ୍ୟୁଟର କିମ୍ବା ସ୍ଥାନୀୟ ନେଟୱର୍କକୁ ନେଇଯାଏ।</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ଏହି ଭିଡିଓ ଫର୍ମାଟ ଚଲାଯାଇପାରିବ ନାହିଁ।</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ଷ୍ଟ୍ରିମ ଅପ୍ରତ୍ୟାଶିତ ଭାବେ ବନ୍ଦ ହୋଇଗଲା।</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ଭିଡିଓ ଲୋଡ ହୋଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>ସର୍ଭର ମିଳିଲା ନାହିଁ।</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>ସର୍ଭର ସଂଯୋଗକୁ ପ୍ରତ୍ୟାଖ୍ୟାନ କଲା।</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>ସର୍ଭର ଉତ୍ତର ଦେବାକୁ ବହୁତ ସମୟ ନେଲା।</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>ଆପଣ ନେଟୱାର୍କ ସହ ସଂଯୁକ୍ତ ନାହାନ୍ତି।</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>ସର୍ଭରର ପ୍ରମାଣପତ୍ର ବିଶ୍ୱସନୀୟ ନୁହେଁ।</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ଏହି ଠିକଣା ଅନୁମୋଦିତ ନୁହେଁ।</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ପୃଷ୍ଠାରେ ପହଞ୍ଚି ହେଲା ନାହିଁ।</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>ସେବାରେ ପହଞ୍ଚିହେଲା ନାହିଁ</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>ସେବା ଏକ ତ୍ରୁଟି ସହିତ ଉତ୍ତର ଦେଲା</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>ସେବାର ଉତ୍ତର ପଢ଼ିହେଲା ନାହିଁ</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>ପୃଷ୍ଠାଟି କାମ କରିବା ବନ୍ଦ କରିଦେଲା</translation>
    </message>
</context>
</TS>
