<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Rechercher des films, séries, animés</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Animés</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Séries courtes</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Coupe du monde</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programme d'expérience utilisateur</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vous aimez Pelimora ?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Pas satisfait</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>J'adore !</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Regarder</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Flouter</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Choisir les sous-titres</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Vous aimerez aussi</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Langue du système</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Aucun contenu disponible</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Coupe du monde 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guide des directs</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Bienvenue sur Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Avant de commencer, veuillez lire et accepter nos conditions. En continuant, vous confirmez avoir lu et accepté ce qui suit :</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Aidez à améliorer Pelimora en partageant des données d'utilisation anonymes</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Quelle note nous donneriez-vous ?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Nous sommes désolés de l'apprendre</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Dites-nous ce qui n'a pas fonctionné afin que nous puissions améliorer Pelimora. Vous pouvez nous joindre via le canal de commentaires dans les Réglages.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Publier</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Notez-nous sur l'App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Recherche sécurisée :</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Lecteur natif</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Cette source n'est pas disponible</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Le serveur de streaming a refusé la vidéo. Revenez en arrière et choisissez un autre serveur (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Retour au Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Rechercher des films, des séries...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ép. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>À propos de Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Quitter Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Présentation</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Passer en mode plein écran</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Cet écran arrive bientôt.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Une nouvelle version de Pelimora est disponible</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 est disponible ; vous avez la %2. Ouvrez la page de téléchargement pour l'obtenir.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 est actuellement la version la plus récente.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora n'a pas pu rechercher de mises à jour. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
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
        <translation>Échec de la lecture</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Désactivés</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Retour (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Suivant (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Actualiser (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Rechercher ou saisir une adresse</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Lire dans Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blocage des publicités activé</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blocage des publicités désactivé</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Échec du chargement de la page</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Impossible de joindre le serveur.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Le serveur a refusé la vidéo.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Le lecteur a bloqué la vidéo : elle mène à cet ordinateur ou au réseau local.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Ce format vidéo ne peut pas être lu.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Le flux s'est arrêté de manière inattendue.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>La vidéo n'a pas pu être chargée.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Le serveur est introuvable.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Le serveur a mis trop de temps à répondre.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Vous n'êtes pas connecté au réseau.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Le certificat du serveur n'est pas fiable.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Cette adresse n'est pas autorisée.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>La page est inaccessible.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Impossible de joindre le service</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Le service a répondu par une erreur</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>La réponse du service est illisible</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>La page a cessé de fonctionner</translation>
    </message>
</context>
</TS>
