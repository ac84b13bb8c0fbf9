<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Søg efter film, serier, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Korte dramaer</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>VM i fodbold</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Vilkår og betingelser</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Brugeroplevelsesprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kom i gang</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Kan du lide Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Ikke tilfreds</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Elsker det!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Se nu</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Slør</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ingen resultater for “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vælg undertekster</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Afsnit</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Du vil måske også kunne lide</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Søg efter opdateringer…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Systemstandard</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Intet indhold tilgængeligt</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>VM 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guide til livestreaming</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Velkommen til Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Før du starter, bedes du læse og acceptere vores vilkår. Ved at fortsætte bekræfter du, at du har læst og accepteret følgende:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Hjælp med at forbedre Pelimora ved at dele anonyme brugsdata</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Hvordan vil du bedømme os?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Det er vi kede af at høre</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Fortæl os, hvad der gik galt, så vi kan gøre Pelimora bedre. Du kan kontakte os via feedbackkanalen i Indstillinger.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Send</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Bedøm os i App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Sikker søgning:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Afspilles nu</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Indbygget afspiller</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Denne kilde er ikke tilgængelig</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Streamingserveren afviste videoen. Gå tilbage, og vælg en anden server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Tilbage til web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Søg efter film, serier...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Seneste søgninger</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Side %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Afsn. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Åbn downloadsiden</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Om Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Afslut Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Start fuld skærm</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Afslut fuld skærm</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Denne skærm kommer snart.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>En ny version af Pelimora er tilgængelig</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 er tilgængelig; du har %2. Åbn downloadsiden for at hente den.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Du har den nyeste version!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 er i øjeblikket den nyeste tilgængelige version.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Opdateringsfejl</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora kunne ikke søge efter opdateringer. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Spring denne version over</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Afspilning mislykkedes</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Fra</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sæson %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Tilbage (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Frem (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Genindlæs (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Søg eller indtast adresse</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Afspil i Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Annonceblokering til</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Annonceblokering fra</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Siden kunne ikke indlæses</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Serveren kunne ikke nås.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serveren afviste videoen.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Afspilleren blokerede videoen: den fører til denne computer eller det lokale netværk.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Dette videoformat kan ikke afspilles.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Streamen stoppede uventet.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videoen kunne ikke indlæses.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Serveren kunne ikke findes.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serveren afviste forbindelsen.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveren var for længe om at svare.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Du har ikke forbindelse til netværket.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Serverens certifikat er ikke tillidsværdigt.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Denne adresse er ikke tilladt.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Siden kunne ikke nås.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Tjenesten kunne ikke nås</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Tjenesten svarede med en fejl</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Tjenestens svar kunne ikke læses</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Siden holdt op med at virke</translation>
    </message>
</context>
</TS>
