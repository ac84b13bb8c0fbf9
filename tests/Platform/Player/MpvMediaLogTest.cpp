// The media layer's lines go where the program's log puts them, never
// straight to the terminal.
#include "PlayerMedia.h"
#include "Platform/Player/FfmpegLog.h"
#include "StderrCapture.h"

#include "support/CoroutineRunner.h"
#include "support/DemoSite.h"
#include "support/LogCapture.h"

#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <mpv/client.h>
#include <unistd.h>

using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace {

// ffmpeg's own printer: "[hls @ 0x55d0…] Opening '…' for reading".
bool isFfmpegLine(const QString& line)
{
    static const QRegularExpression re(QStringLiteral("^\\[[^\\]]+ @ 0x[0-9a-f]+\\]|Opening '"));
    return re.match(line).hasMatch();
}

class MpvMediaLogTest : public PlayerMediaTest { };

// mpv gives ffmpeg's lines to the core that starts while no other holds
// them, and to none once that one ends. An engine made while another lived
// (one made ahead of a player, say) and played after that one ended hears
// them as well; one already playing when it ended plays on undisturbed, its
// lines off the terminal.
TEST_F(MpvMediaLogTest, MediaLinesReachTheProgramsLogAndNeverTheTerminal)
{
    LocalContentService::Route forbidden;
    forbidden.path = QStringLiteral("/denied/index.m3u8");
    forbidden.status = 403;
    forbidden.body = "Forbidden";
    server.addRoute(forbidden);

    enum class Earlier { none, endsBeforePlay, endsWhilePlaying };
    const struct {
        const char* name;
        Earlier earlier;
    } cases[] = {{"the only engine", Earlier::none},
                 {"made while another lived, played after it ended", Earlier::endsBeforePlay},
                 {"playing when the one before ended", Earlier::endsWhilePlaying}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StderrCapture terminal;
        testsupport::LogCapture log;
        std::unique_ptr<MediaEngine> earlier = c.earlier != Earlier::none ? headlessEngines()() : nullptr;
        {
            PlayerManager manager(headlessEngines(), Clock::system());
            if (c.earlier == Earlier::endsBeforePlay)
                earlier.reset();
            int ended = 0;
            manager.onPlaybackEnded = [&] { ++ended; };
            manager.setSpeed(3.0f);
            manager.play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
            earlier.reset();
            ASSERT_TRUE(waitUntil([&] { return ended == 1; }, 20s));
            EXPECT_FALSE(manager.playerError().has_value());
            manager.play(url(QStringLiteral("/denied/index.m3u8")), 0, std::nullopt);
            ASSERT_TRUE(waitUntil([&] { return manager.playerError().has_value(); }, 15s));
        }
        QStringList printed;
        for (const QString& line : terminal.lines())
            if (isFfmpegLine(line))
                printed << line;
        EXPECT_TRUE(printed.isEmpty()) << printed.join(u'\n').toStdString();
        if (c.earlier == Earlier::endsWhilePlaying)
            continue;
        // The engine hears the refusal, whichever engine lived before it.
        const QStringList lines = log.lines(LogCategory::player);
        EXPECT_TRUE(lines.indexOf(QRegularExpression(QStringLiteral("E   errorLog: HTTP 403 .*HTTP error 403.*"))) >= 0)
            << lines.join(u'\n').toStdString();
    }
}

// mpv takes ffmpeg's log for a core that starts while none of its cores
// holds it, and gives it to ffmpeg's printer as that core ends (a bare core
// shows both): the program's log is back in place after each start and each
// end of an engine's core, whichever core mpv thinks holds it.
TEST_F(MpvMediaLogTest, FfmpegsLogIsTheProgramsAfterEachStartAndEndOfACore)
{
    mpv_handle* bare = mpv_create();
    ASSERT_TRUE(bare);
    for (const char* option : {"config", "terminal", "load-scripts", "ytdl"})
        mpv_set_option_string(bare, option, "no");
    ASSERT_GE(mpv_initialize(bare), 0);
    EXPECT_FALSE(FfmpegLog::isInstalled()) << "mpv took the log for its core";
    mpv_terminate_destroy(bare);
    EXPECT_FALSE(FfmpegLog::isInstalled()) << "and gave it to ffmpeg's printer";

    auto first = std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
    ASSERT_TRUE(first->isValid());
    EXPECT_TRUE(FfmpegLog::isInstalled()) << "after the first core's start";
    auto second = std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
    EXPECT_TRUE(FfmpegLog::isInstalled()) << "after the second core's start";
    first.reset();
    EXPECT_TRUE(FfmpegLog::isInstalled()) << "after the end of the core mpv gave the log";
    second.reset();
    EXPECT_TRUE(FfmpegLog::isInstalled()) << "after the last core's end";
}

// Each engine hears its own media layer. Engine A holds a paused item
// while engine B loads: B's item learns its refusal's status, its read
// failure and the requests of its load inside a tunnel; A's item learns
// nothing of B's.
TEST_F(MpvMediaLogTest, EachItemHearsItsOwnMediaLayerWithTwoEnginesAlive)
{
    ASSERT_TRUE(server.startTls(testsupport::localTlsCertificate(), testsupport::localTlsKey()));
    LocalContentService::Route denied;
    denied.path = QStringLiteral("/denied/index.m3u8");
    denied.status = 403;
    ASSERT_TRUE(server.addRoute(denied));
    ASSERT_NO_FATAL_FAILURE(serveCutClip());
    LocalContentService::Route self;
    self.path = QStringLiteral("/self.m3u8");
    self.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    self.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=100000\nself.m3u8\n";
    ASSERT_TRUE(server.addRoute(self));
    const QString tls = server.tlsBaseUrl().toString();
    const PlayerManager::EngineFactory engines = [] {
        auto engine = std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
        engine->setCertificateAuthorities(testsupport::localTlsCertificate());
        return engine;
    };

    PlayerManager a(engines, Clock::system());
    a.play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return a.hasRenderedFirstFrame(); }, 15s));
    a.pause();
    MediaItem* held = a.player()->currentItem();
    ASSERT_NE(held, nullptr);
    const auto heldMessages = held->logMessages().size();

    const struct {
        const char* name;
        QString address;
        QString error;
        PlayerManager::Failure failure;
    } cases[] = {
        {"refused", url(QStringLiteral("/denied/index.m3u8")), QStringLiteral("loading failed"),
         PlayerManager::Failure::refused},
        {"cut off", url(QStringLiteral("/cut.mp4")), PlayerManager::kEndedEarly, PlayerManager::Failure::interrupted},
        {"a playlist naming itself, over https", tls + QStringLiteral("self.m3u8"), MpvEngine::kTooManyRequests,
         PlayerManager::Failure::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerManager b(engines, Clock::system());
        b.setSpeed(2.0f);
        b.play(c.address, 0, std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return b.playerError().has_value() || b.hasEnded(); }, 20s));
        EXPECT_EQ(b.playerError(), c.error);
        EXPECT_EQ(b.failure(), c.failure);
        EXPECT_EQ(b.failureKey(), PlayerManager::failureKey(c.failure));

        EXPECT_TRUE(held->errorLog().isEmpty()) << held->errorLog().first().comment->toStdString();
        EXPECT_FALSE(held->hadReadFailure());
        EXPECT_EQ(held->logMessages().size(), heldMessages);
        EXPECT_EQ(held->status(), MediaItem::Status::readyToPlay);
    }
    // A plays on, undisturbed.
    a.resume();
    ASSERT_TRUE(waitUntil([&] { return a.hasEnded() || a.playerError().has_value(); }, 15s));
    EXPECT_FALSE(a.playerError().has_value());
}

}  // namespace
