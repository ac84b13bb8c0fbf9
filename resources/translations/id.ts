<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cari film, serial, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serial</translation>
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
        <translation>Syarat &amp; Ketentuan</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program Pengalaman Pengguna</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Mulai</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Suka Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Tidak Puas</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Suka Sekali!</translation>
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
        <translation>Saring</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Buramkan</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Tidak ada hasil untuk “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Kecepatan Putar</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pilih Subtitle</translation>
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
        <translation>Episode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Mungkin Anda Juga Suka</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Default Sistem</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Default Sistem</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Tidak ada konten yang tersedia</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Piala Dunia 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Panduan siaran langsung</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Selamat datang di Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Sebelum memulai, tinjau dan setujui ketentuan kami. Dengan melanjutkan, Anda mengonfirmasi bahwa Anda telah membaca dan menerima hal berikut:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Bantu tingkatkan Pelimora dengan membagikan data penggunaan anonim</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Berapa nilai yang Anda berikan untuk kami?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Kami turut menyesal mendengarnya</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Beri tahu kami apa yang salah agar kami dapat membuat Pelimora lebih baik. Anda dapat menghubungi kami melalui saluran masukan di Pengaturan.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Kirim</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Beri nilai di App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Penelusuran aman:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Sedang Diputar</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Pemutar Bawaan</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Sumber ini tidak tersedia</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Server streaming menolak video ini. Kembali dan pilih server lain (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Kembali ke Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Coba Lagi</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Cari film, serial...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Pencarian Terbaru</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Berikutnya</translation>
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
        <translation>Buka Halaman Unduhan</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Tentang Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Keluar dari Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Masuk Layar Penuh</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Keluar dari Layar Penuh</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Layar ini segera hadir.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Versi baru Pelimora tersedia</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 tersedia; Anda memiliki %2. Buka halaman unduhan untuk mendapatkannya.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Anda sudah menggunakan versi terbaru!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 saat ini adalah versi terbaru yang tersedia.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Kesalahan Pembaruan</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora tidak dapat memeriksa pembaruan. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Lewati versi ini</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Oke</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versi %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Pemutaran gagal</translation>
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
        <translation>Otomatis</translation>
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
        <translation>Maju (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Muat ulang (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Beranda</translation>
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
        <translation>Putar di Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Pemblokir iklan aktif</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Pemblokir iklan nonaktif</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Halaman gagal dimuat</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Tidak dapat menjangkau server.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Server menolak video.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Pemutar memblokir video: video ini mengarah ke komputer ini atau jaringan lokal.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Format video ini tidak dapat diputar.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Streaming berhenti secara tiba-tiba.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video tidak dapat dimuat.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Server tidak ditemukan.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Server menolak koneksi.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Server terlalu lama menjawab.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Anda tidak terhubung ke jaringan.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Sertifikat server tidak tepercaya.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Alamat ini tidak diizinkan.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Halaman tidak dapat dijangkau.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Tidak dapat menjangkau layanan</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Layanan menjawab dengan galat</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Jawaban layanan tidak dapat dibaca</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Halaman berhenti bekerja</translation>
    </message>
</context>
</TS>
