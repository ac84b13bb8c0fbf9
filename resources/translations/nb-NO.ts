<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Søk etter filmer, serier, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmer</translation>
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
        <translation>Fotball-VM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Vilkår og betingelser</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Brukeropplevelsesprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kom i gang</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Liker du Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Ikke fornøyd</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Elsker det!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Se nå</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Gjør uskarp</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ingen resultater for «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Avspillingshastighet</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Velg undertekster</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episoder</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Du vil kanskje også like</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Se etter oppdateringer…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Språk</translation>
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
        <translation>Ikke noe innhold tilgjengelig</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>VM 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guide til direktesendinger</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Velkommen til Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Før du starter, må du lese og godta vilkårene våre. Ved å fortsette bekrefter du at du har lest og godtatt følgende:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Hjelp oss å forbedre Pelimora ved å dele anonyme bruksdata</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Hvordan vil du vurdere oss?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Det er vi lei for å høre</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Fortell oss hva som gikk galt, så vi kan gjøre Pelimora bedre. Du kan nå oss via tilbakemeldingskanalen i Innstillinger.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Send</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Vurder oss i App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Trygt søk:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Spilles nå</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Innebygd avspiller</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Denne kilden er ikke tilgjengelig</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Strømmeserveren avviste videoen. Gå tilbake og velg en annen server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Tilbake til nettet</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Søk etter filmer, serier...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Nylige søk</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Side %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Åpne nedlastingssiden</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Om Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Avslutt Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Åpne fullskjerm</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Denne skjermen kommer snart.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>En ny versjon av Pelimora er tilgjengelig</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 er tilgjengelig; du har %2. Åpne nedlastingssiden for å hente den.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Du har nyeste versjon!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 er for øyeblikket den nyeste tilgjengelige versjonen.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Oppdateringsfeil</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora kunne ikke se etter oppdateringer. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Hopp over denne versjonen</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versjon %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Avspillingen mislyktes</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Av</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sesong %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Tilbake (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Fremover (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Last inn på nytt (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Søk eller skriv inn adresse</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Spill av i Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklameblokkering på</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklameblokkering av</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Siden kunne ikke lastes inn</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Kunne ikke nå serveren.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serveren avviste videoen.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Spilleren blokkerte videoen: den fører til denne datamaskinen eller det lokale nettverket.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Dette videoformatet kan ikke spilles av.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Strømmen stoppet uventet.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videoen kunne ikke lastes inn.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Finner ikke serveren.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serveren avviste tilkoblingen.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveren brukte for lang tid på å svare.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Du er ikke koblet til nettverket.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Serverens sertifikat er ikke klarert.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Denne adressen er ikke tillatt.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Kunne ikke nå siden.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Kunne ikke nå tjenesten</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Tjenesten svarte med en feil</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Svaret fra tjenesten kunne ikke leses</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Siden sluttet å virke</translation>
    </message>
</context>
</TS>
