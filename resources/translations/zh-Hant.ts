<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>搜尋電影、影集、動畫</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>電影</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>影集</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>動畫</translation>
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
        <translation>條款與條件</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>使用者體驗計畫</translation>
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
        <translation>篩選</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>找不到與「%1」相符的結果</translation>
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
        <translation>解析度</translation>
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
        <translation>你可能也會喜歡</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>檢查更新項目…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ 系統預設</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>目前沒有內容</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>2026 世界盃</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>直播觀看指南</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>歡迎使用 Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>開始之前，請閱讀並同意我們的條款。繼續即表示你已閱讀並接受下列內容：</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>分享匿名使用資料，協助改善 Pelimora</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>你會給我們幾分？</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>很遺憾聽到這個消息</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>告訴我們哪裡出了問題，協助我們改善 Pelimora。你可以透過「設定」中的意見回饋管道聯絡我們。</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>發佈</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>在 App Store 為我們評分</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>安全搜尋：</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>正在播放</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>原生播放器</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>此片源無法使用</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>串流伺服器拒絕了此影片。請返回並選擇其他伺服器（vidzee, VidFast, Videasy…）。</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>返回網頁</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>搜尋電影、影集...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>最近搜尋</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>上一頁</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>第 %1 集</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>關於 Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>結束 Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>顯示方式</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>此畫面即將推出。</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora 有新版本可用</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 已推出；你的版本是 %2。開啟下載頁面即可取得。</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 是目前的最新版本。</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>更新錯誤</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora 無法檢查更新。%1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>播放失敗</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>無字幕</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>第 %1 季</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>上一頁 (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>下一頁 (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>重新載入 (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>搜尋或輸入網址</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>在 Pelimora Player 中播放</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>廣告封鎖已開啟</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>廣告封鎖已關閉</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>頁面載入失敗</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>無法連線至伺服器。</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>伺服器拒絕了這部影片。</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>播放器已封鎖這部影片：它指向這台電腦或區域網路。</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>無法播放此影片格式。</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>串流意外中斷。</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>無法載入影片。</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>找不到伺服器。</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>伺服器拒絕了連線。</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>伺服器回應時間過長。</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>你沒有連上網路。</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>伺服器的憑證不受信任。</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>不允許存取此位址。</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>無法連上此網頁。</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>無法連線到服務</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>服務傳回了錯誤</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>無法讀取服務的回覆</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>頁面已停止運作</translation>
    </message>
</context>
</TS>
