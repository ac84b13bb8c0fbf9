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
</context>
</TS>
