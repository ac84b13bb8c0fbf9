<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Шукайте фільми, серіали, аніме</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Короткі драми</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Чемпіонат світу</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Умови використання</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Програма користувацького досвіду</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Почати</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Вам подобається Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Не подобається</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Дуже подобається!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Дивитися зараз</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>За запитом «%1» нічого не знайдено</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Вибір субтитрів</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Серії</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Вам також може сподобатися</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Як у системі</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Немає доступного вмісту</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Чемпіонат світу 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Гід з прямих трансляцій</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Ласкаво просимо до Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Перш ніж почати, ознайомтеся з нашими умовами та погодьтеся з ними. Продовжуючи, ви підтверджуєте, що прочитали й прийняли таке:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Допоможіть покращити Pelimora, надсилаючи анонімні дані про використання</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Як би ви нас оцінили?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Нам шкода це чути</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Розкажіть, що пішло не так, щоб ми могли покращити Pelimora. Зв'язатися з нами можна через канал відгуків у Налаштуваннях.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Надіслати</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Оцініть нас в App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Безпечний пошук:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Зараз відтворюється</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Вбудований плеєр</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Це джерело недоступне</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Сервер трансляції відхилив відео. Поверніться назад і виберіть інший сервер (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Повернутися до вебу</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Шукати фільми, серіали...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Нещодавні пошуки</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Сторінка %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Еп. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Про Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Вийти з Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Увійти в повноекранний режим</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Вийти з повноекранного режиму</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Цей екран незабаром з'явиться.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Доступна нова версія Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Доступна Pelimora %1; у вас %2. Відкрийте сторінку завантаження, щоб отримати її.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>У вас найновіша версія!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 — найновіша доступна версія.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Помилка оновлення</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora не вдалося перевірити оновлення. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Версія %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Не вдалося відтворити</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Вимк.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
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
        <translation>Вперед (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Оновити (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Шукайте або введіть адресу</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Відтворити в Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Блокування реклами увімкнено</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Блокування реклами вимкнено</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Не вдалося завантажити сторінку</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Не вдалося з'єднатися із сервером.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Сервер відхилив відео.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Програвач заблокував відео: воно веде на цей комп'ютер або в локальну мережу.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Цей формат відео не можна відтворити.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Трансляція несподівано перервалася.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Не вдалося завантажити відео.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Сервер не знайдено.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Сервер відхилив з'єднання.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Сервер надто довго не відповідав.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Немає підключення до мережі.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Сертифікат сервера не є надійним.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Ця адреса заборонена.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Не вдалося відкрити сторінку.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Не вдалося зв'язатися зі службою</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Служба відповіла помилкою</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Не вдалося прочитати відповідь служби</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Сторінка перестала працювати</translation>
    </message>
</context>
</TS>
