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
</context>
</TS>
