<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ค้นหาภาพยนตร์ ซีรีส์ อนิเมะ</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ละครสั้น</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ฟุตบอลโลก</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>ข้อกำหนดและเงื่อนไข</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>โปรแกรมประสบการณ์ผู้ใช้</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>คุณชอบ Pelimora ไหม</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>ไม่พอใจ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>ชอบมาก!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ดูเลย</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>กรอง</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>เบลอ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>ไม่พบผลลัพธ์สำหรับ “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>เลือกคำบรรยาย</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ความละเอียด</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>ตอน</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>คุณอาจชอบสิ่งนี้</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>ไม่มีเนื้อหา</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ฟุตบอลโลก 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>คู่มือการถ่ายทอดสด</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>ยินดีต้อนรับสู่ Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>ก่อนเริ่มต้น โปรดอ่านและยอมรับข้อกำหนดของเรา การดำเนินการต่อถือว่าคุณยืนยันว่าได้อ่านและยอมรับสิ่งต่อไปนี้แล้ว:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>ช่วยปรับปรุง Pelimora ด้วยการแชร์ข้อมูลการใช้งานแบบไม่ระบุตัวตน</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>คุณจะให้คะแนนเราเท่าไร</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>เสียใจที่ได้ยินเช่นนั้น</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>บอกเราว่าเกิดปัญหาอะไรขึ้น เพื่อให้เราปรับปรุง Pelimora ให้ดีขึ้น คุณติดต่อเราได้ผ่านช่องทางข้อเสนอแนะในการตั้งค่า</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>โพสต์</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>ให้คะแนนเราใน App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>ค้นหาปลอดภัย:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>เครื่องเล่นในตัว</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>แหล่งที่มานี้ใช้งานไม่ได้</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>เซิร์ฟเวอร์สตรีมมิงปฏิเสธวิดีโอนี้ ย้อนกลับไปแล้วเลือกเซิร์ฟเวอร์อื่น (vidzee, VidFast, Videasy…)</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>กลับไปที่เว็บ</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ค้นหาภาพยนตร์ ซีรีส์...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>การค้นหาล่าสุด</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>หน้า %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>ตอนที่ %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>เปิดหน้าดาวน์โหลด</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>เกี่ยวกับ Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>ออกจาก Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>เข้าสู่โหมดเต็มหน้าจอ</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>ออกจากโหมดเต็มหน้าจอ</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>หน้าจอนี้จะมาเร็วๆ นี้</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>มี Pelimora เวอร์ชันใหม่แล้ว</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 พร้อมให้ใช้งานแล้ว คุณมีเวอร์ชัน %2 เปิดหน้าดาวน์โหลดเพื่อรับเวอร์ชันใหม่</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>คุณใช้เวอร์ชันล่าสุดแล้ว!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 เป็นเวอร์ชันล่าสุดในขณะนี้</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>ข้อผิดพลาดในการอัปเดต</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora ตรวจหาอัปเดตไม่ได้ %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ข้ามเวอร์ชันนี้</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>เวอร์ชัน %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>เล่นไม่สำเร็จ</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ไม่มีคำบรรยาย</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>ซีซัน %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>ย้อนกลับ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ไปข้างหน้า (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>โหลดใหม่ (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ค้นหาหรือป้อนที่อยู่</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>เล่นใน Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>เปิดการบล็อกโฆษณา</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>ปิดการบล็อกโฆษณา</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>โหลดหน้าไม่สำเร็จ</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์ได้</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธวิดีโอ</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>เครื่องเล่นบล็อกวิดีโอนี้: วิดีโอชี้ไปยังคอมพิวเตอร์เครื่องนี้หรือเครือข่ายภายใน</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ไม่สามารถเล่นวิดีโอรูปแบบนี้ได้</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>สตรีมหยุดลงโดยไม่คาดคิด</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ไม่สามารถโหลดวิดีโอได้</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>ไม่พบเซิร์ฟเวอร์</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>เซิร์ฟเวอร์ใช้เวลาตอบนานเกินไป</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>คุณไม่ได้เชื่อมต่อกับเครือข่าย</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์ไม่น่าเชื่อถือ</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ไม่อนุญาตที่อยู่นี้</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>ไม่สามารถเข้าถึงหน้าเว็บได้</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>ไม่สามารถเชื่อมต่อบริการได้</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>บริการตอบกลับด้วยข้อผิดพลาด</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>ไม่สามารถอ่านคำตอบของบริการได้</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>หน้าเว็บหยุดทำงาน</translation>
    </message>
</context>
</TS>
