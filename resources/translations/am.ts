<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ፊልሞችን፣ ተከታታዮችን፣ አኒሜን ይፈልጉ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ፊልሞች</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ተከታታዮች</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>አኒሜ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>አጫጭር ድራማዎች</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>የዓለም ዋንጫ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ውሎች እና ሁኔታዎች</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>የግላዊነት መመሪያ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>የተጠቃሚ ተሞክሮ ፕሮግራም</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ይጀምሩ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimoraን ወደዱት?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>አልረካሁም</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>በጣም ወድጄዋለሁ!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ሰርዝ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>አሁን ይመልከቱ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ማጣሪያ</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>አደብዝዝ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>ለ“%1” ምንም ውጤት የለም</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>የግርጌ ጽሑፎች</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ጠፍቷል</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>የማጫወቻ ፍጥነት</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>የግርጌ ጽሑፍ ይምረጡ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ጥራት</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ድምጽ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ክፍሎች</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ሊወዷቸው የሚችሉ</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>ዝማኔዎችን ፈልግ…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ቋንቋ</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>የስርዓት ነባሪ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ የስርዓት ነባሪ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>ምንም ይዘት የለም</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>የዓለም ዋንጫ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>የቀጥታ ስርጭት መመሪያ</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>ወደ Pelimora እንኳን በደህና መጡ</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ከመጀመርዎ በፊት እባክዎ ውሎቻችንን ይገምግሙ እና ይስማሙ። በመቀጠል የሚከተሉትን እንዳነበቡ እና እንደተቀበሉ ያረጋግጣሉ፦</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ስም-አልባ የአጠቃቀም ውሂብ በማጋራት Pelimoraን ለማሻሻል ያግዙ</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>እንዴት ይገመግሙናል?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>ይህን በመስማታችን እናዝናለን</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimoraን እንድናሻሽል ምን እንደተበላሸ ይንገሩን። በቅንብሮች ውስጥ ባለው የግብረመልስ መስመር ሊያገኙን ይችላሉ።</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>ላክ</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>በApp Store ላይ ይገምግሙን</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>ደህንነቱ የተጠበቀ ፍለጋ፦</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>አሁን በመጫወት ላይ</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>የመሣሪያው ማጫወቻ</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ይህ ምንጭ አይገኝም</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>የዥረት አገልጋዩ ቪዲዮውን አልተቀበለውም። ይመለሱ እና ሌላ አገልጋይ ይምረጡ (vidzee, VidFast, Videasy…)።</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ወደ ድር ተመለስ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>እንደገና ሞክር</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ፊልሞችን፣ ተከታታዮችን ይፈልጉ...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ፈልግ</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>የቅርብ ጊዜ ፍለጋዎች</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>ቀዳሚ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>ቀጣይ</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>ገጽ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ክፍል %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>የማውረጃ ገጹን ክፈት</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>ስለ Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>ከPelimora ውጣ</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>እይታ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>ወደ ሙሉ ማያ ገጽ ግባ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>ከሙሉ ማያ ገጽ ውጣ</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ይህ ማያ በቅርቡ ይመጣል።</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ተመለስ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>አዲስ የPelimora ስሪት አለ</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ቀርቧል፤ ያለዎት %2 ነው። ለማግኘት የማውረጃ ገጹን ይክፈቱ።</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>የቅርብ ጊዜውን ስሪት እየተጠቀሙ ነው!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 በአሁኑ ጊዜ የቀረበው አዲሱ ስሪት ነው።</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>የዝማኔ ስህተት</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ዝማኔዎችን መፈለግ አልቻለም። %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>በኋላ</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ይህን ስሪት ዝለል</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ስሪት %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ማጫወት አልተሳካም</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>ዝጋ</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ጠፍቷል</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>ያልታወቀ</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ራስ-ሰር</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>ምዕራፍ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>ተመለስ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ወደፊት (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>እንደገና ጫን (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>መነሻ</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ይፈልጉ ወይም አድራሻ ያስገቡ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ፈልግ</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>በPelimora Player አጫውት</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>የማስታወቂያ ማገጃ በርቷል</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>የማስታወቂያ ማገጃ ጠፍቷል</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>ገጹ መጫን አልቻለም</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>አገልጋዩን መድረስ አልተቻለም።</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>አገልጋዩ ቪዲዮውን አልተቀበለም።</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>ማጫወቻው ቪዲዮውን አግዷል፦ ወደዚህ ኮምፒውተር ወይም ወደ አካባቢው አውታረ መረብ ይመራል።</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ይህ የቪዲዮ ቅርጸት ሊጫወት አይችልም።</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ዥረቱ ሳይጠበቅ ተቋርጧል።</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ቪዲዮው ሊጫን አልቻለም።</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>አገልጋዩ ሊገኝ አልቻለም።</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>አገልጋዩ ግንኙነቱን አልተቀበለም።</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>አገልጋዩ ለመመለስ በጣም ዘገየ።</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>ከአውታረ መረቡ ጋር አልተገናኙም።</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>የአገልጋዩ የምስክር ወረቀት የታመነ አይደለም።</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ይህ አድራሻ አይፈቀድም።</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ገጹ ሊደረስበት አልቻለም።</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>አገልግሎቱን ማግኘት አልተቻለም</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>አገልግሎቱ በስህተት መለሰ</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>የአገልግሎቱ መልስ ሊነበብ አልቻለም</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>ገጹ መሥራት አቁሟል</translation>
    </message>
</context>
</TS>
