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
</context>
</TS>
