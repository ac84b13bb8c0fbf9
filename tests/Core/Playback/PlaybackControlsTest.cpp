// The controls both players share, on a fake engine, a clock moved by hand
// and a window that is a plain object with a visibility.
#include "Core/Playback/PlaybackControls.h"

#include "Core/App/WindowFullScreen.h"
#include "Core/Playback/PlayerManager.h"
#include "support/FakeMediaEngine.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class PlaybackControlsTest : public ::testing::TestWithParam<std::chrono::milliseconds> {
protected:
    PlaybackControlsTest()
        : player(
            [this] {
                auto e = std::make_unique<FakeMediaEngine>();
                engine = e.get();
                return e;
            },
            &clock)
        , controls(&player, &clock, GetParam())
    { }

    // A loaded item `length` seconds long, playing at `position`.
    void ready(double length, double position)
    {
        player.play(QStringLiteral("https://cdn.example.com/v.m3u8"), 0, std::nullopt);
        engine->time = position;
        engine->current->markReady(length);
        clock.advance(PlayerManager::kTimeUpdateInterval);
    }

    ManualClock clock;
    FakeMediaEngine* engine = nullptr;
    PlayerManager player;
    PlaybackControls controls;
};

// The delay is the screen's: 4 s for the native player, 5 s for the title
// player.
TEST_P(PlaybackControlsTest, ControlsHideAfterTheDelaySinceTheirLastUse)
{
    const auto delay = GetParam();
    ready(300, 100);
    EXPECT_TRUE(controls.showControls());
    clock.advance(10s);
    EXPECT_TRUE(controls.showControls()) << "no timer runs before the first use";

    const std::function<void()> uses[] = {
        [&] { controls.resetAutoHideTimer(); },
        [&] { controls.togglePlayPause(); },
        [&] { controls.skipBackward(); },
        [&] { controls.skipForward(); },
        [&] { controls.toggleFullScreen(); },
        [&] { controls.handleKey(Qt::Key_Space); },
        [&] { controls.handleKey(Qt::Key_Left); },
        [&] { controls.handleKey(Qt::Key_Right); },
        [&] {
            controls.scrub(1, 4);
            controls.endScrub();
        },
    };
    for (const auto& use : uses) {
        controls.setShowControls(true);
        use();
        clock.advance(delay - 1ms);
        EXPECT_TRUE(controls.showControls());
        clock.advance(1ms);
        EXPECT_FALSE(controls.showControls());
    }

    // Movement brings hidden controls back; over shown ones it does not
    // keep them up.
    controls.pointerMoved();
    EXPECT_TRUE(controls.showControls());
    clock.advance(delay / 2);
    controls.pointerMoved();
    clock.advance(delay - delay / 2);
    EXPECT_FALSE(controls.showControls());

    // The place of a resting pointer, repeated with each frame, is no
    // movement; a new place is.
    controls.pointerMovedTo({10, 20});
    EXPECT_TRUE(controls.showControls());
    clock.advance(delay);
    EXPECT_FALSE(controls.showControls());
    controls.pointerMovedTo({10, 20});
    EXPECT_FALSE(controls.showControls());
    controls.pointerMovedTo({11, 20});
    EXPECT_TRUE(controls.showControls());
    clock.advance(delay);

    // A click shows them with the timer, the next hides them; the old timer
    // then changes nothing.
    controls.toggleControls();
    EXPECT_TRUE(controls.showControls());
    controls.toggleControls();
    EXPECT_FALSE(controls.showControls());
    clock.advance(delay);
    EXPECT_FALSE(controls.showControls());

    // A drag holds them until it ends; a cancel stops the timer.
    controls.toggleControls();
    controls.scrub(1, 4);
    clock.advance(delay * 3);
    EXPECT_TRUE(controls.showControls());
    controls.endScrub();
    controls.cancelAutoHide();
    clock.advance(delay * 3);
    EXPECT_TRUE(controls.showControls());
}

TEST_P(PlaybackControlsTest, KeysActOnPlaybackAndShowTheControls)
{
    ready(300, 100);
    controls.setShowControls(false);
    EXPECT_TRUE(controls.handleKey(Qt::Key_Space));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(controls.playPauseIcon(), "play_arrow");
    EXPECT_TRUE(controls.showControls());
    EXPECT_TRUE(controls.handleKey(Qt::Key_Space));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(controls.playPauseIcon(), "pause");

    EXPECT_TRUE(controls.handleKey(Qt::Key_Right));
    EXPECT_DOUBLE_EQ(engine->seeks.last().seconds, 110);
    EXPECT_TRUE(controls.handleKey(Qt::Key_Left));
    EXPECT_DOUBLE_EQ(engine->seeks.last().seconds, 100);
    EXPECT_FALSE(controls.handleKey(Qt::Key_Escape)) << "outside full screen it is the screen's";
    EXPECT_FALSE(controls.handleKey(Qt::Key_A));

    // Return is the error panel's "Retry", only while the error shows.
    int retries = 0;
    QObject::connect(&controls, &PlaybackControls::retryRequested, [&] { ++retries; });
    EXPECT_FALSE(controls.handleKey(Qt::Key_Return));
    engine->current->markFailed(MediaError{QStringLiteral("loading failed"), -13, std::nullopt});
    EXPECT_TRUE(controls.handleKey(Qt::Key_Return));
    EXPECT_TRUE(controls.handleKey(Qt::Key_Enter));
    EXPECT_EQ(retries, 2);
    // Play has nothing to resume after a failure: Space and the play button
    // ask for the retry too, and the engine is not told to play.
    engine->calls.clear();
    EXPECT_TRUE(controls.handleKey(Qt::Key_Space));
    controls.togglePlayPause();
    EXPECT_EQ(retries, 4);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(engine->calls.filter(QStringLiteral("play")).isEmpty()) << engine->calls.join(u' ').toStdString();
}

TEST_P(PlaybackControlsTest, ScrubbingShowsTheDraggedPositionAndSeeksOnceAtTheEnd)
{
    ready(200, 20);
    controls.scrub(-30, 400);
    EXPECT_DOUBLE_EQ(controls.scrubPosition(), 0);
    controls.scrub(500, 400);
    EXPECT_DOUBLE_EQ(controls.scrubPosition(), 200);
    controls.scrub(100, 400);  // the first quarter along the reading direction
    EXPECT_TRUE(controls.isScrubbing());
    EXPECT_DOUBLE_EQ(controls.progressFraction(), 0.25);
    EXPECT_EQ(controls.positionText(), "00:50");
    EXPECT_EQ(controls.durationText(), "03:20");
    const qsizetype seeks = engine->seeks.size();
    controls.endScrub();
    ASSERT_EQ(engine->seeks.size(), seeks + 1);
    EXPECT_DOUBLE_EQ(engine->seeks.last().seconds, 50);
    EXPECT_EQ(engine->seeks.last().tolerance, SeekTolerance::exact);
    EXPECT_FALSE(controls.isScrubbing());
    controls.endScrub();
    EXPECT_EQ(engine->seeks.size(), seeks + 1) << "no drag under way: no seek";

    // Without a length there is nothing to scrub.
    ready(0, 0);
    controls.scrub(100, 400);
    controls.endScrub();
    EXPECT_FALSE(controls.isScrubbing());
    EXPECT_EQ(engine->seeks.size(), seeks + 1);
    EXPECT_DOUBLE_EQ(controls.progressFraction(), 0);
    EXPECT_EQ(controls.durationText(), "00:00");
}

TEST_P(PlaybackControlsTest, SpeedIsShownMarkedAndGivenToTheEngine)
{
    ready(300, 0);
    EXPECT_EQ(controls.speedText(), "1.0x");
    EXPECT_EQ(controls.speedEntry(), 2);
    controls.setSpeed(1.5f);
    EXPECT_EQ(controls.speedText(), "1.5x");
    EXPECT_EQ(controls.speedEntry(), 4);
    EXPECT_FLOAT_EQ(player.playbackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(engine->rate, 1.5f);
    controls.setSpeed(1.1f);
    EXPECT_EQ(controls.speedEntry(), -1);
}

// The window's one full-screen owner: F, the button and the screens' own
// rules all go through it, and leaving gives back what the window showed.
TEST_P(PlaybackControlsTest, FullScreenGoesThroughTheWindowsOwner)
{
    using V = WindowFullScreen::Visibility;
    const struct {
        const char* name;
        V before;
        V afterEnter;
        V afterLeave;
    } cases[] = {
        {"windowed", V::Windowed, V::FullScreen, V::Windowed},
        {"maximized", V::Maximized, V::FullScreen, V::Maximized},
        {"minimized", V::Minimized, V::FullScreen, V::Windowed},
        {"full screen already", V::FullScreen, V::FullScreen, V::Windowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject window;
        window.setProperty("visibility", int(c.before));
        int changes = 0;
        const auto watch = QObject::connect(&controls, &PlaybackControls::fullScreenChanged, [&] { ++changes; });
        controls.setWindow(&window);
        changes = 0;
        EXPECT_EQ(controls.isFullScreen(), c.before == V::FullScreen);
        EXPECT_TRUE(controls.handleKey(Qt::Key_F) || c.before == V::FullScreen);
        if (c.before != V::FullScreen) {
            EXPECT_EQ(window.property("visibility").toInt(), int(c.afterEnter));
            EXPECT_TRUE(controls.isFullScreen());
            EXPECT_EQ(controls.fullScreenIcon(), "fullscreen_exit");
            EXPECT_EQ(changes, 1);
            controls.toggleFullScreen();
        }
        EXPECT_EQ(window.property("visibility").toInt(), int(c.afterLeave));
        EXPECT_FALSE(controls.isFullScreen());
        EXPECT_EQ(controls.fullScreenIcon(), "fullscreen");
        // The user's own change while in full screen is kept.
        controls.enterFullScreen();
        window.setProperty("visibility", int(V::Maximized));
        controls.leaveFullScreen();
        EXPECT_EQ(window.property("visibility").toInt(), int(V::Maximized));
        controls.setWindow(nullptr);
        QObject::disconnect(watch);
    }
    // Without a window nothing happens, and nothing fails.
    EXPECT_FALSE(controls.enterFullScreen());
    controls.toggleFullScreen();
    EXPECT_FALSE(controls.isFullScreen());
}

INSTANTIATE_TEST_SUITE_P(Delays, PlaybackControlsTest, ::testing::Values(4000ms, 5000ms),
                         [](const auto& info) { return QStringLiteral("%1ms").arg(info.param.count()).toStdString(); });

TEST(PlaybackControlsTexts, FormatTime)
{
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},       {59.9, "00:59"},   {307, "05:07"},    {3599, "59:59"},
        {3599.99, "59:59"}, {3600, "1:00:00"}, {3723, "1:02:03"}, {36000 * 10, "100:00:00"},
        {-1, "00:00"},      {-0.5, "00:00"},   {kNaN, "00:00"},   {-kInf, "00:00"},
        {kInf, "--:--"},    {1e300, "--:--"},  {9.3e18, "--:--"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PlaybackControls::formatTime(seconds), text) << seconds;
}

TEST(PlaybackControlsTexts, FormatSpeed)
{
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1.0x"},   {0.5f, "0.5x"}, {3.0f, "3.0x"}, {0.75f, "0.75x"},
        {1.25f, "1.25x"}, {2.0f, "2.0x"}, {0.1f, "0.1x"},  // the shortest form of the float, not 0.100000001
    };
    for (const auto& [speed, text] : cases)
        EXPECT_EQ(PlaybackControls::formatSpeed(speed), text) << speed;
    EXPECT_EQ(PlaybackControls::speedEntries(),
              QStringList({"0.5x", "0.75x", "1.0x", "1.25x", "1.5x", "2.0x", "3.0x"}));
}

TEST(PlaybackControlsTexts, SkipAndProgressArithmetic)
{
    struct Skip {
        double position, duration, delta, target;
    };
    const Skip skips[] = {
        {4, 100, -10, 0}, {50, 100, -10, 40}, {95, 100, 10, 100}, {50, 100, 10, 60},
        {0, 0, 10, 0},    {5, 0, -10, 0},     {30, 0, 10, 0},
    };
    for (const Skip& s : skips)
        EXPECT_EQ(PlaybackControls::skipTarget(s.position, s.duration, s.delta), s.target)
            << s.position << " " << s.delta;

    struct Fill {
        double position, duration, fraction;
    };
    const Fill fills[] = {
        {50, 200, 0.25}, {0, 200, 0}, {-5, 200, 0}, {300, 200, 1}, {10, 0, 0}, {10, -1, 0}, {kNaN, 200, 0},
    };
    for (const Fill& f : fills)
        EXPECT_EQ(PlaybackControls::fraction(f.position, f.duration), f.fraction) << f.position << "/" << f.duration;
}

}  // namespace
