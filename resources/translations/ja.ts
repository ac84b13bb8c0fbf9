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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ システムのデフォルト</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>コンテンツがありません</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ワールドカップ 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>ライブ配信ガイド</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimoraへようこそ</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ご利用の前に、利用規約をご確認のうえ同意してください。続行すると、以下の内容を読んで同意したものとみなされます：</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>匿名の利用データを共有して Pelimora の改善にご協力ください</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>評価をお聞かせください</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>申し訳ありません</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora をより良くするため、問題点をお聞かせください。設定のフィードバック窓口からご連絡いただけます。</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>投稿</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Storeで評価する</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>セーフサーチ：</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>再生中</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>ネイティブプレーヤー</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>このソースは利用できません</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>ストリーミングサーバーが動画を拒否しました。戻って別のサーバー（vidzee, VidFast, Videasy…）を選んでください。</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Web に戻る</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>映画、シリーズを検索...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>最近の検索</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>第%1話</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimoraについて</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimoraを終了</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>フルスクリーンにする</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>フルスクリーンを解除</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>この画面は近日公開予定です。</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora の新しいバージョンがあります</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 が公開されています（現在のバージョンは %2）。ダウンロードページを開いて入手してください。</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 は現在入手できる最新バージョンです。</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>アップデートエラー</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora はアップデートを確認できませんでした。%1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>再生できませんでした</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>シーズン%1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>戻る (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>進む (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>再読み込み (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>検索またはアドレスを入力</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player で再生</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>広告ブロック オン</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>広告ブロック オフ</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>ページを読み込めませんでした</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>サーバーが動画を拒否しました。</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>プレーヤーが動画をブロックしました：このコンピューターまたはローカルネットワークを指しています。</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>この動画形式は再生できません。</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ストリームが予期せず終了しました。</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>動画を読み込めませんでした。</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>サーバーが見つかりません。</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>サーバーが接続を拒否しました。</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>サーバーの応答に時間がかかりすぎました。</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>ネットワークに接続されていません。</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>サーバーの証明書は信頼できません。</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>このアドレスは許可されていません。</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ページにアクセスできませんでした。</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>サービスに接続できませんでした</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>サービスがエラーを返しました</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>サービスの応答を読み取れませんでした</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>ページが応答しなくなりました</translation>
    </message>
</context>
</TS>
