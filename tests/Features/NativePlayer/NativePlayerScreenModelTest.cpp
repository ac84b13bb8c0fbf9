// The native player's rules on a fake engine and a clock moved by hand; the
// subtitle tracks it checks are served by the local content service.
#include "Features/NativePlayer/NativePlayerScreenModel.h"

#include "Core/Localization/L.h"

#include "ContentService/LocalContentService.h"
#include "Core/App/WindowFullScreen.h"
#include "Core/Playback/StreamURLResolver.h"
#include "Core/Playback/SubtitleFetcher.h"
#include "Core/Utilities/AddressScope.h"
#include "Core/Utilities/TextUtils.h"
#include "Navigation/AppDestination.h"
#include "Navigation/AppRouter.h"
#include "support/CoroutineRunner.h"
#include "support/FakeMediaEngine.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/ProcessMemory.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QDebug>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

// The non-finite values feed the text checks below: formatTime must turn them into "00:00" or
// "--:--", and wholeSeconds must spell them out instead of failing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Records every sleep-prevention request. Tokens come from a pre-incremented counter, so the first
// begin returns 1 and each later one is one higher. end removes every copy of the token from
// `active`; a token never handed out leaves it unchanged.
class CountingSleepPrevention final : public SleepPrevention {
public:
    Token begin(const QString& reason) override
    {
        reasons.append(reason);
        active.append(++last);
        return last;
    }
    void end(Token token) override { active.removeAll(token); }

    // `reasons` only grows, so the last entry is the newest reason. `active` holds the tokens not
    // yet ended, so an empty list after leaving means each begin was matched by an end.
    QStringList reasons;
    QList<Token> active;
    Token last = 0;
};

// One logEvent call, kept in call order so a test can check both how many events fired and which
// ones.
struct Event {
    QString name;
    QVariantMap params;
};

// Shared fixture. Tests that loop over cases call SetUp again for each case. That replaces the
// model and its full-screen connection, but `engines`, `events` and `requests` keep growing unless
// a test clears them.
class NativePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The model is built first because the window and the full-screen connection are attached
        // to its controls.
        model = std::make_unique<NativePlayerScreenModel>(dependencies());
        // The screen's window: each change of its full screen is noted.
        window.setProperty("visibility", int(WindowFullScreen::Windowed));
        model->controls()->setWindow(&window);
        // The model is the connection's context, so replacing the model in a later SetUp also
        // drops the old connection. `requests` then holds the full-screen states in the order they
        // changed, e.g. {true, false} for entering and then leaving.
        QObject::connect(model->controls(), &PlaybackControls::fullScreenChanged, model.get(),
                         [this] { requests.append(model->controls()->isFullScreen()); });
    }

    NativePlayerScreenModel::Dependencies dependencies()
    {
        NativePlayerScreenModel::Dependencies d;
        d.clock = &clock;
        // Each call creates a new engine and keeps its pointer, so engine() always reaches the
        // newest one. A header retry adds a second item to the same engine (created.size() becomes
        // 2), not a new engine.
        d.engines = [this] {
            auto engine = std::make_unique<FakeMediaEngine>();
            engines.append(engine.get());
            return engine;
        };
        // The fetcher runs on the same hand-moved clock as the model, so probe time limits pass
        // only when a test advances it.
        d.subtitleFetcher = &fetcher;
        d.sleepPrevention = &sleep;
        d.logEvent = [this](const QString& name, const QVariantMap& params) { events.append({name, params}); };
        return d;
    }

    // The params are set before appear, because the tests expect appear to start the first load at
    // once: item() is non-null right after open.
    void open(NativePlayerParams params)
    {
        model->setParams(std::move(params));
        model->appear();
    }
    // Title "A film", no automatic full screen and no subtitle tracks; only the URL, referer and
    // start time vary.
    static NativePlayerParams stream(const QString& url, const QString& referer = QString(), double startAt = 0)
    {
        return NativePlayerParams(url, QStringLiteral("A film"), startAt, false, referer, {});
    }

    FakeMediaEngine& engine() { return *engines.last(); }
    // Null until the engine has begun a load; after a retry it is the newest item, not the one
    // that failed.
    MediaItem* item() { return engine().current; }
    PlayerManager& player() { return *model->playerManager(); }
    // The failure carries code -1 and no further detail, so only the text tells failures apart,
    // e.g. "bare failed" against "retry failed".
    void fail(const QString& text = QStringLiteral("HTTP error 403"))
    {
        item()->markFailed(MediaError{text, -1, std::nullopt});
    }
    // Makes the current item ready, `length` seconds long, at `position`.
    void ready(double length, double position = 0)
    {
        // The time is set before markReady, so the periodic update after the interval reads
        // `position`. For example, ready(300, 40) makes currentPosition() 40.
        engine().time = position;
        item()->markReady(length);
        // Moving exactly one update interval gives the player's periodic time update a chance to
        // run once.
        clock.advance(PlayerManager::kTimeUpdateInterval);
    }

    ManualClock clock;
    SubtitleFetcher fetcher{&clock};
    CountingSleepPrevention sleep;
    QList<FakeMediaEngine*> engines;
    QList<Event> events;
    QObject window;
    // Full-screen states seen through fullScreenChanged; checked as a whole list to show that no
    // extra toggles happen.
    QList<bool> requests;
    std::unique_ptr<NativePlayerScreenModel> model;
};

// A proxy address of `inner` that carries `headers` (a JSON object).
QString proxyOf(const QString& inner, const QString& headers = QString())
{
    QUrlQuery query;
    // The inner address is percent-encoded by hand and the query is then written FullyEncoded, so
    // its own "?" and "&" do not split the relay's query.
    query.addQueryItem(QStringLiteral("url"), QString::fromLatin1(QUrl::toPercentEncoding(inner)));
    // The headers item is added only when some are given. The model is expected to turn them into
    // the retry's header fields, as the proxy case of OneRetryWithFallbackHeaders checks.
    if (!headers.isEmpty())
        query.addQueryItem(QStringLiteral("headers"), QString::fromLatin1(QUrl::toPercentEncoding(headers)));
    return QStringLiteral("https://relay.example.net/proxy?") + query.toString(QUrl::FullyEncoded);
}

TEST_F(NativePlayerTest, ShowingStartsBareLogsAndHoldsTheSystemAwakeUntilLeaving)
{
    struct Case {
        const char* name;
        QString url;
        QString expectedPlayed;
        bool unwrapped;
    };
    // One query parameter, so the unwrap log line ends in "(1 params)" and shows host and path but
    // never the token's value.
    const QString inner = QStringLiteral("https://cdn.example.com/v/master.m3u8?token=abc");
    const Case cases[] = {
        {"direct", inner, inner, false},
        {"proxy", proxyOf(inner, QStringLiteral(R"({"Referer":"https://page.example/"})")), inner, true},
    };
    // Each case gets a fresh model and log capture. Events are cleared so the single play_start
    // counted belongs to this case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        events.clear();
        testsupport::LogCapture log;
        // A 150-character title checks truncation: the event must carry only the first 100
        // characters.
        NativePlayerParams params(c.url, QString(150, u'é'), 42.5, false, QStringLiteral("https://page.example"),
                                  {{QStringLiteral("https://s.example/en.vtt"), QStringLiteral("English")}});
        open(params);

        ASSERT_NE(item(), nullptr);
        EXPECT_EQ(item()->url().toString(), c.expectedPlayed);
        // Even with a referer, the first attempt goes out bare; headers come only with the retry.
        EXPECT_FALSE(item()->headers().has_value()) << "the first try carries no header";
        // Position 0 after ready means nothing has played, so the model issues exactly one seek,
        // to the page's start time of 42.5 s.
        ready(600);
        ASSERT_EQ(engine().seeks.size(), 1);
        EXPECT_DOUBLE_EQ(engine().seeks[0].seconds, 42.5);

        const QStringList lines = log.lines(LogCategory::player);
        ASSERT_FALSE(lines.isEmpty());
        // The first player log line reports the subtitle count, the referer and whether full
        // screen is automatic.
        EXPECT_EQ(lines[0], QStringLiteral("I 原生播放器打开: 字幕=1条 referer=https://page.example autoFS=false"));
        // The unwrap line appears only when the played address came out of a proxy address.
        EXPECT_EQ(lines.filter(QStringLiteral("代理地址已拆包 → ")),
                  c.unwrapped
                      ? QStringList{QStringLiteral("I 代理地址已拆包 → cdn.example.com/v/master.m3u8?\u2026(1 params)")}
                      : QStringList{});

        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].name, QStringLiteral("play_start"));
        // The event title is cut to 100 characters while the shown title keeps all 150.
        EXPECT_EQ(events[0].params.value(QStringLiteral("video_title")).toString(), QString(100, u'é'));
        EXPECT_EQ(events[0].params.value(QStringLiteral("player")).toString(), QStringLiteral("native"));

        EXPECT_EQ(sleep.reasons.last(), QStringLiteral("Video playback"));
        EXPECT_EQ(sleep.active.size(), 1);
        // Leaving must end the sleep token taken at start and release the engine; both are checked
        // right after.
        model->disappear();
        EXPECT_TRUE(sleep.active.isEmpty());
        EXPECT_EQ(player().player(), nullptr) << "the engine is released on leaving";
    }
}

TEST_F(NativePlayerTest, EmptyTitleSendsAnEmptyTitleAndShowsTheFallbackKey)
{
    open(NativePlayerParams(QStringLiteral("https://cdn.example.com/a.m3u8"), QString(), 0, false, {}, {}));
    ASSERT_EQ(events.size(), 1);
    // The key is present with an empty value rather than left out, while the heading falls back to
    // the "Now Playing" key.
    EXPECT_TRUE(events[0].params.contains(QStringLiteral("video_title")));
    EXPECT_EQ(events[0].params.value(QStringLiteral("video_title")).toString(), QString());
    EXPECT_EQ(model->titleKey(), QStringLiteral("Now Playing"));
}

// The event carries the title as the page gave it; the heading shows it on
// one line, with the page's host beside it when the page chose it.
TEST_F(NativePlayerTest, TheEventCarriesThePagesTitleAndTheHeadingItsHostBesideIt)
{
    // 150 em spaces (U+2003): trailing padding is trimmed from the shown title, and a title made
    // only of padding counts as empty and shows the fallback key.
    const QString padding(150, QChar(0x2003));
    const struct {
        QString title;
        QString host;
        QString shown;
        QString key;
    } cases[] = {
        {QStringLiteral("Embedded player"), QStringLiteral("127.0.0.1"), QStringLiteral("Embedded player"), {}},
        {QStringLiteral("Official trailer \u2014 trusted.example") + padding,
         QStringLiteral("cdn.example"),
         QStringLiteral("Official trailer \u2014 trusted.example"),
         {}},
        {QString(), QStringLiteral("cdn.example"), QString(), QStringLiteral("Now Playing")},
        {padding, QStringLiteral("cdn.example"), QString(), QStringLiteral("Now Playing")},
        {QStringLiteral("A film"), QString(), QStringLiteral("A film"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        events.clear();
        // A new model per case without SetUp, since full screen plays no part here; each case's
        // model is left again at the end.
        model = std::make_unique<NativePlayerScreenModel>(dependencies());
        NativePlayerParams params(QStringLiteral("https://cdn.example/a.m3u8"), c.title, 0, false, {}, {});
        params.pageHost = c.host;
        open(params);
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].name, QStringLiteral("play_start"));
        // The event gets the raw title's leading characters, padding included, cut to
        // kEventTitleLength; only the heading is trimmed.
        EXPECT_EQ(events[0].params.value(QStringLiteral("video_title")).toString(),
                  TextUtils::leadingCharacters(c.title, NativePlayerScreenModel::kEventTitleLength));
        // title() keeps the page's text unchanged, while shownTitle() is the trimmed, one-line
        // form.
        EXPECT_EQ(model->title(), c.title);
        EXPECT_EQ(model->shownTitle(), c.shown);
        EXPECT_EQ(model->titleKey(), c.key);
        EXPECT_EQ(model->titleHost(), c.host);
        model->disappear();
    }
}

TEST_F(NativePlayerTest, ParamsComeFromTheRoutersPathAndStayAfterThePop)
{
    AppRouter router;
    const NativePlayerParams params = stream(QStringLiteral("https://cdn.example.com/a.m3u8"));
    // The destination is pushed first; setPathIndex(0) then makes the model read its params from
    // that entry of the router's path.
    router.navigate(AppDestination::nativePlayer(params));
    model->setRouter(&router);
    model->setPathIndex(0);
    EXPECT_EQ(model->params(), params);
    // After the pop the router's path is empty, yet params() still returns the copy the model read
    // earlier.
    model->goBack();
    EXPECT_EQ(router.depth(), 0);
    EXPECT_EQ(model->params(), params);
}

TEST_F(NativePlayerTest, OneRetryWithFallbackHeaders)
{
    const QString inner = QStringLiteral("https://cdn.example.com/v/master.m3u8");
    const QString proxyHeaders = QStringLiteral(R"({"Referer":"https://embed.example/","User-Agent":"UA/1"})");
    struct Case {
        const char* name;
        QString url;
        QString referer;
        // With no value, the case expects no retry: the first failure goes straight to the error
        // panel.
        std::optional<HeaderFields> retryHeaders;  // absent: no retry
        QString warnLine;
    };
    // The first case's retry headers come from defaultHeaders(referer), whose keys appear in the
    // warning line as Origin, Referer, User-Agent. The proxy case uses exactly the proxy's two
    // headers. The last case has neither, so it fails at once.
    const Case cases[] = {
        {"direct with referer", inner, QStringLiteral("https://page.example"),
         StreamURLResolver::defaultHeaders(QStringLiteral("https://page.example")),
         QStringLiteral(R"(W 裸请求失败 → 用备用头重试 (["Origin", "Referer", "User-Agent"]))")},
        {"proxy with its headers", proxyOf(inner, proxyHeaders), QString(),
         HeaderFields{{QStringLiteral("Referer"), QStringLiteral("https://embed.example/")},
                      {QStringLiteral("User-Agent"), QStringLiteral("UA/1")}},
         QStringLiteral(R"(W 裸请求失败 → 用备用头重试 (["Referer", "User-Agent"]))")},
        {"no referer, no proxy headers", inner, QString(), std::nullopt,
         QStringLiteral("W 裸请求失败且无备用头可重试")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Start time 7 s. The log capture begins after open, so only lines caused by the failure
        // are matched.
        open(stream(c.url, c.referer, 7));
        testsupport::LogCapture log;
        fail(QStringLiteral("bare failed"));

        if (!c.retryHeaders) {
            // No retry happens: the engine keeps its single item and the error shows at once.
            EXPECT_EQ(engine().created.size(), 1);
            EXPECT_TRUE(model->hasError());
            EXPECT_EQ(log.lines(LogCategory::player).filter(QStringLiteral("W ")).last(), c.warnLine);
            continue;
        }
        ASSERT_EQ(engine().created.size(), 2);
        EXPECT_FALSE(model->hasError()) << "no panel while the retry runs";
        // The retry plays the inner address even when the page gave a proxy address.
        EXPECT_EQ(item()->url().toString(), inner);
        EXPECT_EQ(item()->headers(), c.retryHeaders);
        EXPECT_TRUE(log.lines(LogCategory::player).contains(c.warnLine));
        // Nothing played yet: the retry starts from the page's start time.
        item()->markReady(300);
        // Nothing had played before the bare failure, so the retry seeks to the page's 7 s, not to
        // 0.
        EXPECT_DOUBLE_EQ(engine().seeks.last().seconds, 7);

        // A failure of the retry is final.
        fail(QStringLiteral("retry failed"));
        // Still two items: a failed retry is not retried again, and its own message becomes the
        // error text.
        EXPECT_EQ(engine().created.size(), 2);
        EXPECT_TRUE(model->hasError());
        EXPECT_EQ(model->errorText(), QStringLiteral("retry failed"));
    }
}

// A request the player itself blocked (it led to this computer or the local
// network) fails the stream as blocked, before it played or when a later
// part of it leads there, and no retry on other headers follows: they lead
// nowhere else. The server's own refusal is retried on them as before, also
// beside a blocked request (a side rendition that leads here). The engine is
// told how far the page that gave the stream may reach.
TEST_F(NativePlayerTest, AStreamThePlayerBlockedSaysSoAndIsNotRetriedOnOtherHeaders)
{
    const QString blocked
        = QStringLiteral("The player blocked the video: it leads to this computer or the local network.");
    // played: the stream reached 40 s and then had a read failure. blockedRequest: the item logged
    // a request the player refused. serverRefused: a 403 appeared in the error log. retried:
    // whether a header retry is expected.
    const struct {
        const char* name;
        PageReach reach;
        bool played;
        bool blockedRequest;
        bool serverRefused;
        bool retried;
        QString key;
    } cases[] = {
        {"blocked before it played", PageReach::publicNetwork, false, true, false, false, blocked},
        {"blocked in a later part", PageReach::publicNetwork, true, true, false, false, blocked},
        {"blocked, from a page of the local network", PageReach::privateNetwork, false, true, false, false, blocked},
        {"refused by its server", PageReach::localMachine, false, false, true, true, QString()},
        {"refused by its server beside a blocked request", PageReach::publicNetwork, false, true, true, true,
         QString()},
        {"cut by its server", PageReach::publicNetwork, true, false, true, false,
         QStringLiteral("The stream ended unexpectedly.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        NativePlayerParams params
            = stream(QStringLiteral("https://cdn.example.com/v.m3u8"), QStringLiteral("https://page.example.com"));
        params.reach = c.reach;
        open(params);
        // The page's reach is passed to the engine when the stream is opened, before anything
        // loads.
        EXPECT_EQ(engine().pageReach(), c.reach);
        testsupport::LogCapture log;
        if (c.played) {
            // Reaching 40 s and then a read failure marks the stream as one that played, which
            // rules out a header retry.
            ready(300, 40);
            item()->markReadFailure();
        }
        if (c.blockedRequest)
            item()->appendBlockedRequest(QStringLiteral("127.0.0.1:8080"));
        if (c.serverRefused)
            item()->appendErrorLogEvent({403, QStringLiteral("ffmpeg"), QStringLiteral("HTTP error 403 Forbidden")});
        // A stream that played ends through finishItem, while one that never loaded fails through
        // markFailed; the model must handle both paths.
        if (c.played)
            engine().finishItem(item());
        else
            fail(QStringLiteral("loading failed"));
        // Only a 403 on a stream that never played earns the second item. A blocked request alone,
        // or a break after playing, does not.
        EXPECT_EQ(engine().created.size(), c.retried ? 2 : 1);
        EXPECT_EQ(model->didRetryWithHeaders(), c.retried);
        EXPECT_EQ(log.lines(LogCategory::player).filter(QStringLiteral("裸请求失败 → 用备用头重试")).size(),
                  c.retried ? 1 : 0);
        if (c.retried)
            continue;
        ASSERT_TRUE(model->hasError());
        EXPECT_EQ(player().failureKey(), c.key);
        EXPECT_TRUE(model->errorHintKey().isEmpty()) << "no advice about a refusing server";
        if (c.played) {
            // After a break the position stays at 40 s, so a later replay can go on from there.
            EXPECT_DOUBLE_EQ(player().currentPosition(), 40) << "the place stays";
        }
    }
}

// A stream that never answers: the bare attempt and the header retry each
// have their own limit, and the user sees one failure, once both ran out,
// saying what failed and nothing that contradicts it. Only a refused video
// is said to be rejected.
TEST_F(NativePlayerTest, AStreamThatNeverAnswersFailsOnceInWords)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8"), QStringLiteral("https://page.example")));
    QSignalSpy errorChanges(model.get(), &NativePlayerScreenModel::errorChanged);
    // One millisecond short of the load limit the bare attempt is still waiting; the last
    // millisecond starts the header retry, since the page gave a referer.
    clock.advance(PlayerManager::kLoadTimeout - 1ms);
    EXPECT_EQ(engine().created.size(), 1);
    clock.advance(1ms);
    ASSERT_EQ(engine().created.size(), 2) << "the header retry";
    EXPECT_FALSE(model->hasError());
    // During the retry the player reports buffering and shows no panel.
    EXPECT_TRUE(player().isBuffering());
    // The retry waits a full kLoadTimeout of its own, counted from its start.
    clock.advance(PlayerManager::kLoadTimeout - 1ms);
    EXPECT_FALSE(model->hasError()) << "the retry has a limit of its own";
    clock.advance(1ms);
    ASSERT_TRUE(model->hasError());
    EXPECT_EQ(engine().created.size(), 2);
    EXPECT_EQ(player().failureKey(), QStringLiteral("Could not reach the server."));
    // The error text is the kTimedOut constant and no hint shows: a silent server is not treated
    // as a refusal.
    EXPECT_EQ(model->errorText(), PlayerManager::kTimedOut);
    EXPECT_TRUE(model->errorHintKey().isEmpty());

    // Refused: the advice names the rejection.
    model->retry();
    item()->appendErrorLogEvent({403, QStringLiteral("ffmpeg"), QStringLiteral("HTTP error 403 Forbidden")});
    fail();
    item()->appendErrorLogEvent({403, QStringLiteral("ffmpeg"), QStringLiteral("HTTP error 403 Forbidden")});
    fail();
    ASSERT_TRUE(model->hasError());
    EXPECT_EQ(player().failureKey(), QStringLiteral("The server refused the video."));
    EXPECT_EQ(model->errorHintKey(), NativePlayerScreenModel::kRejectedHintKey);
    // Retrying clears the error, and the hint goes with it.
    model->retry();
    EXPECT_TRUE(model->errorHintKey().isEmpty()) << "no error, no advice";
}

// A stream that played and then broke off took the bare request: its
// failure shows at once, with the place reached. Every replay after it,
// bare or on the fallback headers, goes on from that place, also after a
// replay that failed to load; "Retry" arms the header retry again.
TEST_F(NativePlayerTest, AStreamThatBrokeOffShowsAtOnceAndEveryReplayGoesOnFromThePlaceReached)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8"), QStringLiteral("https://page.example"), 3));
    // Start time 3 s, ready at 3 s, then the clock is moved so the position update reads 130 s.
    ready(300, 3);
    engine().time = 130;
    clock.advance(PlayerManager::kTimeUpdateInterval);
    // A premature end reported by the log, then a read failure and the end of the item: a break
    // after playing, shown at once as kEndedEarly.
    item()->appendLogMessage({"ffmpeg", "error", "http: Stream ends prematurely at 81920, should be 3276800"});
    item()->markReadFailure();
    engine().finishItem(item());
    ASSERT_TRUE(model->hasError());
    EXPECT_EQ(model->errorText(), PlayerManager::kEndedEarly);
    EXPECT_EQ(engine().created.size(), 1) << "no retry on other headers";
    EXPECT_FALSE(model->didRetryWithHeaders());
    EXPECT_DOUBLE_EQ(player().currentPosition(), 130);

    QSignalSpy errorChanges(model.get(), &NativePlayerScreenModel::errorChanged);
    // "Retry" goes out bare (no headers) and clears the panel.
    model->retry();
    EXPECT_FALSE(model->hasError());
    EXPECT_FALSE(model->didRetryWithHeaders());
    ASSERT_EQ(engine().created.size(), 2);
    EXPECT_FALSE(item()->headers().has_value());
    // The failed load's position is not the stream's.
    engine().time = kNaN;
    clock.advance(PlayerManager::kTimeUpdateInterval);
    // The reload's failure arms one header retry again, and its seek still goes to 130.
    fail();
    ASSERT_EQ(engine().created.size(), 3) << "one header retry follows again";
    EXPECT_TRUE(item()->headers().has_value());
    item()->markReady(300);
    EXPECT_DOUBLE_EQ(engine().seeks.last().seconds, 130);
    // At least the clearing by retry() was signalled.
    EXPECT_GE(errorChanges.count(), 1);

    // Failed again before it moved on: "Retry" still goes on from there.
    fail();
    ASSERT_TRUE(model->hasError());
    model->retry();
    ASSERT_EQ(engine().created.size(), 4);
    item()->markReady(300);
    EXPECT_DOUBLE_EQ(engine().seeks.last().seconds, 130);
}

// Each row: a video length and the last cue end of one track.
TEST_F(NativePlayerTest, SubtitleTracksAreKeptOnlyWhenTheirLengthFitsTheVideo)
{
    // The service is started on port 0; its URLs are taken from service.url, so the tests never
    // name a port.
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    auto serveTrack = [&](const QString& name, std::optional<double> lastEnd) -> QString {
        ContentService::Route route;
        route.path = QStringLiteral("/subs/") + name;
        if (lastEnd) {
            // Formats seconds as HH:MM:SS,mmm, e.g. 100.9 → 100900 ms → "00:01:40,900".
            const auto stamp = [](double s) {
                const qint64 ms = qint64(std::llround(s * 1000));
                return QString::asprintf("%02lld:%02lld:%02lld,%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                                         ms % 1000);
            };
            // Two cues: the second starts one second before lastEnd and ends at lastEnd, so
            // lastEnd is the track's last cue end.
            route.body = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\n%1 --> %2\nBye\n")
                             .arg(stamp(*lastEnd - 1), stamp(*lastEnd))
                             .toUtf8();
        } else {
            // A body with no cue, to be dropped as an empty parse.
            route.body = "not a subtitle file";
        }
        EXPECT_TRUE(service.addRoute(route));
        return service.url(QStringLiteral("subs/") + name).toString();
    };

    struct Track {
        QString name;
        QString label;
        std::optional<double> lastEnd;
        bool kept;
        QString line;  // the track's log line
    };
    // Video length is 100 s; ratio is last cue end over video length. 50 s gives 0.50 and is kept,
    // 49 gives 0.49 and is dropped, 115 gives 1.15 and is kept, 116 gives 1.16 and is dropped.
    // 100.9 logs as 100 s (whole seconds) with ratio 1.01.
    const QList<Track> tracks{
        {"half.srt", "Half", 50, true, "I 字幕保留 Half: 末条=50s / 视频=100s (ratio=0.50)"},
        {"under.srt", "Under", 49, false, "W 字幕时长不匹配剔除 Under: 末条=49s / 视频=100s (ratio=0.49)"},
        {"upper.srt", "", 115, true, "I 字幕保留 : 末条=115s / 视频=100s (ratio=1.15)"},
        {"over.srt", "Over", 116, false, "W 字幕时长不匹配剔除 Over: 末条=116s / 视频=100s (ratio=1.16)"},
        {"empty.srt", "", std::nullopt, false, "W 字幕剔除(解析空/失败): "},
        {"exact.srt", "Exact", 100.9, true, "I 字幕保留 Exact: 末条=100s / 视频=100s (ratio=1.01)"},
    };
    QList<WebSubtitle> page;
    for (const Track& t : tracks)
        page.append({serveTrack(t.name, t.lastEnd), t.label});
    // A track that cannot be fetched at all.
    page.append({service.url(QStringLiteral("subs/missing.srt")).toString().replace(u'h', u'x'), "Gone"});

    testsupport::LogCapture log;
    QSignalSpy done(model.get(), &NativePlayerScreenModel::subtitlesValidated);
    open(NativePlayerParams(QStringLiteral("https://cdn.example.com/v.m3u8"), {}, 0, false, {}, page));
    // 100 s is above the 60 s threshold, so the check starts here; the fetches use a real socket,
    // so the test waits for the signal.
    item()->markReady(100);
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }));

    QList<WebSubtitle> expected;
    for (qsizetype i = 0; i < tracks.size(); ++i)
        if (tracks[i].kept)
            expected.append(page[i]);
    EXPECT_EQ(model->validatedSubtitles(), expected) << "kept in page order";
    const QStringList lines = log.lines(LogCategory::subtitle);
    for (const Track& t : tracks)
        EXPECT_TRUE(lines.contains(t.line)) << t.line.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("W 字幕剔除(解析空/失败): Gone")));
    // The summary counts all 7 page tracks, including the one that could not be fetched.
    EXPECT_EQ(lines.last(), QStringLiteral("I 字幕校验完成: 3/7 条通过时长匹配"));
    EXPECT_TRUE(model->hasSubtitleMenu());
    // Every reachable track was fetched exactly once.
    EXPECT_EQ(service.requests().size(), page.size() - 1);

    // Later durations do not check again.
    model->retry();
    item()->markReady(500);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.requests().size(), page.size() - 1);
}

TEST_F(NativePlayerTest, SubtitleCheckStartsOnlyAboveSixtySeconds)
{
    struct Case {
        double duration;
        bool checks;
    };
    // Strictly above 60 s: exactly 60 does not start a check, 60.5 does. The ftp track is never
    // awaited; only whether the check began is read.
    for (const Case c : {Case{0, false}, Case{60.0, false}, Case{60.5, true}}) {
        SCOPED_TRACE(c.duration);
        SetUp();
        open(NativePlayerParams(QStringLiteral("https://cdn.example.com/v.m3u8"), {}, 0, false, {},
                                {{QStringLiteral("ftp://nowhere/en.srt"), QStringLiteral("en")}}));
        item()->markReady(c.duration);
        EXPECT_EQ(model->didValidateSubtitles(), c.checks);
    }
    // Without tracks nothing starts.
    SetUp();
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    item()->markReady(600);
    EXPECT_FALSE(model->didValidateSubtitles());
}

TEST_F(NativePlayerTest, ProbesRunAtMostFourAtATime)
{
    // Tracks that never answer: each probe holds its slot until the
    // fetcher's time limit, which runs on the test's clock.
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    ContentService::Route route;
    route.path = QStringLiteral("/hang/");
    // A prefix route, so all ten /hang/ URLs reach the same never-answering handler.
    route.prefix = true;
    route.brokenBody = ContentService::Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(service.addRoute(route));
    QList<WebSubtitle> page;
    for (int i = 0; i < 10; ++i)
        page.append({service.url(QStringLiteral("hang/%1.srt").arg(i)).toString(), QString()});

    QSignalSpy done(model.get(), &NativePlayerScreenModel::subtitlesValidated);
    open(NativePlayerParams(QStringLiteral("https://cdn.example.com/v.m3u8"), {}, 0, false, {}, page));
    item()->markReady(100);
    // Ten probes at four at a time: 4 start, and moving the clock by the fetcher's limit frees
    // them, then 8, then the last 2.
    for (const int expected : {4, 8, 10}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(service.waitForRequests(expected));
        // Give a fifth probe every chance to start.
        testsupport::waitUntil([&] { return service.requests().size() > expected; }, 200ms);
        EXPECT_EQ(service.requests().size(), expected);
        // The validation signal waits until every probe has ended.
        EXPECT_EQ(done.count(), 0);
        clock.advance(SubtitleFetcher::kTimeLimit);
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }));
    // Every probe ran out of time, so no track is kept.
    EXPECT_TRUE(model->validatedSubtitles().isEmpty());
}

using testsupport::processMemory;

// A page with many tracks at the size cap: each body is released once its
// length is checked, so however many there are the process holds at most a
// few bodies at a time (four probes, each with its download and its copy
// handed to the reader), and gives that memory back when the check ends.
TEST_F(NativePlayerTest, ManyLargeTracksAreCheckedWithinAFixedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed blocks in quarantine and its own shadow of
    // every byte: the process's memory says nothing of the program's.
    GTEST_SKIP() << "resident memory is the sanitizer's under AddressSanitizer";
#endif
    // One body served for every track: the service holds it once.
    QByteArray body;
    // The body is filled with whole cues until it is within 4096 bytes of kMaxBytes, so every
    // track stays under the size cap.
    body.reserve(SubtitleFetcher::kMaxBytes);
    const QByteArray text = "A line of dialogue that goes on for a while, as subtitles do.\n";
    for (int cue = 1; body.size() < SubtitleFetcher::kMaxBytes - 4096; ++cue)
        body += QByteArray::number(cue) + "\n00:00:01,000 --> 00:01:30,000\n" + text + text + "\n";
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    ContentService::Route route;
    route.path = QStringLiteral("/big/");
    route.prefix = true;
    route.body = body;
    ASSERT_TRUE(service.addRoute(route));
    constexpr int tracks = 40;
    QList<WebSubtitle> page;
    for (int i = 0; i < tracks; ++i)
        page.append({service.url(QStringLiteral("big/%1.srt").arg(i)).toString(), QString()});

    // Pending work is run first so the baseline does not include it.
    QCoreApplication::processEvents();
    const qint64 before = processMemory("VmRSS:");
    // The peak is counted from here.
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(reset.open(QIODevice::WriteOnly) && reset.write("5") == 1);
    reset.close();
    ASSERT_GT(before, 0);

    QSignalSpy done(model.get(), &NativePlayerScreenModel::subtitlesValidated);
    open(NativePlayerParams(QStringLiteral("https://cdn.example.com/v.m3u8"), {}, 0, false, {}, page));
    item()->markReady(100);
    // Up to 300 s: 40 large bodies take real time to fetch and parse.
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }, 300s));
    EXPECT_EQ(model->validatedSubtitles().size(), tracks);
    // Both figures are growth over the baseline taken before the check began.
    const qint64 peak = processMemory("VmHWM:") - before;
    const qint64 kept = processMemory("VmRSS:") - before;
    constexpr qint64 MiB = 1024 * 1024;
    // Four probes, each with a download, its copy and the reader's pieces
    // (the whole text and every cue kept: 250 MiB).
    EXPECT_LT(peak, NativePlayerScreenModel::kMaxConcurrentProbes * 3 * SubtitleFetcher::kMaxBytes + 32 * MiB)
        << peak / MiB << " MiB";
    // What stays (24 to 70 MiB between runs) is none of the allocator's
    // free memory (a trim changes nothing): the network layer's and the
    // local service's open connections, the worker threads, whatever the
    // number of tracks; the bodies kept took 190 MiB.
    EXPECT_LT(kept, 96 * MiB) << kept / MiB << " MiB";
}

TEST_F(NativePlayerTest, SkipStaysInsideTheVideo)
{
    struct Case {
        double duration;
        double position;
        double delta;
        double target;
    };
    const Case cases[] = {
        {300, 4, -10, 0}, {300, 295, 10, 300}, {300, 100, -10, 90}, {300, 100, 10, 110}, {0, 50, 10, 0}, {0, 0, -10, 0},
    };
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " " << c.position << " " << c.delta);
        // A fresh item for each case, so ready() can set a new length and position.
        model->retry();
        ready(c.duration, c.position);
        // Both arrow keys must be reported as handled, so the view does not pass them on.
        const bool handled = model->handleKey(c.delta < 0 ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_TRUE(handled);
        EXPECT_DOUBLE_EQ(engine().seeks.last().seconds, c.target);
    }
}

TEST_F(NativePlayerTest, ControlsHideFourSecondsAfterTheirLastUse)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    item()->markReady(300);
    EXPECT_TRUE(model->controls()->showControls());
    // Controls show on ready and hide exactly 4000 ms later, not at 3999.
    clock.advance(3999ms);
    EXPECT_TRUE(model->controls()->showControls());
    clock.advance(1ms);
    EXPECT_FALSE(model->controls()->showControls());

    // Movement brings them back; more movement does not prolong them.
    model->controls()->pointerMoved();
    EXPECT_TRUE(model->controls()->showControls());
    // The second move, 3 s after the first, does not push back the hiding: they still hide 4 s
    // after the first move.
    clock.advance(3000ms);
    model->controls()->pointerMoved();
    clock.advance(1000ms);
    EXPECT_FALSE(model->controls()->showControls());

    // Each use restarts the four seconds.
    const std::function<void()> uses[] = {
        [&] { model->handleKey(Qt::Key_Space); },
        [&] { model->handleKey(Qt::Key_Right); },
        [&] { model->controls()->togglePlayPause(); },
        [&] { model->controls()->skipBackward(); },
        [&] { model->controls()->toggleFullScreen(); },
        [&] {
            // The first tap hides the controls and the second shows them again, which counts as a
            // use and restarts the four seconds.
            model->tapVideo();
            model->tapVideo();
        },
    };
    for (const auto& use : uses) {
        // Each round starts from hidden controls, so this tap shows them before 3 s pass and the
        // use follows.
        model->tapVideo();
        ASSERT_TRUE(model->controls()->showControls());
        clock.advance(3000ms);
        use();
        clock.advance(3999ms);
        EXPECT_TRUE(model->controls()->showControls());
        clock.advance(1ms);
        EXPECT_FALSE(model->controls()->showControls());
    }

    // Menus do not restart it.
    model->tapVideo();
    clock.advance(3000ms);
    // Choosing a speed leaves the timer alone: the controls hide 4 s after the tap.
    model->chooseSpeed(4);
    clock.advance(1000ms);
    EXPECT_FALSE(model->controls()->showControls());

    // A drag holds them until it ends; leaving cancels the hiding.
    model->tapVideo();
    // While dragging, the controls stay up however long the drag lasts; the four seconds start
    // when it ends.
    model->controls()->scrub(50, 200);
    clock.advance(10s);
    EXPECT_TRUE(model->controls()->showControls());
    model->controls()->endScrub();
    clock.advance(4s);
    EXPECT_FALSE(model->controls()->showControls());
    model->tapVideo();
    // After leaving, the pending hide never fires, so the controls are still shown 10 s later.
    model->disappear();
    clock.advance(10s);
    EXPECT_TRUE(model->controls()->showControls());
}

TEST_F(NativePlayerTest, ClickingTheVideoTwiceShowsThenHides)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    clock.advance(4s);
    ASSERT_FALSE(model->controls()->showControls());
    // A tap toggles the controls: hidden becomes shown, shown becomes hidden, and hiding by tap
    // starts no timer that would show them again.
    model->tapVideo();
    EXPECT_TRUE(model->controls()->showControls());
    model->tapVideo();
    EXPECT_FALSE(model->controls()->showControls());
    clock.advance(4s);
    EXPECT_FALSE(model->controls()->showControls());
}

TEST_F(NativePlayerTest, AutomaticFullScreenAndLeavingIt)
{
    struct Case {
        const char* name;
        bool autoFullscreen;
        bool userFullScreen;  // the user pressed the button first
        bool popEarly;  // leaves before the 0.3 s are up
        QList<bool> expected;
    };
    // Automatic full screen comes 300 ms after showing and is undone on leaving. A user's own full
    // screen blocks the automatic one and survives leaving, and leaving at 299 ms cancels it.
    const Case cases[] = {
        {"automatic, then left on leaving", true, false, false, {true, false}},
        {"already full screen by the user", true, true, false, {true}},
        {"popped before it ran", true, false, true, {}},
        {"not asked", false, false, false, {}},
        {"user's full screen stays", false, true, false, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        requests.clear();
        NativePlayerParams params = stream(QStringLiteral("https://cdn.example.com/v.m3u8"));
        params.autoFullscreen = c.autoFullscreen;
        open(params);
        if (c.userFullScreen)
            model->controls()->toggleFullScreen();
        clock.advance(c.popEarly ? 299ms : 300ms);
        model->disappear();
        // The extra second after leaving shows that no delayed request fires later.
        clock.advance(1s);
        // (Compared as text: Qt 6.4 compares two empty lists with a null memcmp.)
        EXPECT_EQ(QDebug::toString(requests), QDebug::toString(c.expected));
    }
}

TEST_F(NativePlayerTest, EscapeLeavesFullScreenOnlyWhenInIt)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    // Escape is handled only while in full screen; otherwise it and unrelated keys return false so
    // the view can use them.
    EXPECT_FALSE(model->handleKey(Qt::Key_Escape));
    model->controls()->toggleFullScreen();
    EXPECT_TRUE(model->handleKey(Qt::Key_Escape));
    EXPECT_EQ(requests, (QList<bool>{true, false}));
    EXPECT_FALSE(model->handleKey(Qt::Key_A));
}

TEST_F(NativePlayerTest, ScrubbingSeeksOnceAtTheEnd)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    ready(200, 20);
    // A scrub maps x over the bar's width onto the length, clamped: −30 → 0, 500 on a 400-wide bar
    // → 200, 100/400 × 200 → 50 s, i.e. fraction 0.25 and "00:50".
    model->controls()->scrub(-30, 400);
    EXPECT_DOUBLE_EQ(model->controls()->scrubPosition(), 0);
    model->controls()->scrub(500, 400);
    EXPECT_DOUBLE_EQ(model->controls()->scrubPosition(), 200);
    model->controls()->scrub(100, 400);
    EXPECT_TRUE(model->controls()->isScrubbing());
    EXPECT_DOUBLE_EQ(model->controls()->progressFraction(), 0.25);
    EXPECT_EQ(model->controls()->positionText(), QStringLiteral("00:50"));
    const qsizetype seeksBefore = engine().seeks.size();
    // The scrub seeks nothing until it ends, then seeks once to the last scrub position.
    model->controls()->endScrub();
    ASSERT_EQ(engine().seeks.size(), seeksBefore + 1);
    EXPECT_DOUBLE_EQ(engine().seeks.last().seconds, 50);
    EXPECT_FALSE(model->controls()->isScrubbing());

    // With no length a drag does nothing, and its end seeks nothing.
    model->retry();
    // With no length, a drag never enters scrubbing, so its end seeks nothing and the texts stay
    // at zero.
    ready(0, 0);
    const qsizetype seeks = engine().seeks.size();
    model->controls()->scrub(100, 400);
    model->controls()->endScrub();
    EXPECT_FALSE(model->controls()->isScrubbing());
    EXPECT_EQ(engine().seeks.size(), seeks);
    EXPECT_DOUBLE_EQ(model->controls()->progressFraction(), 0);
    EXPECT_EQ(model->controls()->durationText(), QStringLiteral("00:00"));
}

TEST(NativePlayerTexts, FormatTime)
{
    // Under an hour the format is mm:ss, truncated (59.9 → "00:59"); from an hour it is h:mm:ss.
    // Negative and NaN give "00:00"; infinite or too large gives "--:--".
    const std::pair<double, const char*> cases[] = {
        {59.9, "00:59"}, {3599, "59:59"}, {3600, "1:00:00"}, {36000, "10:00:00"}, {-1, "00:00"},
        {kNaN, "00:00"}, {kInf, "--:--"}, {1e300, "--:--"},  {0, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PlaybackControls::formatTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(NativePlayerTexts, WholeSecondsNeverFail)
{
    // Finite values are truncated (100.9 → "100", 0.4 → "0"); non-finite ones are spelled out, and
    // 1e300 becomes "1e+300" without overflowing an integer.
    const std::pair<double, const char*> cases[] = {
        {100.9, "100"}, {0.4, "0"}, {kNaN, "nan"}, {kInf, "inf"}, {-kInf, "-inf"}, {1e300, "1e+300"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(NativePlayerScreenModel::wholeSeconds(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(NativePlayerTexts, SpeedTexts)
{
    // Seven entries, indices 0 to 6; index 2 is normal speed.
    EXPECT_EQ(PlaybackControls::speedEntries(),
              (QStringList{"0.5x", "0.75x", "1.0x", "1.25x", "1.5x", "2.0x", "3.0x"}));
    // An unlisted speed is still written with one decimal and an "x".
    EXPECT_EQ(PlaybackControls::formatSpeed(1.1f), QStringLiteral("1.1x"));
}

TEST_F(NativePlayerTest, SpeedMenuMarksTheChosenSpeedAndSetsIt)
{
    open(stream(QStringLiteral("https://cdn.example.com/v.m3u8")));
    item()->markReady(300);
    // Speed starts at normal, entry 2 ("1.0x").
    EXPECT_EQ(model->controls()->speedEntry(), 2);
    EXPECT_EQ(model->controls()->speedText(), QStringLiteral("1.0x"));
    model->chooseSpeed(1);
    EXPECT_EQ(model->controls()->speedEntry(), 1);
    EXPECT_EQ(model->controls()->speedText(), QStringLiteral("0.75x"));
    EXPECT_FLOAT_EQ(player().playbackSpeed(), 0.75f);
    EXPECT_FLOAT_EQ(engine().rate, 0.75f);
    // Index 7 lies past the last entry and is ignored: the choice stays at 0.75x.
    model->chooseSpeed(7);  // no such entry
    EXPECT_EQ(model->controls()->speedEntry(), 1);
    EXPECT_TRUE(events.size() == 1) << "only play_start: speeds send no event";
}

TEST(NativePlayerTexts, SubtitleLabel)
{
    const struct {
        const char* url;
        const char* label;
        int index;
        const char* text;
    } cases[] = {
        {"https://s.example/a/en.vtt", "English", 0, "English"},
        {"https://s.example/a/en.vtt", "", 0, "en"},
        {"https://s.example/a/abcdef.vtt", "", 1, "Subtitle 2"},
        {"https://s.example/a/0123456789.srt", "", 0, "Subtitle 1"},
        {"https://s.example/a/abcdefghijklmnopqrstu.vtt", "", 2, "Subtitle 3"},
        {"https://s.example/a/abcdefghijklmnopqrst.vtt", "", 2, "abcdefghijklmnopqrst"},
        {"https://s.example/a/.vtt", "", 0, ".vtt"},
        {"https://s.example/", "", 0, "/"},
        {"https://s.example", "", 4, "Subtitle 5"},
        {"http://[bad", "", 0, "Subtitle 1"},
        {"", "", 0, "Subtitle 1"},
        {"https://s.example/subs/fr-CA.srt?sig=1", "", 0, "fr-CA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            NativePlayerScreenModel::subtitleLabel({QString::fromUtf8(c.url), QString::fromUtf8(c.label)}, c.index),
            QString::fromUtf8(c.text))
            << c.url;
}

TEST_F(NativePlayerTest, SubtitleMenuMarksTheChoiceAndReportsIt)
{
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    ContentService::Route route;
    route.path = QStringLiteral("/t/");
    route.prefix = true;
    // One cue ending at 90 s against a 120 s video (ratio 0.75), so both tracks are kept.
    route.body = "1\n00:00:01,000 --> 00:01:30,000\nHi\n";
    ASSERT_TRUE(service.addRoute(route));
    const QList<WebSubtitle> page{{service.url("t/1.srt").toString(), "English"},
                                  {service.url("t/ffff.srt").toString(), ""}};
    QSignalSpy done(model.get(), &NativePlayerScreenModel::subtitlesValidated);
    open(NativePlayerParams(QStringLiteral("https://cdn.example.com/v.m3u8"), {}, 0, false, {}, page));
    item()->markReady(120);
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }));

    // The menu's rows in the interface language ("off" from the string table).
    EXPECT_EQ(model->subtitleList()->texts(), (QStringList{L::s("off"), "English", "Subtitle 2"}));
    auto marks = [&] {
        QList<bool> out;
        for (const ChoiceListModel::Row& row : model->subtitleList()->rows())
            out << row.selected;
        return out;
    };
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    EXPECT_EQ(model->subtitleIcon(), QStringLiteral("closed_caption_off"));
    events.clear();
    // Track index 1 is the second kept track, shown in row 2 since "off" takes row 0. Choosing it
    // sends one subtitle_select event with the track's shown label.
    model->chooseSubtitle(1);
    EXPECT_EQ(marks(), (QList<bool>{false, false, true}));
    EXPECT_EQ(model->subtitleIcon(), QStringLiteral("closed_caption"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, QStringLiteral("subtitle_select"));
    EXPECT_EQ(events[0].params, (QVariantMap{{"subtitle_language", "Subtitle 2"}}));
    // −1 means off: row 0 is marked again and no event is sent.
    model->chooseSubtitle(-1);
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    EXPECT_EQ(events.size(), 1) << "off sends no event";
}

}  // namespace
