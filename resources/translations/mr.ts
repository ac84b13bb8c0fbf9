<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>चित्रपट, मालिका, अ‍ॅनिमे शोधा</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>चित्रपट</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>मालिका</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>अ‍ॅनिमे</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>लघु नाटके</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>विश्वचषक</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>अटी आणि शर्ती</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>गोपनीयता धोरण</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>वापरकर्ता अनुभव कार्यक्रम</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>सुरू करा</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>तुम्हाला Pelimora आवडते का?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>समाधानी नाही</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>खूप आवडले!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>आता पहा</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>फिल्टर</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>अस्पष्ट करा</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” साठी कोणतेही परिणाम नाहीत</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>उपशीर्षके</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>प्लेबॅक वेग</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>उपशीर्षके निवडा</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>रिझोल्यूशन</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ऑडिओ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>भाग</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>तुम्हाला हेही आवडू शकते</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>अपडेट तपासा…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>सिस्टम डीफॉल्ट</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ सिस्टम डीफॉल्ट</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>कोणताही कंटेंट उपलब्ध नाही</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>विश्वचषक 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>लाइव्ह स्ट्रीमिंग मार्गदर्शक</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora मध्ये आपले स्वागत आहे</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>सुरू करण्यापूर्वी, कृपया आमच्या अटी वाचा आणि त्यांना सहमती द्या. पुढे सुरू ठेवून, तुम्ही पुष्टी करता की तुम्ही खालील गोष्टी वाचल्या आणि स्वीकारल्या आहेत:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>अनामिक वापर डेटा शेअर करून Pelimora सुधारण्यात मदत करा</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>तुम्ही आम्हाला किती रेटिंग द्याल?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>हे ऐकून वाईट वाटले</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>काय चुकले ते आम्हाला सांगा जेणेकरून आम्ही Pelimora अधिक चांगले करू शकू. सेटिंग्जमधील अभिप्राय चॅनेलद्वारे तुम्ही आमच्याशी संपर्क साधू शकता.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>पोस्ट करा</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store वर आम्हाला रेट करा</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>सुरक्षित शोध:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>आता चालू आहे</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>नेटिव्ह प्लेअर</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>हा स्रोत उपलब्ध नाही</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>स्ट्रीमिंग सर्व्हरने व्हिडिओ नाकारला. मागे जा आणि दुसरा सर्व्हर निवडा (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>वेबवर परत जा</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>चित्रपट, मालिका शोधा...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>शोधा</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>अलीकडील शोध</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>मागील</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>पुढील</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>पृष्ठ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>भाग %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>डाउनलोड पृष्ठ उघडा</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora बद्दल</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora बंद करा</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>पहा</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>पूर्ण स्क्रीनवर जा</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>पूर्ण स्क्रीनमधून बाहेर पडा</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ही स्क्रीन लवकरच येत आहे.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora ची नवीन आवृत्ती उपलब्ध आहे</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 उपलब्ध आहे; तुमच्याकडे %2 आहे. ती मिळवण्यासाठी डाउनलोड पृष्ठ उघडा.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>तुमच्याकडे नवीनतम आवृत्ती आहे!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ही सध्या उपलब्ध असलेली सर्वात नवीन आवृत्ती आहे.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>अपडेट त्रुटी</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora अपडेट तपासू शकले नाही. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>नंतर</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ही आवृत्ती वगळा</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>आवृत्ती %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>प्लेबॅक अयशस्वी झाले</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>बंद करा</translation>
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
        <translation>सीझन %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>मागे (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>पुढे (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>पुन्हा लोड करा (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>शोधा किंवा पत्ता टाका</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>शोधा</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player मध्ये प्ले करा</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>जाहिरात ब्लॉकिंग चालू</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>जाहिरात ब्लॉकिंग बंद</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>पृष्ठ लोड झाले नाही</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>सर्व्हरपर्यंत पोहोचता आले नाही.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>सर्व्हरने व्हिडिओ नाकारला.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>प्लेअरने व्हिडिओ अवरोधित केला: तो या संगणकाकडे किंवा स्थानिक नेटवर्ककडे नेतो.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>हा व्हिडिओ फॉरमॅट प्ले करता येत नाही.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>स्ट्रीम अनपेक्षितपणे थांबली.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>व्हिडिओ लोड करता आला नाही.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>सर्व्हर सापडला नाही.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>सर्व्हरने कनेक्शन नाकारले.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>सर्व्हरने उत्तर देण्यास खूप वेळ घेतला.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>तुम्ही नेटवर्कशी कनेक्ट केलेले नाही.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>सर्व्हरचे प्रमाणपत्र विश्वासार्ह नाही.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>या पत्त्याला परवानगी नाही.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>पृष्ठापर्यंत पोहोचता आले नाही.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>सेवेपर्यंत पोहोचता आले नाही</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>सेवेने त्रुटीसह उत्तर दिले</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>सेवेचे उत्तर वाचता आले नाही</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>पेजने काम करणे थांबवले</translation>
    </message>
</context>
</TS>
