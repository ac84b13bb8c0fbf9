<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Pesquise filmes, séries, animes</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Animes</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Dramas curtos</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Copa do Mundo</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa de experiência do usuário</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Está gostando do Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Não estou satisfeito</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Adorei!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Assistir agora</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Desfocar</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desativadas</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Selecionar legendas</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Você também pode gostar</translation>
    </message>
</context>
</TS>
