<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Kërko filma, seriale, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filma</translation>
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
        <translation>Drama të shkurtra</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Kupa e Botës</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termat dhe kushtet</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politika e privatësisë</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programi i përvojës së përdoruesit</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Fillo</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Të pëlqen Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nuk jam i kënaqur</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Më pëlqen shumë!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Shiko tani</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Turbullo</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Asnjë rezultat për “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titrat</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Joaktive</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Zgjidh titrat</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rezolucioni</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodet</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Mund të të pëlqejnë edhe</translation>
    </message>
</context>
</TS>
