<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Iščite filme, serije, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmi</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Serije</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Kratke drame</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Svetovno prvenstvo</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Pogoji uporabe</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Pravilnik o zasebnosti</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Program uporabniške izkušnje</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Začnite</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Vam je Pelimora všeč?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nisem zadovoljen</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Zelo mi je všeč!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Glejte zdaj</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtriraj</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Zamegli</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Ni rezultatov za »%1«</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Podnapisi</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Hitrost predvajanja</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Izberite podnapise</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Ločljivost</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvok</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Epizode</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Morda vam bo všeč tudi</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Preveri posodobitve…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Sistemsko privzeto</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Sistemsko privzeto</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Ni razpoložljive vsebine</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Svetovno prvenstvo 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Vodnik po prenosih v živo</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Dobrodošli v Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Preden začnete, preglejte naše pogoje in se z njimi strinjajte. Z nadaljevanjem potrjujete, da ste prebrali in sprejeli naslednje:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Pomagajte izboljšati Pelimora z deljenjem anonimnih podatkov o uporabi</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Kako bi nas ocenili?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Žal nam je</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Povejte nam, kaj je šlo narobe, da bomo lahko Pelimora izboljšali. Z nami lahko stopite v stik prek kanala za povratne informacije v Nastavitvah.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Objavi</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Ocenite nas v App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Varno iskanje:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Zdaj se predvaja</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Izvorni predvajalnik</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Ta vir ni na voljo</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Pretočni strežnik je zavrnil videoposnetek. Vrnite se nazaj in izberite drug strežnik (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Nazaj na splet</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Poskusi znova</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Iščite filme, serije...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Išči</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Nedavna iskanja</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Prejšnja</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Naslednja</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Stran %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Odpri stran za prenos</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>O aplikaciji Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Zapri Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Vklopi celozaslonski način</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Izklopi celozaslonski način</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Ta zaslon prihaja kmalu.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Na voljo je nova različica Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Na voljo je Pelimora %1; vi imate %2. Odprite stran za prenos, da jo dobite.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Imate najnovejšo različico!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 je trenutno najnovejša razpoložljiva različica.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Napaka posodobitve</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ni mogla preveriti posodobitev. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Pozneje</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Preskoči to različico</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Različica %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Predvajanje ni uspelo</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Izklopljeno</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sezona %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Nazaj (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Naprej (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Znova naloži (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Iščite ali vnesite naslov</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Predvajaj v Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blokiranje oglasov vklopljeno</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blokiranje oglasov izklopljeno</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Strani ni bilo mogoče naložiti</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Strežnika ni bilo mogoče doseči.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Strežnik je zavrnil videoposnetek.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Predvajalnik je blokiral videoposnetek: vodi do tega računalnika ali v lokalno omrežje.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Te oblike videoposnetka ni mogoče predvajati.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Pretok se je nepričakovano končal.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videoposnetka ni bilo mogoče naložiti.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Strežnika ni bilo mogoče najti.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Strežnik je zavrnil povezavo.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Strežnik je predolgo odgovarjal.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Niste povezani z omrežjem.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Potrdilo strežnika ni zaupanja vredno.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Ta naslov ni dovoljen.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Strani ni bilo mogoče doseči.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Storitve ni bilo mogoče doseči</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Storitev je odgovorila z napako</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Odgovora storitve ni bilo mogoče prebrati</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Stran je prenehala delovati</translation>
    </message>
</context>
</TS>
