<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Hledejte filmy, seriály, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Krátká dramata</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Mistrovství světa</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Smluvní podmínky</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program uživatelské zkušenosti</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Začít</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Líbí se vám Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nejsem spokojen</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Moc se mi líbí!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Sledovat nyní</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrovat</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Rozmazat</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Žádné výsledky pro „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titulky</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vyberte titulky</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizody</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Mohlo by se vám líbit</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Vyhledat aktualizace…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Podle systému</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Podle systému</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Žádný obsah není k dispozici</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Mistrovství světa 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Průvodce živým vysíláním</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Vítejte v Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Než začnete, přečtěte si naše podmínky a souhlaste s nimi. Pokračováním potvrzujete, že jste si přečetli a přijali následující:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Pomozte vylepšit Pelimora sdílením anonymních údajů o používání</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Jak byste nás ohodnotili?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>To nás mrzí</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Řekněte nám, co se pokazilo, abychom mohli Pelimora vylepšit. Kontaktovat nás můžete přes kanál zpětné vazby v Nastavení.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Odeslat</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Ohodnoťte nás v App Storu</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Bezpečné hledání:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Právě hraje</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Nativní přehrávač</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Tento zdroj není dostupný</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Streamovací server video odmítl. Vraťte se zpět a vyberte jiný server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Zpět na web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Hledat filmy, seriály...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Nedávná hledání</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Strana %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Díl %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Otevřít stránku ke stažení</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>O aplikaci Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Ukončit Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Přejít na celou obrazovku</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Tato obrazovka brzy přibude.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Je k dispozici nová verze Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 je k dispozici; máte %2. Otevřete stránku ke stažení a získejte ji.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Máte nejnovější verzi!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 je momentálně nejnovější dostupná verze.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Chyba aktualizace</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nemohla vyhledat aktualizace. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Verze %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Přehrávání se nezdařilo</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Vypnuto</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Řada %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Zpět (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Vpřed (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Znovu načíst (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Hledejte nebo zadejte adresu</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Přehrát v Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blokování reklam zapnuto</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blokování reklam vypnuto</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Stránku se nepodařilo načíst</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Nepodařilo se spojit se serverem.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Server video odmítl.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Přehrávač video zablokoval: vede na tento počítač nebo do místní sítě.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Tento formát videa nelze přehrát.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Přenos neočekávaně skončil.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video se nepodařilo načíst.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Server nebyl nalezen.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Server odmítl připojení.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveru trvala odpověď příliš dlouho.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nejste připojeni k síti.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Certifikát serveru není důvěryhodný.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Tato adresa není povolena.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Stránka není dostupná.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Službu se nepodařilo kontaktovat</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Služba odpověděla chybou</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Odpověď služby nelze přečíst</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Stránka přestala fungovat</translation>
    </message>
</context>
</TS>
