<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Hae elokuvia, sarjoja, animea</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Elokuvat</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sarjat</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Lyhytdraamat</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>MM-kisat</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Käyttökokemusohjelma</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Aloita</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pidätkö Pelimorasta?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>En ole tyytyväinen</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Tykkään!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Katso nyt</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Suodata</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Sumenna</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ei tuloksia haulle ”%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Tekstitykset</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Toistonopeus</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Valitse tekstitys</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Jaksot</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Saatat pitää myös näistä</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Tarkista päivitykset…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Järjestelmän oletus</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Sisältöä ei ole saatavilla</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Jalkapallon MM 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Suoratoisto-opas</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Tervetuloa Pelimoraan</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Lue ja hyväksy ehtomme ennen aloittamista. Jatkamalla vahvistat, että olet lukenut ja hyväksynyt seuraavat:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Auta parantamaan Pelimoraa jakamalla nimettömiä käyttötietoja</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Minkä arvosanan antaisit meille?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Ikävä kuulla</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Kerro, mikä meni vikaan, jotta voimme parantaa Pelimoraa. Tavoitat meidät Asetusten palautekanavan kautta.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Lähetä</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Arvioi meidät App Storessa</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Turvahaku:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Nyt toistetaan</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Natiivisoitin</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Tämä lähde ei ole saatavilla</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Suoratoistopalvelin hylkäsi videon. Palaa takaisin ja valitse toinen palvelin (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Takaisin verkkoon</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Hae elokuvia, sarjoja...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Viimeisimmät haut</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Sivu %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Jakso %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Avaa lataussivu</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Tietoja Pelimorasta</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Lopeta Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Siirry koko näytön tilaan</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Poistu koko näytön tilasta</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Tämä näkymä tulee pian.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimorasta on saatavilla uusi versio</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 on saatavilla; sinulla on %2. Avaa lataussivu saadaksesi sen.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Käytössäsi on uusin versio!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 on tällä hetkellä uusin saatavilla oleva versio.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Päivitysvirhe</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ei voinut tarkistaa päivityksiä. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Ohita tämä versio</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versio %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Toisto epäonnistui</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Pois</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Kausi %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Takaisin (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Eteenpäin (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Lataa uudelleen (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Koti</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Hae tai kirjoita osoite</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Toista Pelimora Playerissa</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Mainosten esto päällä</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Mainosten esto pois</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Sivun lataus epäonnistui</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Palvelimeen ei saatu yhteyttä.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Palvelin hylkäsi videon.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Soitin esti videon: se johtaa tähän tietokoneeseen tai lähiverkkoon.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Tätä videomuotoa ei voi toistaa.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Suoratoisto päättyi odottamatta.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videota ei voitu ladata.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Palvelinta ei löytynyt.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Palvelin hylkäsi yhteyden.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Palvelimen vastaus kesti liian kauan.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Et ole yhteydessä verkkoon.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Palvelimen varmenteeseen ei luoteta.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Tämä osoite ei ole sallittu.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Sivulle ei päästy.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Palveluun ei saatu yhteyttä</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Palvelu vastasi virheellä</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Palvelun vastausta ei voitu lukea</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Sivu lakkasi toimimasta</translation>
    </message>
</context>
</TS>
