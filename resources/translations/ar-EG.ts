<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>دوّر على أفلام ومسلسلات وأنمي</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>أفلام</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>مسلسلات</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>دراما قصيرة</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>كأس العالم</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>برنامج تجربة المستخدم</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>يلا نبدأ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>عاجبك Pelimora؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>مش راضي</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>عاجبني جدًا!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>اتفرج دلوقتي</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>فلتر</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>تمويه</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>مفيش نتايج لـ “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>اختار الترجمة</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>الجودة</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ممكن يعجبك كمان</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>شوف فيه تحديثات…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>زي إعدادات الجهاز</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ زي إعدادات الجهاز</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>مفيش محتوى متاح</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>كاس العالم 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>دليل البث المباشر</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>أهلًا بيك في Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>قبل ما تبدأ، راجع شروطنا ووافق عليها. لما تكمّل، بتأكد إنك قريت وقبلت اللي جاي:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ساعدنا نحسّن Pelimora بمشاركة بيانات استخدام من غير اسم</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>تقيّمنا إزاي؟</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>آسفين إننا سمعنا كده</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>قولنا إيه اللي حصل غلط عشان نخلّي Pelimora أحسن. تقدر توصلنا من قناة الملاحظات في الإعدادات.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>ابعت</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>قيّمنا على App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>البحث الآمن:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>شغّال دلوقتي</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>المشغّل الأصلي</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>المصدر ده مش متاح</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>سيرفر البث رفض الفيديو. ارجع واختار سيرفر تاني (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ارجع للويب</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>حاول تاني</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>دوّر على أفلام ومسلسلات...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>دوّر</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>آخر عمليات البحث</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>اللي قبله</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>اللي بعده</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>صفحة %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>حلقة %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>افتح صفحة التحميل</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>عن Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>اقفل Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>الدخول إلى ملء الشاشة</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>الشاشة دي جاية قريب.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>فيه نسخة جديدة من Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 نزلت؛ وانت عندك %2. افتح صفحة التحميل عشان تنزّلها.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>انت عندك آخر نسخة!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 هي أحدث نسخة موجودة دلوقتي.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>غلط في التحديث</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ماقدرش يشوف التحديثات. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>بعدين</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>تخطّي الإصدار ده</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>تمام</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>النسخة %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>التشغيل فشل</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>اقفل</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>مش معروف</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>الموسم %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>رجوع (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>تقدم (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>إعادة التحميل (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ابحث أو اكتب عنوان</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>شغّل في Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>حظر الإعلانات شغّال</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>حظر الإعلانات مقفول</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>الصفحة ما اتحمّلتش</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>مقدرناش نوصل للسيرفر.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>السيرفر رفض الفيديو.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>المشغّل منع الفيديو: بيودّي على الكمبيوتر ده أو على الشبكة المحلية.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>صيغة الفيديو دي مش ممكن تتشغل.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>البث وقف فجأة.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>مقدرناش نحمّل الفيديو.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>ماقدرناش نلاقي السيرفر.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>السيرفر رفض الاتصال.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>السيرفر أخد وقت طويل قوي عشان يرد.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>إنت مش متوصّل بالشبكة.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>شهادة السيرفر مش موثوق فيها.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>العنوان ده مش مسموح بيه.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ماقدرناش نوصل للصفحة.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>مش قادرين نوصل للخدمة</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>الخدمة ردّت بخطأ</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>مش قادرين نقرا ردّ الخدمة</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>الصفحة وقفت عن الشغل</translation>
    </message>
</context>
</TS>
