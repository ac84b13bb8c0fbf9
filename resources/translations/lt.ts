<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Ieškokite filmų, serialų, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmai</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serialai</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Trumpos dramos</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Pasaulio taurė</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Taisyklės ir sąlygos</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privatumo politika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Naudotojo patirties programa</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Pradėti</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Ar jums patinka Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nepatenkintas</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Labai patinka!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Žiūrėti dabar</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtruoti</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Sulieti</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nėra rezultatų pagal „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtitrai</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Atkūrimo greitis</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Pasirinkite subtitrus</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Raiška</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Garsas</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizodai</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Jums taip pat gali patikti</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Tikrinti, ar yra naujinių…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Sistemos numatytoji</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Sistemos numatytoji</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Turinio nėra</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Pasaulio čempionatas 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Tiesioginių transliacijų gidas</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Sveiki atvykę į Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Prieš pradėdami peržiūrėkite mūsų sąlygas ir su jomis sutikite. Tęsdami patvirtinate, kad perskaitėte ir priėmėte šiuos dokumentus:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Padėkite tobulinti Pelimora dalydamiesi anoniminiais naudojimo duomenimis</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Kaip mus įvertintumėte?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Apgailestaujame</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Papasakokite, kas nepavyko, kad galėtume patobulinti Pelimora. Su mumis galite susisiekti per atsiliepimų kanalą Nustatymuose.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Skelbti</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Įvertinkite mus App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Saugi paieška:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Dabar leidžiama</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Integruotas grotuvas</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Šis šaltinis nepasiekiamas</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Srautinio perdavimo serveris atmetė vaizdo įrašą. Grįžkite atgal ir pasirinkite kitą serverį (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Grįžti į žiniatinklį</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Ieškoti filmų, serialų...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Naujausios paieškos</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Ankstesnis</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Kitas</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1 puslapis</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1 serija</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Atidaryti atsisiuntimo puslapį</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Apie Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Išeiti iš Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Rodinys</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Įjungti viso ekrano režimą</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Išjungti viso ekrano režimą</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Šis ekranas netrukus pasirodys.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Yra nauja Pelimora versija</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 jau prieinama; jūs turite %2. Atidarykite atsisiuntimo puslapį ir ją gaukite.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Turite naujausią versiją!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 šiuo metu yra naujausia versija.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Naujinimo klaida</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nepavyko patikrinti naujinių. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Vėliau</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Praleisti šią versiją</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versija %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Atkurti nepavyko</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Išjungta</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatinė</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1 sezonas</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Atgal (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Pirmyn (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Įkelti iš naujo (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Ieškokite arba įveskite adresą</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Leisti per Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklamų blokavimas įjungtas</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklamų blokavimas išjungtas</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Puslapio įkelti nepavyko</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Nepavyko pasiekti serverio.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serveris atmetė vaizdo įrašą.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Grotuvas užblokavo vaizdo įrašą: jis veda į šį kompiuterį arba vietinį tinklą.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Šio vaizdo formato negalima paleisti.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Srautas netikėtai nutrūko.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Nepavyko įkelti vaizdo įrašo.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Serverio rasti nepavyko.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serveris atmetė ryšį.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveris per ilgai neatsakė.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nesate prisijungę prie tinklo.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Serverio sertifikatu nepasitikima.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Šis adresas neleidžiamas.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Puslapio pasiekti nepavyko.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Nepavyko pasiekti paslaugos</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Paslauga atsakė klaida</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Nepavyko perskaityti paslaugos atsakymo</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Puslapis nustojo veikti</translation>
    </message>
</context>
</TS>
