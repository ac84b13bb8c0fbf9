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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>အပ်ဒိတ်များ စစ်ဆေးရန်…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>ဘာသာစကား</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>စနစ်မူလ</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ စနစ်မူလ</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>ကြည့်ရှုစရာ မရှိပါ</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>ကမ္ဘာ့ဖလား 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>တိုက်ရိုက်ထုတ်လွှင့်မှု လမ်းညွှန်</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora မှ ကြိုဆိုပါသည်</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>မစတင်မီ ကျွန်ုပ်တို့၏ စည်းမျဉ်းများကို ဖတ်ရှုပြီး သဘောတူပါ။ ဆက်လုပ်ခြင်းဖြင့် အောက်ပါတို့ကို ဖတ်ရှုလက်ခံပြီးကြောင်း အတည်ပြုပါသည်-</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>အမည်မဖော်သော အသုံးပြုမှုဒေတာ မျှဝေ၍ Pelimora ကို ပိုကောင်းအောင် ကူညီပါ</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>ကျွန်ုပ်တို့ကို မည်သို့ အဆင့်သတ်မှတ်မလဲ။</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>ကြားရသည့်အတွက် စိတ်မကောင်းပါ</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora ကို ပိုကောင်းအောင် လုပ်နိုင်ရန် ဘာမှားသွားသည်ကို ပြောပြပါ။ ဆက်တင်များရှိ အကြံပြုချက်လမ်းကြောင်းမှ ဆက်သွယ်နိုင်ပါသည်။</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>တင်ရန်</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store တွင် အဆင့်သတ်မှတ်ပေးပါ</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>ဘေးကင်းသော ရှာဖွေမှု-</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>ယခု ဖွင့်နေသည်</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>မူလ ပလေယာ</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>ဤရင်းမြစ်ကို မရရှိနိုင်ပါ</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>စထရီမင်းဆာဗာက ဗီဒီယိုကို ငြင်းပယ်ခဲ့သည်။ နောက်သို့ပြန်သွားပြီး အခြားဆာဗာတစ်ခုကို ရွေးပါ (vidzee, VidFast, Videasy…)။</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>ဝဘ်သို့ ပြန်သွားရန်</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>ထပ်စမ်းကြည့်ရန်</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>ရုပ်ရှင်၊ ဇာတ်လမ်းတွဲများ ရှာရန်...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ရှာရန်</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>မကြာသေးမီက ရှာဖွေမှုများ</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>ယခင်</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>နောက်တစ်ခု</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>စာမျက်နှာ %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>အပိုင်း %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>ဒေါင်းလုဒ်စာမျက်နှာ ဖွင့်ရန်</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora အကြောင်း</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora မှ ထွက်ရန်</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>ကြည့်ရန်</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>မျက်နှာပြင်အပြည့်သို့ ဝင်ရန်</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>မျက်နှာပြင်အပြည့်မှ ထွက်ရန်</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>ဤမျက်နှာပြင် မကြာမီ ရောက်လာပါမည်။</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>နောက်သို့</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora ဗားရှင်းအသစ် ရနိုင်ပါပြီ</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 ရနိုင်ပါပြီ၊ သင့်တွင် %2 ရှိသည်။ ရယူရန် ဒေါင်းလုဒ်စာမျက်နှာကို ဖွင့်ပါ။</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>နောက်ဆုံးဗားရှင်း ဖြစ်နေပါပြီ။</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 သည် လက်ရှိ နောက်ဆုံးဗားရှင်း ဖြစ်သည်။</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>အပ်ဒိတ် အမှား</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora သည် အပ်ဒိတ်များကို စစ်ဆေး၍ မရပါ။ %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>နောက်မှ</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>ဤဗားရှင်းကို ကျော်ရန်</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>ဗားရှင်း %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>ဖွင့်၍ မရပါ</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>ပိတ်</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>မသိရ</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>အလိုအလျောက်</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>ရာသီ %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>နောက်သို့ (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>ရှေ့သို့ (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>ပြန်ဖွင့်ရန် (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>ပင်မ</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>ရှာရန် သို့မဟုတ် လိပ်စာထည့်ပါ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>ရှာရန်</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player တွင် ဖွင့်ရန်</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>ကြော်ငြာပိတ်ခြင်း ဖွင့်ထားသည်</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>ကြော်ငြာပိတ်ခြင်း ပိတ်ထားသည်</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>စာမျက်နှာ ဖွင့်၍မရပါ</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>ဆာဗာသို့ ချိတ်ဆက်၍ မရပါ။</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>ဆာဗာက ဗီဒီယိုကို ငြင်းပယ်ခဲ့သည်။</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>ပလေယာက ဗီဒီယိုကို ပိတ်ဆို့ခဲ့သည်- ၎င်းသည် ဤကွန်ပျူတာ သို့မဟုတ် ဒေသတွင်းကွန်ရက်သို့ ဦးတည်သည်။</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>ဤဗီဒီယိုဖော်မတ်ကို ဖွင့်၍ မရပါ။</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>ထုတ်လွှင့်မှု မမျှော်လင့်ဘဲ ရပ်သွားသည်။</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>ဗီဒီယိုကို ဖွင့်၍ မရပါ။</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>ဆာဗာကို ရှာမတွေ့ပါ။</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>ဆာဗာက ချိတ်ဆက်မှုကို ငြင်းပယ်ခဲ့သည်။</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>ဆာဗာ ပြန်ဖြေရန် အချိန်အလွန်ကြာသွားသည်။</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>သင် ကွန်ရက်နှင့် ချိတ်ဆက်မထားပါ။</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>ဆာဗာ၏ လက်မှတ်ကို ယုံကြည်၍မရပါ။</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>ဤလိပ်စာကို ခွင့်မပြုပါ။</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>စာမျက်နှာသို့ မရောက်နိုင်ပါ။</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>ဝန်ဆောင်မှုသို့ ဆက်သွယ်၍ မရပါ</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>ဝန်ဆောင်မှုက အမှားဖြင့် ပြန်ဖြေသည်</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>ဝန်ဆောင်မှု၏ အဖြေကို ဖတ်၍ မရပါ</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>စာမျက်နှာ အလုပ်မလုပ်တော့ပါ</translation>
    </message>
</context>
</TS>
