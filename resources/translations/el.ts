<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Αναζήτηση ταινιών, σειρών, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Ταινίες</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Σειρές</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Σύντομα δράματα</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Παγκόσμιο Κύπελλο</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Όροι και προϋποθέσεις</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Πρόγραμμα εμπειρίας χρήστη</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Ξεκινήστε</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Σας αρέσει το Pelimora;</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Δεν είμαι ικανοποιημένος</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Μου αρέσει πολύ!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Δείτε τώρα</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Φιλτράρισμα</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Θόλωμα</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Δεν βρέθηκαν αποτελέσματα για «%1»</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Υπότιτλοι</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Επιλογή υποτίτλων</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Επεισόδια</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Μπορεί επίσης να σας αρέσει</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Έλεγχος για ενημερώσεις…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Προεπιλογή συστήματος</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Δεν υπάρχει διαθέσιμο περιεχόμενο</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Παγκόσμιο Κύπελλο 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Οδηγός ζωντανής μετάδοσης</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Καλώς ήρθατε στο Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Πριν ξεκινήσετε, διαβάστε και αποδεχτείτε τους όρους μας. Συνεχίζοντας, επιβεβαιώνετε ότι έχετε διαβάσει και αποδεχτεί τα εξής:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Βοηθήστε να βελτιωθεί το Pelimora κοινοποιώντας ανώνυμα δεδομένα χρήσης</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Πώς θα μας βαθμολογούσατε;</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Λυπούμαστε που το ακούμε</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Πείτε μας τι πήγε στραβά για να κάνουμε το Pelimora καλύτερο. Μπορείτε να επικοινωνήσετε μαζί μας μέσω του καναλιού σχολίων στις Ρυθμίσεις.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Δημοσίευση</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Βαθμολογήστε μας στο App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Ασφαλής αναζήτηση:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Αναπαράγεται τώρα</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Εγγενής αναπαραγωγή</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Αυτή η πηγή δεν είναι διαθέσιμη</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Ο διακομιστής ροής απέρριψε το βίντεο. Επιστρέψτε και επιλέξτε άλλον διακομιστή (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Επιστροφή στο web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Δοκιμάστε ξανά</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Αναζήτηση ταινιών, σειρών...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Πρόσφατες αναζητήσεις</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Σελίδα %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Επ. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Άνοιγμα σελίδας λήψης</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Σχετικά με το Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Έξοδος από το Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Είσοδος σε πλήρη οθόνη</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Αυτή η οθόνη έρχεται σύντομα.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Είναι διαθέσιμη νέα έκδοση του Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Το Pelimora %1 είναι διαθέσιμο· έχετε την %2. Ανοίξτε τη σελίδα λήψης για να το αποκτήσετε.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Έχετε την πιο πρόσφατη έκδοση!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Το Pelimora %1 είναι αυτή τη στιγμή η νεότερη διαθέσιμη έκδοση.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Σφάλμα ενημέρωσης</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Το Pelimora δεν μπόρεσε να ελέγξει για ενημερώσεις. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Παράλειψη αυτής της έκδοσης</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Έκδοση %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Η αναπαραγωγή απέτυχε</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Σεζόν %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Πίσω (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Εμπρός (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Επαναφόρτωση (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Αναζητήστε ή εισαγάγετε διεύθυνση</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Αναπαραγωγή στο Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Αποκλεισμός διαφημίσεων ενεργός</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Αποκλεισμός διαφημίσεων ανενεργός</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Η σελίδα δεν φορτώθηκε</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Ο διακομιστής απέρριψε το βίντεο.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Η εφαρμογή αναπαραγωγής απέκλεισε το βίντεο: οδηγεί σε αυτόν τον υπολογιστή ή στο τοπικό δίκτυο.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Αυτή η μορφή βίντεο δεν μπορεί να αναπαραχθεί.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Η ροή τερματίστηκε απροσδόκητα.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του βίντεο.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Δεν ήταν δυνατή η εύρεση του διακομιστή.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Ο διακομιστής αρνήθηκε τη σύνδεση.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Ο διακομιστής άργησε πολύ να απαντήσει.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Δεν είστε συνδεδεμένοι στο δίκτυο.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Το πιστοποιητικό του διακομιστή δεν είναι αξιόπιστο.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Αυτή η διεύθυνση δεν επιτρέπεται.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Η σελίδα δεν είναι προσβάσιμη.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με την υπηρεσία</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Η υπηρεσία απάντησε με σφάλμα</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της απάντησης της υπηρεσίας</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Η σελίδα σταμάτησε να λειτουργεί</translation>
    </message>
</context>
</TS>
