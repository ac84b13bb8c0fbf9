<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Pretražite filmove, serije, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmovi</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serije</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kratke drame</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Svjetsko prvenstvo</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Uvjeti korištenja</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Pravila privatnosti</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program korisničkog iskustva</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Započnite</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Sviđa li vam se Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nisam zadovoljan</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Sviđa mi se!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Gledaj sada</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtriraj</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Zamuti</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nema rezultata za „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titlovi</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Brzina reprodukcije</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Odaberite titlove</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Razlučivost</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Možda će vam se svidjeti i</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Provjeri ažuriranja…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Zadano sustavom</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Zadano sustavom</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nema dostupnog sadržaja</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Svjetsko prvenstvo 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Vodič za prijenose uživo</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Dobro došli u Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Prije početka pregledajte i prihvatite naše uvjete. Nastavkom potvrđujete da ste pročitali i prihvatili sljedeće:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Pomozite poboljšati Pelimora dijeljenjem anonimnih podataka o upotrebi</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Kako biste nas ocijenili?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Žao nam je što to čujemo</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Recite nam što je pošlo po zlu kako bismo Pelimora učinili boljim. Možete nam se obratiti putem kanala za povratne informacije u Postavkama.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Objavi</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Ocijenite nas u App Storeu</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Sigurno pretraživanje:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Sada svira</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Izvorni player</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Ovaj izvor nije dostupan</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Poslužitelj za streaming odbio je videozapis. Vratite se i odaberite drugi poslužitelj (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Natrag na web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Pretražite filmove, serije...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Nedavna pretraživanja</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Prethodna</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Sljedeća</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Stranica %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Otvori stranicu za preuzimanje</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>O aplikaciji Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Zatvori Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Uđi u prikaz preko cijelog zaslona</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Izađi iz prikaza preko cijelog zaslona</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Ovaj zaslon uskoro stiže.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Dostupna je nova verzija aplikacije Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 je dostupna; vi imate %2. Otvorite stranicu za preuzimanje da biste je nabavili.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Imate najnoviju verziju!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 trenutačno je najnovija dostupna verzija.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Pogreška ažuriranja</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nije mogla provjeriti ažuriranja. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Preskoči ovu verziju</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Verzija %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Reprodukcija nije uspjela</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Isključeno</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sezona %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Natrag (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Naprijed (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Ponovno učitaj (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Početna</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Pretražite ili unesite adresu</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Reproduciraj u Pelimora Playeru</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blokiranje oglasa uključeno</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blokiranje oglasa isključeno</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Stranica se nije učitala</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Poslužitelj nije dostupan.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Poslužitelj je odbio videozapis.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Reproduktor je blokirao videozapis: vodi do ovog računala ili lokalne mreže.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Ovaj format videozapisa ne može se reproducirati.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Prijenos je neočekivano prekinut.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videozapis se nije mogao učitati.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Poslužitelj nije pronađen.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Poslužitelj je odbio vezu.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Poslužitelju je trebalo predugo da odgovori.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Niste povezani s mrežom.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Certifikat poslužitelja nije pouzdan.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Ova adresa nije dopuštena.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Stranica nije dostupna.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Usluga nije dostupna</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Usluga je odgovorila pogreškom</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Odgovor usluge nije moguće pročitati</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Stranica je prestala raditi</translation>
    </message>
</context>
</TS>
