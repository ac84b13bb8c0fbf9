<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filmek, sorozatok, animék keresése</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmek</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sorozatok</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Rövid drámák</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Világbajnokság</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Felhasználói élmény program</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kezdés</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Tetszik a Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nem vagyok elégedett</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Imádom!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Megnézem most</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Szűrés</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Elmosás</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nincs találat erre: „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Feliratok</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Felirat kiválasztása</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizódok</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Ezek is tetszhetnek</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Frissítések keresése…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Rendszer alapértelmezése</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nincs elérhető tartalom</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Labdarúgó-világbajnokság 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Élő közvetítések kalauza</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Üdvözlünk a Pelimorában</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Mielőtt elkezded, tekintsd át és fogadd el a feltételeinket. A folytatással megerősíted, hogy elolvastad és elfogadtad a következőket:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Segíts a Pelimora fejlesztésében névtelen használati adatok megosztásával</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Hogyan értékelnél minket?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Sajnáljuk, hogy ezt halljuk</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Mondd el, mi volt a gond, hogy jobbá tehessük a Pelimorát. A Beállítások visszajelzési csatornáján keresztül érhetsz el minket.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Küldés</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Értékelj minket az App Store-ban</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Biztonságos keresés:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Most játszott</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Beépített lejátszó</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Ez a forrás nem érhető el</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>A streamelési szerver elutasította a videót. Lépj vissza, és válassz másik szervert (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Vissza a webre</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Filmek, sorozatok keresése...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Legutóbbi keresések</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1. oldal</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1. rész</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Letöltési oldal megnyitása</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>A Pelimora névjegye</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Kilépés a Pelimorából</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Belépés a teljes képernyős módba</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Kilépés a teljes képernyős módból</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Ez a képernyő hamarosan érkezik.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Elérhető a Pelimora új verziója</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Elérhető a Pelimora %1; neked a %2 van meg. Nyisd meg a letöltési oldalt a beszerzéséhez.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Naprakész vagy!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>A Pelimora %1 jelenleg a legújabb elérhető verzió.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Frissítési hiba</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>A Pelimora nem tudott frissítéseket keresni. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Verzió kihagyása</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Verzió: %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>A lejátszás sikertelen</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Ki</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1. évad</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Vissza (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Előre (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Újratöltés (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Keressen vagy írjon be egy címet</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Lejátszás a Pelimora Playerben</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Hirdetésblokkolás be</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Hirdetésblokkolás ki</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Nem sikerült betölteni az oldalt</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>A szerver nem érhető el.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>A szerver elutasította a videót.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>A lejátszó letiltotta a videót: erre a számítógépre vagy a helyi hálózatra vezet.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Ez a videoformátum nem játszható le.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Az adatfolyam váratlanul véget ért.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>A videót nem sikerült betölteni.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>A szerver nem található.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>A szerver elutasította a kapcsolatot.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>A szerver túl sokáig nem válaszolt.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nincs csatlakozva a hálózathoz.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>A szerver tanúsítványa nem megbízható.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Ez a cím nem engedélyezett.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Az oldal nem érhető el.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>A szolgáltatás nem érhető el</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>A szolgáltatás hibával válaszolt</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>A szolgáltatás válasza nem olvasható</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Az oldal leállt</translation>
    </message>
</context>
</TS>
