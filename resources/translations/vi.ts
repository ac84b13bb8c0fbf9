<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Tìm phim, phim bộ, anime</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Phim lẻ</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Phim bộ</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Phim ngắn</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Cúp Thế giới</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Điều khoản và điều kiện</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Chương trình trải nghiệm người dùng</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Bạn có thích Pelimora không?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Không hài lòng</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Rất thích!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Xem ngay</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Lọc</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Làm mờ</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Không có kết quả cho “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Chọn phụ đề</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Tập</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Có thể bạn cũng thích</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Kiểm tra bản cập nhật…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Mặc định hệ thống</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Không có nội dung</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>World Cup 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Hướng dẫn xem trực tiếp</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Chào mừng bạn đến với Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Trước khi bắt đầu, vui lòng xem và đồng ý với các điều khoản của chúng tôi. Khi tiếp tục, bạn xác nhận đã đọc và chấp nhận những nội dung sau:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Giúp cải thiện Pelimora bằng cách chia sẻ dữ liệu sử dụng ẩn danh</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Bạn đánh giá chúng tôi thế nào?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Rất tiếc khi nghe điều đó</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Hãy cho chúng tôi biết điều gì chưa ổn để chúng tôi cải thiện Pelimora. Bạn có thể liên hệ với chúng tôi qua kênh phản hồi trong Cài đặt.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Đăng</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Đánh giá chúng tôi trên App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Tìm kiếm an toàn:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Đang phát</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Trình phát gốc</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Nguồn này không khả dụng</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>Máy chủ phát trực tuyến đã từ chối video. Hãy quay lại và chọn máy chủ khác (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Quay lại web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Tìm phim, phim bộ...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Tìm kiếm gần đây</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Trang %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Tập %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Mở trang tải xuống</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Giới thiệu về Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Thoát Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Vào chế độ toàn màn hình</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Thoát chế độ toàn màn hình</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Màn hình này sắp ra mắt.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Đã có phiên bản mới của Pelimora</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>Pelimora %1 đã có; bạn đang dùng %2. Mở trang tải xuống để tải về.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Bạn đang dùng bản mới nhất!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>Pelimora %1 hiện là phiên bản mới nhất.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Lỗi cập nhật</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>Pelimora không thể kiểm tra bản cập nhật. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Bỏ qua phiên bản này</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Phiên bản %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Phát không thành công</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Tắt</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Phần %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Quay lại (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Tiến tới (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Tải lại (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Tìm kiếm hoặc nhập địa chỉ</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Phát trong Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Chặn quảng cáo: bật</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Chặn quảng cáo: tắt</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Không tải được trang</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Không thể kết nối tới máy chủ.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>Máy chủ đã từ chối video.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>Trình phát đã chặn video: video dẫn tới máy tính này hoặc mạng cục bộ.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Không thể phát định dạng video này.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>Luồng phát đã dừng đột ngột.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Không thể tải video.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Không tìm thấy máy chủ.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>Máy chủ đã từ chối kết nối.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>Máy chủ phản hồi quá lâu.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Bạn chưa kết nối mạng.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>Chứng chỉ của máy chủ không đáng tin cậy.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Địa chỉ này không được phép.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Không thể truy cập trang.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Không thể kết nối với dịch vụ</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>Dịch vụ trả lời bằng một lỗi</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Không thể đọc câu trả lời của dịch vụ</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>Trang đã ngừng hoạt động</translation>
    </message>
</context>
</TS>
