<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Maghanap ng pelikula, serye, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Mga Pelikula</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Mga Serye</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Maiikling Drama</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>World Cup</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Mga Tuntunin at Kundisyon</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Patakaran sa Privacy</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa sa Karanasan ng User</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Magsimula</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gusto mo ba ang Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Hindi Nasiyahan</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Gustong-gusto ko!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Panoorin Ngayon</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>I-filter</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>I-blur</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Walang resulta para sa “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Mga Subtitle</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Bilis ng Pag-playback</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pumili ng Subtitle</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolusyon</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Mga Episode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Baka Magustuhan Mo Rin</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Tingnan kung may update…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Default ng system</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Default ng system</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Walang available na content</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>World Cup 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Gabay sa live streaming</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Maligayang pagdating sa Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Bago ka magsimula, pakisuri at sang-ayunan ang aming mga tuntunin. Sa pagpapatuloy, kinukumpirma mong nabasa at tinanggap mo ang sumusunod:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Tumulong na pagandahin ang Pelimora sa pamamagitan ng pagbabahagi ng anonymous na data ng paggamit</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Paano mo kami ire-rate?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Ikinalulungkot naming marinig iyan</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Sabihin sa amin kung ano ang nagkaproblema para mapaganda namin ang Pelimora. Maaabot mo kami sa feedback channel sa Mga Setting.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>I-post</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>I-rate kami sa App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Ligtas na paghahanap:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Nagpe-play Ngayon</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Native na Player</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Hindi available ang source na ito</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Tinanggihan ng streaming server ang video. Bumalik at pumili ng ibang server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Bumalik sa Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Subukang Muli</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Maghanap ng mga pelikula, serye...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Maghanap</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Mga kamakailang paghahanap</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Nakaraan</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Susunod</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Pahina %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Buksan ang pahina ng download</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Tungkol sa Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Isara ang Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Pumasok sa Full Screen</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Lumabas sa Full Screen</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Malapit nang dumating ang screen na ito.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>May bagong bersyon ng Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Available na ang Pelimora %1; ang nasa iyo ay %2. Buksan ang pahina ng download para makuha ito.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Updated ka na!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Ang Pelimora %1 ang pinakabagong bersyong available ngayon.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Error sa pag-update</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Hindi makapag-check ng mga update ang Pelimora. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Mamaya</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Laktawan ang bersyong ito</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Bersyon %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Nabigo ang pag-playback</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Naka-off</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Hindi kilala</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Awtomatiko</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Season %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Bumalik (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Sumulong (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>I-reload (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Maghanap o maglagay ng address</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Maghanap</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>I-play sa Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Naka-on ang ad blocking</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Naka-off ang ad blocking</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Hindi na-load ang page</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Hindi maabot ang server.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Tinanggihan ng server ang video.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Hinarang ng player ang video: papunta ito sa computer na ito o sa lokal na network.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Hindi mape-play ang format ng video na ito.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Biglang natapos ang stream.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Hindi ma-load ang video.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Hindi mahanap ang server.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Tinanggihan ng server ang koneksyon.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Masyadong natagalan ang server bago sumagot.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Hindi ka nakakonekta sa network.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Hindi pinagkakatiwalaan ang certificate ng server.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Hindi pinapayagan ang address na ito.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Hindi maabot ang page.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Hindi maabot ang serbisyo</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Sumagot ang serbisyo ng isang error</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Hindi mabasa ang sagot ng serbisyo</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Huminto sa paggana ang page</translation>
    </message>
</context>
</TS>
