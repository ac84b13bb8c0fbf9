<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or_IN">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ଚଳଚ୍ଚିତ୍ର, ସିରିଜ୍, ଆନିମେ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ଚଳଚ୍ଚିତ୍ର</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ସିରିଜ୍</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ଆନିମେ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ଛୋଟ ନାଟକ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ବିଶ୍ୱକପ୍</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ନିୟମ ଏବଂ ସର୍ତ୍ତାବଳୀ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ଗୋପନୀୟତା ନୀତି</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ଉପଯୋଗକର୍ତ୍ତା ଅଭିଜ୍ଞତା କାର୍ଯ୍ୟକ୍ରମ</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>ଆରମ୍ଭ କରନ୍ତୁ</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>ଆପଣଙ୍କୁ Pelimora ଭଲ ଲାଗୁଛି କି?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>ସନ୍ତୁଷ୍ଟ ନୁହେଁ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ବହୁତ ଭଲ ଲାଗିଲା!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ବାତିଲ୍ କରନ୍ତୁ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ବର୍ତ୍ତମାନ ଦେଖନ୍ତୁ</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ଫିଲ୍ଟର୍</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ଅସ୍ପଷ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” ପାଇଁ କୌଣସି ଫଳାଫଳ ନାହିଁ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>ସବଟାଇଟେଲ୍</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ବନ୍ଦ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ପ୍ଲେବ୍ୟାକ୍ ବେଗ</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>ସବଟାଇଟେଲ୍ ବାଛନ୍ତୁ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ରେଜୋଲ୍ୟୁସନ୍</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ଅଡିଓ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ଏପିସୋଡ୍</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>ଆପଣଙ୍କୁ ଏହା ମଧ୍ୟ ଭଲ ଲାଗିପାରେ</translation>
    </message>
</context>
</TS>
