<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Otsi filme, sarju, animet</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmid</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sarjad</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Lühidraamad</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Jalgpalli MM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Tingimused</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privaatsuspoliitika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Kasutajakogemuse programm</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Alusta</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Kas Pelimora meeldib sulle?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Pole rahul</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Väga meeldib!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Vaata kohe</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtreeri</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Hägusta</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Päringule „%1” tulemusi ei leitud</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtiitrid</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Taasesituse kiirus</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Vali subtiitrid</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Eraldusvõime</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Heli</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Osad</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Sulle võib meeldida ka</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Otsi värskendusi…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Süsteemi vaikeväärtus</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Süsteemi vaikeväärtus</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Sisu pole saadaval</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Jalgpalli MM 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Otseülekannete juhend</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Tere tulemast Pelimorasse</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Enne alustamist vaata palun üle meie tingimused ja nõustu nendega. Jätkates kinnitad, et oled järgmist lugenud ja selle vastu võtnud:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Aita Pelimorat paremaks muuta, jagades anonüümseid kasutusandmeid</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Kuidas sa meid hindaksid?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Kahju seda kuulda</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Räägi meile, mis läks valesti, et saaksime Pelimorat paremaks muuta. Meiega saab ühendust seadete tagasiside kanali kaudu.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Postita</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Hinda meid App Store'is</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Turvaline otsing:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Praegu mängib</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Sisseehitatud pleier</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>See allikas pole saadaval</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Voogedastusserver lükkas video tagasi. Mine tagasi ja vali teine server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Tagasi veebi</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Otsi filme, sarju...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Hiljutised otsingud</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Eelmine</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Järgmine</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Lehekülg %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Osa %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Ava allalaadimisleht</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora teave</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Sulge Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Kuva</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Ava täisekraanil</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Välju täisekraanilt</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>See ekraan tuleb peagi.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora uus versioon on saadaval</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 on saadaval; sinul on %2. Selle hankimiseks ava allalaadimisleht.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Sul on uusim versioon!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 on praegu uusim saadaolev versioon.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Värskendamise viga</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ei saanud värskendusi otsida. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Hiljem</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Jäta see versioon vahele</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versioon %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Taasesitus ebaõnnestus</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Väljas</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Tundmatu</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automaatne</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Hooaeg %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Tagasi (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Edasi (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Laadi uuesti (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Otsi või sisesta aadress</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Esita Pelimora Playeris</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Reklaamiblokeerija sees</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Reklaamiblokeerija väljas</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Lehte ei õnnestunud laadida</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Serveriga ei õnnestunud ühendust saada.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Server keeldus videot andmast.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Mängija blokeeris video: see viib sellesse arvutisse või kohtvõrku.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Seda videovormingut ei saa esitada.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Voog lõppes ootamatult.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videot ei õnnestunud laadida.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Serverit ei leitud.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Server keeldus ühendusest.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Server vastas liiga kaua.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Te pole võrguga ühendatud.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Serveri sertifikaat pole usaldusväärne.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>See aadress pole lubatud.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Lehele ei õnnestunud jõuda.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Teenusega ei õnnestunud ühendust saada</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Teenus vastas veaga</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Teenuse vastust ei õnnestunud lugeda</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Leht lakkas töötamast</translation>
    </message>
</context>
</TS>
