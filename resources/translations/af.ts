<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Soek flieks, reekse, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Flieks</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Reekse</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kort dramas</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Wêreldbeker</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Bepalings en voorwaardes</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privaatheidsbeleid</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Gebruikerservaringsprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Begin</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Geniet jy Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nie tevrede nie</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Ek is mal daaroor!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Kyk nou</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Vervaag</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Geen resultate vir “%1” nie</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Onderskrifte</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Af</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Afspeelspoed</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Kies onderskrifte</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolusie</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Klank</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Jy sal dalk ook hou van</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Soek na opdaterings…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Stelselverstek</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Stelselverstek</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Geen inhoud beskikbaar nie</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Wêreldbeker 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Gids vir regstreekse uitsendings</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Welkom by Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Lees asseblief ons bepalings en stem daartoe in voordat jy begin. Deur voort te gaan, bevestig jy dat jy die volgende gelees en aanvaar het:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Help om Pelimora te verbeter deur anonieme gebruiksdata te deel</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Hoe sal jy ons gradeer?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Jammer om dit te hoor</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Vertel ons wat verkeerd geloop het sodat ons Pelimora kan verbeter. Jy kan ons bereik deur die terugvoerkanaal in Instellings.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Plaas</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Gradeer ons in die App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Veilige soektog:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Speel nou</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Ingeboude speler</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Hierdie bron is nie beskikbaar nie</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Die stroombediener het die video geweier. Gaan terug en kies 'n ander bediener (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Terug na web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Probeer weer</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Soek flieks, reekse...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Soek</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Onlangse soektogte</translation>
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
        <translation>Bladsy %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>EP %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Open aflaaibladsy</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Oor Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Verlaat Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Aansig</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Betree volskerm</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Verlaat volskerm</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Hierdie skerm kom binnekort.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>'n Nuwe weergawe van Pelimora is beskikbaar</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 is beskikbaar; jy het %2. Open die aflaaibladsy om dit te kry.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Jy is op datum!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 is tans die nuutste weergawe beskikbaar.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Opdateringsfout</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora kon nie na opdaterings soek nie. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Slaan hierdie weergawe oor</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Weergawe %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Afspeel het misluk</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Af</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Outo</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Seisoen %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Terug (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Vorentoe (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Herlaai (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Tuis</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Soek of voer adres in</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Soek</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Speel in Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Advertensieblokkering aan</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Advertensieblokkering af</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Bladsy kon nie laai nie</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Kon nie die bediener bereik nie.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Die bediener het die video geweier.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Die speler het die video geblokkeer: dit lei na hierdie rekenaar of die plaaslike netwerk.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Hierdie videoformaat kan nie gespeel word nie.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Die stroom het onverwags geëindig.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Die video kon nie gelaai word nie.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Die bediener kon nie gevind word nie.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Die bediener het die verbinding geweier.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Die bediener het te lank geneem om te antwoord.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Jy is nie aan die netwerk gekoppel nie.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Die bediener se sertifikaat word nie vertrou nie.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Hierdie adres word nie toegelaat nie.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Die bladsy kon nie bereik word nie.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Kon nie die diens bereik nie</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Die diens het met 'n fout geantwoord</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Die diens se antwoord kon nie gelees word nie</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Die bladsy het opgehou werk</translation>
    </message>
</context>
</TS>
