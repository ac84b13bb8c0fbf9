<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Filme, Serien, Anime suchen</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kurzdramen</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Fußball-WM</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programm zur Nutzererfahrung</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Los geht's</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gefällt dir Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nicht zufrieden</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Gefällt mir!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Jetzt ansehen</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Untertitel auswählen</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Das könnte dir auch gefallen</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Sprache</translation>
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
        <translation>Keine Inhalte verfügbar</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Fußball-WM 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Livestream-Guide</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Willkommen bei Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Bevor du beginnst, lies bitte unsere Bedingungen und stimme ihnen zu. Indem du fortfährst, bestätigst du, dass du Folgendes gelesen und akzeptiert hast:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Hilf mit, Pelimora zu verbessern, indem du anonyme Nutzungsdaten teilst</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Wie würdest du uns bewerten?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Das tut uns leid</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Sag uns, was schiefgelaufen ist, damit wir Pelimora verbessern können. Du erreichst uns über den Feedback-Kanal in den Einstellungen.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Senden</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Bewerte uns im App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>SafeSearch-Filter:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Wird gerade abgespielt</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Nativer Player</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Diese Quelle ist nicht verfügbar</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Der Streaming-Server hat das Video abgelehnt. Geh zurück und wähle einen anderen Server (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Zurück zum Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Filme, Serien suchen...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Letzte Suchanfragen</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Folge %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Über Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora beenden</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Vollbildmodus aktivieren</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Vollbildmodus beenden</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Dieser Bildschirm kommt bald.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Eine neue Version von Pelimora ist verfügbar</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ist verfügbar; du hast %2. Öffne die Downloadseite, um sie zu laden.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Du bist auf dem neuesten Stand!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Update-Fehler</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora konnte nicht nach Updates suchen. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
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
        <translation>Wiedergabe fehlgeschlagen</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Staffel %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Zurück (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Vorwärts (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Neu laden (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Suchen oder Adresse eingeben</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>In Pelimora Player abspielen</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Werbeblocker an</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Werbeblocker aus</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Seite konnte nicht geladen werden</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Der Server war nicht erreichbar.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Der Server hat das Video abgelehnt.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Der Player hat das Video blockiert: Es führt zu diesem Computer oder ins lokale Netzwerk.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Dieses Videoformat kann nicht abgespielt werden.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Der Stream wurde unerwartet beendet.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Das Video konnte nicht geladen werden.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Der Server wurde nicht gefunden.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Der Server hat zu lange nicht geantwortet.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Du bist nicht mit dem Netzwerk verbunden.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Diese Adresse ist nicht erlaubt.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Die Seite ist nicht erreichbar.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Der Dienst ist nicht erreichbar</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Der Dienst hat mit einem Fehler geantwortet</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Die Antwort des Dienstes konnte nicht gelesen werden</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Die Seite funktioniert nicht mehr</translation>
    </message>
</context>
</TS>
