<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Пребарувајте филмови, серии, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Серии</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Кратки драми</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Светско првенство</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Услови за користење</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика за приватност</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програма за корисничко искуство</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Започнете</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Ви се допаѓа Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не сум задоволен</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Многу ми се допаѓа!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Гледај сега</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Филтрирај</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Заматување</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Нема резултати за „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Титлови</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Исклучено</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Брзина на репродукција</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Изберете титлови</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Резолуција</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Епизоди</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Можеби ќе ви се допадне и</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Провери за ажурирања…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Јазик</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Стандардно за системот</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Стандардно за системот</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Нема достапна содржина</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Светско првенство 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Водич за пренос во живо</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Добредојдовте во Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Пред да започнете, прегледајте ги и прифатете ги нашите услови. Со продолжување потврдувате дека сте го прочитале и прифатиле следново:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Помогнете да се подобри Pelimora со споделување анонимни податоци за користење</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Како би не оцениле?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Жал ни е што го слушаме тоа</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Кажете ни што тргнало наопаку за да ја подобриме Pelimora. Можете да не контактирате преку каналот за повратни информации во Поставки.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Објави</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Оценете не во App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Безбедно пребарување:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Сега се репродуцира</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Вграден плеер</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Овој извор не е достапен</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Серверот за стриминг го одби видеото. Вратете се назад и изберете друг сервер (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Назад на веб</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Обиди се повторно</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Пребарајте филмови, серии...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пребарај</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Неодамнешни пребарувања</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Претходна</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Следна</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Еп. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Отвори ја страницата за преземање</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>За Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Излези од Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Влези во цел екран</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Излези од цел екран</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Овој екран наскоро доаѓа.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Достапна е нова верзија на Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Достапна е Pelimora %1; вие имате %2. Отворете ја страницата за преземање за да ја добиете.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Ја имате најновата верзија!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 е моментално најновата достапна верзија.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Грешка при ажурирање</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora не можеше да провери за ажурирања. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Подоцна</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Прескокни ја оваа верзија</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Верзија %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Репродукцијата не успеа</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Исклучено</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Автоматски</translation>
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
        <translation>Вчитај повторно (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Пребарајте или внесете адреса</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Пребарај</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Пушти во Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Блокирањето реклами е вклучено</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Блокирањето реклами е исклучено</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Страницата не се вчита</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Серверот не може да се достигне.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Серверот го одби видеото.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Плеерот го блокираше видеото: води до овој компјутер или до локалната мрежа.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Овој видеоформат не може да се репродуцира.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Преносот неочекувано заврши.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Видеото не можеше да се вчита.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Серверот не може да се најде.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Серверот ја одби врската.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>На серверот му требаше премногу време да одговори.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Не сте поврзани на мрежата.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Сертификатот на серверот не е доверлив.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Оваа адреса не е дозволена.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Страницата не е достапна.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Услугата не може да се достигне</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Услугата одговори со грешка</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Одговорот на услугата не може да се прочита</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Страницата престана да работи</translation>
    </message>
</context>
</TS>
