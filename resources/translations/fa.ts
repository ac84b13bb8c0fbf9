<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>جستجوی فیلم، سریال، انیمه</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>فیلم‌ها</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>سریال‌ها</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>انیمه</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>درام‌های کوتاه</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>جام جهانی</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>شرایط و ضوابط</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>برنامه تجربه کاربری</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>شروع کنید</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>از Pelimora لذت می‌برید؟</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>راضی نیستم</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>عالیه!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>همین حالا تماشا کنید</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>فیلتر</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>تار کردن</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>نتیجه‌ای برای «%1» یافت نشد</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>زیرنویس</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>سرعت پخش</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>انتخاب زیرنویس</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>وضوح تصویر</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>صدا</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>قسمت‌ها</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>شاید این‌ها را هم دوست داشته باشید</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>بررسی به‌روزرسانی‌ها…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ پیش‌فرض سیستم</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>محتوایی موجود نیست</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>جام جهانی ۲۰۲۶</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>راهنمای پخش زنده</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>به Pelimora خوش آمدید</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>پیش از شروع، لطفاً شرایط ما را مرور کنید و با آن موافقت کنید. با ادامه دادن، تأیید می‌کنید که موارد زیر را خوانده و پذیرفته‌اید:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>با اشتراک‌گذاری داده‌های استفادهٔ ناشناس به بهبود Pelimora کمک کنید</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>به ما چه امتیازی می‌دهید؟</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>از شنیدن این موضوع متأسفیم</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>به ما بگویید چه مشکلی پیش آمد تا Pelimora را بهتر کنیم. می‌توانید از طریق کانال بازخورد در تنظیمات با ما در تماس باشید.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>ارسال</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>در App Store به ما امتیاز دهید</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>جستجوی امن:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>در حال پخش</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>پخش‌کنندهٔ داخلی</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>این منبع در دسترس نیست</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>سرور پخش، ویدیو را رد کرد. برگردید و سرور دیگری انتخاب کنید (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>بازگشت به وب</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>جستجوی فیلم، سریال...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>جستجوهای اخیر</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>صفحهٔ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>قسمت %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>باز کردن صفحهٔ دانلود</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>دربارهٔ Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>خروج از Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>ورود به تمام‌صفحه</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>خروج از تمام‌صفحه</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>این صفحه به‌زودی می‌آید.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>نسخهٔ جدیدی از Pelimora موجود است</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 موجود است؛ نسخهٔ شما %2 است. برای دریافت آن صفحهٔ دانلود را باز کنید.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>نسخهٔ شما به‌روز است!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 در حال حاضر جدیدترین نسخهٔ موجود است.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>خطای به‌روزرسانی</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora نتوانست به‌روزرسانی‌ها را بررسی کند. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>بعداً</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>رد کردن این نسخه</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>نسخهٔ %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>پخش ناموفق بود</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>خاموش</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>نامشخص</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>فصل %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>بازگشت (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>جلو (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>بارگذاری مجدد (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>خانه</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>جستجو کنید یا نشانی را وارد کنید</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>پخش در Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>مسدودسازی تبلیغات روشن</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>مسدودسازی تبلیغات خاموش</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>صفحه بارگذاری نشد</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>دسترسی به سرور ممکن نشد.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>سرور ویدیو را رد کرد.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>پخش‌کننده ویدیو را مسدود کرد: به این رایانه یا شبکهٔ محلی می‌رسد.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>این قالب ویدیو قابل پخش نیست.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>پخش به‌طور غیرمنتظره قطع شد.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ویدیو بارگیری نشد.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>سرور پیدا نشد.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>سرور اتصال را رد کرد.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>پاسخ سرور بیش از حد طول کشید.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>به شبکه متصل نیستید.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>گواهی سرور قابل اعتماد نیست.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>این نشانی مجاز نیست.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>دسترسی به صفحه ممکن نشد.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>دسترسی به سرویس ممکن نشد</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>سرویس با خطا پاسخ داد</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>پاسخ سرویس خوانده نشد</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>صفحه از کار افتاد</translation>
    </message>
</context>
</TS>
