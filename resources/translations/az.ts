<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filmlər, seriallar, anime axtarın</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmlər</translation>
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
        <translation>Qısa dramlar</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Dünya Kuboku</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Şərtlər və qaydalar</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Məxfilik siyasəti</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>İstifadəçi təcrübəsi proqramı</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora xoşunuza gəlir?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Razı deyiləm</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Çox bəyəndim!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>İndi izlə</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Bulanıqlaşdır</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” üçün nəticə tapılmadı</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Bağlı</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Oynatma sürəti</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Altyazı seçin</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Keyfiyyət</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Səs</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizodlar</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Bunlar da xoşunuza gələ bilər</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Yeniləmələri yoxla…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Sistem standartı</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Sistem standartı</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Məzmun yoxdur</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Dünya Kuboku 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Canlı yayım bələdçisi</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora-ya xoş gəlmisiniz</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Başlamazdan əvvəl şərtlərimizlə tanış olun və razılaşın. Davam etməklə aşağıdakıları oxuduğunuzu və qəbul etdiyinizi təsdiqləyirsiniz:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Anonim istifadə məlumatlarını paylaşaraq Pelimora-nı təkmilləşdirməyə kömək edin</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Bizi necə qiymətləndirərdiniz?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Bunu eşitdiyimizə təəssüf edirik</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora-nı daha yaxşı etməyimiz üçün nəyin səhv getdiyini bizə bildirin. Ayarlardakı rəy kanalı ilə bizimlə əlaqə saxlaya bilərsiniz.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Göndər</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store-da bizi qiymətləndirin</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Təhlükəsiz axtarış:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>İndi oynadılır</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Daxili pleyer</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Bu mənbə əlçatan deyil</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Yayım serveri videonu rədd etdi. Geri qayıdın və başqa server seçin (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Vebə qayıt</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Yenidən cəhd et</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Filmlər, seriallar axtarın...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Axtar</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Son axtarışlar</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Əvvəlki</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Növbəti</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Səhifə %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Yükləmə səhifəsini aç</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora haqqında</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora-dan çıx</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Görünüş</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Tam ekrana keç</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Tam ekrandan çıx</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Bu ekran tezliklə gəlir.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-nın yeni versiyası mövcuddur</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 mövcuddur; sizdə %2 var. Onu əldə etmək üçün yükləmə səhifəsini açın.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Ən son versiyadasınız!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 hazırda mövcud olan ən yeni versiyadır.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Yeniləmə xətası</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora yeniləmələri yoxlaya bilmədi. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Bu versiyanı ötür</translation>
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
        <translation>Oxutma alınmadı</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Bağlı</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Naməlum</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Avto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Mövsüm %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Geri (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>İrəli (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Yenidən yüklə (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Ana səhifə</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Axtarın və ya ünvan daxil edin</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Axtar</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player-də oynat</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklam bloklama aktivdir</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklam bloklama deaktivdir</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Səhifə yüklənmədi</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Serverə qoşulmaq mümkün olmadı.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Server videonu rədd etdi.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Pleyer videonu blokladı: o, bu kompüterə və ya yerli şəbəkəyə aparır.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Bu video formatı oxudula bilməz.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Yayım gözlənilmədən bitdi.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video yüklənə bilmədi.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Server tapılmadı.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Server bağlantını rədd etdi.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Server cavab vermək üçün çox gecikdi.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Şəbəkəyə qoşulmamısınız.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Serverin sertifikatı etibarlı deyil.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Bu ünvana icazə verilmir.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Səhifəyə çatmaq mümkün olmadı.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Xidmətə qoşulmaq mümkün olmadı</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Xidmət xəta ilə cavab verdi</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Xidmətin cavabını oxumaq mümkün olmadı</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Səhifə işləməyi dayandırdı</translation>
    </message>
</context>
</TS>
