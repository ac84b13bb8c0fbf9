<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>फ़िल्में, सीरीज़, एनीमे खोजें</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>एनीमे</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>शॉर्ट ड्रामा</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>विश्व कप</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>नियम और शर्तें</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>उपयोगकर्ता अनुभव कार्यक्रम</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>शुरू करें</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>क्या आपको Pelimora पसंद है?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>संतुष्ट नहीं</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>बहुत पसंद है!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>अभी देखें</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>धुंधला करें</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” के लिए कोई परिणाम नहीं</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>सबटाइटल</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>प्लेबैक गति</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>सबटाइटल चुनें</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>आपको ये भी पसंद आ सकते हैं</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>अपडेट की जांच करें…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>कोई सामग्री उपलब्ध नहीं है</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>विश्व कप 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>लाइव स्ट्रीमिंग गाइड</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora में आपका स्वागत है</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>शुरू करने से पहले, कृपया हमारी शर्तें पढ़ें और उनसे सहमत हों। जारी रखकर आप पुष्टि करते हैं कि आपने निम्नलिखित को पढ़ और स्वीकार कर लिया है:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>गुमनाम उपयोग डेटा साझा करके Pelimora को बेहतर बनाने में मदद करें</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>आप हमें कैसी रेटिंग देंगे?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>यह सुनकर खेद है</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>हमें बताएं कि क्या गलत हुआ ताकि हम Pelimora को बेहतर बना सकें। आप सेटिंग्स में फ़ीडबैक चैनल के ज़रिए हमसे संपर्क कर सकते हैं।</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>पोस्ट करें</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store पर हमें रेट करें</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>सुरक्षित खोज:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>अभी चल रहा है</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>नेटिव प्लेयर</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>यह स्रोत उपलब्ध नहीं है</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>स्ट्रीमिंग सर्वर ने वीडियो अस्वीकार कर दिया। वापस जाएं और कोई दूसरा सर्वर चुनें (vidzee, VidFast, Videasy…)।</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>वेब पर वापस जाएं</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>फ़िल्में, सीरीज़ खोजें...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>हाल की खोजें</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>पेज %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>एपिसोड %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>डाउनलोड पेज खोलें</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora के बारे में</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora बंद करें</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>फ़ुल स्क्रीन में जाएँ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>फ़ुल स्क्रीन से बाहर निकलें</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>यह स्क्रीन जल्द आ रही है।</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora का नया संस्करण उपलब्ध है</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 उपलब्ध है; आपके पास %2 है। इसे पाने के लिए डाउनलोड पेज खोलें।</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>आप अप टू डेट हैं!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 इस समय उपलब्ध सबसे नया संस्करण है।</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>अपडेट त्रुटि</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora अपडेट की जांच नहीं कर सका। %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>इस संस्करण को छोड़ें</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>संस्करण %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>प्लेबैक विफल रहा</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>सीज़न %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>पीछे (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>आगे (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>फिर से लोड करें (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>खोजें या पता डालें</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player में चलाएँ</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>विज्ञापन ब्लॉकिंग चालू</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>विज्ञापन ब्लॉकिंग बंद</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>पेज लोड नहीं हो सका</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>सर्वर ने वीडियो अस्वीकार कर दिया।</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>प्लेयर ने वीडियो रोक दिया: यह इस कंप्यूटर या स्थानीय नेटवर्क की ओर ले जाता है।</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>यह वीडियो फ़ॉर्मैट चलाया नहीं जा सकता।</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>स्ट्रीम अचानक बंद हो गई।</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>वीडियो लोड नहीं हो सका।</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>सर्वर नहीं मिला।</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>सर्वर ने कनेक्शन अस्वीकार कर दिया।</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>सर्वर ने जवाब देने में बहुत देर की।</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>आप नेटवर्क से कनेक्ट नहीं हैं।</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>सर्वर का प्रमाणपत्र विश्वसनीय नहीं है।</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>इस पते की अनुमति नहीं है।</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>पेज तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>सेवा तक नहीं पहुँच सके</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>सेवा ने त्रुटि के साथ जवाब दिया</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>सेवा का जवाब पढ़ा नहीं जा सका</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>पेज ने काम करना बंद कर दिया</translation>
    </message>
</context>
</TS>
