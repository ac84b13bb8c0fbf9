<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>সিনেমা, সিরিজ, অ্যানিমে খুঁজুন</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>সিনেমা</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>সিরিজ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>অ্যানিমে</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ছোট নাটক</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>বিশ্বকাপ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>শর্তাবলী</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ব্যবহারকারী অভিজ্ঞতা প্রোগ্রাম</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>শুরু করুন</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora কেমন লাগছে?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>সন্তুষ্ট নই</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>দারুণ লাগছে!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>এখনই দেখুন</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ফিল্টার</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ঝাপসা</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1”-এর জন্য কোনো ফলাফল নেই</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>সাবটাইটেল</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>প্লেব্যাক গতি</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>সাবটাইটেল নির্বাচন করুন</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>রেজোলিউশন</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>পর্ব</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>আপনার এগুলোও ভালো লাগতে পারে</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>আপডেট আছে কিনা দেখুন…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>সিস্টেম ডিফল্ট</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ সিস্টেম ডিফল্ট</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>কোনো কনটেন্ট উপলভ্য নেই</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>বিশ্বকাপ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>লাইভ স্ট্রিমিং গাইড</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora-তে স্বাগতম</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>শুরু করার আগে অনুগ্রহ করে আমাদের শর্তাবলি পর্যালোচনা করে সম্মত হন। চালিয়ে গেলে আপনি নিশ্চিত করছেন যে আপনি নিম্নলিখিতগুলি পড়েছেন ও গ্রহণ করেছেন:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>বেনামী ব্যবহারের ডেটা শেয়ার করে Pelimora উন্নত করতে সাহায্য করুন</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>আপনি আমাদের কীভাবে রেট করবেন?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>শুনে দুঃখিত</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>কী ভুল হয়েছে আমাদের জানান যাতে আমরা Pelimora আরও ভালো করতে পারি। সেটিংসের ফিডব্যাক চ্যানেলের মাধ্যমে আমাদের সাথে যোগাযোগ করতে পারেন।</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>পোস্ট করুন</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store-এ আমাদের রেট দিন</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>নিরাপদ অনুসন্ধান:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>এখন চলছে</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>নেটিভ প্লেয়ার</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>এই সোর্সটি উপলভ্য নয়</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>স্ট্রিমিং সার্ভার ভিডিওটি প্রত্যাখ্যান করেছে। ফিরে গিয়ে অন্য একটি সার্ভার বেছে নিন (vidzee, VidFast, Videasy…)।</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ওয়েবে ফিরে যান</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>মুভি, সিরিজ খুঁজুন...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>সাম্প্রতিক অনুসন্ধান</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>আগের</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>পরের</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>পৃষ্ঠা %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>পর্ব %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ডাউনলোড পৃষ্ঠা খুলুন</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora সম্পর্কে</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora বন্ধ করুন</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>পূর্ণ স্ক্রিনে যান</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>পূর্ণ স্ক্রিন থেকে বেরোন</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>এই স্ক্রিনটি শীঘ্রই আসছে।</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-এর নতুন সংস্করণ উপলভ্য</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 উপলভ্য; আপনার কাছে আছে %2। এটি পেতে ডাউনলোড পৃষ্ঠা খুলুন।</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>আপনি সর্বশেষ সংস্করণে আছেন!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 বর্তমানে উপলভ্য সর্বশেষ সংস্করণ।</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>আপডেট ত্রুটি</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora আপডেট পরীক্ষা করতে পারেনি। %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>এই সংস্করণটি এড়িয়ে যান</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>সংস্করণ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>প্লেব্যাক ব্যর্থ হয়েছে</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>সিজন %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>পিছনে (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>সামনে (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>পুনরায় লোড (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>হোম</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>খুঁজুন বা ঠিকানা লিখুন</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player-এ চালান</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>বিজ্ঞাপন ব্লক চালু</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>বিজ্ঞাপন ব্লক বন্ধ</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>পৃষ্ঠা লোড হয়নি</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>সার্ভারে পৌঁছানো যায়নি।</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>সার্ভার ভিডিওটি প্রত্যাখ্যান করেছে।</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>প্লেয়ার ভিডিওটি আটকে দিয়েছে: এটি এই কম্পিউটার বা স্থানীয় নেটওয়ার্কের দিকে নিয়ে যায়।</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>এই ভিডিও ফরম্যাট চালানো যায় না।</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>স্ট্রিমটি অপ্রত্যাশিতভাবে শেষ হয়েছে।</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ভিডিওটি লোড করা যায়নি।</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>সার্ভারটি খুঁজে পাওয়া যায়নি।</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>সার্ভার সংযোগ প্রত্যাখ্যান করেছে।</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>সার্ভার উত্তর দিতে খুব বেশি সময় নিয়েছে।</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>আপনি নেটওয়ার্কের সাথে সংযুক্ত নন।</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>সার্ভারের সার্টিফিকেট বিশ্বস্ত নয়।</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>এই ঠিকানাটি অনুমোদিত নয়।</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>পৃষ্ঠাটিতে পৌঁছানো যায়নি।</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>পরিষেবায় পৌঁছানো যায়নি</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>পরিষেবা একটি ত্রুটি দিয়ে উত্তর দিয়েছে</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>পরিষেবার উত্তর পড়া যায়নি</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>পৃষ্ঠাটি কাজ করা বন্ধ করেছে</translation>
    </message>
</context>
</TS>
