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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>跟随系统</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ 跟随系统</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>暂无内容</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>2026 世界杯</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>直播观看指南</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>欢迎使用 Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>开始之前，请阅读并同意我们的条款。继续即表示你已阅读并接受以下内容：</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>分享匿名使用数据，帮助改进 Pelimora</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>你会给我们打几分？</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>很抱歉听到这个消息</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>告诉我们哪里出了问题，帮助我们改进 Pelimora。你可以通过“设置”中的反馈渠道联系我们。</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>发布</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>在 App Store 给我们评分</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>安全搜索：</translation>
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
        <translation>此片源不可用</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>流媒体服务器拒绝了该视频。请返回并选择其他服务器（vidzee, VidFast, Videasy…）。</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>返回网页</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>搜索电影、剧集...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>最近搜索</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>第 %1 集</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>关于 Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>退出 Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>进入全屏幕</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>退出全屏幕</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>此页面即将推出。</translation>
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
        <translation>Pelimora %1 已发布；你的版本是 %2。打开下载页面即可获取。</translation>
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
        <translation>更新出错</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora 无法检查更新。%1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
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
        <translation>播放失败</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>无字幕</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>第 %1 季</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>后退 (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>前进 (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>重新加载 (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>搜索或输入网址</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>在 Pelimora Player 中播放</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>广告拦截已开启</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>广告拦截已关闭</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>页面加载失败</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>服务器拒绝了该视频。</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>播放器已拦截该视频：它指向这台电脑或本地网络。</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>无法播放此视频格式。</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>视频流意外中断。</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>无法加载视频。</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>找不到服务器。</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>服务器拒绝了连接。</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>服务器响应时间过长。</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>你没有连接到网络。</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>服务器的证书不受信任。</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>不允许访问此地址。</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>无法访问此网页。</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>无法连接到服务</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>服务返回了错误</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>无法读取服务的回复</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>页面已停止运行</translation>
    </message>
</context>
</TS>
