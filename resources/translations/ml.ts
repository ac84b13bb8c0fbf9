<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>സിനിമകൾ, സീരീസുകൾ, ആനിമേ തിരയുക</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>സിനിമകൾ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>സീരീസുകൾ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ആനിമേ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ചെറു നാടകങ്ങൾ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ലോകകപ്പ്</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>നിബന്ധനകളും വ്യവസ്ഥകളും</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>സ്വകാര്യതാ നയം</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ഉപയോക്തൃ അനുഭവ പ്രോഗ്രാം</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ആരംഭിക്കുക</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora ഇഷ്ടമായോ?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>തൃപ്തനല്ല</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>വളരെ ഇഷ്ടമായി!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ഇപ്പോൾ കാണുക</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ഫിൽട്ടർ</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>മങ്ങിക്കുക</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” എന്നതിന് ഫലങ്ങളൊന്നുമില്ല</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>സബ്ടൈറ്റിലുകൾ</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ഓഫ്</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>പ്ലേബാക്ക് വേഗത</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>സബ്ടൈറ്റിൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>റെസല്യൂഷൻ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ഓഡിയോ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>എപ്പിസോഡുകൾ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>നിങ്ങൾക്ക് ഇവയും ഇഷ്ടപ്പെട്ടേക്കാം</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>അപ്‌ഡേറ്റുകൾക്കായി പരിശോധിക്കുക…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>സിസ്റ്റം ഡിഫോൾട്ട്</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ സിസ്റ്റം ഡിഫോൾട്ട്</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>ഉള്ളടക്കമൊന്നും ലഭ്യമല്ല</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ലോകകപ്പ് 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>തത്സമയ സ്ട്രീമിംഗ് ഗൈഡ്</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora-ലേക്ക് സ്വാഗതം</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ആരംഭിക്കുന്നതിന് മുമ്പ്, ഞങ്ങളുടെ നിബന്ധനകൾ അവലോകനം ചെയ്ത് അംഗീകരിക്കുക. തുടരുന്നതിലൂടെ, ഇനിപ്പറയുന്നവ നിങ്ങൾ വായിച്ച് അംഗീകരിച്ചുവെന്ന് സ്ഥിരീകരിക്കുന്നു:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>അജ്ഞാത ഉപയോഗ ഡാറ്റ പങ്കിട്ട് Pelimora മെച്ചപ്പെടുത്താൻ സഹായിക്കുക</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>നിങ്ങൾ ഞങ്ങളെ എങ്ങനെ റേറ്റ് ചെയ്യും?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>അത് കേട്ടതിൽ ഖേദിക്കുന്നു</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora മികച്ചതാക്കാൻ എന്താണ് തെറ്റിയതെന്ന് ഞങ്ങളോട് പറയുക. ക്രമീകരണങ്ങളിലെ ഫീഡ്‌ബാക്ക് ചാനൽ വഴി ഞങ്ങളെ ബന്ധപ്പെടാം.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>പോസ്റ്റ് ചെയ്യുക</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store-ൽ ഞങ്ങളെ റേറ്റ് ചെയ്യുക</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>സുരക്ഷിത തിരയൽ:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ഇപ്പോൾ പ്ലേ ചെയ്യുന്നു</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>നേറ്റീവ് പ്ലേയർ</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ഈ ഉറവിടം ലഭ്യമല്ല</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>സ്ട്രീമിംഗ് സെർവർ വീഡിയോ നിരസിച്ചു. തിരികെ പോയി മറ്റൊരു സെർവർ തിരഞ്ഞെടുക്കുക (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>വെബിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>സിനിമകൾ, സീരീസുകൾ തിരയുക...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>തിരയുക</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>സമീപകാല തിരയലുകൾ</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>മുമ്പത്തെ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>അടുത്തത്</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>പേജ് %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>എപ്പി. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ഡൗൺലോഡ് പേജ് തുറക്കുക</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora-യെക്കുറിച്ച്</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora-യിൽ നിന്ന് പുറത്തുകടക്കുക</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>കാഴ്ച</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>പൂർണ്ണ സ്ക്രീനിലേക്ക് പോകുക</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>പൂർണ്ണ സ്ക്രീനിൽ നിന്ന് പുറത്തുകടക്കുക</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ഈ സ്ക്രീൻ ഉടൻ വരുന്നു.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>തിരികെ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-യുടെ പുതിയ പതിപ്പ് ലഭ്യമാണ്</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ലഭ്യമാണ്; നിങ്ങളുടെ പക്കൽ %2 ആണ്. അത് ലഭിക്കാൻ ഡൗൺലോഡ് പേജ് തുറക്കുക.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>നിങ്ങൾ ഏറ്റവും പുതിയ പതിപ്പിലാണ്!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ആണ് നിലവിൽ ലഭ്യമായ ഏറ്റവും പുതിയ പതിപ്പ്.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>അപ്‌ഡേറ്റ് പിശക്</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora-യ്ക്ക് അപ്‌ഡേറ്റുകൾ പരിശോധിക്കാനായില്ല. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>പിന്നീട്</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ഈ പതിപ്പ് ഒഴിവാക്കുക</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>പതിപ്പ് %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>പ്ലേബാക്ക് പരാജയപ്പെട്ടു</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>അടയ്ക്കുക</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ഓഫ്</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>അജ്ഞാതം</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ഓട്ടോ</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>സീസൺ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>പിന്നോട്ട് (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>മുന്നോട്ട് (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>വീണ്ടും ലോഡ് ചെയ്യുക (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ഹോം</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>തിരയുക അല്ലെങ്കിൽ വിലാസം നൽകുക</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>തിരയുക</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player-ൽ പ്ലേ ചെയ്യുക</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>പരസ്യ തടയൽ ഓണാണ്</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>പരസ്യ തടയൽ ഓഫാണ്</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>പേജ് ലോഡ് ചെയ്യാനായില്ല</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>സെർവറിൽ എത്താൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>സെർവർ വീഡിയോ നിരസിച്ചു.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>പ്ലെയർ വീഡിയോ തടഞ്ഞു: അത് ഈ കമ്പ്യൂട്ടറിലേക്കോ ലോക്കൽ നെറ്റ്‌വർക്കിലേക്കോ നയിക്കുന്നു.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ഈ വീഡിയോ ഫോർമാറ്റ് പ്ലേ ചെയ്യാൻ കഴിയില്ല.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>സ്ട്രീം അപ്രതീക്ഷിതമായി അവസാനിച്ചു.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>വീഡിയോ ലോഡ് ചെയ്യാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>സെർവർ കണ്ടെത്താനായില്ല.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>സെർവർ കണക്ഷൻ നിരസിച്ചു.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>സെർവർ മറുപടി നൽകാൻ വളരെയധികം സമയമെടുത്തു.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>നിങ്ങൾ നെറ്റ്‌വർക്കിലേക്ക് കണക്റ്റ് ചെയ്‌തിട്ടില്ല.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>സെർവറിന്റെ സർട്ടിഫിക്കറ്റ് വിശ്വസനീയമല്ല.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ഈ വിലാസം അനുവദനീയമല്ല.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>പേജിൽ എത്താനായില്ല.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>സേവനത്തിലേക്ക് എത്താനായില്ല</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>സേവനം ഒരു പിശകോടെ മറുപടി നൽകി</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>സേവനത്തിന്റെ മറുപടി വായിക്കാനായില്ല</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>പേജ് പ്രവർത്തനം നിർത്തി</translation>
    </message>
</context>
</TS>
