<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_IN">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>فلمیں، سیریز، اینیمے تلاش کریں</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>فلمیں</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>سیریز</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>اینیمے</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>مختصر ڈرامے</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ورلڈ کپ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>صارف تجربہ پروگرام</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>شروع کریں</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>کیا آپ کو Pelimora پسند ہے؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>مطمئن نہیں</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>بہت پسند ہے!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ابھی دیکھیں</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>فلٹر</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>دھندلا کریں</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” کے لیے کوئی نتیجہ نہیں ملا</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>سب ٹائٹلز</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>پلے بیک کی رفتار</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>سب ٹائٹل منتخب کریں</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ریزولیوشن</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>آڈیو</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>اقساط</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>آپ کو یہ بھی پسند آ سکتے ہیں</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>سسٹم ڈیفالٹ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ سسٹم ڈیفالٹ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>کوئی مواد دستیاب نہیں</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ورلڈ کپ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>لائیو اسٹریمنگ گائیڈ</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora میں خوش آمدید</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>شروع کرنے سے پہلے، براہ کرم ہماری شرائط کا جائزہ لیں اور ان سے اتفاق کریں۔ جاری رکھ کر، آپ تصدیق کرتے ہیں کہ آپ نے درج ذیل کو پڑھ اور قبول کر لیا ہے:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>گمنام استعمال کا ڈیٹا شیئر کر کے Pelimora کو بہتر بنانے میں مدد کریں</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>آپ ہمیں کیسی ریٹنگ دیں گے؟</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>یہ سن کر افسوس ہوا</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>ہمیں بتائیں کہ کیا غلط ہوا تاکہ ہم Pelimora کو بہتر بنا سکیں۔ آپ ترتیبات میں فیڈ بیک چینل کے ذریعے ہم سے رابطہ کر سکتے ہیں۔</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>پوسٹ کریں</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store پر ہمیں ریٹ کریں</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>محفوظ تلاش:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ابھی چل رہا ہے</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>نیٹو پلیئر</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>یہ ماخذ دستیاب نہیں ہے</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>اسٹریمنگ سرور نے ویڈیو مسترد کر دی۔ واپس جائیں اور کوئی دوسرا سرور منتخب کریں (vidzee, VidFast, Videasy…)۔</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ویب پر واپس جائیں</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>فلمیں، سیریز تلاش کریں...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>حالیہ تلاشیں</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>پچھلا</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>اگلا</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>صفحہ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>قسط %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ڈاؤن لوڈ صفحہ کھولیں</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora کے بارے میں</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora بند کریں</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>منظر</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>فل اسکرین میں جائیں</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>فل اسکرین سے باہر نکلیں</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>یہ اسکرین جلد آ رہی ہے۔</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora کا نیا ورژن دستیاب ہے</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 دستیاب ہے؛ آپ کے پاس %2 ہے۔ اسے حاصل کرنے کے لیے ڈاؤن لوڈ صفحہ کھولیں۔</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>آپ کے پاس تازہ ترین ورژن ہے!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 اس وقت دستیاب سب سے نیا ورژن ہے۔</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>اپ ڈیٹ کی خرابی</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora اپ ڈیٹس چیک نہیں کر سکا۔ %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>بعد میں</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>اس ورژن کو چھوڑیں</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ورژن %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>پلے بیک ناکام رہا</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>بند</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>سیزن %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>پیچھے (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>آگے (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>دوبارہ لوڈ کریں (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ہوم</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>تلاش کریں یا پتہ درج کریں</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>تلاش</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player میں چلائیں</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>اشتہار بلاکنگ آن</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>اشتہار بلاکنگ آف</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>صفحہ لوڈ نہیں ہو سکا</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>سرور تک رسائی نہیں ہو سکی۔</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>سرور نے ویڈیو مسترد کر دی۔</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>پلیئر نے ویڈیو روک دی: یہ اس کمپیوٹر یا مقامی نیٹ ورک کی طرف لے جاتی ہے۔</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>یہ ویڈیو فارمیٹ چلایا نہیں جا سکتا۔</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>اسٹریم اچانک بند ہو گئی۔</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ویڈیو لوڈ نہیں ہو سکی۔</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>سرور نہیں مل سکا۔</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>سرور نے کنکشن مسترد کر دیا۔</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>سرور نے جواب دینے میں بہت دیر لگائی۔</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>آپ نیٹ ورک سے منسلک نہیں ہیں۔</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>سرور کا سرٹیفکیٹ قابلِ اعتماد نہیں ہے۔</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>اس پتے کی اجازت نہیں ہے۔</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>صفحے تک رسائی نہیں ہو سکی۔</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>سروس تک رسائی نہیں ہو سکی</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>سروس نے خرابی کے ساتھ جواب دیا</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>سروس کا جواب پڑھا نہیں جا سکا</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>صفحے نے کام کرنا بند کر دیا</translation>
    </message>
</context>
</TS>
