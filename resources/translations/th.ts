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
</context>
</TS>
