<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cuardaigh scannáin, sraitheanna, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Scannáin</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sraitheanna</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drámaí gearra</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Corn an Domhain</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Téarmaí agus coinníollacha</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Beartas príobháideachais</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Clár taithí úsáideora</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Tosaigh</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>An dtaitníonn Pelimora leat?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Níl mé sásta</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Is breá liom é!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Féach anois</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Scag</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Doiléirigh</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Níl aon torthaí ar “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Fotheidil</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>As</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Luas athsheinnte</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Roghnaigh fotheidil</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Taifeach</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Fuaim</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Eipeasóidí</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>B'fhéidir go dtaitneodh seo leat freisin</translation>
    </message>
</context>
</TS>
