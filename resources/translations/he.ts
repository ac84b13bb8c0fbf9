<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>חיפוש סרטים, סדרות, אנימה</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>סרטים</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>סדרות</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>אנימה</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>דרמות קצרות</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>המונדיאל</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>תנאים והגבלות</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>מדיניות פרטיות</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>תוכנית חוויית משתמש</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>בואו נתחיל</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>נהנים מ-Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>לא מרוצה</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>אוהב את זה!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>לצפייה עכשיו</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>סינון</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>טשטוש</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>אין תוצאות עבור "%1"</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>כתוביות</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>מהירות הפעלה</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>בחירת כתוביות</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>שמע</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>פרקים</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>אולי תאהבו גם</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>חיפוש עדכונים…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ ברירת המחדל של המערכת</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>אין תוכן זמין</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>המונדיאל 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>מדריך שידורים חיים</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>ברוכים הבאים ל-Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>לפני שמתחילים, יש לעיין בתנאים שלנו ולהסכים להם. בהמשך השימוש אתם מאשרים שקראתם וקיבלתם את הדברים הבאים:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>עזרו לשפר את Pelimora באמצעות שיתוף נתוני שימוש אנונימיים</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>איך הייתם מדרגים אותנו?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>צר לנו לשמוע</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>ספרו לנו מה השתבש כדי שנוכל לשפר את Pelimora. אפשר לפנות אלינו דרך ערוץ המשוב בהגדרות.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>פרסום</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>דרגו אותנו ב-App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>חיפוש בטוח:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>מתנגן עכשיו</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>נגן מובנה</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>המקור הזה אינו זמין</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>שרת הסטרימינג דחה את הסרטון. חזרו אחורה ובחרו שרת אחר (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>חזרה לאתר</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>חיפוש סרטים, סדרות...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>חיפושים אחרונים</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>עמוד %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>פרק %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>פתיחת דף ההורדה</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>אודות Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>יציאה מ-Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>מעבר למסך מלא</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>יציאה ממסך מלא</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>המסך הזה יגיע בקרוב.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>גרסה חדשה של Pelimora זמינה</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 זמינה; אצלך מותקנת %2. יש לפתוח את דף ההורדה כדי לקבל אותה.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>הגרסה שלך עדכנית!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 היא כרגע הגרסה החדשה ביותר.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>שגיאת עדכון</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>ל-Pelimora לא הייתה אפשרות לחפש עדכונים. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>מאוחר יותר</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>דלג על גרסה זו</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>גרסה %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ההפעלה נכשלה</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>כבוי</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>עונה %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>חזרה (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>קדימה (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>טעינה מחדש (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>דף הבית</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>חפשו או הזינו כתובת</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>הפעלה ב-Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>חסימת פרסומות פעילה</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>חסימת פרסומות כבויה</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>טעינת הדף נכשלה</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>לא ניתן היה להתחבר לשרת.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>השרת דחה את הסרטון.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>הנגן חסם את הסרטון: הוא מוביל למחשב הזה או לרשת המקומית.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>לא ניתן להפעיל את תבנית הווידאו הזו.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>השידור הסתיים באופן בלתי צפוי.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>לא ניתן היה לטעון את הסרטון.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>לא ניתן היה למצוא את השרת.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>השרת דחה את החיבור.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>לשרת לקח יותר מדי זמן לענות.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>אינך מחובר לרשת.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>האישור של השרת אינו מהימן.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>כתובת זו אינה מותרת.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>לא ניתן היה להגיע לדף.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>לא ניתן להגיע לשירות</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>השירות השיב בשגיאה</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>לא ניתן לקרוא את תשובת השירות</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>הדף הפסיק לעבוד</translation>
    </message>
</context>
</TS>
