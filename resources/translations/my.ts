<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>ရုပ်ရှင်၊ ဇာတ်လမ်းတွဲ၊ အန်နီမေး ရှာဖွေရန်</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>ရုပ်ရှင်များ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>ဇာတ်လမ်းတွဲများ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>အန်နီမေး</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>ဇာတ်လမ်းတိုများ</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>ကမ္ဘာ့ဖလား</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>စည်းမျဉ်းနှင့် စည်းကမ်းချက်များ</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>ကိုယ်ရေးအချက်အလက် မူဝါဒ</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>အသုံးပြုသူ အတွေ့အကြုံ အစီအစဉ်</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>စတင်ရန်</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora ကို နှစ်သက်ပါသလား။</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>မကျေနပ်ပါ</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>အရမ်းကြိုက်တယ်!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>ယခုကြည့်ရန်</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>စစ်ထုတ်ရန်</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>ဝါးစေရန်</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1” အတွက် ရလဒ်မရှိပါ</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>စာတန်းထိုး</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>ဖွင့်သည့်အမြန်နှုန်း</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>စာတန်းထိုး ရွေးပါ</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>ရုပ်ထွက်အရည်အသွေး</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>အသံ</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>အပိုင်းများ</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>သင်နှစ်သက်နိုင်သော အခြားများ</translation>
    </message>
</context>
</TS>
