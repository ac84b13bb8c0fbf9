<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Caută filme, seriale, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drame scurte</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Cupa Mondială</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termeni și condiții</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programul de experiență a utilizatorului</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Începe</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Îți place Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nu sunt mulțumit</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Îmi place mult!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Vizionează acum</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrează</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Estompează</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Niciun rezultat pentru „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitrări</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Dezactivate</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Viteza de redare</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Selectează subtitrarea</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episoade</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Ți-ar putea plăcea și</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Caută actualizări…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Implicit sistem</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Implicit sistem</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Niciun conținut disponibil</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Cupa Mondială 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Ghid pentru transmisiuni live</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Bun venit în Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Înainte de a începe, te rugăm să citești și să accepți termenii noștri. Continuând, confirmi că ai citit și ai acceptat următoarele:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Ajută la îmbunătățirea Pelimora trimițând date de utilizare anonime</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Cum ne-ai evalua?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Ne pare rău să auzim asta</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Spune-ne ce nu a mers bine ca să putem îmbunătăți Pelimora. Ne poți contacta prin canalul de feedback din Setări.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Publică</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Evaluează-ne în App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Căutare sigură:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Se redă acum</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Player nativ</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Această sursă nu este disponibilă</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Serverul de streaming a respins videoclipul. Întoarce-te și alege alt server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Înapoi la web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Reîncearcă</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Caută filme, seriale...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Căutări recente</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Anterioara</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Următoarea</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Deschide pagina de descărcare</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Despre Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Ieși din Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Intră în modul ecran complet</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Ieși din modul ecran complet</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Acest ecran va fi disponibil în curând.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Este disponibilă o versiune nouă de Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 este disponibilă; tu ai %2. Deschide pagina de descărcare pentru a o obține.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Ai cea mai nouă versiune!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 este în prezent cea mai nouă versiune disponibilă.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Eroare de actualizare</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nu a putut căuta actualizări. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Omite această versiune</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versiunea %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Redarea a eșuat</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Dezactivate</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sezonul %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Înapoi (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Înainte (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Reîncarcă (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Căutați sau introduceți o adresă</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Redă în Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blocarea reclamelor activată</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blocarea reclamelor dezactivată</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Pagina nu s-a putut încărca</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Serverul nu a putut fi contactat.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serverul a refuzat videoclipul.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Playerul a blocat videoclipul: duce la acest computer sau la rețeaua locală.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Acest format video nu poate fi redat.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Transmisia s-a încheiat neașteptat.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videoclipul nu a putut fi încărcat.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Serverul nu a fost găsit.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serverul a refuzat conexiunea.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serverul a răspuns prea greu.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nu sunteți conectat la rețea.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Certificatul serverului nu este de încredere.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Această adresă nu este permisă.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Pagina nu poate fi accesată.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Serviciul nu a putut fi contactat</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Serviciul a răspuns cu o eroare</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Răspunsul serviciului nu a putut fi citit</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Pagina nu mai funcționează</translation>
    </message>
</context>
</TS>
