<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Szukaj filmów, seriali, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Krótkie dramy</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Mistrzostwa świata</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program doświadczeń użytkownika</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Podoba ci się Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nie jestem zadowolony</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Uwielbiam!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Oglądaj teraz</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Rozmyj</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Brak wyników dla „%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Wybierz napisy</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Może ci się spodobać</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Sprawdź dostępność aktualizacji…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Domyślny systemu</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Brak dostępnych treści</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Mistrzostwa Świata 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Przewodnik po transmisjach na żywo</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Witaj w Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Zanim zaczniesz, zapoznaj się z naszymi warunkami i zaakceptuj je. Kontynuując, potwierdzasz, że przeczytałeś i zaakceptowałeś poniższe dokumenty:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Pomóż ulepszać Pelimora, udostępniając anonimowe dane o użytkowaniu</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Jak nas ocenisz?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Przykro nam to słyszeć</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Powiedz nam, co poszło nie tak, abyśmy mogli ulepszyć Pelimora. Możesz skontaktować się z nami przez kanał opinii w Ustawieniach.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Opublikuj</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Oceń nas w App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Bezpieczne wyszukiwanie:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Teraz odtwarzane</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Natywny odtwarzacz</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>To źródło jest niedostępne</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Serwer strumieniowy odrzucił wideo. Wróć i wybierz inny serwer (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Wróć do sieci</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Szukaj filmów, seriali...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Ostatnie wyszukiwania</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Odc. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>O Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Zakończ Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Włącz pełny ekran</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Zakończ pełny ekran</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Ten ekran pojawi się wkrótce.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Dostępna jest nowa wersja Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Dostępna jest Pelimora %1; masz %2. Otwórz stronę pobierania, aby ją pobrać.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 to obecnie najnowsza dostępna wersja.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Błąd aktualizacji</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nie mogła sprawdzić aktualizacji. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Wersja %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Odtwarzanie nie powiodło się</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Wył.</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sezon %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Wstecz (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Dalej (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Odśwież (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Wyszukaj lub wpisz adres</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Odtwórz w Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blokowanie reklam włączone</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blokowanie reklam wyłączone</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Nie udało się załadować strony</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Nie udało się połączyć z serwerem.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serwer odrzucił wideo.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Odtwarzacz zablokował wideo: prowadzi ono do tego komputera lub sieci lokalnej.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Tego formatu wideo nie można odtworzyć.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Transmisja nieoczekiwanie się zakończyła.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Nie udało się wczytać wideo.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Nie znaleziono serwera.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serwer odrzucił połączenie.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serwer zbyt długo nie odpowiadał.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nie masz połączenia z siecią.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Certyfikat serwera nie jest zaufany.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Ten adres jest niedozwolony.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Nie można otworzyć strony.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Nie można połączyć się z usługą</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Usługa odpowiedziała błędem</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Nie można odczytać odpowiedzi usługi</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Strona przestała działać</translation>
    </message>
</context>
</TS>
