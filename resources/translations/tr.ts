<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Film, dizi, anime ara</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kısa Diziler</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Dünya Kupası</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Şartlar ve Koşullar</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Kullanıcı Deneyimi Programı</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora'yı beğendiniz mi?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Memnun Değilim</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Bayıldım!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Şimdi İzle</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrele</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” için sonuç bulunamadı</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Altyazı Seç</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Bunları da Beğenebilirsiniz</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Sistem Varsayılanı</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Sistem Varsayılanı</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Kullanılabilir içerik yok</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Dünya Kupası 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Canlı yayın rehberi</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora'ya hoş geldiniz</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Başlamadan önce lütfen koşullarımızı inceleyin ve kabul edin. Devam ederek aşağıdakileri okuduğunuzu ve kabul ettiğinizi onaylarsınız:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Anonim kullanım verilerini paylaşarak Pelimora'yı geliştirmemize yardımcı olun</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Bizi nasıl değerlendirirsiniz?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Bunu duyduğumuza üzüldük</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora'yı daha iyi hale getirebilmemiz için neyin yanlış gittiğini bize anlatın. Ayarlar'daki geri bildirim kanalından bize ulaşabilirsiniz.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Gönder</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store'da bizi değerlendirin</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Güvenli arama:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Şimdi Oynatılıyor</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Yerel Oynatıcı</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Bu kaynak kullanılamıyor</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Yayın sunucusu videoyu reddetti. Geri dönüp başka bir sunucu seçin (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Web'e Dön</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Tekrar Dene</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Film, dizi ara...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Son aramalar</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1. bölüm</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>İndirme sayfasını aç</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora hakkında</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora'dan çık</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Görüntü</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Tam Ekrana Geç</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Tam Ekrandan Çık</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Bu ekran yakında geliyor.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora'nın yeni bir sürümü var</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 yayında; sizde %2 var. Edinmek için indirme sayfasını açın.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Güncelsiniz!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 şu anda mevcut en yeni sürüm.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Güncelleme hatası</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora güncellemeleri denetleyemedi. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Sürüm %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Oynatma başarısız oldu</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1. Sezon</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Geri (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>İleri (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Yeniden yükle (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Arayın veya adres girin</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player'da oynat</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklam engelleme açık</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklam engelleme kapalı</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Sayfa yüklenemedi</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Sunucuya ulaşılamadı.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Sunucu videoyu reddetti.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Oynatıcı videoyu engelledi: bu bilgisayara veya yerel ağa yönlendiriyor.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Bu video biçimi oynatılamıyor.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Yayın beklenmedik şekilde sona erdi.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video yüklenemedi.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Sunucu bulunamadı.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Sunucu bağlantıyı reddetti.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Sunucunun yanıt vermesi çok uzun sürdü.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Ağa bağlı değilsiniz.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Sunucunun sertifikasına güvenilmiyor.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Bu adrese izin verilmiyor.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Sayfaya ulaşılamadı.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Hizmete ulaşılamadı</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Hizmet bir hatayla yanıt verdi</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Hizmetin yanıtı okunamadı</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Sayfa çalışmayı durdurdu</translation>
    </message>
</context>
</TS>
