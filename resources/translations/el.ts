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
</context>
</TS>
