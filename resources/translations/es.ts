<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Busca películas, series, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Películas</translation>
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
        <translation>Dramas cortos</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Mundial</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa de experiencia de usuario</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>¿Te gusta Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>No estoy satisfecho</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>¡Me encanta!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Ver ahora</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Difuminar</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Seleccionar subtítulos</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>También te puede gustar</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Predeterminado del sistema</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>No hay contenido disponible</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Mundial 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guía de transmisiones en directo</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Te damos la bienvenida a Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Antes de empezar, revisa y acepta nuestras condiciones. Al continuar, confirmas que has leído y aceptado lo siguiente:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Ayuda a mejorar Pelimora compartiendo datos de uso anónimos</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>¿Cómo nos valorarías?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Lamentamos oír eso</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Cuéntanos qué salió mal para que podamos mejorar Pelimora. Puedes contactarnos a través del canal de comentarios en Ajustes.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Publicar</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Valóranos en la App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Búsqueda segura:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Reproduciendo ahora</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Reproductor nativo</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Esta fuente no está disponible</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>El servidor de streaming rechazó el vídeo. Vuelve atrás y elige otro servidor (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Volver a la web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Busca películas, series...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Acerca de Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Salir de Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Visualización</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Esta pantalla llegará pronto.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Hay una nueva versión de Pelimora disponible</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 está disponible; tienes la %2. Abre la página de descarga para obtenerla.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 es actualmente la versión más reciente disponible.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Error de actualización</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora no pudo buscar actualizaciones. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Error de reproducción</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Desactivados</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Temporada %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Atrás (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Adelante (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Recargar (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Busca o introduce una dirección</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Reproducir en Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Bloqueo de anuncios activado</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Bloqueo de anuncios desactivado</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>No se pudo cargar la página</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>El servidor rechazó el vídeo.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>El reproductor bloqueó el vídeo: lleva a este ordenador o a la red local.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Este formato de vídeo no se puede reproducir.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>La transmisión terminó de forma inesperada.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>No se pudo cargar el vídeo.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>No se encontró el servidor.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>El servidor tardó demasiado en responder.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>No estás conectado a la red.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>El certificado del servidor no es de confianza.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Esta dirección no está permitida.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>No se pudo acceder a la página.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>No se pudo conectar con el servicio</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>El servicio respondió con un error</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>No se pudo leer la respuesta del servicio</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>La página dejó de funcionar</translation>
    </message>
</context>
</TS>
