<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>მოძებნეთ ფილმები, სერიალები, ანიმე</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ფილმები</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>სერიალები</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>ანიმე</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>მოკლე დრამები</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>მსოფლიო ჩემპიონატი</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>წესები და პირობები</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>კონფიდენციალურობის პოლიტიკა</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>მომხმარებლის გამოცდილების პროგრამა</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>დაწყება</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>მოგწონთ Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>არ ვარ კმაყოფილი</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ძალიან მომწონს!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ახლავე ნახვა</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ფილტრი</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>დაბინდვა</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>„%1“-ზე შედეგები არ მოიძებნა</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>სუბტიტრები</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>გამორთული</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>დაკვრის სიჩქარე</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>აირჩიეთ სუბტიტრები</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>გარჩევადობა</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>აუდიო</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ეპიზოდები</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>შეიძლება ესეც მოგეწონოთ</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>განახლებების შემოწმება…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ენა</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>სისტემის ნაგულისხმევი</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ სისტემის ნაგულისხმევი</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>კონტენტი მიუწვდომელია</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>მსოფლიო ჩემპიონატი 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>პირდაპირი ტრანსლაციების გზამკვლევი</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>კეთილი იყოს თქვენი მობრძანება Pelimora-ში</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>დაწყებამდე გთხოვთ, გაეცნოთ ჩვენს პირობებს და დაეთანხმოთ მათ. გაგრძელებით ადასტურებთ, რომ წაიკითხეთ და მიიღეთ შემდეგი:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>დაგვეხმარეთ Pelimora-ს გაუმჯობესებაში გამოყენების ანონიმური მონაცემების გაზიარებით</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>როგორ შეგვაფასებდით?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>ვწუხვართ, რომ ეს გვესმის</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>გვითხარით, რა მოხდა არასწორად, რომ Pelimora გავაუმჯობესოთ. დაგვიკავშირდით პარამეტრებში უკუკავშირის არხით.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>გამოქვეყნება</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>შეგვაფასეთ App Store-ში</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>უსაფრთხო ძიება:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ახლა უკრავს</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>ჩაშენებული პლეერი</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ეს წყარო მიუწვდომელია</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>სტრიმინგის სერვერმა ვიდეო უარყო. დაბრუნდით უკან და აირჩიეთ სხვა სერვერი (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ვებზე დაბრუნება</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ხელახლა ცდა</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>მოძებნეთ ფილმები, სერიალები...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ძიება</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>ბოლო ძიებები</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>წინა</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>შემდეგი</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>გვერდი %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ეპ. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ჩამოტვირთვის გვერდის გახსნა</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora-ს შესახებ</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora-დან გასვლა</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>ხედი</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>სრულეკრანიან რეჟიმზე გადასვლა</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>სრულეკრანიანი რეჟიმიდან გასვლა</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ეს ეკრანი მალე დაემატება.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>უკან</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>ხელმისაწვდომია Pelimora-ს ახალი ვერსია</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>ხელმისაწვდომია Pelimora %1; თქვენ გაქვთ %2. მის მისაღებად გახსენით ჩამოტვირთვის გვერდი.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>თქვენ უახლესი ვერსია გაქვთ!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 ამჟამად უახლესი ხელმისაწვდომი ვერსიაა.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>განახლების შეცდომა</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora-მ ვერ შეამოწმა განახლებები. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>მოგვიანებით</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ამ ვერსიის გამოტოვება</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ვერსია %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>დაკვრა ვერ მოხერხდა</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>გამორთული</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>უცნობი</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>ავტომატური</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>სეზონი %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>უკან (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>წინ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>გადატვირთვა (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>მთავარი</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>მოძებნეთ ან შეიყვანეთ მისამართი</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ძიება</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>დაკვრა Pelimora Player-ში</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>რეკლამის დაბლოკვა ჩართულია</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>რეკლამის დაბლოკვა გამორთულია</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>გვერდი ვერ ჩაიტვირთა</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>სერვერთან დაკავშირება ვერ მოხერხდა.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>სერვერმა ვიდეო უარყო.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>პლეერმა ვიდეო დაბლოკა: ის ამ კომპიუტერზე ან ლოკალურ ქსელზე მიდის.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ამ ვიდეოფორმატის დაკვრა შეუძლებელია.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ნაკადი მოულოდნელად შეწყდა.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ვიდეოს ჩატვირთვა ვერ მოხერხდა.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>სერვერი ვერ მოიძებნა.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>სერვერმა კავშირზე უარი თქვა.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>სერვერი პასუხს ძალიან დიდხანს აყოვნებდა.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>ქსელთან დაკავშირებული არ ხართ.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>სერვერის სერტიფიკატი სანდო არ არის.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ეს მისამართი დაშვებული არ არის.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>გვერდზე წვდომა ვერ მოხერხდა.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>სერვისთან დაკავშირება ვერ მოხერხდა</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>სერვისმა შეცდომით უპასუხა</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>სერვისის პასუხის წაკითხვა ვერ მოხერხდა</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>გვერდმა მუშაობა შეწყვიტა</translation>
    </message>
</context>
</TS>
