#include "PlayerMedia.h"

#include "support/LogCapture.h"
#include "support/CoroutineRunner.h"
#include "support/ManualClock.h"
#include "support/LivePlaylist.h"
#include "support/WholeSecondPlaylist.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <clocale>

#include <mpv/client.h>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace {

class MpvPlaybackTest : public PlayerMediaTest {
protected:
    MpvPlaybackTest()
        : manager(headlessEngines(), Clock::system())
    {
        manager.onFirstFrameRendered = [this] { ++firstFrames; };
        manager.onPlaybackEnded = [this] { ++ended; };
    }

    PlayerManager manager;
    int firstFrames = 0;
    int ended = 0;
};

TEST_F(MpvPlaybackTest, HlsStreamPlaysToItsEnd)
{
    ASSERT_NE(manager.player(), nullptr);
    manager.setSpeed(3.0f);  // three seconds of media in about one
    QList<double> positions;
    QObject::connect(&manager, &PlayerManager::currentPositionChanged,
                     [&] { positions.append(manager.currentPosition()); });

    manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    EXPECT_TRUE(manager.isBuffering());
    ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
    EXPECT_EQ(firstFrames, 1);
    EXPECT_NEAR(manager.duration(), 3.0, 0.2);
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_FALSE(manager.playerError().has_value());

    ASSERT_TRUE(waitUntil([&] { return ended == 1; }, 15s));
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_FALSE(positions.isEmpty());
    for (double p : positions) {
        EXPECT_FALSE(std::isnan(p));
        EXPECT_LE(p, 3.2);
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    for (const char* file : {"/hls/index.m3u8", "/hls/seg0.ts", "/hls/seg1.ts", "/hls/seg2.ts"})
        EXPECT_FALSE(server.requestsTo(QString::fromLatin1(file)).isEmpty()) << file;

    // No second end notice for the same ending.
    waitUntil([] { return false; }, 600ms);
    EXPECT_EQ(ended, 1);
}

// The playlist and every segment reach the server without the checking
// proxy's own fields: its credential stays in the program.
TEST_F(MpvPlaybackTest, NoRequestOfAStreamCarriesTheProxysFields)
{
    manager.setSpeed(3.0f);
    manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return ended == 1; }, 15s));
    const auto requests = server.requests();
    ASSERT_GE(requests.size(), 4);
    for (const auto& request : requests) {
        SCOPED_TRACE(request.path.toStdString());
        EXPECT_EQ(request.header("Host"), "127.0.0.1:" + QByteArray::number(server.port()));
        for (const auto& [name, value] : request.headers)
            EXPECT_FALSE(name.toLower().startsWith("proxy-")) << name.toStdString();
    }
}

TEST_F(MpvPlaybackTest, HeaderFieldsArriveAsSetOnEveryRequest)
{
    const HeaderFields headers{
        {QStringLiteral("User-Agent"),
         QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Safari/537.36")},
        {QStringLiteral("Referer"), QStringLiteral("https://page.example/watch/7")},
        {QStringLiteral("Origin"), QStringLiteral("https://page.example")},
        {QStringLiteral("Accept-Language"), QStringLiteral("de-DE,de;q=0.9,en;q=0.8")},
    };
    manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, headers);
    ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));

    const auto playlist = server.requestsTo(QStringLiteral("/hls/index.m3u8"));
    const auto segment = server.requestsTo(QStringLiteral("/hls/seg0.ts"));
    ASSERT_FALSE(playlist.isEmpty());
    ASSERT_FALSE(segment.isEmpty());
    for (const auto& request : {playlist.first(), segment.first()}) {
        SCOPED_TRACE(request.path.toStdString());
        for (auto it = headers.begin(); it != headers.end(); ++it) {
            int count = 0;
            for (const auto& h : request.headers)
                count += QString::fromLatin1(h.first).compare(it.key(), Qt::CaseInsensitive) == 0;
            EXPECT_EQ(count, 1) << it.key().toStdString();
            EXPECT_EQ(QString::fromUtf8(request.header(it.key().toUtf8())), it.value());
        }
    }
}

TEST_F(MpvPlaybackTest, HeaderFieldsThatCouldSplitARequestAreNotSent)
{
    const HeaderFields headers{
        {QStringLiteral("Referer"), QStringLiteral("https://page.example/\r\nX-Injected: 1")},
        {QStringLiteral("Bad Name"), QStringLiteral("v")},
        {QStringLiteral("Accept"), QStringLiteral("*/*")},
    };
    manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, headers);
    ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
    const auto requests = server.requestsTo(QStringLiteral("/hls/index.m3u8"));
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_FALSE(requests.first().hasHeader("X-Injected"));
    EXPECT_NE(requests.first().header("Referer"), QByteArray("https://page.example/"));
    EXPECT_FALSE(requests.first().hasHeader("Bad Name"));
    EXPECT_EQ(requests.first().header("Accept"), QByteArray("*/*"));
}

TEST_F(MpvPlaybackTest, ForbiddenStreamFailsWithTheStatusInTheLog)
{
    LocalContentService::Route forbidden;
    forbidden.path = QStringLiteral("/denied/index.m3u8");
    forbidden.status = 403;
    forbidden.body = "Forbidden";
    server.addRoute(forbidden);

    // A stream is playing when the forbidden one replaces it.
    manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.isPlaying(); }, 15s));

    testsupport::LogCapture log;
    manager.play(url(QStringLiteral("/denied/index.m3u8")) + QStringLiteral("?sig=secret"), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value(); }, 15s));

    EXPECT_FALSE(manager.isBuffering());
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_EQ(firstFrames, 1);
    const QStringList lines = log.lines(LogCategory::player);
    EXPECT_TRUE(lines.contains(QStringLiteral("I play: 127.0.0.1/denied/index.m3u8?\u2026(1 params)")))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("E 播放失败: ") + *manager.playerError()
                               + QStringLiteral(" (code=%1)").arg(MPV_ERROR_LOADING_FAILED)))
        << lines.join(u'\n').toStdString();
    const qsizetype statusLine
        = lines.indexOf(QRegularExpression(QStringLiteral("^E   errorLog: HTTP 403 domain=\\S+ .*HTTP error 403.*")));
    ASSERT_GE(statusLine, 0) << lines.join(u'\n').toStdString();
    ASSERT_LT(statusLine + 1, lines.size());
    EXPECT_EQ(lines[statusLine + 1], QStringLiteral("W   → 403 拒绝：源可能已失效或校验来源，尝试用备用头重试"));
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
}

TEST_F(MpvPlaybackTest, LateFailureOfAReplacedItemIsIgnored)
{
    LocalContentService::Route slow;
    slow.path = QStringLiteral("/slow/index.m3u8");
    slow.status = 403;
    slow.delayMs = 300;
    server.addRoute(slow);

    manager.play(url(QStringLiteral("/slow/index.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(server.waitForRequests(1));
    manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
    waitUntil([] { return false; }, 600ms);
    EXPECT_FALSE(manager.playerError().has_value());
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_EQ(firstFrames, 1);
}

TEST_F(MpvPlaybackTest, StartPositionIsReachedBeforePlaybackStarts)
{
    manager.play(url(QStringLiteral("/clip.mp4")), 2.0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.currentPosition() > 0; }, 15s));
    EXPECT_GE(manager.currentPosition(), 1.9);
    EXPECT_FALSE(server.requestsTo(QStringLiteral("/clip.mp4")).isEmpty());
}

// An item asked to start at a place opens there: of an HLS film it reads
// the playlist, the first segment (ffmpeg learns the streams from it) and
// the segment holding the place, none between; and every format shows the
// place itself, not the key frame before it (5 s apart here).
TEST_F(PlayerMediaTest, AnItemOpensAtItsStartPosition)
{
    const double target = 63.8;
    for (const char* path : {"/long/index.m3u8", "/long/film.mp4", "/long/film.webm"}) {
        SCOPED_TRACE(path);
        server.clearRequests();
        PlayerManager manager(headlessEngines(), Clock::system());
        QList<double> shown;
        QObject::connect(&manager, &PlayerManager::currentPositionChanged,
                         [&] { shown.append(manager.currentPosition()); });
        manager.play(url(QString::fromLatin1(path)), target, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return manager.isPlaying() && manager.currentPosition() > target + 0.6; }, 20s))
            << manager.currentPosition();
        EXPECT_NEAR(manager.duration(), 90, 0.5);
        ASSERT_FALSE(shown.isEmpty());
        // At the place, not the key frame before it (60 s) nor the one after
        // (65 s); how far it has played by then depends on when the
        // position was first read.
        EXPECT_GE(shown.first(), target - 0.5);
        EXPECT_LT(shown.first(), 65);
        for (double position : std::as_const(shown))
            EXPECT_GE(position, target - 0.5) << "a position before the place was shown";
        if (QString::fromLatin1(path).endsWith(QLatin1String(".m3u8"))) {
            EXPECT_FALSE(server.requestsTo(QStringLiteral("/long/seg12.ts")).isEmpty());
            for (int segment = 1; segment < 12; ++segment)
                EXPECT_TRUE(server.requestsTo(QStringLiteral("/long/seg%1.ts").arg(segment)).isEmpty()) << segment;
        }
    }
}

// A place sought while the item still loads (its playlist answers late, as
// a new resolution's may) is where it plays from, not the place it was
// opened at: mpv takes no seek before an item is loaded.
TEST_F(PlayerMediaTest, APlaceSoughtWhileTheItemLoadsIsWhereItPlays)
{
    QFile playlist(mediaDir() + QStringLiteral("/long/index.m3u8"));
    ASSERT_TRUE(playlist.open(QIODevice::ReadOnly));
    LocalContentService::Route slow;
    slow.path = QStringLiteral("/long/index.m3u8");
    slow.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    slow.body = playlist.readAll();
    slow.delayMs = 1000;
    slow.times = 1;
    ASSERT_TRUE(server.addRoute(slow));
    PlayerManager manager(headlessEngines(), Clock::system());
    manager.play(url(QStringLiteral("/long/index.m3u8")), 63.8, std::nullopt);
    manager.seek(5);
    QList<double> shown;
    QObject::connect(&manager, &PlayerManager::currentPositionChanged,
                     [&] { shown.append(manager.currentPosition()); });
    ASSERT_TRUE(waitUntil([&] { return manager.isPlaying() && manager.currentPosition() > 5.6; }, 20s))
        << manager.currentPosition();
    EXPECT_LT(manager.currentPosition(), 30);
    for (double position : std::as_const(shown))
        EXPECT_LT(position, 30) << "the place it was opened at was shown";
}

// A place near the end of a film (an episode closed during its credits)
// opens there on every format: the rest plays, none of the film before it is
// read, and the end comes as any end does. A place at or past the film's
// real end (the stored length may be another version's) plays the film from
// its start instead of standing at its end.
TEST_F(PlayerMediaTest, APlaceNearTheEndPlaysOnToTheEndAndOnePastItPlaysFromTheStart)
{
    const struct {
        double place;
        bool resumes;
    } places[] = {{85, true}, {87, true}, {89.5, true}, {92, false}, {200, false}, {3600, false}};
    for (const char* path : {"/long/index.m3u8", "/long/film.mp4", "/long/film.webm"}) {
        for (const auto& c : places) {
            SCOPED_TRACE(testing::Message() << path << " at " << c.place);
            server.clearRequests();
            PlayerManager manager(headlessEngines(), Clock::system());
            int ended = 0;
            manager.onPlaybackEnded = [&] { ++ended; };
            QList<double> shown;
            QObject::connect(&manager, &PlayerManager::currentPositionChanged,
                             [&] { shown.append(manager.currentPosition()); });
            manager.setSpeed(2.0f);
            manager.play(url(QString::fromLatin1(path)), c.place, std::nullopt);
            if (c.resumes) {
                ASSERT_TRUE(waitUntil([&] { return ended > 0 || manager.playerError().has_value(); }, 20s))
                    << "stands at " << manager.currentPosition() << (manager.isPlaying() ? " playing" : " paused")
                    << (ended ? ", ended" : "");
                EXPECT_EQ(ended, 1);
                EXPECT_FALSE(manager.playerError().has_value());
                EXPECT_TRUE(manager.hasEnded());
                EXPECT_FALSE(manager.isPlaying());
                // The time shows where it ended, not the start.
                EXPECT_TRUE(waitUntil([&] { return manager.currentPosition() > 89; }, 5s)) << manager.currentPosition();
                for (double position : std::as_const(shown))
                    EXPECT_GE(position, c.place - 0.5) << "a position before the place was shown";
                // At most the segment before the one holding the place: its
                // times begin where the stream's first frame lies.
                if (QString::fromLatin1(path).endsWith(QLatin1String(".m3u8"))) {
                    for (int segment = 1; segment < 16; ++segment)
                        EXPECT_TRUE(server.requestsTo(QStringLiteral("/long/seg%1.ts").arg(segment)).isEmpty())
                            << segment;
                }
            } else {
                ASSERT_TRUE(waitUntil([&] { return manager.isPlaying() && manager.currentPosition() > 2; }, 20s))
                    << "stands at " << manager.currentPosition() << (manager.isPlaying() ? " playing" : " paused")
                    << (ended ? ", ended" : "");
                EXPECT_EQ(ended, 0);
                EXPECT_FALSE(manager.playerError().has_value());
                EXPECT_NEAR(manager.duration(), 90, 0.5);
                ASSERT_FALSE(shown.isEmpty());
                for (double position : std::as_const(shown))
                    EXPECT_LT(position, 10) << "from the start";
            }
        }
    }
}

// A live stream (a sliding window, no end list) has no place but its live
// edge: handed over with a page's time it plays from there at once, reading
// the window's last segments as when handed over at 0. Its on-demand twin,
// the same segments with an end, opens at the place asked for.
TEST_F(PlayerMediaTest, ALiveStreamPlaysFromItsLiveEdgeWhateverTheStartAsked)
{
    QFile whole(mediaDir() + QStringLiteral("/long/index.m3u8"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray window = testsupport::livePlaylist(whole.readAll(), 6);
    ASSERT_FALSE(window.contains("ENDLIST"));
    ASSERT_EQ(window.count("#EXTINF:"), 12) << window.toStdString();
    for (const auto& [path, body] :
         {std::pair{"/long/live.m3u8", window}, {"/long/window.m3u8", window + "#EXT-X-ENDLIST\n"}}) {
        LocalContentService::Route playlist;
        playlist.path = QString::fromLatin1(path);
        playlist.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
        playlist.body = body;
        ASSERT_TRUE(server.addRoute(playlist));
    }

    // `played`: the first segment read after the window's first (from which
    // ffmpeg learns the streams of an on-demand item).
    const struct {
        const char* path;
        double start;
        double opensAt;
        int played;
    } cases[] = {
        {"/long/live.m3u8", 0, 0, 15},  {"/long/live.m3u8", 45, 0, 15},    {"/long/live.m3u8", 3600, 0, 15},
        {"/long/window.m3u8", 0, 0, 7}, {"/long/window.m3u8", 45, 45, 15}, {"/long/window.m3u8", 3600, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " at " << c.start);
        server.clearRequests();
        PlayerManager manager(headlessEngines(), Clock::system());
        QList<double> shown;
        QObject::connect(&manager, &PlayerManager::currentPositionChanged,
                         [&] { shown.append(manager.currentPosition()); });
        manager.play(url(QString::fromLatin1(c.path)), c.start, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return manager.isPlaying() && manager.currentPosition() > c.opensAt + 1.5; }, 20s))
            << "stands at " << manager.currentPosition();
        EXPECT_FALSE(manager.playerError().has_value());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_NEAR(shown.first(), c.opensAt, 0.6);
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_LT(std::abs(shown[i] - shown[i - 1]), 1.5) << "a jump from " << shown[i - 1] << " to " << shown[i];
        QList<int> read;
        static const QRegularExpression segment(QStringLiteral("^/long/seg(\\d+)\\.ts$"));
        for (const auto& request : server.requests())
            if (const auto match = segment.match(request.path); match.hasMatch())
                read.append(match.captured(1).toInt());
        ASSERT_FALSE(read.isEmpty());
        const bool live = QString::fromLatin1(c.path).contains(QLatin1String("live"));
        EXPECT_EQ(read.contains(6), !live) << "a live stream opens at its edge";
        read.removeAll(6);
        ASSERT_FALSE(read.isEmpty());
        EXPECT_EQ(*std::min_element(read.begin(), read.end()), c.played);
    }
}

TEST_F(MpvPlaybackTest, CleanupThenPlayAgain)
{
    manager.play(url(QStringLiteral("/clip.mp4")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
    manager.cleanup();
    EXPECT_EQ(manager.player(), nullptr);

    manager.play(url(QStringLiteral("/hls/index.m3u8")), 1.0, std::nullopt);
    ASSERT_NE(manager.player(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return firstFrames == 2; }, 15s));
    ASSERT_TRUE(waitUntil([&] { return manager.currentPosition() >= 1.0; }, 15s));
}

// A stream cut off mid-way (the server announced the whole file, sent half
// of it and closed) ends in mpv like a whole one: the engine tells it by
// where it stopped, fails it with mpv's explaining line and keeps the place
// reached, from which a replay goes on.
TEST_F(MpvPlaybackTest, AStreamCutOffMidWayFailsAndKeepsThePlace)
{
    ASSERT_NO_FATAL_FAILURE(serveCutClip());

    testsupport::LogCapture log;
    manager.setSpeed(2.0f);
    manager.play(url(QStringLiteral("/cut.mp4")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value() || ended > 0; }, 20s));
    const QStringList lines = log.lines(LogCategory::player);
    EXPECT_EQ(ended, 0) << "not an end";
    EXPECT_EQ(manager.playerError(), PlayerManager::kEndedEarly) << lines.join(u'\n').toStdString();
    EXPECT_EQ(manager.failure(), PlayerManager::Failure::interrupted);
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_FALSE(manager.hasEnded());
    EXPECT_NEAR(manager.duration(), 3.0, 0.2);
    const double reached = manager.currentPosition();
    EXPECT_GT(reached, 0.3);
    EXPECT_LT(reached, 2.5);
    EXPECT_TRUE(lines.contains(QStringLiteral("E 播放失败: stream ended early (code=0)")))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("E   底层错误: ")).size(), 1) << lines.join(u'\n').toStdString();

    // The whole file, from the place reached.
    manager.setPlayerError(std::nullopt);
    manager.play(url(QStringLiteral("/clip.mp4")), reached, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.isPlaying() && manager.currentPosition() > 0; }, 15s));
    EXPECT_GE(manager.currentPosition(), reached - 0.5);
    ASSERT_TRUE(waitUntil([&] { return ended == 1; }, 15s));
    EXPECT_FALSE(manager.playerError().has_value());
}

// mpv's stated length is not always the length it plays: a playlist that
// writes its segments' lengths in whole seconds states more, and so does an
// MP3 without an index. Read whole, such an item ends as finished wherever
// its real end lies; the same playlist whose last segments cannot be fetched
// is cut off and fails, keeping the place reached.
TEST_F(MpvPlaybackTest, AnItemReadWholeEndsWhateverLengthItStated)
{
    QFile exact(mediaDir() + QStringLiteral("/rounded/exact.m3u8"));
    ASSERT_TRUE(exact.open(QIODevice::ReadOnly));
    const QByteArray rounded = testsupport::wholeSecondPlaylist(exact.readAll());
    ASSERT_EQ(rounded.count("#EXTINF:3,"), 6) << rounded.toStdString();
    QByteArray gone = rounded;
    gone.replace("seg4.ts", "missing4.ts").replace("seg5.ts", "missing5.ts");
    for (const auto& [path, body] : {std::pair{"/rounded/whole.m3u8", rounded}, {"/rounded/gone.m3u8", gone}}) {
        LocalContentService::Route playlist;
        playlist.path = QString::fromLatin1(path);
        playlist.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
        playlist.body = body;
        ASSERT_TRUE(server.addRoute(playlist));
    }

    const struct {
        const char* path;
        double stated;
        double realEnd;
        bool finished;
    } cases[] = {
        {"/rounded/whole.m3u8", 18, 15.6, true},
        {"/vbr.mp3", 35.9, 12, true},
        {"/rounded/gone.m3u8", 18, 10.4, false},
    };
    manager.setSpeed(4.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ended = 0;
        testsupport::LogCapture log;
        manager.play(url(QString::fromLatin1(c.path)), 0, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
        EXPECT_NEAR(manager.duration(), c.stated, 0.3);
        ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value() || ended > 0; }, 20s));
        const QString lines = log.lines(LogCategory::player).join(u'\n');
        EXPECT_FALSE(manager.isPlaying());
        if (c.finished) {
            EXPECT_EQ(ended, 1);
            EXPECT_FALSE(manager.playerError().has_value()) << lines.toStdString();
            EXPECT_TRUE(manager.hasEnded());
        } else {
            EXPECT_EQ(ended, 0);
            EXPECT_EQ(manager.playerError(), PlayerManager::kEndedEarly) << lines.toStdString();
            EXPECT_FALSE(manager.hasEnded());
            EXPECT_NEAR(manager.currentPosition(), c.realEnd, 1.0) << "the place reached stays";
        }
    }
}

// Serves one file, ranges included, on the test's thread. Its first answer
// breaks off after `cutAt` bytes (the connection drops); with
// `cutForGood`, every answer after it breaks off before its first byte.
class DroppingFileServer : public QObject {
public:
    DroppingFileServer(QByteArray body, qint64 cutAt, bool cutForGood)
        : m_body(std::move(body))
        , m_cutAt(cutAt)
        , m_cutForGood(cutForGood)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool start() { return m_server.listen(QHostAddress::LocalHost); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/film.mp3").arg(m_server.serverPort()); }
    int answers = 0;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& head = m_heads[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        static const QRegularExpression range(QStringLiteral("\r\nRange: *bytes=(\\d+)-"),
                                              QRegularExpression::CaseInsensitiveOption);
        const auto match = range.match(QString::fromLatin1(head));
        m_heads.remove(socket);
        const qint64 from = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        const qint64 size = m_body.size();
        QByteArray reply = from > 0 ? QByteArrayLiteral("HTTP/1.1 206 Partial Content\r\n")
                + QStringLiteral("Content-Range: bytes %1-%2/%3\r\n").arg(from).arg(size - 1).arg(size).toLatin1()
                                    : QByteArrayLiteral("HTTP/1.1 200 OK\r\n");
        reply += "Content-Type: audio/mpeg\r\nAccept-Ranges: bytes\r\nContent-Length: "
            + QByteArray::number(size - from) + "\r\nConnection: close\r\n\r\n";
        qint64 sent = size - from;
        if (answers == 0)
            sent = std::min(sent, m_cutAt);
        else if (m_cutForGood)
            sent = 0;
        ++answers;
        socket->write(reply + m_body.mid(from, sent));
        // All of it, or a drop: the connection ends either way.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_body;
    qint64 m_cutAt;
    bool m_cutForGood;
    QHash<QTcpSocket*, QByteArray> m_heads;
};

// A connection that drops mid-way is no failure when ffmpeg reconnects
// where it broke off and reads on: the film (here one whose stated length
// is three times what it holds) ends as finished. A drop from which no
// reconnect recovers is a cut, and keeps its place.
TEST_F(MpvPlaybackTest, AReconnectThatRecoveredIsNoReadFailure)
{
    QFile mp3(mediaDir() + QStringLiteral("/vbr.mp3"));
    ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));
    const QByteArray body = mp3.readAll();
    const struct {
        const char* name;
        bool cutForGood;
    } cases[] = {{"reconnected once", false}, {"cut for good", true}};
    manager.setSpeed(4.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DroppingFileServer film(body, body.size() / 2, c.cutForGood);
        ASSERT_TRUE(film.start());
        ended = 0;
        testsupport::LogCapture log;
        manager.play(film.url(), 0, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value() || ended > 0; }, 40s));
        const QString lines = log.lines(LogCategory::player).join(u'\n');
        EXPECT_GE(film.answers, 2) << "ffmpeg reconnected";
        EXPECT_FALSE(manager.isPlaying());
        if (!c.cutForGood) {
            EXPECT_EQ(ended, 1);
            EXPECT_FALSE(manager.playerError().has_value()) << lines.toStdString();
            EXPECT_TRUE(manager.hasEnded());
        } else {
            EXPECT_EQ(ended, 0);
            EXPECT_EQ(manager.playerError(), PlayerManager::kEndedEarly) << lines.toStdString();
            EXPECT_GT(manager.currentPosition(), 1);
            EXPECT_LT(manager.currentPosition(), 11) << "the place reached stays";
        }
    }
}

// A master playlist that names itself makes ffmpeg ask for it again and
// again, thousands of times a second: the load stops after a bounded number
// of requests and the item fails at once, long before its time limit.
TEST_F(PlayerMediaTest, APlaylistThatPointsAtItselfFailsAfterBoundedRequests)
{
    LocalContentService::Route self;
    self.path = QStringLiteral("/self.m3u8");
    self.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    self.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=100000\nself.m3u8\n";
    ASSERT_TRUE(server.addRoute(self));
    ManualClock clock;
    testsupport::LogCapture log;
    PlayerManager manager(headlessEngines(), &clock);
    manager.play(url(QStringLiteral("/self.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value(); }, 15s)) << "the clock never moved";
    EXPECT_EQ(manager.playerError(), MpvEngine::kTooManyRequests);
    EXPECT_FALSE(manager.isBuffering());
    EXPECT_TRUE(log.lines(LogCategory::player).contains(QStringLiteral("W load stopped after 100 requests")));
    // Stopped: no more requests once what was under way has ended.
    waitUntil([] { return false; }, 300ms);
    const auto after = server.requestsTo(QStringLiteral("/self.m3u8")).size();
    EXPECT_LE(after, 3 * MpvEngine::kMaxLoadRequests);
    waitUntil([] { return false; }, 600ms);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/self.m3u8")).size(), after);
}

// A stream that never answers fails as "timed out" 30 s after play on the
// engine's clock, and mpv gives up the request.
TEST_F(PlayerMediaTest, AStreamThatNeverAnswersTimesOut)
{
    LocalContentService::Route silent;
    silent.path = QStringLiteral("/silent.m3u8");
    silent.brokenBody = LocalContentService::Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(server.addRoute(silent));
    ManualClock clock;
    PlayerManager manager(headlessEngines(), &clock);
    manager.play(url(QStringLiteral("/silent.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(server.waitForRequests(1));
    const auto request = server.requestsTo(QStringLiteral("/silent.m3u8")).first();
    clock.advance(PlayerManager::kLoadTimeout - 1ms);
    waitUntil([] { return false; }, 200ms);
    EXPECT_FALSE(manager.playerError().has_value());

    testsupport::LogCapture log;
    clock.advance(1ms);
    EXPECT_EQ(manager.playerError(), QStringLiteral("timed out"));
    EXPECT_EQ(manager.failure(), PlayerManager::Failure::unreachable);
    EXPECT_FALSE(manager.isBuffering());
    EXPECT_TRUE(log.lines(LogCategory::player).contains(QStringLiteral("E 播放失败: timed out (code=0)")));
    EXPECT_TRUE(waitUntil([&] { return !server.isConnectionOpen(request.connectionId); }, 10s)) << "mpv stops asking";
}

// mpv resolves names, follows redirects and opens playlist entries on its
// own; each of those requests is checked all the same. Here 127.0.0.1 stands
// for the public network, and the service's twin on 127.0.0.2 for this
// machine, which a public stream must not reach.
TEST_F(PlayerMediaTest, NoRequestOfAPublicStreamReachesThisMachine)
{
    LocalContentService machine;
    machine.setRoot(mediaDir());
    ASSERT_TRUE(machine.start(0, QHostAddress(QStringLiteral("127.0.0.2"))));
    auto redirect = [&](const QString& path, const QUrl& target) {
        LocalContentService::Route r;
        r.path = path;
        r.status = 302;
        r.headers = {{"Location", target.toString().toUtf8()}};
        ASSERT_TRUE(server.addRoute(r));
    };
    redirect(QStringLiteral("/public-hop"), server.url(QStringLiteral("/hls/index.m3u8")));
    redirect(QStringLiteral("/machine-hop"), machine.url(QStringLiteral("/hls/index.m3u8")));
    LocalContentService::Route entries;
    entries.path = QStringLiteral("/entries.m3u8");
    entries.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    entries.body = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n"
        + machine.url(QStringLiteral("/hls/seg0.ts")).toString().toUtf8() + "\n#EXT-X-ENDLIST\n";
    ASSERT_TRUE(server.addRoute(entries));

    const PlayerManager::EngineFactory engines = []() -> std::unique_ptr<MediaEngine> {
        auto engine = std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
        engine->setHopChecks([](const QHostAddress& address) {
            return address == QHostAddress(QStringLiteral("127.0.0.1")) ? AddressScope::Scope::publicNetwork
                                                                        : AddressScope::ofHostAddress(address);
        });
        return engine;
    };
    const struct {
        const char* name;
        QString path;
        bool plays;
    } cases[] = {
        {"a redirect within the public network", QStringLiteral("/public-hop"), true},
        {"a redirect to this machine", QStringLiteral("/machine-hop"), false},
        {"a playlist entry on this machine", QStringLiteral("/entries.m3u8"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machine.clearRequests();
        PlayerManager manager(engines, Clock::system());
        int ended = 0;
        manager.onPlaybackEnded = [&] { ++ended; };
        manager.play(url(c.path), 0, std::nullopt);
        ASSERT_TRUE(waitUntil(
            [&] { return manager.hasRenderedFirstFrame() || manager.playerError().has_value() || ended > 0; }, 15s));
        EXPECT_EQ(manager.hasRenderedFirstFrame(), c.plays);
        EXPECT_TRUE(machine.requests().isEmpty()) << machine.requests().first().path.toStdString();
    }
}

TEST(MpvEngineLocale, EngineStartsWhateverTheNumericLocale)
{
    // mpv refuses any LC_NUMERIC but "C"; an engine made before anyone set it
    // still starts.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    {
        MpvEngine engine(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
        EXPECT_TRUE(engine.isValid());
    }
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    MpvEngine again(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
    EXPECT_TRUE(again.isValid());
    std::setlocale(LC_NUMERIC, "C");
}

// Addresses that would make mpv read local files.
TEST_F(PlayerMediaTest, LocalFilesAreNeverOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString segment = mediaDir() + QStringLiteral("/hls/seg0.ts");
    const QString localSegments = QFile(mediaDir() + QStringLiteral("/hls/index.m3u8")).exists()
        ? [&] {
              QFile f(mediaDir() + QStringLiteral("/hls/index.m3u8"));
              f.open(QIODevice::ReadOnly);
              QString text = QString::fromUtf8(f.readAll());
              text.replace(QRegularExpression(QStringLiteral("^seg"), QRegularExpression::MultilineOption),
                           QStringLiteral("file://") + mediaDir() + QStringLiteral("/hls/seg"));
              return text;
          }()
        : QString();
    ASSERT_TRUE(localSegments.contains(QStringLiteral("file://")));

    const auto add = [&](const QString& path, const QString& body) {
        LocalContentService::Route r;
        r.path = path;
        r.body = body.toUtf8();
        server.addRoute(r);
    };
    add(QStringLiteral("/local-segments.m3u8"), localSegments);
    add(QStringLiteral("/list.m3u"), segment + QLatin1Char('\n'));
    add(QStringLiteral("/list.pls"),
        QStringLiteral("[playlist]\nFile1=file://") + segment + QStringLiteral("\nNumberOfEntries=1\n"));
    add(QStringLiteral("/refs.edl"), QStringLiteral("# mpv EDL v0\n") + segment + QStringLiteral(",0,1\n"));

    const QString cases[] = {
        QStringLiteral("file://") + segment, url(QStringLiteral("/local-segments.m3u8")),
        url(QStringLiteral("/list.m3u")),    url(QStringLiteral("/list.pls")),
        url(QStringLiteral("/refs.edl")),
    };
    for (const QString& address : cases) {
        SCOPED_TRACE(address.toStdString());
        MpvEngine engine(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
        MediaItem* item = engine.createItem(address, std::nullopt);
        engine.replaceCurrentItem(item);
        ASSERT_TRUE(waitUntil([&] { return item->status() != MediaItem::Status::unknown; }, 15s));
        EXPECT_EQ(item->status(), MediaItem::Status::failed);
    }
}

}  // namespace
