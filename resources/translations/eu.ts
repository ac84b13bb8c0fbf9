<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Bilatu filmak, telesailak, animea</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmak</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Telesailak</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Animea</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drama laburrak</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Munduko Kopa</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termino eta baldintzak</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Pribatutasun-politika</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Erabiltzaile-esperientziaren programa</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Hasi</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Gustatzen zaizu Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Ez nago pozik</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Asko gustatzen zait!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Ikusi orain</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Iragazi</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Lausotu</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ez dago emaitzarik «%1» bilaketarako</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Azpitituluak</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desaktibatuta</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Erreprodukzio-abiadura</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Hautatu azpitituluak</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Bereizmena</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audioa</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Atalak</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Hauek ere gustatuko zaizkizu</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Bilatu eguneratzeak…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Hizkuntza</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Sistemaren lehenetsia</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Sistemaren lehenetsia</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Ez dago edukirik erabilgarri</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Munduko Kopa 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Zuzeneko emankizunen gida</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Ongi etorri Pelimora-ra</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Hasi aurretik, berrikusi eta onartu gure baldintzak. Jarraituz gero, honako hau irakurri eta onartu duzula baieztatzen duzu:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Lagundu Pelimora hobetzen erabilera-datu anonimoak partekatuz</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Nola baloratuko gintuzke?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Sentitzen dugu hori entzutea</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Esaiguzu zer joan den gaizki Pelimora hobetu dezagun. Ezarpenetako iritzi-kanalaren bidez jar zaitezke gurekin harremanetan.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Argitaratu</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Baloratu gaitzazu App Store-n</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Bilaketa segurua:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Orain erreproduzitzen</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Erreproduzitzaile natiboa</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Iturburu hau ez dago erabilgarri</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Streaming zerbitzariak bideoa baztertu du. Itzuli atzera eta aukeratu beste zerbitzari bat (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Itzuli webera</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Saiatu berriro</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Bilatu filmak, telesailak...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Azken bilaketak</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Aurrekoa</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Hurrengoa</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1. orria</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1. atala</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Ireki deskargatzeko orria</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora-ri buruz</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Irten Pelimora-tik</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Ikusi</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Sartu pantaila osoan</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Irten pantaila osotik</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Pantaila hau laster iritsiko da.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atzera</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora-ren bertsio berri bat dago</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 erabilgarri dago; zuk %2 duzu. Ireki deskargatzeko orria lortzeko.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Egunean zaude!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 da une honetan dagoen bertsio berriena.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Eguneratze-errorea</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora-k ezin izan ditu eguneratzeak bilatu. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Geroago</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Saltatu bertsio hau</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>%1 bertsioa (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Erreprodukzioak huts egin du</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Itxi</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Desaktibatuta</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Ezezaguna</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatikoa</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>%1. denboraldia</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Atzera (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Aurrera (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Birkargatu (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Hasiera</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Bilatu edo idatzi helbidea</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Erreproduzitu Pelimora Player-en</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Iragarkien blokeoa aktibatuta</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Iragarkien blokeoa desaktibatuta</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Ezin izan da orria kargatu</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Ezin izan da zerbitzariarekin konektatu.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Zerbitzariak bideoa baztertu du.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Erreproduzitzaileak bideoa blokeatu du: ordenagailu honetara edo sare lokalera darama.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Bideo-formatu hau ezin da erreproduzitu.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Transmisioa ustekabean amaitu da.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Ezin izan da bideoa kargatu.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Ezin izan da zerbitzaria aurkitu.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Zerbitzariak konexioa ukatu du.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Zerbitzariak gehiegi behar izan du erantzuteko.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Ez zaude sarera konektatuta.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Zerbitzariaren ziurtagiria ez da fidagarria.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Helbide hau ez dago baimenduta.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Ezin izan da orrira iritsi.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Ezin izan da zerbitzura iritsi</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Zerbitzuak errore batekin erantzun du</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Ezin izan da zerbitzuaren erantzuna irakurri</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Orriak funtzionatzeari utzi dio</translation>
    </message>
</context>
</TS>
