<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Szukaj filmów, seriali, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Krótkie dramy</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Mistrzostwa świata</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program doświadczeń użytkownika</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Podoba ci się Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nie jestem zadowolony</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Uwielbiam!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Oglądaj teraz</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Rozmyj</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Brak wyników dla „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Wybierz napisy</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Może ci się spodobać</translation>
    </message>
</context>
</TS>
