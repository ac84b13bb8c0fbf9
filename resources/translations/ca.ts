<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cerca pel·lícules, sèries, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Pel·lícules</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sèries</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drames curts</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Copa del Món</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termes i condicions</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa d'experiència d'usuari</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Comença</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>T'agrada Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>No n'estic satisfet</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>M'encanta!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Mira-ho ara</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Difumina</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>No hi ha resultats per a «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtítols</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivat</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Selecciona els subtítols</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolució</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodis</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>També et pot agradar</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Cerca actualitzacions…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Opció predeterminada del sistema</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Opció predeterminada del sistema</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>No hi ha contingut disponible</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Copa del Món 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guia de retransmissions en directe</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Et donem la benvinguda a Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Abans de començar, revisa i accepta les nostres condicions. Si continues, confirmes que has llegit i acceptat el següent:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Ajuda a millorar Pelimora compartint dades d'ús anònimes</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Com ens valoraries?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Ens sap greu</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Explica'ns què ha anat malament perquè puguem millorar Pelimora. Pots contactar-nos a través del canal de comentaris de Configuració.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Publica</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Valora'ns a l'App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Cerca segura:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>S'està reproduint</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Reproductor natiu</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Aquesta font no està disponible</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>El servidor de reproducció en línia ha rebutjat el vídeo. Torna enrere i tria un altre servidor (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Torna al web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Cerca pel·lícules, sèries...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Cerques recents</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Pàgina %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Obre la pàgina de baixada</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Quant a Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Surt de Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Visualització</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Entra a pantalla completa</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Surt de la pantalla completa</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Aquesta pantalla arribarà aviat.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Hi ha una nova versió de Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ja està disponible; tens la %2. Obre la pàgina de baixada per obtenir-la.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Estàs al dia!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 és la versió més recent disponible.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Error d'actualització</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora no ha pogut cercar actualitzacions. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Omet aquesta versió</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>D'acord</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versió %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>La reproducció ha fallat</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Desactivat</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Desconegut</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automàtic</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Temporada %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Enrere (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Endavant (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Torna a carregar (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Cerca o introdueix una adreça</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Reprodueix a Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Bloqueig d'anuncis activat</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Bloqueig d'anuncis desactivat</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>No s'ha pogut carregar la pàgina</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>No s'ha pogut connectar amb el servidor.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>El servidor ha rebutjat el vídeo.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>El reproductor ha blocat el vídeo: porta a aquest ordinador o a la xarxa local.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Aquest format de vídeo no es pot reproduir.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>La transmissió s'ha acabat de manera inesperada.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>No s'ha pogut carregar el vídeo.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>No s'ha pogut trobar el servidor.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>El servidor ha rebutjat la connexió.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>El servidor ha trigat massa a respondre.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>No esteu connectat a la xarxa.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>El certificat del servidor no és de confiança.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Aquesta adreça no està permesa.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>No s'ha pogut accedir a la pàgina.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>No s'ha pogut connectar amb el servei</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>El servei ha respost amb un error</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>No s'ha pogut llegir la resposta del servei</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>La pàgina ha deixat de funcionar</translation>
    </message>
</context>
</TS>
