// The media layer's lines go where the program's log puts them, never
// straight to the terminal.
#include "PlayerMedia.h"
#include "StderrCapture.h"

#include "support/CoroutineRunner.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
