<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Meklējiet filmas, seriālus, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmas</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriāli</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Īsās drāmas</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Pasaules kauss</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Noteikumi un nosacījumi</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privātuma politika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Lietotāja pieredzes programma</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Sākt</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vai jums patīk Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Neesmu apmierināts</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Ļoti patīk!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Skatīties tagad</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrēt</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Aizmiglot</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nav rezultātu vaicājumam “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitri</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Izslēgti</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Atskaņošanas ātrums</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Izvēlieties subtitrus</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Izšķirtspēja</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Sērijas</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Jums varētu patikt arī</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Meklēt atjauninājumus…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Sistēmas noklusējums</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Sistēmas noklusējums</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nav pieejama satura</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Pasaules kauss 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Tiešraižu ceļvedis</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Laipni lūdzam Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Pirms sākat, lūdzu, iepazīstieties ar mūsu noteikumiem un piekrītiet tiem. Turpinot jūs apstiprināt, ka esat izlasījis un pieņēmis tālāk norādīto:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Palīdziet uzlabot Pelimora, kopīgojot anonīmus lietojuma datus</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Kā jūs mūs novērtētu?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Žēl to dzirdēt</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pastāstiet, kas nogāja greizi, lai mēs varētu uzlabot Pelimora. Ar mums var sazināties, izmantojot atsauksmju kanālu Iestatījumos.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Publicēt</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Novērtējiet mūs App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Drošā meklēšana:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Pašlaik atskaņo</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Iebūvētais atskaņotājs</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Šis avots nav pieejams</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Straumēšanas serveris noraidīja video. Atgriezieties un izvēlieties citu serveri (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Atpakaļ uz tīmekli</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Meklēt filmas, seriālus...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Nesenie meklējumi</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Iepriekšējā</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Nākamā</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1. lapa</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1. sērija</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Atvērt lejupielādes lapu</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Par Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Iziet no Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Skats</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Pārslēgt uz pilnekrānu</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Iziet no pilnekrāna</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Šis ekrāns drīzumā būs pieejams.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pieejama jauna Pelimora versija</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pieejama Pelimora %1; jums ir %2. Atveriet lejupielādes lapu, lai to iegūtu.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Jums ir jaunākā versija!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 pašlaik ir jaunākā pieejamā versija.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Atjaunināšanas kļūda</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nevarēja meklēt atjauninājumus. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Vēlāk</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Izlaist šo versiju</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versija %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Atskaņošana neizdevās</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Izslēgti</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automātiski</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1. sezona</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Atpakaļ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Uz priekšu (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Pārlādēt (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Meklējiet vai ievadiet adresi</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Atskaņot Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklāmu bloķēšana ieslēgta</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklāmu bloķēšana izslēgta</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Lapu neizdevās ielādēt</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Neizdevās sasniegt serveri.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serveris noraidīja video.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Atskaņotājs bloķēja video: tas ved uz šo datoru vai lokālo tīklu.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Šo video formātu nevar atskaņot.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Straume negaidīti beidzās.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Video neizdevās ielādēt.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Serveri nevarēja atrast.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serveris atteica savienojumu.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveris pārāk ilgi neatbildēja.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Jūs neesat savienots ar tīklu.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Servera sertifikāts nav uzticams.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Šī adrese nav atļauta.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Lapu nevarēja sasniegt.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Neizdevās sasniegt pakalpojumu</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Pakalpojums atbildēja ar kļūdu</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Pakalpojuma atbildi neizdevās nolasīt</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Lapa pārstāja darboties</translation>
    </message>
</context>
</TS>
