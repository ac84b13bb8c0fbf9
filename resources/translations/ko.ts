<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>영화, 시리즈, 애니메이션 검색</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>영화</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>숏드라마</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>월드컵</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>이용약관</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>사용자 경험 프로그램</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Pelimora가 마음에 드시나요?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>불만족</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>정말 좋아요!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>지금 보기</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>흐리게</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>“%1”에 대한 검색 결과가 없습니다</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>재생 속도</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>자막 선택</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>에피소드</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>함께 보면 좋은 콘텐츠</translation>
    </message>
</context>
</TS>
