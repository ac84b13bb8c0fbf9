<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant_HK">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>搜尋電影、劇集、動漫</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>電影</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>劇集</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>動漫</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>短劇</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>世界盃</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>條款及細則</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>私隱政策</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>用戶體驗計劃</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>喜歡 Pelimora 嗎？</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>不滿意</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>非常喜歡！</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>立即觀看</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>過濾</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>找不到與「%1」相關的結果</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>選擇字幕</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>選集</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>你可能也喜歡</translation>
    </message>
</context>
</TS>
