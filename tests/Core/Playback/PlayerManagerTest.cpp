/*
 * Tests PlayerManager against a fake media engine and a clock moved by hand. Each test calls play,
 * drives the loaded item through readiness, buffering, failure or its end with the fake's mark and
 * finish calls, then checks the manager's state, its callbacks, the seeks handed to the engine and
 * the lines it logs. The fixture gives the manager a factory that records every engine it makes,
 * so engine() and item() mean the newest engine and its current item. Timers such as the position
 * poll and the load timeout fire only when the test advances the clock, which makes each time
 * boundary exact to the millisecond. A LogCapture sees only the lines written after it is made, so
 * tests create one just before the step they check.
 */
#include "Core/Playback/PlayerManager.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Utilities/WebAddress.h"
#include "support/FakeMediaEngine.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

// Used as a length, a position or a seek target that is no real number; the tests expect it to
// read as zero or unknown and never to reach the manager's state.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Holds one manager per test, with counters filled by its two callbacks.
class PlayerManagerTest : public ::testing::Test {
protected:
    // The members are built in declaration order, so clock and engines exist before manager; the
    // manager may call the factory while it is being built and then finds the list ready.
    PlayerManagerTest()
        : manager(
            [this] {
                // The manager owns each engine through the returned unique_ptr; the list keeps
                // only raw pointers, which the tests use while the manager holds that engine.
                auto engine = std::make_unique<FakeMediaEngine>();
                engines.append(engine.get());
                return engine;
            },
            &clock)
    {
        // Counts first frames; each item that reaches readiness should add exactly one, so a
        // second item brings the count to 2.
        manager.onFirstFrameRendered = [this] { ++firstFrames; };
        // isPlaying is read inside the callback; the field starts true, so a test expecting false
        // passes only if the callback ran and saw playback already stopped.
        manager.onPlaybackEnded = [this] {
            endedWhilePlaying = manager.isPlaying();
            ++ended;
        };
    }

    // The newest engine; valid once the manager has made at least one, and after cleanup the next
    // play appends a new one.
    FakeMediaEngine& engine() { return *engines.last(); }
    // The item the newest engine is loading or playing; it turns null once a timed-out item is
    // stopped.
    MediaItem* item() { return engine().current; }

    ManualClock clock;
    QList<FakeMediaEngine*> engines;
    PlayerManager manager;
    // Each of these counters is reset only where a test does it, so checks compare against totals
    // since the fixture was made unless reset.
    int firstFrames = 0;
    int ended = 0;
    bool endedWhilePlaying = true;
};

// The item opens at the start position (the engine reads from there on);
// at readiness it plays from there at the chosen speed, with no seek.
TEST_F(PlayerManagerTest, AnItemOpensAtItsStartAndPlaysAtTheChosenSpeed)
{
    // Set before any item exists: the speed must be kept and given to the engine at readiness,
    // with no engine call needed now.
    manager.setSpeed(1.25f);
    testsupport::LogCapture log;
    // The query carries a token; the log line shows only host and path and counts the two
    // parameters, so no query value is written out.
    manager.play(QStringLiteral("https://cdn.example.com/v/master.m3u8?token=abc&exp=9"), 12.34, std::nullopt);

    EXPECT_TRUE(manager.isBuffering());
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_FALSE(manager.hasRenderedFirstFrame());
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->url().toString(), QStringLiteral("https://cdn.example.com/v/master.m3u8?token=abc&exp=9"));
    EXPECT_FALSE(item()->headers().has_value());
    // Nothing plays before readiness: play only opens the item, with one exact seek to the start
    // place at 12.34.
    EXPECT_TRUE(engine().calls.filter(QStringLiteral("play")).isEmpty()) << "nothing plays before readiness";
    EXPECT_DOUBLE_EQ(item()->startPosition(), 12.34);
    ASSERT_EQ(engine().seeks.size(), 1) << "the item opens at its place";
    EXPECT_DOUBLE_EQ(engine().seeks[0].seconds, 12.34);
    EXPECT_EQ(engine().seeks[0].tolerance, SeekTolerance::exact);

    // Readiness here must start playback at the chosen rate, report the length and fire the
    // first-frame callback, yet add no second seek.
    item()->markReady(120.0);

    EXPECT_DOUBLE_EQ(manager.duration(), 120.0);
    EXPECT_EQ(engine().seeks.size(), 1) << "no seek at readiness";
    EXPECT_TRUE(engine().playing);
    EXPECT_FLOAT_EQ(engine().rate, 1.25f);
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_FALSE(manager.isBuffering());
    EXPECT_TRUE(manager.hasRenderedFirstFrame());
    EXPECT_EQ(firstFrames, 1);

    // Lines are the level letter and the text; the indented lines belong to the play entry above
    // them. The start place is rounded to one decimal, 12.34 giving 12.3s, and no headers log as
    // an empty list.
    EXPECT_EQ(log.lines(LogCategory::player),
              (QStringList{QStringLiteral("I play: cdn.example.com/v/master.m3u8?\u2026(2 params)"),
                           QStringLiteral("I   startPosition=12.3s headers=[]"),
                           QStringLiteral("I   readyToPlay duration=120s")}));

    // Pausing and resuming keeps the chosen speed.
    manager.pause();
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_FALSE(engine().playing);
    // Resume must give the stored speed to the engine again, not play at the engine's default
    // rate.
    manager.resume();
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_FLOAT_EQ(engine().rate, 1.25f);
}

TEST_F(PlayerManagerTest, UnknownLengthAndNoStartPosition)
{
    testsupport::LogCapture log;
    // A start place of 0 means no seek is sent at all, unlike the exact seek for 12.34.
    manager.play(QStringLiteral("http://live.example.com/stream.m3u8"), 0, std::nullopt);
    // A length that is no real number is shown and logged as 0, which the controls treat as having
    // no length.
    item()->markReady(kNaN);

    EXPECT_EQ(manager.duration(), 0.0);
    EXPECT_TRUE(engine().seeks.isEmpty());
    EXPECT_TRUE(log.lines(LogCategory::player).contains(QStringLiteral("I   readyToPlay duration=0s")));
}

// An item opens at a place it holds, however close to its end (the rest
// plays and the end follows); a place at or past its end, one that is no
// real number, and any place in an item without a length (a live stream)
// open it at its start (a live stream at its live edge).
TEST(MediaItemStart, AnItemOpensOnlyAtAPlaceItHolds)
{
    // place is the stored place, length the item's length, opensAt where it must open.
    struct Case {
        double place;
        double length;
        double opensAt;
    };
    // Worked bounds: 599.9 of 600 is held and opens there, 600 of 600 is at the end and opens at
    // 0; a negative or non-finite place opens at 0, and with a NaN or infinite length every place
    // opens at 0.
    const Case cases[] = {
        {90, 600, 90},
        {595, 600, 595},  // in the credits
        {599.9, 600, 599.9},
        {3.7, 4, 3.7},  // a short clip
        {600, 600, 0},
        {3600, 90, 0},  // the stored length was another version's
        {9.2e15, 600, 0},  // a record near 2^63 ms
        {std::numeric_limits<double>::infinity(), 600, 0},
        {kNaN, 600, 0},
        {-30, 600, 0},
        {0, 600, 0},
        {45, kNaN, 0},  // a live stream
        {45, std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place << " of " << c.length);
        // opensAt is a static rule, tested without any manager or engine.
        EXPECT_DOUBLE_EQ(MediaItem::opensAt(c.place, c.length), c.opensAt);
    }
}

// An item that never becomes ready (a playlist that points at itself keeps
// the media layer loading) fails after 30 s like any other failure: the
// media layer stops, the error shows, the failure is logged and counted.
TEST_F(PlayerManagerTest, AnItemNotReadyWithinThirtySecondsTimesOut)
{
    // The fake item stays loading until the test marks it, standing for a playlist that never
    // becomes ready.
    manager.play(QStringLiteral("https://a.example/self.m3u8"), 0, std::nullopt);
    MediaItem* loading = item();
    // One millisecond short of the timeout nothing has failed and the item still buffers.
    clock.advance(PlayerManager::kLoadTimeout - 1ms);
    EXPECT_FALSE(manager.playerError());
    EXPECT_TRUE(manager.isBuffering());

    // Made only now, so the capture holds just what the timeout writes.
    testsupport::LogCapture log;
    clock.advance(1ms);
    // The timeout counts as unreachable and uses the same failure path as any other: error text,
    // buffering cleared, the engine's item dropped, the item marked failed.
    EXPECT_EQ(manager.playerError(), QStringLiteral("timed out"));
    EXPECT_EQ(manager.failure(), PlayerManager::Failure::unreachable);
    EXPECT_FALSE(manager.isBuffering());
    EXPECT_EQ(engine().current, nullptr) << "the media layer stops loading it";
    EXPECT_EQ(loading->status(), MediaItem::Status::failed);
    // code=0 because the timeout has no engine error code behind it.
    EXPECT_EQ(log.lines(LogCategory::player), QStringList{QStringLiteral("E 播放失败: timed out (code=0)")});
    // The analytics play_error event travels in the network log category; exactly one must be sent
    // for the timeout.
    QStringList events;
    for (const auto& e : log.entries(LogCategory::network))
        if (e.message.startsWith(QStringLiteral("GA4 event: play_error")))
            events.append(e.message);
    EXPECT_EQ(events.size(), 1);

    // A replay gets its own 30 s; an item ready in time, a failed one or one
    // replaced never times out.
    manager.setPlayerError(std::nullopt);
    manager.play(QStringLiteral("https://a.example/ok.m3u8"), 0, std::nullopt);
    // Readiness at 29 s cancels the timer: ten further minutes bring no error.
    clock.advance(29s);
    item()->markReady(60);
    clock.advance(10min);
    EXPECT_FALSE(manager.playerError());
    EXPECT_TRUE(manager.isPlaying());

    // Worked timing: 20 s on the first item, then 20 s on the second gives no error, since each
    // play restarts the 30 s; 10 s more makes 30 s for the second and it times out.
    manager.play(QStringLiteral("https://a.example/first.m3u8"), 0, std::nullopt);
    clock.advance(20s);
    manager.play(QStringLiteral("https://a.example/second.m3u8"), 0, std::nullopt);
    clock.advance(20s);
    EXPECT_FALSE(manager.playerError()) << "the timeout starts again with each item";
    clock.advance(10s);
    EXPECT_EQ(manager.playerError(), QStringLiteral("timed out"));

    // After cleanup and a cleared error, no timer left from the failed items may set an error
    // again.
    manager.cleanup();
    manager.setPlayerError(std::nullopt);
    clock.advance(1min);
    EXPECT_FALSE(manager.playerError());
}

TEST_F(PlayerManagerTest, SpeedChosenWhilePausedWaitsForResume)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    item()->markReady(60);
    // While playing, a new speed reaches the engine at once.
    manager.setSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine().rate, 2.0f) << "applied at once while playing";

    manager.pause();
    // While paused the speed is stored only: the engine's rate stays 2.0 and its call list must be
    // unchanged.
    const QStringList before = engine().calls;
    manager.setSpeed(1.5f);
    EXPECT_FLOAT_EQ(manager.playbackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(engine().rate, 2.0f);
    EXPECT_EQ(engine().calls, before);

    // Resume applies the stored 1.5.
    manager.resume();
    EXPECT_FLOAT_EQ(engine().rate, 1.5f);
}

TEST_F(PlayerManagerTest, SecondPlayDropsTheFirstItemsNotices)
{
    // The first item reaches readiness so its callbacks have run once before it is replaced.
    manager.play(QStringLiteral("https://a.example/one.m3u8"), 0, std::nullopt);
    MediaItem* first = item();
    first->markReady(100);
    ASSERT_EQ(firstFrames, 1);

    // A second play resets the first-frame flag and buffers again, with start place 5.
    manager.play(QStringLiteral("https://a.example/two.m3u8"), 5, std::nullopt);
    MediaItem* second = item();
    ASSERT_NE(first, second);
    EXPECT_FALSE(manager.hasRenderedFirstFrame());
    EXPECT_TRUE(manager.isBuffering());

    // Late notices of the replaced item change nothing.
    first->setPlaybackBufferEmpty(true);
    first->markFailed(MediaError{QStringLiteral("stale"), 1, std::nullopt});
    engine().finishItem(first);
    EXPECT_FALSE(manager.playerError().has_value());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(manager.isBuffering());

    // The second item fires its own first frame, making the total 2, and sets its own length.
    second->markReady(50);
    EXPECT_EQ(firstFrames, 2);
    EXPECT_DOUBLE_EQ(manager.duration(), 50);
    EXPECT_FALSE(manager.isBuffering());

    // The buffer of the current item drives isBuffering.
    second->setPlaybackBufferEmpty(true);
    EXPECT_TRUE(manager.isBuffering());
    second->setPlaybackBufferEmpty(false);
    EXPECT_FALSE(manager.isBuffering());
}

TEST_F(PlayerManagerTest, EndOfTheCurrentItemStopsAndCallsBack)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    item()->markReady(10);
    // The poll at 500 ms reads 9.8, so the end must keep that place rather than reset it.
    engine().time = 9.8;
    clock.advance(500ms);

    // Ending stops playback before the callback runs, which the callback's captured flag checks.
    engine().finishItem(item());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(endedWhilePlaying) << "isPlaying turns false before the callback";
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_DOUBLE_EQ(manager.currentPosition(), 9.8);
    EXPECT_DOUBLE_EQ(manager.duration(), 10);
}

// The media layer holds an ended item paused at its end: the state shown is
// its own, and playing again starts from the start, or from a position
// sought after the end.
TEST_F(PlayerManagerTest, PlayAfterTheEndPlaysAgain)
{
    // Both passes run on one manager, so the second also covers playing again after an earlier
    // end.
    for (const bool soughtBack : {false, true}) {
        SCOPED_TRACE(soughtBack ? "sought back" : "nothing sought");
        manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
        item()->markReady(10);
        // The engine reporting itself unpaused is what makes the manager show playing.
        engine().reportPaused(false);
        EXPECT_TRUE(manager.isPlaying());
        engine().finishItem(item());
        // The media layer holds the ended item paused at its end; the manager then shows not
        // playing and ended.
        engine().reportPaused(true);
        EXPECT_FALSE(manager.isPlaying());
        EXPECT_TRUE(manager.hasEnded());
        // Cleared so only the seek made for playing again is counted.
        engine().seeks.clear();
        if (soughtBack) {
            // A seek after the end leaves the ended state; across seek and resume exactly one seek
            // reaches the engine, to 4 here and to 0 without it.
            manager.seek(4);
            EXPECT_FALSE(manager.hasEnded()) << "a seek leaves the end";
        }
        manager.resume();
        EXPECT_TRUE(manager.isPlaying());
        EXPECT_FALSE(manager.hasEnded()) << "playing again leaves the end";
        ASSERT_EQ(engine().seeks.size(), 1);
        EXPECT_DOUBLE_EQ(engine().seeks.last().seconds, soughtBack ? 4 : 0);
        EXPECT_TRUE(engine().playing);
        // Only once: a later resume plays on from where it is.
        manager.pause();
        manager.resume();
        EXPECT_EQ(engine().seeks.size(), 1);
    }

    // Whatever pauses or plays the item, the state follows the media layer.
    engine().reportPaused(true);
    EXPECT_FALSE(manager.isPlaying());
    engine().reportPaused(false);
    EXPECT_TRUE(manager.isPlaying());
    // An item not yet ready is held paused on purpose: nothing to report.
    manager.play(QStringLiteral("https://a.example/w.mp4"), 0, std::nullopt);
    manager.pause();
    engine().reportPaused(false);
    EXPECT_FALSE(manager.isPlaying());
}

// An item the media layer could not read whole and whose end comes well
// before the length it reported was cut off: it fails (the stream ended
// early, with the media layer's explaining message as the underlying error)
// and keeps the place it reached. An end at or near the length, of an
// unknown length or position, or one the media layer read whole however
// short of its stated length (rounded segment lengths, an estimated length)
// is an end.
TEST_F(PlayerManagerTest, AnEndWellBeforeTheLengthAfterAReadFailureIsAFailureThatKeepsThePlace)
{
    // The media layer's message that explains the cut; the failure report must quote it as the
    // underlying error.
    const MediaLogMessage cut{"ffmpeg", "error", "http: Stream ends prematurely at 81920, should be 3276800"};
    // duration and stoppedAt set the end place, readFailure marks an incomplete read, early says
    // whether the end counts as a failure.
    const struct {
        double duration;
        double stoppedAt;
        bool readFailure;
        bool early;
    } cases[] = {
        {150, 19, true, true},      {150, 0, true, true},     {150, 144.9, true, true}, {150, 145.1, true, false},
        {150, 149.96, true, false}, {150, 150, true, false},  {3, 1, true, true},       {3, 2.75, true, false},
        {3, 2.96, true, false},     {0, 19, true, false},     {150, kNaN, true, false}, {kNaN, 19, true, false},
        {90, 78, false, false},     {360, 312, false, false}, {214, 120, false, false}, {150, 19, false, false},
    };
    // Worked bounds: for 150 s the line falls between 144.9 and 145.1, for 3 s between 1 and 2.75;
    // a zero or NaN length, a NaN position or a complete read always ends normally.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stoppedAt << " of " << c.duration << " read failure " << c.readFailure);
        ended = 0;
        manager.play(QStringLiteral("https://a.example/film.mp4"), 0, std::nullopt);
        item()->markReady(c.duration);
        // A decoding error is added in every case, so it alone never makes an end early nor
        // becomes the underlying message.
        item()->appendLogMessage({"vd", "error", "Error while decoding frame!"});
        if (c.readFailure) {
            item()->appendLogMessage(cut);
            item()->markReadFailure();
        }
        // The poll reads 1, then the place is changed with no further poll, so a kept place of
        // stoppedAt must come from the end itself, not from the polled value.
        engine().time = 1;
        clock.advance(500ms);
        engine().time = c.stoppedAt;
        testsupport::LogCapture log;
        engine().finishItem(item());

        EXPECT_FALSE(manager.isPlaying());
        // An early end is a failure: it is not ended and the end callback does not run.
        EXPECT_EQ(manager.hasEnded(), !c.early);
        EXPECT_EQ(ended, c.early ? 0 : 1);
        const QStringList lines = log.lines(LogCategory::player);
        if (c.early) {
            EXPECT_EQ(manager.playerError(), QStringLiteral("stream ended early"));
            EXPECT_EQ(manager.failure(), PlayerManager::Failure::interrupted);
            EXPECT_EQ(manager.failureKey(), QStringLiteral("The stream ended unexpectedly."));
            EXPECT_DOUBLE_EQ(manager.currentPosition(), c.stoppedAt) << "the place reached stays";
            EXPECT_EQ(lines.value(0), QStringLiteral("E 播放失败: stream ended early (code=0)"));
            // The underlying line gives code 0 and the quoted cut message.
            EXPECT_TRUE(lines.contains(QStringLiteral("E   底层错误: ffmpeg 0 ") + cut.text))
                << lines.join(u'\n').toStdString();
        } else {
            EXPECT_FALSE(manager.playerError().has_value());
            // A normal end writes no player line at all.
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        }
    }
}

TEST_F(PlayerManagerTest, InvalidAddressesAreRefusedWithoutTouchingThePlayingItem)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    item()->markReady(10);
    // The playing item and the engine's calls are kept to prove a refused address touches neither.
    MediaItem* playing = item();
    const QStringList calls = engine().calls;

    // Among these cases an empty or unparsable text, local paths, schemes other than http and
    // https, an address with no host and a host with a space are all refused.
    const QString cases[] = {
        QString(),
        QStringLiteral("not a url"),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("/home/user/video.mp4"),
        QStringLiteral("ftp://a.example/v.mp4"),
        QStringLiteral("edl://%0%"),
        QStringLiteral("av://lavfi:testsrc"),
        QStringLiteral("http:///no-host"),
        QStringLiteral("https://bad host.example/v.mp4"),
        QStringLiteral("javascript:alert(1)"),
    };
    for (const QString& url : cases) {
        SCOPED_TRACE(url.toStdString());
        // Cleared each time so the error checked belongs to this case.
        manager.setPlayerError(std::nullopt);
        testsupport::LogCapture log;
        // Headers are given, yet refusal must not store them: currentHeaders stays empty.
        manager.play(url, 0, HeaderFields{{QStringLiteral("Referer"), QStringLiteral("https://x/")}});
        EXPECT_EQ(manager.playerError(), QStringLiteral("Invalid media URL"));
        EXPECT_TRUE(log.lines(LogCategory::player).isEmpty());
        EXPECT_EQ(item(), playing);
        EXPECT_EQ(engine().calls, calls);
        EXPECT_TRUE(manager.isPlaying());
        EXPECT_FALSE(manager.isBuffering());
        EXPECT_FALSE(manager.currentHeaders().has_value());
    }
}

TEST_F(PlayerManagerTest, AddressesABrowserAcceptsPlayInTheirEncodedForm)
{
    // `wire` is what the media layer is handed: the address as written, with
    // only what cannot travel encoded; escapes keep their bytes and case (a
    // signed address compares bytes).
    const struct {
        // url is what the caller gives, engineUrl the item's fully encoded address, logLine the
        // first log line, wire the bytes the media layer is handed.
        QString url;
        QString engineUrl;
        QString logLine;
        QByteArray wire;
    } cases[] = {
        {QStringLiteral("https://cdn.example.com/my show|ep 1.m3u8?token=s3cret&exp=9"),
         QStringLiteral("https://cdn.example.com/my%20show%7Cep%201.m3u8?token=s3cret&exp=9"),
         QStringLiteral("I play: cdn.example.com/my show|ep 1.m3u8?\u2026(2 params)"),
         "https://cdn.example.com/my%20show%7Cep%201.m3u8?token=s3cret&exp=9"},
        {QStringLiteral("https://b\u00fccher.example/p\u00e4th/{x}^.mp4"),
         QStringLiteral("https://xn--bcher-kva.example/p%C3%A4th/%7Bx%7D%5E.mp4"),
         QStringLiteral("I play: xn--bcher-kva.example/p\u00e4th/{x}^.mp4"),
         "https://xn--bcher-kva.example/p%C3%A4th/%7Bx%7D%5E.mp4"},
        {QStringLiteral("https://cdn.example.com/a%7Eb/%2bc%41.m3u8?sig=ab%2Fcd%2b&e=%7e"), QString(), QString(),
         "https://cdn.example.com/a%7Eb/%2bc%41.m3u8?sig=ab%2Fcd%2b&e=%7e"},
        {QStringLiteral("HTTPS://User@CDN.example.com:8443/x%41y?q=%7E#frag"), QString(), QString(),
         "https://User@CDN.example.com:8443/x%41y?q=%7E"},
    };
    // Worked: a space becomes %20 and a bar %7C; a non-ASCII host turns into its encoded host;
    // escapes already written, such as %2b or %41, keep their bytes and case; an upper-case scheme
    // is lowered, host case is kept and the fragment is dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        testsupport::LogCapture log;
        manager.play(c.url, 0, std::nullopt);
        EXPECT_FALSE(manager.playerError().has_value());
        ASSERT_NE(item(), nullptr);
        // An empty expected text means that case checks only the wire form and the log.
        if (!c.engineUrl.isEmpty()) {
            EXPECT_EQ(item()->url().toString(QUrl::FullyEncoded), c.engineUrl);
        }
        EXPECT_EQ(WebAddress::wireForm(item()->address()), c.wire);
        const QStringList lines = log.lines(LogCategory::player);
        ASSERT_FALSE(lines.isEmpty());
        if (!c.logLine.isEmpty()) {
            EXPECT_EQ(lines.first(), c.logLine) << "the query is counted, not copied";
        }
        // Each case is made ready so it ends playing before the next play replaces it.
        item()->markReady(10);
        EXPECT_TRUE(manager.isPlaying());
    }
}

TEST_F(PlayerManagerTest, HeaderNamesAreLoggedSortedAndTheRefererLineNeedsTheExactName)
{
    struct Case {
        std::optional<HeaderFields> headers;
        QStringList expected;
    };
    // Worked: names are logged sorted, Origin, Referer, User-Agent, without values; a Referer
    // value line follows only for the exact name Referer, so the lower-case referer gets none.
    const Case cases[] = {
        {HeaderFields{}, {QStringLiteral("I   startPosition=0.0s headers=[]")}},
        {HeaderFields{{QStringLiteral("User-Agent"), QStringLiteral("UA, with comma")},
                      {QStringLiteral("Origin"), QStringLiteral("https://page.example")},
                      {QStringLiteral("Referer"), QStringLiteral("https://page.example/watch?id=7&t=1")}},
         {QStringLiteral("I   startPosition=0.0s headers=[\"Origin\", \"Referer\", \"User-Agent\"]"),
          QStringLiteral("I   Referer=https://page.example/watch?id=7&t=1")}},
        {HeaderFields{{QStringLiteral("referer"), QStringLiteral("https://page.example/")}},
         {QStringLiteral("I   startPosition=0.0s headers=[\"referer\"]")}},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        manager.play(QStringLiteral("https://a.example/v.mp4"), 0, c.headers);
        QStringList lines = log.lines(LogCategory::player);
        ASSERT_FALSE(lines.isEmpty());
        // Drops the play line, leaving only the header lines to compare.
        lines.removeFirst();
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(manager.currentHeaders(), c.headers);
        // An empty header set is passed on as a set, not turned into nothing.
        EXPECT_EQ(item()->headers(), c.headers) << "an empty set is still passed on";
    }
}

// error is the engine's error or none; errorLog and accessLog are appended before the failure;
// expectedError is the shown text, expectedReason the analytics reason, expectedLines the player
// log.
struct FailureCase {
    const char* name;
    std::optional<MediaError> error;
    QList<MediaErrorLogEvent> errorLog;
    QList<MediaAccessLogEvent> accessLog;
    QString expectedError;
    QString expectedReason;
    QStringList expectedLines;
};

// Test names show the case name instead of the bytes of the case.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the fixture once per FailureCase.
class PlayerManagerFailureTest : public PlayerManagerTest, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(PlayerManagerFailureTest, FailureLogEventAndState)
{
    const FailureCase& c = GetParam();
    // A playing item is replaced by one that fails.
    manager.play(QStringLiteral("https://a.example/one.m3u8"), 0, std::nullopt);
    item()->markReady(30);
    ASSERT_TRUE(manager.isPlaying());
    manager.play(QStringLiteral("https://a.example/two.m3u8"), 0, std::nullopt);

    // Appended before the failure so the failure report can list them.
    for (const auto& e : c.errorLog)
        item()->appendErrorLogEvent(e);
    for (const auto& e : c.accessLog)
        item()->appendAccessLogEvent(e);
    testsupport::LogCapture log;
    item()->markFailed(c.error);

    EXPECT_EQ(manager.playerError(), c.expectedError);
    EXPECT_FALSE(manager.isBuffering());
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_EQ(firstFrames, 1);
    EXPECT_EQ(log.lines(LogCategory::player), c.expectedLines);
    // Built with the analytics describe helper so the expected event text matches its formatting
    // exactly.
    const QString event = QStringLiteral("GA4 event: play_error ")
        + Analytics::detail::describe({{QStringLiteral("reason"), c.expectedReason}});
    QStringList events;
    for (const auto& e : log.entries(LogCategory::network))
        if (e.message.startsWith(QStringLiteral("GA4 event: play_error")))
            events.append(e.message);
    EXPECT_EQ(events, QStringList{event});
}

// 150 characters: the shown error and log keep all of them, while the analytics reason keeps the
// first 100.
const QString kLongText = QString(140, u'x') + QStringLiteral("0123456789");

// Worked: with no error object the text is the generic one, reason unknown, code 0. Each error-log
// event gets its own line, a 403 or 429 adds an advice line, a 500 without text ends in a space,
// and the access line shows 4096 and 3, the last entry's figures, not their sum. In the last case
// 99 letters and one emoji are 100 characters but 101 code units, and the reason keeps the emoji
// whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerManagerFailureTest,
    ::testing::Values(
        FailureCase{"NoErrorObject",
                    std::nullopt,
                    {},
                    {},
                    QStringLiteral("Playback failed"),
                    QStringLiteral("unknown"),
                    {QStringLiteral("E 播放失败: unknown (code=0)")}},
        FailureCase{
            "EverythingKnown",
            MediaError{kLongText, -13,
                       MediaUnderlyingError{QStringLiteral("ffmpeg"), -1094995529, QStringLiteral("Invalid data")}},
            {{403, QStringLiteral("http"), QStringLiteral("Forbidden")}, {500, QStringLiteral("http"), std::nullopt}},
            {{100, 1}, {200, 2}, {4096, 3}},
            kLongText,
            kLongText.left(100),
            {QStringLiteral("E 播放失败: ") + kLongText + QStringLiteral(" (code=-13)"),
             QStringLiteral("E   底层错误: ffmpeg -1094995529 Invalid data"),
             QStringLiteral("E   errorLog: HTTP 403 domain=http Forbidden"),
             QStringLiteral("W   → 403 拒绝：源可能已失效或校验来源，尝试用备用头重试"),
             QStringLiteral("E   errorLog: HTTP 500 domain=http "),
             QStringLiteral("I   accessLog: 已传输 4096B, 失败次数=3")}},
        FailureCase{"RateLimited",
                    MediaError{QStringLiteral("loading failed"), -13, std::nullopt},
                    {{429, QStringLiteral("ffmpeg"), QStringLiteral("http: HTTP error 429")}},
                    {},
                    QStringLiteral("loading failed"),
                    QStringLiteral("loading failed"),
                    {QStringLiteral("E 播放失败: loading failed (code=-13)"),
                     QStringLiteral("E   errorLog: HTTP 429 domain=ffmpeg http: HTTP error 429"),
                     QStringLiteral("W   → 429 限流：该 CDN 拒绝了请求（换源或稍后重试）")}},
        FailureCase{"ReasonCutByCharactersNotCodeUnits",
                    MediaError{QString(99, u'a') + QStringLiteral("\U0001F600tail"), 2, std::nullopt},
                    {},
                    {},
                    QString(99, u'a') + QStringLiteral("\U0001F600tail"),
                    QString(99, u'a') + QStringLiteral("\U0001F600"),
                    {QStringLiteral("E 播放失败: ") + QString(99, u'a') + QStringLiteral("\U0001F600tail (code=2)")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The poll runs every 500 ms and reports only finite positions.
TEST_F(PlayerManagerTest, PositionIsPolledEveryHalfSecondAndNeverNaN)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    item()->markReady(100);
    // Counts change notices from here on, the readiness notices excluded.
    QSignalSpy changes(&manager, &PlayerManager::currentPositionChanged);

    engine().time = 3.25;
    // At 499 ms nothing is read yet; at 500 ms the poll picks up 3.25.
    clock.advance(499ms);
    EXPECT_EQ(manager.currentPosition(), 0.0);
    clock.advance(1ms);
    EXPECT_DOUBLE_EQ(manager.currentPosition(), 3.25);

    // A paused player reports the same time: no further notices.
    clock.advance(2000ms);
    EXPECT_EQ(changes.count(), 1);

    // Both a NaN and an infinite engine time are shown as 0.
    engine().time = kNaN;
    clock.advance(500ms);
    EXPECT_EQ(manager.currentPosition(), 0.0);

    engine().time = std::numeric_limits<double>::infinity();
    clock.advance(500ms);
    EXPECT_EQ(manager.currentPosition(), 0.0);
}

TEST_F(PlayerManagerTest, SeekIsExactAndShownAtOnce)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    item()->markReady(100);
    // A seek is exact and shown at once, without waiting for the next poll.
    manager.seek(42.5);
    ASSERT_EQ(engine().seeks.size(), 1);
    EXPECT_DOUBLE_EQ(engine().seeks[0].seconds, 42.5);
    EXPECT_EQ(engine().seeks[0].tolerance, SeekTolerance::exact);
    EXPECT_DOUBLE_EQ(manager.currentPosition(), 42.5);

    // A NaN target is ignored: no seek is sent and the shown place stays 42.5.
    manager.seek(kNaN);
    EXPECT_DOUBLE_EQ(manager.currentPosition(), 42.5);
    EXPECT_EQ(engine().seeks.size(), 1);
}

TEST_F(PlayerManagerTest, CleanupReleasesThePlayerAndPlaySetsUpANewOne)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    MediaItem* old = item();
    old->markReady(100);
    manager.setSpeed(1.5f);
    // Counts player changes from here, so cleanup must send exactly one.
    QSignalSpy playerChanges(&manager, &PlayerManager::playerChanged);

    manager.cleanup();
    EXPECT_EQ(manager.player(), nullptr);
    EXPECT_EQ(playerChanges.count(), 1);
    // Fields other than the player keep their values.
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_DOUBLE_EQ(manager.duration(), 100);
    EXPECT_FLOAT_EQ(manager.playbackSpeed(), 1.5f);
    // Cancelled timers (the load timeout's) go once events are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(clock.pendingTimers(), 0) << "the time observation is gone";

    // Without an engine, seek sets only the shown place and resume and pause only the flag.
    manager.seek(30);
    EXPECT_DOUBLE_EQ(manager.currentPosition(), 30);
    manager.resume();  // no player: only the flag
    manager.pause();

    // Play after cleanup asks the factory for a second engine and gives it the stored speed, the
    // poll and the end callback again.
    manager.play(QStringLiteral("https://a.example/w.mp4"), 0, std::nullopt);
    ASSERT_EQ(engines.size(), 2);
    EXPECT_EQ(manager.player(), engines[1]);
    item()->markReady(80);
    EXPECT_EQ(firstFrames, 2);
    EXPECT_FLOAT_EQ(engine().rate, 1.5f);
    engine().time = 7;
    clock.advance(500ms);
    EXPECT_DOUBLE_EQ(manager.currentPosition(), 7);

    engine().time = 80;
    engine().finishItem(item());
    EXPECT_EQ(ended, 1);
}

TEST_F(PlayerManagerTest, ScreenClearsTheErrorBeforeAReplay)
{
    manager.play(QStringLiteral("https://a.example/v.mp4"), 0, std::nullopt);
    item()->markFailed(std::nullopt);
    QSignalSpy errors(&manager, &PlayerManager::playerErrorChanged);
    // Clearing twice sends one notice: the notice goes only when the value changes.
    manager.setPlayerError(std::nullopt);
    manager.setPlayerError(std::nullopt);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(manager.playerError().has_value());
}

TEST_F(PlayerManagerTest, ReplayFromInsideTheErrorNoticeIsNotUndone)
{
    // The native player retries with fallback headers from within the
    // playerError change notice.
    bool retried = false;
    // The guard lets the retry run once, so a retry that also failed could not loop; the
    // connection uses the manager as its context.
    QObject::connect(&manager, &PlayerManager::playerErrorChanged, &manager, [this, &retried] {
        if (manager.playerError() && !retried) {
            retried = true;
            manager.setPlayerError(std::nullopt);
            // The retry's play runs inside the failure notice; the manager must not overwrite the
            // retry's state once the notice returns.
            manager.play(QStringLiteral("https://a.example/v.m3u8"), 0,
                         HeaderFields{{QStringLiteral("Referer"), QStringLiteral("https://p.example/")}});
        }
    });
    manager.play(QStringLiteral("https://a.example/v.m3u8"), 0, std::nullopt);
    MediaItem* first = item();
    first->appendErrorLogEvent({403, QStringLiteral("http"), QStringLiteral("Forbidden")});
    testsupport::LogCapture log;
    first->markFailed(MediaError{QStringLiteral("forbidden"), -13, std::nullopt});

    // The retry's item must be loading with no error, proving the failure path did not undo it.
    ASSERT_TRUE(retried);
    ASSERT_NE(item(), first);
    EXPECT_TRUE(manager.isBuffering()) << "the retry is loading";
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_FALSE(manager.playerError().has_value());
    // The failure's lines come before the retry's.
    EXPECT_EQ(log.lines(LogCategory::player),
              (QStringList{QStringLiteral("E 播放失败: forbidden (code=-13)"),
                           QStringLiteral("E   errorLog: HTTP 403 domain=http Forbidden"),
                           QStringLiteral("W   → 403 拒绝：源可能已失效或校验来源，尝试用备用头重试"),
                           QStringLiteral("I play: a.example/v.m3u8"),
                           QStringLiteral("I   startPosition=0.0s headers=[\"Referer\"]"),
                           QStringLiteral("I   Referer=https://p.example/")}));

    // The retry then plays normally.
    item()->markReady(30);
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_FALSE(manager.isBuffering());
}

}  // namespace

namespace {

// What failed, told from what the media layer knows, and the message of its
// log that explains it as the underlying error.
TEST_F(PlayerManagerTest, AFailureIsToldByWhatFailedWithTheExplainingMessage)
{
    // Plain noise that explains nothing; it becomes the underlying line only when nothing better
    // is logged.
    const MediaLogMessage noise{"cplayer", "warn", "Audio device underrun"};
    const MediaLogMessage forbidden{"ffmpeg", "warn", "https: HTTP error 403 Forbidden"};
    // The player's own proxy refusing a request: no server's status.
    const MediaLogMessage blockedByPlayer{"ffmpeg", "warn", "http: HTTP error 403 Blocked By Player"};
    const MediaLogMessage refusedConnection{"ffmpeg", "error",
                                            "tcp: Connection to tcp://127.0.0.1:9 failed: "
                                            "Connection refused"};
    // This message appears in most cases and alone explains the failure only when the item had
    // played.
    const MediaLogMessage openFailed{"stream", "error", "Failed to open https://a.example/two.m3u8."};
    const MediaLogMessage format{"demux", "error", "Failed to recognize file format."};
    const struct {
        const char* name;
        QList<MediaLogMessage> messages;
        QList<int> statuses;
        qint64 code;
        bool readyFirst;
        PlayerManager::Failure failure;
        QString key;
        // The code in this line comes from the message's HTTP status, 403 for either refusal and 0
        // otherwise.
        QString underlyingLine;  // empty: none
        // Targets recorded as refused by the program itself; they add a blocked line naming them.
        QStringList blocked = {};  // requests the program itself refused
    } cases[] = {
        {"refused",
         {noise, forbidden, openFailed},
         {403},
         -13,
         false,
         PlayerManager::Failure::refused,
         "The server refused the video.",
         "E   底层错误: ffmpeg 403 https: HTTP error 403 Forbidden"},
        {"unreachable",
         {refusedConnection, openFailed},
         {},
         -13,
         false,
         PlayerManager::Failure::unreachable,
         "Could not reach the server.",
         "E   底层错误: ffmpeg 0 tcp: Connection to tcp://127.0.0.1:9 failed: Connection refused"},
        {"format",
         {noise, format},
         {},
         -17,
         false,
         PlayerManager::Failure::unsupported,
         "This video format cannot be played.",
         "E   底层错误: demux 0 Failed to recognize file format."},
        {"after it played",
         {openFailed},
         {},
         -13,
         true,
         PlayerManager::Failure::interrupted,
         "The stream ended unexpectedly.",
         "E   底层错误: stream 0 Failed to open https://a.example/two.m3u8."},
        {"refused by the program itself",
         {noise, blockedByPlayer, openFailed},
         {},
         -13,
         false,
         PlayerManager::Failure::blocked,
         "The player blocked the video: it leads to this computer or the local network.",
         "E   底层错误: ffmpeg 403 http: HTTP error 403 Blocked By Player",
         {QStringLiteral("10.0.0.1:80")}},
        {"a later request refused by the program itself",
         {blockedByPlayer},
         {},
         -13,
         true,
         PlayerManager::Failure::blocked,
         "The player blocked the video: it leads to this computer or the local network.",
         "E   底层错误: ffmpeg 403 http: HTTP error 403 Blocked By Player",
         {QStringLiteral("media-box.test:80")}},
        // A side rendition that leads here is not why the stream failed:
        // its server's refusal is, and other headers may help.
        {"refused by its server beside a request the program refused",
         {blockedByPlayer, forbidden, openFailed},
         {403},
         -13,
         false,
         PlayerManager::Failure::refused,
         "The server refused the video.",
         "E   底层错误: ffmpeg 403 http: HTTP error 403 Blocked By Player",
         {QStringLiteral("10.0.0.1:80")}},
        {"cut after it played, beside a request the program refused",
         {blockedByPlayer, openFailed},
         {404},
         -13,
         true,
         PlayerManager::Failure::interrupted,
         "The stream ended unexpectedly.",
         "E   底层错误: ffmpeg 403 http: HTTP error 403 Blocked By Player",
         {QStringLiteral("10.0.0.1:80")}},
        {"nothing known", {}, {}, -13, false, PlayerManager::Failure::other, "The video could not be loaded.", {}},
        {"only noise",
         {noise},
         {},
         -13,
         false,
         PlayerManager::Failure::other,
         "The video could not be loaded.",
         "E   底层错误: cplayer 0 Audio device underrun"},
    };
    // Worked: a 403 status with the forbidden message is refused; a refused connection is
    // unreachable; code -17 with the format message is unsupported; having played first makes
    // interrupted unless the program blocked a request; with nothing logged the failure is other
    // with no underlying line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replays the same address on the same manager, so state cleared at the end of a
        // case must not carry over.
        manager.play(QStringLiteral("https://a.example/two.m3u8"), 0, std::nullopt);
        if (c.readyFirst)
            item()->markReady(30);
        for (const MediaLogMessage& m : c.messages)
            item()->appendLogMessage(m);
        // Statuses arrive as error-log events with a generic text, so only the number decides the
        // 403 advice.
        for (int status : c.statuses)
            item()->appendErrorLogEvent({status, QStringLiteral("ffmpeg"), QStringLiteral("HTTP error")});
        for (const QString& target : c.blocked)
            item()->appendBlockedRequest(target);
        testsupport::LogCapture log;
        // The failure's code, -13 or -17, takes part in telling what failed.
        item()->markFailed(MediaError{QStringLiteral("loading failed"), c.code, std::nullopt});
        EXPECT_EQ(manager.failure(), c.failure);
        EXPECT_EQ(manager.failureKey(), c.key);
        // The shown error keeps the engine's own text whatever failure is chosen.
        EXPECT_EQ(manager.playerError(), QStringLiteral("loading failed")) << "the engine's own text stays";
        const QStringList lines = log.lines(LogCategory::player);
        const QStringList underlying = lines.filter(QStringLiteral("底层错误"));
        if (c.underlyingLine.isEmpty())
            EXPECT_TRUE(underlying.isEmpty()) << underlying.join(u'\n').toStdString();
        else
            EXPECT_EQ(underlying, QStringList{c.underlyingLine}) << lines.join(u'\n').toStdString();
        // The advice for a server's 403 is not given for the player's own
        // refusal, whose line names what it blocked.
        const bool serverRefused = c.statuses.contains(403);
        EXPECT_EQ(lines.filter(QStringLiteral("403 拒绝")).size(), serverRefused ? 1 : 0)
            << lines.join(u'\n').toStdString();
        // One blocked line lists every refused target, joined with a comma and a space.
        const QStringList blockedLines = lines.filter(QStringLiteral("播放器拦截"));
        if (c.blocked.isEmpty())
            EXPECT_TRUE(blockedLines.isEmpty());
        else
            EXPECT_EQ(blockedLines,
                      QStringList{QStringLiteral("W   → 播放器拦截：地址指向本机或局域网 ") + c.blocked.join(", ")});
        // A replay clears what failed with the error.
        manager.setPlayerError(std::nullopt);
        EXPECT_TRUE(manager.failureKey().isEmpty());
    }
    // An empty address is refused before loading and counts as unsupported.
    manager.play(QString(), 0, std::nullopt);
    EXPECT_EQ(manager.failure(), PlayerManager::Failure::unsupported) << "an address that is no web address";
}

}  // namespace

// The engine made ahead while a page with a stream is shown: the next manager
// made without an engine of its own takes it and plays through it; the one
// after makes its own; an engine not taken goes when released, and with the
// factory it came from.
TEST(PlayerManagerPreparedEngine, IsTakenOnceAndGoesWhenReleased)
{
    // The default factory is static and shared, so this test counts what it makes and watches each
    // engine with a guarded pointer.
    int made = 0;
    QList<QPointer<FakeMediaEngine>> engines;
    PlayerManager::setDefaultEngineFactory([&]() -> std::unique_ptr<MediaEngine> {
        ++made;
        auto engine = std::make_unique<FakeMediaEngine>();
        engines.append(engine.get());
        return engine;
    });

    // The second call finds an engine already held and makes none.
    PlayerManager::prepareEngine();
    PlayerManager::prepareEngine();  // one is held already
    ASSERT_EQ(made, 1);
    MediaEngine* prepared = PlayerManager::preparedEngine();
    ASSERT_NE(prepared, nullptr);
    // The prepared engine loads nothing until a manager plays through it.
    EXPECT_EQ(prepared->currentItem(), nullptr) << "nothing loads before a manager asks";

    {
        // A manager made without a factory takes the held engine, leaving none held.
        PlayerManager first;
        EXPECT_EQ(first.player(), prepared);
        EXPECT_EQ(PlayerManager::preparedEngine(), nullptr);
        first.play(QStringLiteral("https://a.example/v.m3u8"), 0, std::nullopt);
        ASSERT_TRUE(prepared->currentItem());
        EXPECT_EQ(prepared->currentItem()->address(), QStringLiteral("https://a.example/v.m3u8"));

        // With nothing held, the next manager makes its own, the second engine made.
        PlayerManager second;
        EXPECT_EQ(made, 2);
        EXPECT_NE(second.player(), prepared);
    }
    // Leaving the scope destroys both managers, and each engine goes with its manager.
    EXPECT_TRUE(engines[0].isNull() && engines[1].isNull()) << "each manager's engine goes with it";

    PlayerManager::prepareEngine();
    ASSERT_EQ(made, 3);
    // Releasing destroys an engine no manager took.
    PlayerManager::releasePreparedEngine();
    EXPECT_TRUE(engines[2].isNull());
    EXPECT_EQ(PlayerManager::preparedEngine(), nullptr);

    PlayerManager::prepareEngine();
    ASSERT_EQ(made, 4);
    // Clearing the factory destroys the engine it made that is still held; prepare then has no
    // factory and makes nothing.
    PlayerManager::setDefaultEngineFactory(nullptr);
    EXPECT_TRUE(engines[3].isNull()) << "an engine of a factory that is gone";
    PlayerManager::prepareEngine();
    EXPECT_EQ(PlayerManager::preparedEngine(), nullptr);
    EXPECT_EQ(made, 4);
}
