<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cari filem, siri, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filem</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Siri</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drama Pendek</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Piala Dunia</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Terma &amp; Syarat</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program Pengalaman Pengguna</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Mula</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Suka Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Tidak Berpuas Hati</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Sangat Suka!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Tonton Sekarang</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Tapis</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Kaburkan</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Tiada hasil untuk “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Sari Kata</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Kelajuan Main Semula</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pilih Sari Kata</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episod</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Anda Mungkin Juga Suka</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Semak Kemas Kini…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Lalai Sistem</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Lalai Sistem</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Tiada kandungan tersedia</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Piala Dunia 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Panduan penstriman langsung</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Selamat datang ke Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Sebelum anda bermula, sila semak dan bersetuju dengan terma kami. Dengan meneruskan, anda mengesahkan bahawa anda telah membaca dan menerima perkara berikut:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Bantu tingkatkan Pelimora dengan berkongsi data penggunaan tanpa nama</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Berapakah penilaian anda untuk kami?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Kami kesal mendengarnya</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Beritahu kami apa yang tidak kena supaya kami boleh menjadikan Pelimora lebih baik. Anda boleh menghubungi kami melalui saluran maklum balas dalam Tetapan.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Hantar</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Nilai kami di App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Carian selamat:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Sedang Dimainkan</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Pemain Asli</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Sumber ini tidak tersedia</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Pelayan penstriman menolak video ini. Kembali dan pilih pelayan lain (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Kembali ke Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Cuba Lagi</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Cari filem, siri...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Carian Terkini</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Seterusnya</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Halaman %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Buka Halaman Muat Turun</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Perihal Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Keluar dari Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Paparan</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Masuk Skrin Penuh</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Keluar dari Skrin Penuh</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Skrin ini akan datang tidak lama lagi.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Versi baharu Pelimora tersedia</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 tersedia; anda mempunyai %2. Buka halaman muat turun untuk mendapatkannya.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Anda sudah dikemas kini!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ialah versi terbaharu yang tersedia pada masa ini.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Ralat Kemas Kini</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora tidak dapat menyemak kemas kini. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Kemudian</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Langkau versi ini</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versi %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Main balik gagal</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Mati</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Musim %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Kembali (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Ke hadapan (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Muat semula (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Laman utama</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Cari atau masukkan alamat</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Main dalam Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Sekatan iklan hidup</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Sekatan iklan mati</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Halaman gagal dimuatkan</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Tidak dapat mencapai pelayan.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Pelayan menolak video ini.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Pemain menyekat video ini: ia menuju ke komputer ini atau rangkaian setempat.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Format video ini tidak boleh dimainkan.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Strim berakhir secara tiba-tiba.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video tidak dapat dimuatkan.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Pelayan tidak dapat ditemui.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Pelayan menolak sambungan.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Pelayan mengambil masa terlalu lama untuk menjawab.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Anda tidak disambungkan ke rangkaian.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Sijil pelayan tidak dipercayai.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Alamat ini tidak dibenarkan.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Halaman tidak dapat dicapai.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Tidak dapat mencapai perkhidmatan</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Perkhidmatan menjawab dengan ralat</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Jawapan perkhidmatan tidak dapat dibaca</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Halaman berhenti berfungsi</translation>
    </message>
</context>
</TS>
