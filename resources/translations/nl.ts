<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Zoek films, series, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Korte drama's</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>WK</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Algemene voorwaarden</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Gebruikerservaringsprogramma</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vind je Pelimora leuk?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Niet tevreden</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Geweldig!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Nu kijken</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Geen resultaten voor ‘%1’</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Ondertiteling</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Ondertiteling kiezen</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Afleveringen</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Misschien ook iets voor jou</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Zoek naar updates…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Systeemstandaard</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Geen inhoud beschikbaar</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>WK 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Gids voor livestreams</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Welkom bij Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Lees en accepteer onze voorwaarden voordat je begint. Door verder te gaan, bevestig je dat je het volgende hebt gelezen en geaccepteerd:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Help Pelimora te verbeteren door anonieme gebruiksgegevens te delen</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Hoe zou je ons beoordelen?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Dat vinden we jammer</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Vertel ons wat er misging, zodat we Pelimora kunnen verbeteren. Je kunt ons bereiken via het feedbackkanaal in Instellingen.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Plaatsen</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Beoordeel ons in de App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Veilig zoeken:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Nu aan het afspelen</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Systeemspeler</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Deze bron is niet beschikbaar</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>De streamingserver heeft de video geweigerd. Ga terug en kies een andere server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Terug naar web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Zoek films, series...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Recente zoekopdrachten</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Afl. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Over Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora afsluiten</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Schermvullende weergave</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Stop schermvullende weergave</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Dit scherm komt binnenkort.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Er is een nieuwe versie van Pelimora beschikbaar</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 is beschikbaar; je hebt %2. Open de downloadpagina om hem te downloaden.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 is momenteel de nieuwste beschikbare versie.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Updatefout</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora kon niet naar updates zoeken. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versie %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Afspelen mislukt</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Uit</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Seizoen %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Terug (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Vooruit (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Opnieuw laden (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Zoek of voer een adres in</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Afspelen in Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Advertentieblokkering aan</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Advertentieblokkering uit</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Pagina kon niet worden geladen</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>De server kon niet worden bereikt.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>De server heeft de video geweigerd.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>De speler heeft de video geblokkeerd: die leidt naar deze computer of het lokale netwerk.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Dit videoformaat kan niet worden afgespeeld.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>De stream is onverwacht gestopt.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>De video kon niet worden geladen.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>De server is niet gevonden.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>De server heeft de verbinding geweigerd.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>De server deed er te lang over om te antwoorden.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Je bent niet verbonden met het netwerk.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Het certificaat van de server wordt niet vertrouwd.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Dit adres is niet toegestaan.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>De pagina is niet bereikbaar.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Kan de dienst niet bereiken</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>De dienst antwoordde met een fout</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Het antwoord van de dienst kon niet worden gelezen</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>De pagina werkt niet meer</translation>
    </message>
</context>
</TS>
