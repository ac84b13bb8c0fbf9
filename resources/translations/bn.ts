<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>সিনেমা, সিরিজ, অ্যানিমে খুঁজুন</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>সিনেমা</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>সিরিজ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>অ্যানিমে</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ছোট নাটক</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>বিশ্বকাপ</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>শর্তাবলী</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>ব্যবহারকারী অভিজ্ঞতা প্রোগ্রাম</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>শুরু করুন</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora কেমন লাগছে?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>সন্তুষ্ট নই</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>দারুণ লাগছে!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>এখনই দেখুন</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>ফিল্টার</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ঝাপসা</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1”-এর জন্য কোনো ফলাফল নেই</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>সাবটাইটেল</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>প্লেব্যাক গতি</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>সাবটাইটেল নির্বাচন করুন</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>রেজোলিউশন</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>পর্ব</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>আপনার এগুলোও ভালো লাগতে পারে</translation>
    </message>
</context>
</TS>
