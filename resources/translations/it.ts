<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cerca film, serie, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serie TV</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drammi brevi</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Mondiali</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programma esperienza utente</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Ti piace Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Non soddisfatto</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Lo adoro!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Guarda ora</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Sfoca</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Seleziona sottotitoli</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Potrebbe piacerti anche</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Predefinita di sistema</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nessun contenuto disponibile</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Mondiali 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guida alle dirette</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Benvenuto in Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Prima di iniziare, leggi e accetta i nostri termini. Continuando, confermi di aver letto e accettato quanto segue:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Aiutaci a migliorare Pelimora condividendo dati di utilizzo anonimi</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Come ci valuteresti?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Ci dispiace</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Dicci cosa non ha funzionato così potremo migliorare Pelimora. Puoi contattarci tramite il canale di feedback nelle Impostazioni.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Pubblica</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Valutaci sull'App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Ricerca sicura:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Lettore nativo</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Questa fonte non è disponibile</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Il server di streaming ha rifiutato il video. Torna indietro e scegli un altro server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Torna al Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Cerca film, serie...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Ricerche recenti</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Informazioni su Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Esci da Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Attiva modalità a tutto schermo</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Esci da modalità a tutto schermo</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Questa schermata arriverà presto.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>È disponibile una nuova versione di Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 è disponibile; tu hai la %2. Apri la pagina di download per ottenerla.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Sei aggiornato!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 è attualmente la versione più recente disponibile.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Errore di aggiornamento</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora non è riuscita a cercare aggiornamenti. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Riproduzione non riuscita</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Disattivati</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatica</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Stagione %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Indietro (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Avanti (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Ricarica (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Cerca o inserisci un indirizzo</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Riproduci in Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blocco annunci attivo</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blocco annunci disattivato</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Impossibile caricare la pagina</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Impossibile raggiungere il server.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Il server ha rifiutato il video.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Il lettore ha bloccato il video: porta a questo computer o alla rete locale.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Questo formato video non può essere riprodotto.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Lo streaming si è interrotto inaspettatamente.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Impossibile caricare il video.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Impossibile trovare il server.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Il server ha rifiutato la connessione.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Il server ha impiegato troppo tempo a rispondere.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Non sei connesso alla rete.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Il certificato del server non è attendibile.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Questo indirizzo non è consentito.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Impossibile raggiungere la pagina.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Impossibile raggiungere il servizio</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Il servizio ha risposto con un errore</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Impossibile leggere la risposta del servizio</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>La pagina ha smesso di funzionare</translation>
    </message>
</context>
</TS>
