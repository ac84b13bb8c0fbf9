<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Поиск фильмов, сериалов, аниме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Короткие драмы</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Чемпионат мира</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Программа пользовательского опыта</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Вам нравится Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не нравится</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Очень нравится!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Смотреть</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>По запросу «%1» ничего не найдено</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Выбор субтитров</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Вам также может понравиться</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Как в системе</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Нет доступного контента</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Чемпионат мира 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Гид по прямым трансляциям</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Добро пожаловать в Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Прежде чем начать, ознакомьтесь с нашими условиями и примите их. Продолжая, вы подтверждаете, что прочитали и приняли следующее:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Помогите улучшить Pelimora, делясь анонимными данными об использовании</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Как бы вы нас оценили?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Нам жаль это слышать</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Расскажите, что пошло не так, чтобы мы могли улучшить Pelimora. Связаться с нами можно через канал обратной связи в Настройках.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Отправить</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Оцените нас в App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Безопасный поиск:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Сейчас играет</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Встроенный плеер</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Этот источник недоступен</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Сервер трансляции отклонил видео. Вернитесь назад и выберите другой сервер (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Вернуться в веб</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Искать фильмы, сериалы...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Недавние запросы</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Эп. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>О Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Выйти из Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Войти в полноэкранный режим</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Этот экран скоро появится.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Доступна новая версия Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Доступна Pelimora %1; у вас %2. Откройте страницу загрузки, чтобы получить её.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>У вас последняя версия!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 — новейшая доступная версия.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora не удалось проверить обновления. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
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
        <translation>Не удалось воспроизвести</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Авто</translation>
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
        <translation>Вперёд (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Обновить (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Введите запрос или адрес</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Смотреть в Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Блокировка рекламы включена</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Блокировка рекламы выключена</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Не удалось загрузить страницу</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Не удалось подключиться к серверу.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Сервер отклонил видео.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Проигрыватель заблокировал видео: оно ведёт на этот компьютер или в локальную сеть.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Этот формат видео не поддерживается.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Трансляция неожиданно прервалась.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Не удалось загрузить видео.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Сервер не найден.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Сервер отклонил подключение.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Сервер слишком долго не отвечал.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Нет подключения к сети.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Сертификат сервера не является доверенным.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Этот адрес запрещён.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Не удалось открыть страницу.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Не удалось связаться с сервисом</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Сервис ответил ошибкой</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Не удалось прочитать ответ сервиса</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Страница перестала работать</translation>
    </message>
</context>
</TS>
