<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>映画・ドラマ・アニメを検索</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>映画</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ドラマ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ショートドラマ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ワールドカップ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>利用規約</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ユーザー体験プログラム</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimoraを気に入っていただけましたか？</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>不満がある</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>気に入った！</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>今すぐ見る</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>「%1」に一致する結果はありません</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>再生速度</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>字幕を選択</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>エピソード</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>こちらもおすすめ</translation>
    </message>
</context>
</TS>
