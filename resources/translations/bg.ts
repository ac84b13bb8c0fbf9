<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Търсете филми, сериали, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Сериали</translation>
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
        <translation>Световно първенство</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Общи условия</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика за поверителност</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програма за потребителски опит</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Започнете</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Харесва ли ви Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не съм доволен</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Харесва ми!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Гледай сега</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Филтър</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Замъгляване</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Няма резултати за „%1“</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Изкл.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Изберете субтитри</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Резолюция</translation>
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
        <translation>Може също да харесате</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Проверка за актуализации…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>По подразбиране за системата</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ По подразбиране за системата</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Няма налично съдържание</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Световно първенство 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Ръководство за предавания на живо</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Добре дошли в Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Преди да започнете, моля, прегледайте и приемете нашите условия. Продължавайки, потвърждавате, че сте прочели и приели следното:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Помогнете за подобряването на Pelimora, като споделяте анонимни данни за използването</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Как бихте ни оценили?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Съжаляваме да чуем това</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Кажете ни какво се обърка, за да направим Pelimora по-добро. Можете да се свържете с нас чрез канала за обратна връзка в Настройки.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Публикувай</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Оценете ни в App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Безопасно търсене:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Сега се възпроизвежда</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Вграден плейър</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Този източник не е наличен</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Стрийминг сървърът отхвърли видеото. Върнете се назад и изберете друг сървър (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Обратно към уеб</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Опитай отново</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Търсете филми, сериали...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Скорошни търсения</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Следваща</translation>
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
        <translation>Отвори страницата за изтегляне</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>За Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Изход от Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Влизане в цял екран</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Изход от цял екран</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Този екран идва скоро.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Налична е нова версия на Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 е налична; вие имате %2. Отворете страницата за изтегляне, за да я получите.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Имате най-новата версия!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 е най-новата налична версия в момента.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Грешка при актуализиране</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora не успя да провери за актуализации. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>По-късно</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Пропусни тази версия</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Възпроизвеждането не бе успешно</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Изкл.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Автоматично</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Сезон %1</translation>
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
        <translation>Презареждане (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Търсете или въведете адрес</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Пусни в Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Блокирането на реклами е включено</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Блокирането на реклами е изключено</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Страницата не се зареди</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Сървърът не може да бъде достигнат.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Сървърът отказа видеото.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Плейърът блокира видеото: то води към този компютър или към локалната мрежа.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Този видеоформат не може да се възпроизведе.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Потокът прекъсна неочаквано.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Видеото не можа да се зареди.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Сървърът не може да бъде намерен.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Сървърът отказа връзката.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Сървърът отговаря твърде бавно.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Не сте свързани с мрежата.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Сертификатът на сървъра не е надежден.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Този адрес не е разрешен.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Страницата е недостъпна.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Услугата не може да бъде достигната</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Услугата отговори с грешка</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Отговорът на услугата не може да бъде прочетен</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Страницата спря да работи</translation>
    </message>
</context>
</TS>
