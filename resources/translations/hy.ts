<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Որոնեք ֆիլմեր, սերիալներ, անիմե</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Ֆիլմեր</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Սերիալներ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Անիմե</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Կարճ դրամաներ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Աշխարհի առաջնություն</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Պայմաններ և դրույթներ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Գաղտնիության քաղաքականություն</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Օգտատիրոջ փորձի ծրագիր</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Սկսել</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Հավանո՞ւմ եք Pelimora-ն</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Գոհ չեմ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Շատ եմ հավանում</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Դիտել հիմա</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Զտել</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Մշուշել</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>«%1»-ի համար արդյունքներ չկան</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Ենթագրեր</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Անջատված</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Նվագարկման արագություն</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Ընտրել ենթագրեր</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Լուծաչափ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ձայն</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Դրվագներ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Ձեզ կարող է դուր գալ նաև</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Ստուգել թարմացումները…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Լեզու</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Համակարգի լռելյայն</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Համակարգի լռելյայն</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Բովանդակություն չկա</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Աշխարհի գավաթ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Ուղիղ հեռարձակումների ուղեցույց</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Բարի գալուստ Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Սկսելուց առաջ խնդրում ենք ծանոթանալ մեր պայմաններին և համաձայնել դրանց։ Շարունակելով՝ հաստատում եք, որ կարդացել և ընդունել եք հետևյալը․</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Օգնեք բարելավել Pelimora-ն՝ կիսվելով անանուն օգտագործման տվյալներով</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Ինչպե՞ս կգնահատեք մեզ</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Ցավում ենք դա լսելու համար</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Պատմեք, թե ինչն է սխալ գնացել, որպեսզի Pelimora-ն ավելի լավը դարձնենք։ Կարող եք կապվել մեզ հետ Կարգավորումների արձագանքի ալիքով։</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Հրապարակել</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Գնահատեք մեզ App Store-ում</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Անվտանգ որոնում․</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Այժմ նվագարկվում է</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Ներկառուցված նվագարկիչ</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Այս աղբյուրը հասանելի չէ</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Հոսքային սերվերը մերժեց տեսանյութը։ Վերադարձեք և ընտրեք այլ սերվեր (vidzee, VidFast, Videasy…)։</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Վերադառնալ վեբ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Կրկին փորձել</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Որոնել ֆիլմեր, սերիալներ...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Որոնել</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Վերջին որոնումներ</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Նախորդ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Հաջորդ</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Էջ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Սերիա %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Բացել ներբեռնման էջը</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora-ի մասին</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Փակել Pelimora-ն</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Տեսք</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Անցնել լիաէկրան ռեժիմի</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Դուրս գալ լիաէկրան ռեժիմից</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Այս էկրանը շուտով կհայտնվի։</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Հետ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Հասանելի է Pelimora-ի նոր տարբերակը</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1-ը հասանելի է, իսկ դուք ունեք %2։ Բացեք ներբեռնման էջը՝ այն ստանալու համար։</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Դուք ունեք վերջին տարբերակը</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1-ը ներկայումս ամենանոր հասանելի տարբերակն է։</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Թարմացման սխալ</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora-ն չկարողացավ ստուգել թարմացումները։ %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Ավելի ուշ</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Բաց թողնել այս տարբերակը</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Տարբերակ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Նվագարկումը ձախողվեց</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Անջատված</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Անհայտ</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Ավտոմատ</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Եթերաշրջան %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Հետ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Առաջ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Վերաբեռնել (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Գլխավոր</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Որոնեք կամ մուտքագրեք հասցե</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Որոնել</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Նվագարկել Pelimora Player-ում</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Գովազդի արգելափակումը միացված է</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Գովազդի արգելափակումն անջատված է</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Էջը չբեռնվեց</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Չհաջողվեց կապվել սերվերի հետ։</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Սերվերը մերժեց տեսանյութը։</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Նվագարկիչը արգելափակեց տեսանյութը․ այն տանում է այս համակարգիչ կամ տեղական ցանց։</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Այս տեսաձևաչափը հնարավոր չէ նվագարկել։</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Հոսքն անսպասելիորեն ավարտվեց։</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Չհաջողվեց բեռնել տեսանյութը։</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Սերվերը չի գտնվել։</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Սերվերը մերժեց կապը։</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Սերվերը չափազանց երկար չպատասխանեց։</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Դուք միացված չեք ցանցին։</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Սերվերի վկայականը վստահելի չէ։</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Այս հասցեն թույլատրված չէ։</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Էջը հասանելի չէ։</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Չհաջողվեց կապվել ծառայության հետ</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Ծառայությունը պատասխանեց սխալով</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Չհաջողվեց կարդալ ծառայության պատասխանը</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Էջը դադարեց աշխատել</translation>
    </message>
</context>
</TS>
