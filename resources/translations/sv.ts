<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Sök filmer, serier, anime</translation>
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
        <translation>Korta dramer</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Fotbolls-VM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Allmänna villkor</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Användarupplevelseprogram</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Kom igång</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gillar du Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Inte nöjd</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Älskar det!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Titta nu</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrera</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Gör oskarp</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Inga resultat för ”%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Undertexter</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Välj undertexter</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Avsnitt</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Du kanske också gillar</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Sök efter uppdateringar…</translation>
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
        <translation>Inget innehåll tillgängligt</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>VM 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guide till livesändningar</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Välkommen till Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Innan du börjar ber vi dig läsa och godkänna våra villkor. Genom att fortsätta bekräftar du att du har läst och godkänt följande:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Hjälp till att förbättra Pelimora genom att dela anonym användningsdata</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Hur skulle du betygsätta oss?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Tråkigt att höra</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Berätta vad som gick fel så att vi kan göra Pelimora bättre. Du når oss via feedbackkanalen i Inställningar.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Skicka</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Betygsätt oss i App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Säker sökning:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Spelas nu</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Inbyggd spelare</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Den här källan är inte tillgänglig</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Streamingservern avvisade videon. Gå tillbaka och välj en annan server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Tillbaka till webben</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Sök filmer, serier...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Senaste sökningar</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Avs. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Om Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Avsluta Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Innehåll</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Använd helskärm</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Den här skärmen kommer snart.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>En ny version av Pelimora finns</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 finns; du har %2. Öppna nedladdningssidan för att hämta den.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 är för närvarande den senaste tillgängliga versionen.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Uppdateringsfel</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora kunde inte söka efter uppdateringar. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Hoppa över den här versionen</translation>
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
        <translation>Uppspelningen misslyckades</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Av</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Säsong %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Bakåt (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Framåt (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Läs in igen (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Sök eller ange adress</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Spela upp i Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Annonsblockering på</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Annonsblockering av</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Sidan kunde inte läsas in</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Det gick inte att nå servern.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Servern avvisade videon.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Spelaren blockerade videon: den leder till den här datorn eller det lokala nätverket.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Det här videoformatet kan inte spelas upp.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Strömmen avbröts oväntat.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videon kunde inte läsas in.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Servern kunde inte hittas.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Servern nekade anslutningen.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Servern tog för lång tid på sig att svara.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Du är inte ansluten till nätverket.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Serverns certifikat är inte betrott.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Den här adressen är inte tillåten.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Sidan kunde inte nås.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Det gick inte att nå tjänsten</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Tjänsten svarade med ett fel</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Tjänstens svar kunde inte läsas</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Sidan slutade fungera</translation>
    </message>
</context>
</TS>
