<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Претражите филмове, серије, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Кратке драме</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Светско првенство</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Услови коришћења</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика приватности</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програм корисничког искуства</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Започните</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Да ли вам се свиђа Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Нисам задовољан</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Свиђа ми се!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Гледај сада</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Филтрирај</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Замагли</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Нема резултата за „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Титлови</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Изаберите титлове</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Резолуција</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Епизоде</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Можда ће вам се допасти и</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Провери ажурирања…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Подразумевано у систему</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Подразумевано у систему</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Нема доступног садржаја</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Светско првенство 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Водич за преносе уживо</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Добро дошли у Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Пре него што почнете, прегледајте и прихватите наше услове. Настављањем потврђујете да сте прочитали и прихватили следеће:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Помозите да побољшамо Pelimora дељењем анонимних података о коришћењу</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Како бисте нас оценили?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Жао нам је што то чујемо</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Реците нам шта није било у реду како бисмо Pelimora учинили бољим. Можете нас контактирати преко канала за повратне информације у Подешавањима.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Објави</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Оцените нас у App Store-у</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Безбедна претрага:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Сада се репродукује</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Уграђени плејер</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Овај извор није доступан</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Сервер за стриминг је одбио видео. Вратите се назад и изаберите други сервер (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Назад на веб</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Покушај поново</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Претражите филмове, серије...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Претражи</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Недавне претраге</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Претходна</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Следећа</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Страна %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Еп. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Отвори страницу за преузимање</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>О апликацији Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Затвори Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Пређи на цео екран</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Изађи из целог екрана</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Овај екран ускоро стиже.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Доступна је нова верзија апликације Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 је доступна; ви имате %2. Отворите страницу за преузимање да бисте је набавили.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Имате најновију верзију!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 је тренутно најновија доступна верзија.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Грешка при ажурирању</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora није могла да провери ажурирања. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Касније</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Прескочи ову верзију</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Верзија %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Репродукција није успела</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Искључено</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Сезона %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Назад (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Напред (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Поново учитај (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Претражите или унесите адресу</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Пусти у Pelimora Player-у</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Блокирање реклама укључено</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Блокирање реклама искључено</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Страница није учитана</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Сервер није доступан.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Сервер је одбио видео.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Плејер је блокирао видео: води до овог рачунара или локалне мреже.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Овај формат видеа не може да се репродукује.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Пренос је неочекивано прекинут.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Видео није могао да се учита.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Сервер није пронађен.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Сервер је одбио везу.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Серверу је требало предуго да одговори.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Нисте повезани са мрежом.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Сертификат сервера није поуздан.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Ова адреса није дозвољена.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Страница није доступна.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Није могуће приступити услузи</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Услуга је одговорила грешком</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Одговор услуге није могуће прочитати</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Страница је престала да ради</translation>
    </message>
</context>
</TS>
