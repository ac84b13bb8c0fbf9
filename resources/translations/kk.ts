<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Фильмдер, сериалдар, аниме іздеу</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Фильмдер</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Сериалдар</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Қысқа драмалар</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Әлем чемпионаты</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Шарттар мен ережелер</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Құпиялық саясаты</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Пайдаланушы тәжірибесі бағдарламасы</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Бастау</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora ұнай ма?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Көңілім толмады</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Қатты ұнайды!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Қазір көру</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Сүзгі</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Бұлыңғырлау</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>«%1» бойынша нәтиже жоқ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Субтитрлер</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Өшірулі</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Ойнату жылдамдығы</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Субтитрді таңдау</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Ажыратымдылық</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Эпизодтар</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Сізге мыналар да ұнауы мүмкін</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Жаңартуларды тексеру…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Тіл</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Жүйе әдепкісі</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Жүйе әдепкісі</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Қолжетімді мазмұн жоқ</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Әлем чемпионаты 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Тікелей эфир нұсқаулығы</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora-ға қош келдіңіз</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Бастамас бұрын шарттарымызбен танысып, келісім беріңіз. Жалғастыру арқылы төмендегілерді оқып, қабылдағаныңызды растайсыз:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Анонимді пайдалану деректерімен бөлісіп, Pelimora-ны жақсартуға көмектесіңіз</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Бізді қалай бағалайсыз?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Өкінішті</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora-ны жақсарту үшін не дұрыс болмағанын айтыңыз. Бізбен Параметрлердегі кері байланыс арнасы арқылы хабарласа аласыз.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Жариялау</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store-да бізді бағалаңыз</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Қауіпсіз іздеу:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Қазір ойнатылуда</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Кіріктірілген ойнатқыш</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Бұл дереккөз қолжетімсіз</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Трансляция сервері бейнені қабылдамады. Артқа оралып, басқа серверді таңдаңыз (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Вебке оралу</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Қайталау</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Фильмдер, сериалдар іздеу...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Іздеу</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Соңғы іздеулер</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Алдыңғы</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Келесі</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1-бет</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1-бөлім</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Жүктеп алу бетін ашу</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora туралы</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora-дан шығу</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Көрініс</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Толық экранға өту</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Толық экраннан шығу</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Бұл экран жақында қосылады.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Артқа</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-ның жаңа нұсқасы шықты</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 қолжетімді; сізде %2 бар. Оны алу үшін жүктеп алу бетін ашыңыз.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Сізде ең соңғы нұсқа!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 — қазір қолжетімді ең жаңа нұсқа.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Жаңарту қатесі</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora жаңартуларды тексере алмады. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Кейінірек</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Бұл нұсқаны өткізіп жіберу</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Жарайды</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Нұсқа %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Ойнату сәтсіз аяқталды</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Жабу</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Өшірулі</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Белгісіз</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1-маусым</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Артқа (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Алға (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Қайта жүктеу (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Басты бет</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Іздеңіз немесе мекенжай енгізіңіз</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Іздеу</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player-де ойнату</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Жарнаманы бұғаттау қосулы</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Жарнаманы бұғаттау өшірулі</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Бет жүктелмеді</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Серверге қосылу мүмкін болмады.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Сервер бейнені қабылдамады.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Ойнатқыш бейнені бұғаттады: ол осы компьютерге немесе жергілікті желіге апарады.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Бұл бейне пішімін ойнату мүмкін емес.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Ағын күтпеген жерден тоқтады.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Бейнені жүктеу мүмкін болмады.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Сервер табылмады.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Сервер қосылымнан бас тартты.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Сервер жауап беруге тым ұзақ уақыт алды.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Желіге қосылмағансыз.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Сервердің сертификатына сенім жоқ.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Бұл мекенжайға рұқсат жоқ.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Бетке қол жеткізу мүмкін болмады.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Қызметке қосылу мүмкін болмады</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Қызмет қатемен жауап берді</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Қызметтің жауабын оқу мүмкін болмады</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Бет жұмысын тоқтатты</translation>
    </message>
</context>
</TS>
