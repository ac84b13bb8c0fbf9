#include "PlayerMedia.h"

#include "Platform/Player/MpvCore.h"
#include "support/CoroutineRunner.h"
#include "support/LogCapture.h"
#include "support/RawAnswerServer.h"
#include "support/WholeSecondPlaylist.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>

#include <mpv/client.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;
using testsupport::RawAnswerServer;
using testsupport::waitUntil;

namespace {

// mpv plays every stream through its engine's checking proxy; these tests
// play through it as the application does.
class ProxiedStreamTest : public PlayerMediaTest {
protected:
    ProxiedStreamTest()
        : manager(headlessEngines(), Clock::system())
    {
        manager.onPlaybackEnded = [this] { ++ended; };
    }

    // The media playlist of 2.6 s segments written in whole seconds: it
    // states 18 s and holds 15.6 s.
    static QByteArray roundedPlaylist()
    {
        QFile exact(mediaDir() + QStringLiteral("/rounded/exact.m3u8"));
        return exact.open(QIODevice::ReadOnly) ? testsupport::wholeSecondPlaylist(exact.readAll()) : QByteArray();
    }

    // Where the engine's proxy listens, as mpv was told.
    quint16 proxyPort() const
    {
        auto* engine = dynamic_cast<MpvEngine*>(manager.player());
        if (!engine || !engine->core())
            return 0;
        char* proxy = mpv_get_property_string(engine->core()->handle(), "http-proxy");
        const QUrl url(QString::fromUtf8(proxy));
        mpv_free(proxy);
        return quint16(url.port());
    }

    PlayerManager manager;
    int ended = 0;
};

// Segments from the fourth on cut short by the server in each way it can,
// every answer marked to close as many servers do: the film fails as ended
// early and keeps the place it reached. Read whole, the same film ends as
// finished at its real end, short of the length its playlist states, also
// when each segment has neither a length nor chunks and ends with its
// connection: that close is how such a body ends.
TEST_F(ProxiedStreamTest, ACutSegmentFailsTheFilmAndAWholeOneEndsIt)
{
    const QByteArray playlist = roundedPlaylist();
    ASSERT_EQ(playlist.count("#EXTINF:3,"), 6) << playlist.toStdString();
    QHash<QByteArray, QByteArray> segments;
    for (int i = 0; i < 6; ++i) {
        QFile file(mediaDir() + QStringLiteral("/rounded/seg%1.ts").arg(i));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        segments.insert("/seg" + QByteArray::number(i) + ".ts", file.readAll());
    }
    constexpr int kCutFrom = 3;

    enum class Cut { none, midChunk, afterChunkHeader, shortLength, reset };
    // How a segment's body says where it ends.
    enum class Framing { chunks, length, close };
    const struct {
        const char* name;
        Cut cut;
        Framing framing;
        bool finished;
    } cases[] = {
        {"chunks cut mid-chunk", Cut::midChunk, Framing::chunks, false},
        {"chunks cut after a chunk's header", Cut::afterChunkHeader, Framing::chunks, false},
        {"a told length cut short", Cut::shortLength, Framing::length, false},
        {"a reset mid-body", Cut::reset, Framing::length, false},
        {"whole, in chunks", Cut::none, Framing::chunks, true},
        {"whole, with told lengths", Cut::none, Framing::length, true},
        {"whole, each ended by its connection's close", Cut::none, Framing::close, true},
    };
    manager.setSpeed(4.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawAnswerServer server([&](const QByteArray& head) {
            const QByteArray path = head.left(head.indexOf('\n')).split(' ').value(1);
            const QByteArray name = path.mid(path.lastIndexOf('/'));
            if (name == "/film.m3u8")
                return RawAnswerServer::Answer{"HTTP/1.1 200 OK\r\nContent-Type: application/vnd.apple.mpegurl\r\n"
                                               "Content-Length: "
                                               + QByteArray::number(playlist.size()) + "\r\nConnection: close\r\n\r\n"
                                               + playlist};
            if (!segments.contains(name))
                return RawAnswerServer::Answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"};
            const QByteArray& body = segments[name];
            const bool cut = c.cut != Cut::none && name.mid(4).chopped(3).toInt() >= kCutFrom;
            QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n";
            if (c.framing == Framing::chunks) {
                answer += "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16) + "\r\n";
                if (!cut)
                    return RawAnswerServer::Answer{answer + body + "\r\n0\r\n\r\n"};
                return RawAnswerServer::Answer{answer + (c.cut == Cut::midChunk ? body.left(body.size() / 2) : "")};
            }
            if (c.framing == Framing::length)
                answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
            answer += "\r\n";
            if (!cut)
                return RawAnswerServer::Answer{answer + body};
            return RawAnswerServer::Answer{answer + body.left(body.size() / 2),
                                           c.cut == Cut::reset ? RawAnswerServer::End::reset
                                                               : RawAnswerServer::End::close};
        });
        ended = 0;
        manager.setPlayerError(std::nullopt);
        testsupport::LogCapture log;
        manager.play(QStringLiteral("http://127.0.0.1:%1/film/film.m3u8").arg(server.port()), 0, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
        EXPECT_NEAR(manager.duration(), 18, 0.3);
        ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value() || ended > 0; }, 30s));
        const QString lines = log.lines(LogCategory::player).join(u'\n');
        EXPECT_FALSE(manager.isPlaying());
        if (c.finished) {
            EXPECT_EQ(ended, 1);
            EXPECT_FALSE(manager.playerError().has_value()) << lines.toStdString();
            EXPECT_TRUE(manager.hasEnded());
        } else {
            EXPECT_EQ(ended, 0) << "a cut is no end";
            EXPECT_EQ(manager.playerError(), PlayerManager::kEndedEarly) << lines.toStdString();
            EXPECT_EQ(manager.failure(), PlayerManager::Failure::interrupted);
            EXPECT_FALSE(manager.hasEnded());
            EXPECT_GT(manager.currentPosition(), 2.6 * kCutFrom - 1.5) << "the place reached stays";
            EXPECT_LT(manager.currentPosition(), 16.0);
        }
        manager.cleanup();
    }
}

// While a film plays, connections that are not the player's own flood its
// proxy as a page or a local process can: TLS greetings over and over, idle
// half-heads and heads that trickle in, each opened again as soon as it is
// closed. The film plays on to its end, every segment fetched once and
// whole.
TEST_F(ProxiedStreamTest, AFilmPlaysOnThroughAFloodOfItsProxy)
{
    LocalContentService::Route film;
    film.path = QStringLiteral("/rounded/film.m3u8");
    film.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    film.body = roundedPlaylist();
    ASSERT_TRUE(server.addRoute(film));

    testsupport::LogCapture log;
    manager.setSpeed(2.0f);
    manager.play(url(QStringLiteral("/rounded/film.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager.hasRenderedFirstFrame(); }, 15s));
    const quint16 port = proxyPort();
    ASSERT_NE(port, 0);

    const QByteArray tlsGreeting = QByteArray::fromHex("16030100f8010000f40303") + QByteArray(32, '\x5a');
    const QByteArray halfHead = "GET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    struct Flooder {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray first;
        bool trickles = false;
        int opened = 0;
    };
    std::vector<Flooder> flood;
    for (int i = 0; i < 64; ++i)
        flood.push_back({nullptr, tlsGreeting});
    for (int i = 0; i < 160; ++i)
        flood.push_back({nullptr, halfHead});
    for (int i = 0; i < 96; ++i)
        flood.push_back({nullptr, "G", true});
    int round = 0;
    const auto keepFlooding = [&] {
        ++round;
        for (Flooder& f : flood) {
            if (!f.socket || f.socket->state() == QAbstractSocket::UnconnectedState) {
                f.socket = std::make_unique<QTcpSocket>();
                f.socket->connectToHost(QHostAddress::LocalHost, port);
                f.socket->write(f.first);
                ++f.opened;
            } else if (f.trickles && f.socket->state() == QAbstractSocket::ConnectedState && round % 4 == 0) {
                f.socket->write("X-Slow: 1\r\n");
            }
        }
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            keepFlooding();
            return manager.playerError().has_value() || ended > 0;
        },
        40s));
    const QString lines = log.lines(LogCategory::player).join(u'\n');
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(manager.playerError().has_value()) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("Failed to open segment"))) << lines.toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(server.requestsTo(QStringLiteral("/rounded/seg%1.ts").arg(i)).size(), 1) << i;
    // The flood went on all along: greetings were closed and sent again.
    int greetings = 0;
    for (const Flooder& f : flood)
        greetings += f.first == tlsGreeting ? f.opened : 0;
    EXPECT_GT(greetings, 64 * 10);
}

}  // namespace
