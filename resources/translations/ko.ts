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
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ 시스템 기본값</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>사용 가능한 콘텐츠가 없습니다</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>월드컵 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>라이브 스트리밍 가이드</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Pelimora에 오신 것을 환영합니다</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>시작하기 전에 약관을 검토하고 동의해 주세요. 계속하면 다음 내용을 읽고 동의한 것으로 간주됩니다:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>익명 사용 데이터를 공유하여 Pelimora 개선에 참여하세요</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>저희를 어떻게 평가하시겠어요?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>불편을 드려 죄송합니다</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Pelimora를 개선할 수 있도록 무엇이 잘못되었는지 알려 주세요. 설정의 피드백 채널을 통해 연락하실 수 있습니다.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>게시</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>App Store에서 평가하기</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>세이프서치:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>지금 재생 중</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>기본 플레이어</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>이 소스를 사용할 수 없습니다</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>스트리밍 서버가 동영상을 거부했습니다. 뒤로 돌아가서 다른 서버(vidzee, VidFast, Videasy…)를 선택하세요.</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>웹으로 돌아가기</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>영화, 시리즈 검색...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>최근 검색</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>%1화</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Pelimora 정보</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Pelimora 종료</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>전체 화면 시작</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>이 화면은 곧 제공됩니다.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Pelimora의 새 버전이 있습니다</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다. 다운로드 페이지를 열어 받으세요.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1이(가) 현재 사용 가능한 최신 버전입니다.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>업데이트 오류</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora가 업데이트를 확인하지 못했습니다. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>재생하지 못했습니다</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>시즌 %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>뒤로 (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>앞으로 (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>새로고침 (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>검색하거나 주소 입력</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Pelimora Player에서 재생</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>광고 차단 켜짐</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>광고 차단 꺼짐</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>페이지를 불러오지 못했습니다</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>서버가 동영상을 거부했습니다.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>플레이어가 동영상을 차단했습니다: 이 컴퓨터나 로컬 네트워크로 연결됩니다.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>이 동영상 형식은 재생할 수 없습니다.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>스트림이 예기치 않게 종료되었습니다.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>동영상을 불러올 수 없습니다.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>서버를 찾을 수 없습니다.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>서버가 연결을 거부했습니다.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>서버 응답이 너무 오래 걸렸습니다.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>서버 인증서를 신뢰할 수 없습니다.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>허용되지 않는 주소입니다.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>페이지에 연결할 수 없습니다.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>서비스에 연결할 수 없습니다</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>서비스가 오류로 응답했습니다</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>서비스의 응답을 읽을 수 없습니다</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>페이지가 작동을 멈췄습니다</translation>
    </message>
</context>
</TS>
