<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filmlar, seriallar, anime qidiring</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmlar</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriallar</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Qisqa dramalar</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Jahon chempionati</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Foydalanish shartlari</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Maxfiylik siyosati</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Foydalanuvchi tajribasi dasturi</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Boshlash</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora sizga yoqdimi?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Qoniqmadim</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Juda yoqdi!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Hozir koʻrish</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Xiralashtirish</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” boʻyicha natija topilmadi</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitrlar</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Oʻchiq</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Ijro tezligi</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Subtitrni tanlang</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Tasvir sifati</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Qismlar</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Sizga bular ham yoqishi mumkin</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Yangilanishlarni tekshirish…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Tizim standarti</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Tizim standarti</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Hech qanday kontent yo‘q</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Jahon chempionati 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Jonli efirlar qo‘llanmasi</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora’ga xush kelibsiz</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Boshlashdan oldin shartlarimiz bilan tanishib chiqing va ularga rozilik bildiring. Davom etish orqali quyidagilarni o‘qib chiqqaningiz va qabul qilganingizni tasdiqlaysiz:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Anonim foydalanish ma’lumotlarini ulashib, Pelimora’ni yaxshilashga yordam bering</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Bizni qanday baholaysiz?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Buni eshitganimizdan afsusdamiz</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora’ni yaxshilashimiz uchun nima noto‘g‘ri bo‘lganini ayting. Biz bilan Sozlamalardagi fikr-mulohaza kanali orqali bog‘lanishingiz mumkin.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Yuborish</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store’da bizni baholang</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Xavfsiz qidiruv:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Hozir ijro etilmoqda</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Ichki pleyer</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Bu manba mavjud emas</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Striming serveri videoni rad etdi. Orqaga qayting va boshqa serverni tanlang (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Vebga qaytish</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Qayta urinish</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Filmlar, seriallarni qidiring...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Oxirgi qidiruvlar</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Oldingi</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Keyingi</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1-sahifa</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1-qism</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Yuklab olish sahifasini ochish</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora haqida</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora’dan chiqish</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Koʻrinish</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Toʻliq ekranga oʻtish</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Toʻliq ekrandan chiqish</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Bu ekran tez orada qo‘shiladi.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Orqaga</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora’ning yangi versiyasi chiqdi</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 mavjud; sizda %2. Uni olish uchun yuklab olish sahifasini oching.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Sizda eng so‘nggi versiya!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 hozirda mavjud eng yangi versiya.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Yangilash xatosi</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora yangilanishlarni tekshira olmadi. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Keyinroq</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Bu versiyani oʻtkazib yuborish</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versiya %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Ijro etib boʻlmadi</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Oʻchiq</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Nomaʼlum</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Avto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1-mavsum</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Orqaga (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Oldinga (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Qayta yuklash (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Bosh sahifa</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Qidiring yoki manzil kiriting</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player’da ijro etish</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklama bloklash yoqilgan</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklama bloklash o‘chirilgan</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Sahifa yuklanmadi</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Serverga ulanib bo‘lmadi.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Server videoni rad etdi.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Pleyer videoni blokladi: u shu kompyuterga yoki mahalliy tarmoqqa olib boradi.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Bu video formatini ijro etib bo‘lmaydi.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Oqim kutilmaganda to‘xtadi.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videoni yuklab bo‘lmadi.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Server topilmadi.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Server ulanishni rad etdi.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Server javob berishga juda uzoq vaqt sarfladi.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Siz tarmoqqa ulanmagansiz.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Server sertifikatiga ishonib boʻlmaydi.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Bu manzilga ruxsat berilmagan.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Sahifaga kirib boʻlmadi.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Xizmatga ulanib bo'lmadi</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Xizmat xato bilan javob berdi</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Xizmat javobini o'qib bo'lmadi</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Sahifa ishlashdan to‘xtadi</translation>
    </message>
</context>
</TS>
