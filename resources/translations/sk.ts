<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Hľadajte filmy, seriály, anime</translation>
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
        <translation>Krátke drámy</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Majstrovstvá sveta</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Zmluvné podmienky</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Zásady ochrany súkromia</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program používateľskej skúsenosti</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Začať</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Páči sa vám Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nie som spokojný</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Veľmi sa mi páči!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Pozerať teraz</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrovať</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Rozmazať</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Žiadne výsledky pre „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titulky</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vyberte titulky</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizódy</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Mohlo by sa vám páčiť</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Vyhľadať aktualizácie…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Podľa systému</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Podľa systému</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nie je k dispozícii žiadny obsah</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Majstrovstvá sveta 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Sprievodca živým vysielaním</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Vitajte v Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Skôr než začnete, prečítajte si naše podmienky a súhlaste s nimi. Pokračovaním potvrdzujete, že ste si prečítali a prijali nasledujúce:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Pomôžte vylepšiť Pelimora zdieľaním anonymných údajov o používaní</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Ako by ste nás ohodnotili?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>To nás mrzí</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Povedzte nám, čo sa pokazilo, aby sme mohli Pelimora vylepšiť. Kontaktovať nás môžete cez kanál spätnej väzby v Nastaveniach.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Odoslať</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Ohodnoťte nás v App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Bezpečné vyhľadávanie:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Práve hrá</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Natívny prehrávač</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Tento zdroj nie je dostupný</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Streamovací server video odmietol. Vráťte sa späť a vyberte iný server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Späť na web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Hľadať filmy, seriály...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Nedávne vyhľadávania</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Predchádzajúca</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Ďalšia</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Strana %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Diel %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Otvoriť stránku na stiahnutie</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>O aplikácii Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Ukončiť Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Zobrazenie</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Prejsť na celú obrazovku</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Táto obrazovka čoskoro pribudne.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Je k dispozícii nová verzia Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 je k dispozícii; máte %2. Otvorte stránku na stiahnutie a získajte ju.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Máte najnovšiu verziu!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 je momentálne najnovšia dostupná verzia.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Chyba aktualizácie</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nemohla vyhľadať aktualizácie. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Neskôr</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Preskočiť túto verziu</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Verzia %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Prehrávanie zlyhalo</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Séria %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Späť (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Dopredu (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Znova načítať (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Vyhľadajte alebo zadajte adresu</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Prehrať v Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blokovanie reklám zapnuté</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blokovanie reklám vypnuté</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Stránku sa nepodarilo načítať</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Nepodarilo sa spojiť so serverom.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Server video odmietol.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Prehrávač video zablokoval: vedie na tento počítač alebo do miestnej siete.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Tento formát videa sa nedá prehrať.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Prenos sa neočakávane skončil.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video sa nepodarilo načítať.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Server sa nenašiel.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Server odmietol pripojenie.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveru trvala odpoveď príliš dlho.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nie ste pripojení k sieti.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Certifikát servera nie je dôveryhodný.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Táto adresa nie je povolená.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Stránka nie je dostupná.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Službu sa nepodarilo kontaktovať</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Služba odpovedala chybou</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Odpoveď služby sa nepodarilo prečítať</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Stránka prestala fungovať</translation>
    </message>
</context>
</TS>
