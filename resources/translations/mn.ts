<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Кино, цуврал, аниме хайх</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Кино</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Цуврал</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Богино драм</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Дэлхийн цом</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Үйлчилгээний нөхцөл</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Нууцлалын бодлого</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Хэрэглэгчийн туршлагын хөтөлбөр</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Эхлэх</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora танд таалагдаж байна уу?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Сэтгэл хангалуун бус</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Их таалагдсан!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Цуцлах</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Одоо үзэх</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Шүүлтүүр</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Бүдгэрүүлэх</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1”-д тохирох үр дүн олдсонгүй</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Хадмал</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Унтраах</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Тоглуулах хурд</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Хадмал сонгох</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Нягтрал</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Ангиуд</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Танд эдгээр бас таалагдаж магадгүй</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Шинэчлэлт шалгах…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Хэл</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Системийн өгөгдмөл</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Системийн өгөгдмөл</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Боломжтой контент алга</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Дэлхийн аварга 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Шууд дамжуулалтын хөтөч</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora-д тавтай морил</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Эхлэхээсээ өмнө манай нөхцөлтэй танилцаж, зөвшөөрнө үү. Үргэлжлүүлснээр та дараахыг уншиж, хүлээн зөвшөөрснөө баталж байна:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Нэргүй ашиглалтын өгөгдлөө хуваалцаж Pelimora-г сайжруулахад туслаарай</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Та биднийг хэрхэн үнэлэх вэ?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Үүнийг сонсоход харамсалтай байна</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora-г сайжруулахын тулд юу буруу болсныг бидэнд хэлээрэй. Тохиргоо доторх санал хүсэлтийн сувгаар бидэнтэй холбогдох боломжтой.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Нийтлэх</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store дээр биднийг үнэлээрэй</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Аюулгүй хайлт:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Одоо тоглуулж байна</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Суурилуулсан тоглуулагч</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Энэ эх сурвалж боломжгүй байна</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Стриминг сервер видеог татгалзлаа. Буцаж өөр сервер сонгоно уу (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Веб рүү буцах</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Дахин оролдох</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Кино, цуврал хайх...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Хайх</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Сүүлийн хайлтууд</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Өмнөх</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Дараах</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1-р хуудас</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1-р анги</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Татаж авах хуудсыг нээх</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora-гийн тухай</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora-г хаах</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Харагдац</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Бүтэн дэлгэцэд шилжих</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Бүтэн дэлгэцээс гарах</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Энэ дэлгэц удахгүй нэмэгдэнэ.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Буцах</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-гийн шинэ хувилбар гарлаа</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 гарсан; танд %2 байна. Авахын тулд татаж авах хуудсыг нээнэ үү.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Та хамгийн сүүлийн хувилбартай байна!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 бол одоогоор хамгийн шинэ хувилбар.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Шинэчлэлтийн алдаа</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora шинэчлэлт шалгаж чадсангүй. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Дараа</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Энэ хувилбарыг алгасах</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Хувилбар %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Тоглуулж чадсангүй</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Хаах</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Унтраах</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Тодорхойгүй</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Автомат</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1-р улирал</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Буцах (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Урагш (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Дахин ачаалах (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Нүүр</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Хайх эсвэл хаяг оруулах</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Хайх</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player-д тоглуулах</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Зар хаах асаалттай</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Зар хаах унтраалттай</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Хуудас ачаалагдсангүй</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Сервертэй холбогдож чадсангүй.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Сервер видеог татгалзлаа.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Тоглуулагч видеог хаалаа: энэ нь энэ компьютер эсвэл дотоод сүлжээ рүү хөтөлдөг.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Энэ видео форматыг тоглуулах боломжгүй.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Дамжуулалт гэнэт зогслоо.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Видеог ачаалж чадсангүй.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Сервер олдсонгүй.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Сервер холболтоос татгалзлаа.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Сервер хариулахдаа хэт удлаа.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Та сүлжээнд холбогдоогүй байна.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Серверийн гэрчилгээ итгэмжлэгдээгүй.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Энэ хаягийг зөвшөөрөхгүй.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Хуудас руу хандаж чадсангүй.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Үйлчилгээнд холбогдож чадсангүй</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Үйлчилгээ алдаагаар хариулав</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Үйлчилгээний хариуг уншиж чадсангүй</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Хуудас ажиллахаа больсон</translation>
    </message>
</context>
</TS>
