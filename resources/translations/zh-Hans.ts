<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>搜索电影、剧集、动漫</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>短剧</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>世界杯</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>用户体验计划</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>喜欢 Pelimora 吗？</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>不满意</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>非常喜欢！</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>立即观看</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>未找到与“%1”相关的结果</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>选择字幕</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>选集</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>猜你喜欢</translation>
    </message>
</context>
</TS>
