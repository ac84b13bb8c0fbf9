<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Cuardaigh scannáin, sraitheanna, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Scannáin</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Sraitheanna</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Drámaí gearra</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Corn an Domhain</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Téarmaí agus coinníollacha</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Beartas príobháideachais</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Clár taithí úsáideora</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Tosaigh</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>An dtaitníonn Pelimora leat?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Níl mé sásta</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Is breá liom é!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Féach anois</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Scag</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Doiléirigh</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Níl aon torthaí ar “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Fotheidil</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>As</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Luas athsheinnte</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Roghnaigh fotheidil</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Taifeach</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Fuaim</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Eipeasóidí</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>B'fhéidir go dtaitneodh seo leat freisin</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Seiceáil le haghaidh nuashonruithe…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Teanga</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Réamhshocrú an chórais</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Réamhshocrú an chórais</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Níl aon ábhar ar fáil</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Corn an Domhain 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Treoir craoltaí beo</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Fáilte go Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Sula dtosaíonn tú, léigh agus aontaigh lenár dtéarmaí. Trí leanúint ar aghaidh, deimhníonn tú gur léigh tú agus gur ghlac tú leis an méid seo a leanas:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Cabhraigh le Pelimora a fheabhsú trí shonraí úsáide gan ainm a roinnt</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Conas a rátálfá sinn?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Is oth linn é sin a chloisteáil</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Inis dúinn cad a chuaigh mícheart ionas go bhfeabhsóimid Pelimora. Is féidir leat teagmháil a dhéanamh linn trí chainéal an aiseolais sna Socruithe.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Postáil</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Rátáil sinn ar an App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Cuardach sábháilte:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Á sheinm anois</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Seinnteoir dúchasach</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Níl an fhoinse seo ar fáil</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Dhiúltaigh an freastalaí sruthaithe don fhíseán. Téigh siar agus roghnaigh freastalaí eile (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Ar ais chuig an nGréasán</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Bain triail eile as</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Cuardaigh scannáin, sraitheanna...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cuardaigh</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Cuardaigh le déanaí</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Roimhe seo</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Ar aghaidh</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Leathanach %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Eip. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Oscail an leathanach íoslódála</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Maidir le Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Scoir de Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Amharc</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Téigh go Lánscáileán</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Scoir den Lánscáileán</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Tá an scáileán seo ag teacht go luath.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Siar</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Tá leagan nua de Pelimora ar fáil</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Tá Pelimora %1 ar fáil; tá %2 agat. Oscail an leathanach íoslódála chun é a fháil.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Tá tú cothrom le dáta!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Is é Pelimora %1 an leagan is nuaí atá ar fáil faoi láthair.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Earráid nuashonraithe</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Níorbh fhéidir le Pelimora seiceáil le haghaidh nuashonruithe. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Ar ball</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Scipeáil an leagan seo</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Leagan %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Theip ar an athsheinm</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>As</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Anaithnid</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Uathoibríoch</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Séasúr %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Siar (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Ar aghaidh (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Athlódáil (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Baile</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Cuardaigh nó cuir isteach seoladh</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Cuardaigh</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Seinn in Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Blocáil fógraí air</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Blocáil fógraí as</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Theip ar an leathanach a lódáil</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Níorbh fhéidir teacht ar an bhfreastalaí.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Dhiúltaigh an freastalaí don fhíseán.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Chuir an seinnteoir bac ar an bhfíseán: téann sé chuig an ríomhaire seo nó chuig an líonra áitiúil.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Ní féidir an fhormáid físe seo a sheinm.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Stop an sruth gan choinne.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Níorbh fhéidir an físeán a lódáil.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Níorbh fhéidir an freastalaí a aimsiú.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Dhiúltaigh an freastalaí don cheangal.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Thóg an freastalaí rófhada le freagairt.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Níl tú ceangailte leis an líonra.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Níl muinín as teastas an fhreastalaí.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Níl an seoladh seo ceadaithe.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Níorbh fhéidir an leathanach a bhaint amach.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Níorbh fhéidir an tseirbhís a bhaint amach</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>D'fhreagair an tseirbhís le hearráid</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Níorbh fhéidir freagra na seirbhíse a léamh</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Stop an leathanach ag obair</translation>
    </message>
</context>
</TS>
