<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Kërko filma, seriale, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filma</translation>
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
        <translation>Drama të shkurtra</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Kupa e Botës</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termat dhe kushtet</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politika e privatësisë</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programi i përvojës së përdoruesit</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Fillo</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Të pëlqen Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Nuk jam i kënaqur</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Më pëlqen shumë!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Shiko tani</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Turbullo</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Asnjë rezultat për “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Titrat</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Joaktive</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Zgjidh titrat</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Rezolucioni</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodet</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Mund të të pëlqejnë edhe</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Kontrollo për përditësime…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Parazgjedhja e sistemit</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Parazgjedhja e sistemit</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nuk ka përmbajtje të disponueshme</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Kupa e Botës 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Udhëzues për transmetimet live</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Mirë se vini në Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Para se të filloni, ju lutemi shqyrtoni dhe pranoni kushtet tona. Duke vazhduar, konfirmoni se keni lexuar dhe pranuar sa më poshtë:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Ndihmoni në përmirësimin e Pelimora duke ndarë të dhëna anonime përdorimi</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Si do të na vlerësonit?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Na vjen keq ta dëgjojmë</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Na tregoni çfarë shkoi keq që ta bëjmë Pelimora më të mirë. Mund të na kontaktoni përmes kanalit të komenteve te Cilësimet.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Posto</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Na vlerësoni në App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Kërkim i sigurt:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Po luhet tani</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Luajtësi vendas</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Ky burim nuk është i disponueshëm</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Serveri i transmetimit e refuzoi videon. Kthehu prapa dhe zgjidh një server tjetër (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Kthehu te uebi</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Kërko filma, seriale...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Kërkimet e fundit</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>E mëparshmja</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Tjetra</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Faqja %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Hap faqen e shkarkimit</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Rreth Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Dil nga Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Pamja</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Hyr në ekran të plotë</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Dil nga ekrani i plotë</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Ky ekran vjen së shpejti.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Ka një version të ri të Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 është e disponueshme; ju keni %2. Hapni faqen e shkarkimit për ta marrë.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Jeni të përditësuar!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 është aktualisht versioni më i ri i disponueshëm.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Gabim përditësimi</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora nuk mundi të kontrollonte për përditësime. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Më vonë</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Kapërce këtë version</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versioni %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Luajtja dështoi</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Joaktive</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>E panjohur</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automatik</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Sezoni %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Prapa (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Përpara (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Ringarko (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Kërko ose shkruaj adresën</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Luaj në Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Bllokimi i reklamave aktiv</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Bllokimi i reklamave joaktiv</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Faqja nuk u ngarkua</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Serveri nuk mund të arrihej.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Serveri e refuzoi videon.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Luajtësi e bllokoi videon: ajo të çon te ky kompjuter ose te rrjeti lokal.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Ky format videoje nuk mund të luhet.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Transmetimi përfundoi papritur.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Videoja nuk mund të ngarkohej.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Serveri nuk u gjet.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Serveri e refuzoi lidhjen.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Serveri vonoi shumë për t'u përgjigjur.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Nuk jeni të lidhur me rrjetin.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Certifikata e serverit nuk është e besueshme.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Kjo adresë nuk lejohet.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Faqja nuk u arrit.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Shërbimi nuk mund të arrihej</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Shërbimi u përgjigj me një gabim</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Përgjigja e shërbimit nuk mund të lexohej</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Faqja ndaloi së punuari</translation>
    </message>
</context>
</TS>
