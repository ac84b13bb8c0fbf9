<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ابحث عن أفلام ومسلسلات وأنمي</translation>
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
        <translation>ابدأ الآن</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>هل تستمتع بـ Pelimora؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>غير راضٍ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>أحببته!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>شاهد الآن</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>تمويه</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>لا توجد نتائج لـ “%1”</translation>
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
        <translation>اختر الترجمة</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>الدقة</translation>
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
        <translation>قد يعجبك أيضًا</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>إعدادات النظام الافتراضية</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ إعدادات النظام الافتراضية</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>لا يوجد محتوى متاح</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>كأس العالم 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>دليل البث المباشر</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>مرحبًا بك في Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>قبل أن تبدأ، يُرجى مراجعة شروطنا والموافقة عليها. بالمتابعة، فإنك تؤكد أنك قرأت ما يلي وقبلته:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ساعد في تحسين Pelimora بمشاركة بيانات استخدام مجهولة الهوية</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>كيف تقيّمنا؟</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>يؤسفنا سماع ذلك</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>أخبرنا بما حدث من خطأ لنجعل Pelimora أفضل. يمكنك التواصل معنا عبر قناة الملاحظات في الإعدادات.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>نشر</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>قيّمنا في App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>البحث الآمن:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>قيد التشغيل الآن</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>المشغّل الأصلي</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>هذا المصدر غير متاح</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>رفض خادم البث الفيديو. ارجع واختر خادمًا آخر (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>العودة إلى الويب</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ابحث عن أفلام ومسلسلات...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>عمليات البحث الأخيرة</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>الحلقة %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>حول Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>إنهاء Pelimora</translation>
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
        <translation>هذه الشاشة قادمة قريبًا.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>يتوفر إصدار جديد من Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>يتوفر Pelimora %1؛ لديك %2. افتح صفحة التنزيل للحصول عليه.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>أنت تستخدم أحدث إصدار!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 هو أحدث إصدار متاح حاليًا.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>خطأ في التحديث</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>تعذّر على Pelimora التحقق من وجود تحديثات. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>تخطي هذا الإصدار</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>الإصدار %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>فشل التشغيل</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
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
        <translation>ابحث أو أدخل عنوانًا</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>تشغيل في Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>حظر الإعلانات مفعّل</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>حظر الإعلانات متوقف</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>تعذّر تحميل الصفحة</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>تعذّر الوصول إلى الخادم.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>رفض الخادم الفيديو.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>حظر المشغّل الفيديو: فهو يؤدي إلى هذا الحاسوب أو إلى الشبكة المحلية.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>لا يمكن تشغيل صيغة الفيديو هذه.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>انتهى البث بشكل غير متوقع.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>تعذّر تحميل الفيديو.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>تعذّر العثور على الخادم.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>رفض الخادم الاتصال.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>استغرق الخادم وقتًا طويلًا للرد.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>أنت غير متصل بالشبكة.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>شهادة الخادم غير موثوق بها.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>هذا العنوان غير مسموح به.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>تعذّر الوصول إلى الصفحة.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>تعذّر الوصول إلى الخدمة</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>ردّت الخدمة بخطأ</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>تعذّرت قراءة ردّ الخدمة</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>توقفت الصفحة عن العمل</translation>
    </message>
</context>
</TS>
