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
</context>
</TS>
