// The browser on screen with the real web engine and the demo pages of the
// local content service: an address typed in the search screen opens the
// page; its stream is found, also in a player embedded from another origin;
// its subtitle tracks are collected; the play button hands the stream to the
// native player, whose picture fills the window as the window's size changes
// over the page; a page's full-screen control hands off from its position;
// coming back lifts the page's suspension; an element in full screen gives
// the window back when the page, Escape or going back ends it; the shield's
// ad blocking takes effect on the browser's own profile, and a page's new
// windows follow it; each screen's shield governs its own page; a site's
// own error page is shown as it is, a failure says why in words; the page's
// title is the window's; the desktop's back and forward keys and buttons
// step through the page's history; Escape the page leaves goes on to the
// screen from inside the page; a load without an answer ends after its
// limit; a page's stream loads the player module and makes an engine before
// any hand-off, and an engine not taken goes with the browser; a refused
// stream is told as refused on every trip to the native player; a script
// player's relative playlist is found; the channel is private to the page
// scripts; after Retry on a page whose process died the page scripts work
// as before; trips to the native player and back keep no memory; a page
// covered by the native player stays paused, still and muted whatever it
// does to undo that.
#include "App/AppContext.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Utilities/FreedMemory.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"
#include "Navigation/AppRouter.h"
#include "Platform/Web/WebViewBridge.h"

#include "support/CoroutineRunner.h"
#include "support/Envelope.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/ProcessMemory.h"
#include "support/ServicePaths.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/PlaybackChecks.h"

#include <QDateTime>
#include <QFile>
#include <csignal>
#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using testsupport::waitUntil;

// A host of the ad-block list; the web engine resolves it to the local
// service (see mapAdvertisingHost).
constexpr auto kAdvertisingHost = "ads.doubleclick.net";

// The engine reads its flags once, when it starts with the first browser
// screen of the process: from then on the advertising host is the local
// service, reached under its own name, so the request is judged as the one
// to a real advertiser would be.
void mapAdvertisingHost()
{
    static const bool mapped = [] {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        flags += QByteArray(" \"--host-resolver-rules=MAP ") + kAdvertisingHost + " 127.0.0.1\"";
        return qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }();
    Q_UNUSED(mapped);
}

class WebBrowserViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        mapAdvertisingHost();
        ASSERT_NO_FATAL_FAILURE(startService());
        service.setRoot(QStringLiteral(PELIMORA_BROWSER_SITE));
        ASSERT_TRUE(service.addJson(testsupport::kChannelAll, testsupport::envelope(QJsonArray{})));
        ASSERT_TRUE(service.addJson(testsupport::kPolicy, testsupport::envelope(QJsonObject{{"ttVersion", 1}})));
        storeAnswered(1);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }

    void TearDown() override
    {
        ++testsRunBefore;
        AppWindowTest::TearDown();
    }
    static inline int testsRunBefore = 0;

    QQuickItem* screen(const QString& name) const { return window->findChild<QQuickItem*>("screen:" + name); }
    WebBrowserScreenModel* browser() const
    {
        QQuickItem* page = screen("webBrowser");
        return page ? page->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
    }
    // Every browser screen on the stack, lowest first.
    QList<QQuickItem*> browserScreens() const
    {
        QList<QQuickItem*> out = window->findChildren<QQuickItem*>("screen:webBrowser");
        std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("pathIndex").toInt() < b->property("pathIndex").toInt();
        });
        return out;
    }
    static WebBrowserScreenModel* modelOf(QQuickItem* page)
    {
        return page ? page->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
    }
    // A canned answer of the service.
    void answer(const QString& path, int status, const QByteArray& body,
                LocalContentService::Route::BrokenBody broken = LocalContentService::Route::BrokenBody::None)
    {
        LocalContentService::Route route;
        route.path = path;
        route.status = status;
        route.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        route.body = body;
        route.brokenBody = broken;
        ASSERT_TRUE(service.addRoute(route));
    }
    // Screenshots of the shown screen in English, Arabic and Chinese, once
    // `ready` holds in each language (the screens are built anew).
    template <typename Ready>
    void shotsInThreeLanguages(const QString& name, Ready ready)
    {
        for (const auto& [apiCode, suffix] : {std::pair{"en", "en"}, {"ar", "ar"}, {"zh_CN", "zh"}}) {
            SCOPED_TRACE(apiCode);
            LocalizationManager::shared().selectApiCode(apiCode);
            ASSERT_TRUE(waitUntil(ready, 30s));
            QTest::qWait(400);
            saveShot(name + "-" + suffix + ".png");
        }
        LocalizationManager::shared().selectApiCode("en");
    }
    WebViewBridge* bridge() const
    {
        QQuickItem* page = screen("webBrowser");
        return page ? page->findChild<WebViewBridge*>() : nullptr;
    }
    // The stack has finished moving screens: only then do they take input.
    bool settled() const
    {
        return waitUntil([&] { return !stack()->property("busy").toBool(); });
    }
    bool logged(const testsupport::LogCapture& capture, const QString& text) const
    {
        for (const LogEntry& e : capture.entries())
            if (e.message.startsWith(text))
                return true;
        return false;
    }
    // Every stream the browser offers from now on, in turn.
    static std::shared_ptr<QStringList> recordOffers(WebBrowserViewModel* state)
    {
        auto offered = std::make_shared<QStringList>();
        QObject::connect(state, &WebBrowserViewModel::detectedStreamChanged, state, [state, offered] {
            if (state->detectedStream())
                *offered << state->detectedStream()->url;
        });
        return offered;
    }
    // The streams the log named, and those its limit on a page's lines
    // counted instead.
    static int streamsNamedOrCounted(const testsupport::LogCapture& capture)
    {
        const QString summary = QStringLiteral("网页日志过多，已略去 ");
        int n = 0;
        // The system log's lines: the debug log keeps only the newest entries.
        for (const QString& line : capture.lines()) {
            const QString message = line.section(QStringLiteral("] "), 1);
            if (message.startsWith(QStringLiteral("探测到视频流: ")))
                ++n;
            else if (message.startsWith(summary) && message.endsWith(QStringLiteral(" 条: 探测到视频流")))
                n += message.mid(summary.size()).section(QLatin1Char(' '), 0, 0).toInt();
        }
        return n;
    }
    // Opens the demo page by typing its address in the search screen.
    void openDemoBySearch(const QString& address)
    {
        router().navigate(AppDestination::search());
        ASSERT_TRUE(waitUntil([&] { return screen("search") != nullptr; }));
        QQuickItem* field = findItem(screen("search"), "searchField");
        ASSERT_TRUE(field);
        ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
        for (const QChar c : address)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    }
};

// Whether the process has mapped a shared library of that name.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(library);
}

bool webEngineMapped()
{
    return mapped("libQt6WebEngineCore");
}

TEST_F(WebBrowserViewTest, TheWebEngineIsLoadedOnlyWithTheFirstBrowserScreen)
{
    // Each test runs in a process of its own under ctest; run by hand after
    // another test of this suite, the engine is already there.
    if (testsRunBefore > 0)
        GTEST_SKIP() << "an earlier test of this process may have loaded the engine";
    ASSERT_TRUE(waitUntil([&] { return screen("home") != nullptr; }));
    QTest::qWait(300);
    EXPECT_FALSE(webEngineMapped());
    router().navigate(AppDestination::webBrowser(base + "browser/fullscreen.html", "Clip"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle().size() > 0; }, 30s));
    EXPECT_TRUE(webEngineMapped());
}

TEST_F(WebBrowserViewTest, APagesStreamLoadsThePlayerModuleBeforeAnyHandOff)
{
    if (testsRunBefore > 0)
        GTEST_SKIP() << "an earlier test of this process may have loaded the player";
    ASSERT_TRUE(waitUntil([&] { return screen("home") != nullptr; }));
    QTest::qWait(300);
    // The home page alone runs without the player.
    EXPECT_FALSE(mapped("libmpv.so"));
    EXPECT_FALSE(mapped("libpelimora_player"));
    EXPECT_EQ(AppContext::instance()->preparedPlayer(), nullptr);

    router().navigate(AppDestination::webBrowser(base + "browser/index.html", "Demo"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasNativePlayableVideo(); }, 30s));
    // Loaded in the background once the page reported its stream, before
    // any hand-off.
    EXPECT_TRUE(waitUntil([&] { return mapped("libmpv.so") && mapped("libpelimora_player"); }, 30s));
    QQmlComponent* prepared = AppContext::instance()->preparedPlayer();
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(waitUntil([&] { return !prepared->isLoading(); }, 30s));
    EXPECT_TRUE(prepared->isReady()) << prepared->errorString().toStdString();
    EXPECT_EQ(screen("nativePlayer"), nullptr);
    EXPECT_EQ(router().path().size(), 1);
    // And an engine made ahead from it.
    ASSERT_TRUE(waitUntil([&] { return PlayerManager::preparedEngine() != nullptr; }));
    const QPointer<MediaEngine> engine = PlayerManager::preparedEngine();

    // The hand-off then plays through the module and the engine already
    // there.
    ASSERT_TRUE(settled());
    click(findItem(screen("webBrowser"), "playItem"));
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerManager()->player(), engine.data());
    EXPECT_EQ(PlayerManager::preparedEngine(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.2; }, 30s));

    // Back on the page the player's engine is gone, and a new one is made
    // ahead for the next hand-off, which plays through it again.
    ASSERT_TRUE(settled());
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return engine.isNull(); }));
    ASSERT_TRUE(waitUntil([&] { return PlayerManager::preparedEngine() != nullptr; }));
    const QPointer<MediaEngine> next = PlayerManager::preparedEngine();
    ASSERT_TRUE(settled());
    click(findItem(screen("webBrowser"), "playItem"));
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerManager()->player(), next.data());
    EXPECT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.2; }, 30s));
}

// Trips from the page to the native player and back keep no memory: what
// the player's threads freed goes back to the system, however many trips.
TEST_F(WebBrowserViewTest, TripsToTheNativePlayerAndBackKeepNoMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
#else
    constexpr qint64 kMiB = 1024 * 1024;
    router().navigate(AppDestination::webBrowser(base + "browser/index.html", "Demo"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasNativePlayableVideo(); }, 30s));
    const auto trip = [&] {
        ASSERT_TRUE(waitUntil([&] { return PlayerManager::preparedEngine() != nullptr; }, 30s));
        ASSERT_TRUE(settled());
        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.3; }, 30s));
        ASSERT_TRUE(settled());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    };
    // What a trip keeps, once what is merely free has gone back.
    const auto kept = [] {
        FreedMemory::giveBack();
        return testsupport::processMemory("VmRSS:");
    };
    // The first trips fill caches made once (shaders, the player's module).
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(trip());
    const qint64 before = kept();
    for (int i = 0; i < 10; ++i)
        ASSERT_NO_FATAL_FAILURE(trip());
    const qint64 grown = kept() - before;
    EXPECT_LT(grown, 12 * kMiB) << grown / kMiB << " MiB after ten trips";
#endif
}

TEST_F(WebBrowserViewTest, AnEngineMadeAheadGoesWhenTheBrowserClosesWithoutAHandOff)
{
    router().navigate(AppDestination::webBrowser(base + "browser/index.html", "Demo"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasNativePlayableVideo(); }, 30s));
    ASSERT_TRUE(waitUntil([&] { return PlayerManager::preparedEngine() != nullptr; }, 30s));
    const QPointer<MediaEngine> prepared = PlayerManager::preparedEngine();
    EXPECT_EQ(prepared->currentItem(), nullptr) << "nothing loads before play is pressed";

    ASSERT_TRUE(settled());
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return prepared.isNull(); }));
    EXPECT_EQ(PlayerManager::preparedEngine(), nullptr);
}

// The engine made ahead on coming back from a player is made while the
// player's engine still lives; it still hears the media layer's messages:
// a stream the server refuses says so on every trip, not only the first.
TEST_F(WebBrowserViewTest, EveryTripToTheNativePlayerToldARefusedStreamSaysTheServerRefusedIt)
{
    router().navigate(AppDestination::webBrowser(base + "browser/index.html", "Demo"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasNativePlayableVideo(); }, 30s));
    LocalContentService::Route refused;
    refused.path = QUrl(browser()->viewModel()->detectedStream()->url).path();
    refused.status = 403;
    refused.body = "forbidden";
    ASSERT_TRUE(service.addRoute(refused));

    for (const char* trip : {"first trip", "second trip"}) {
        SCOPED_TRACE(trip);
        ASSERT_TRUE(waitUntil([&] { return PlayerManager::preparedEngine() != nullptr; }, 30s));
        ASSERT_TRUE(settled());
        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        QQuickItem* panel = findItem(screen("nativePlayer"), "errorPanel");
        ASSERT_TRUE(panel);
        ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 30s));
        EXPECT_EQ(findItem(screen("nativePlayer"), "errorMessage")->property("text").toString(),
                  "The server refused the video.");
        EXPECT_TRUE(findItem(screen("nativePlayer"), "errorHint")->isVisible());
        ASSERT_TRUE(settled());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    }
}

TEST_F(WebBrowserViewTest, TheDemoPageOpensFromSearchAndItsStreamsAndSubtitlesAreFound)
{
    testsupport::LogCapture capture;
    const QString address = base + "browser/index.html";
    ASSERT_NO_FATAL_FAILURE(openDemoBySearch(address));
    WebBrowserScreenModel* model = browser();
    EXPECT_EQ(model->url(), address);
    WebBrowserViewModel* state = model->viewModel();

    ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Pelimora demo stream"; }, 30s));
    EXPECT_EQ(model->navigationTitle(), "Pelimora demo stream");
    EXPECT_EQ(model->displayURL(), QUrl(base).host() + "/browser/index.html");
    EXPECT_EQ(model->addressSymbol(), "globe");

    // The page's own stream, and the embedded player's from the other origin.
    const QString otherOrigin = "http://localhost:" + QString::number(QUrl(base).port());
    ASSERT_TRUE(waitUntil([&] { return logged(capture, "  来源 frame=" + otherOrigin); }, 30s));
    EXPECT_TRUE(logged(capture, "  来源 frame=" + base.chopped(1)));
    EXPECT_TRUE(state->hasNativePlayableVideo());
    ASSERT_TRUE(state->detectedStream());
    EXPECT_TRUE(state->detectedStream()->url.contains("/media/hls/index.m3u8?page="));

    // The subtitle track of the page and the caption answer; the metadata
    // track is not a subtitle.
    ASSERT_TRUE(waitUntil([&] { return state->detectedSubtitles().size() >= 2; }, 30s));
    QStringList urls;
    for (const WebSubtitle& s : state->detectedSubtitles())
        urls << s.url;
    EXPECT_TRUE(urls.contains(base + "browser/subs/en.vtt")) << urls.join(", ").toStdString();
    EXPECT_TRUE(urls.contains(base + "browser/subs/es.srt")) << urls.join(", ").toStdString();
    EXPECT_FALSE(urls.join(" ").contains("chapters"));

    QQuickItem* play = findItem(screen("webBrowser"), "playItem");
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->isVisible());
    QTest::qWait(300);
    saveShot("browser-demo-en.png");

    // Left to right and right to left: the toolbar follows the direction.
    for (const auto& [apiCode, shot] : {std::pair{"ar", "browser-demo-ar.png"}, {"zh_CN", "browser-demo-zh.png"}}) {
        SCOPED_TRACE(apiCode);
        LocalizationManager::shared().selectApiCode(apiCode);
        const bool rightToLeft = QString(apiCode) == "ar";
        // The screens are built anew for the language; the toolbar runs in
        // the reading direction.
        const auto laidOut = [&] {
            QQuickItem* page = screen("webBrowser");
            QQuickItem* back = page ? findItem(page, "backItem") : nullptr;
            QQuickItem* shield = page ? findItem(page, "adBlockItem") : nullptr;
            return back && shield && browser()->viewModel()->pageTitle().size() > 0
                && (back->mapToScene({0, 0}).x() > shield->mapToScene({0, 0}).x()) == rightToLeft;
        };
        ASSERT_TRUE(waitUntil(laidOut, 30s));
        QTest::qWait(500);
        saveShot(shot);
    }
    LocalizationManager::shared().selectApiCode("en");
}

// After a page with more subtitle tracks than the screen keeps, the demo
// page's tracks are offered all the same: they go with the play button's
// hand-off, and the native player finds they fit the film.
TEST_F(WebBrowserViewTest, ThePageShownGetsItsSubtitlesInAfterAPageOfMoreThanTheScreenKeeps)
{
    router().navigate(AppDestination::webBrowser(base + "tests/tracks.html?tracks=210", "Tracks"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(waitUntil([&] { return state->subtitleCount() == WebBrowserViewModel::kMaxSubtitles; }, 30s))
        << state->subtitleCount();

    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    const QString demo = base + "browser/index.html";
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "location.assign('" + demo + "')"));
    const QStringList tracks = {base + "browser/subs/en.vtt", base + "browser/subs/es.srt"};
    const auto urls = [&] {
        QStringList out;
        for (const WebSubtitle& s : state->detectedSubtitles())
            out << s.url;
        return out;
    };
    ASSERT_TRUE(waitUntil([&] { return urls().contains(tracks[0]) && urls().contains(tracks[1]); }, 30s))
        << state->currentURL().toStdString() << ": " << state->subtitleCount() << " tracks";
    EXPECT_EQ(state->subtitleCount(), WebBrowserViewModel::kMaxSubtitles);
    ASSERT_TRUE(waitUntil([&] { return state->detectedStream().has_value(); }, 30s));

    ASSERT_TRUE(settled());
    click(findItem(screen("webBrowser"), "playItem"));
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    // The check probes every track the hand-off carries, the missing ones
    // of the first page included.
    ASSERT_TRUE(waitUntil([&] { return !player->validatedSubtitles().isEmpty(); }, 60s));
    QStringList kept;
    for (const WebSubtitle& s : player->validatedSubtitles())
        kept << s.url;
    kept.sort();
    EXPECT_EQ(kept, tracks);
}

// A page with eighty previews before its film, and one more video later:
// every stream is found within seconds, the film included, and the log
// names each once (or counts it, past the first lines of a second) however
// often the page scripts look at the videos again; the play button then
// offers the late one, the last the page showed.
TEST_F(WebBrowserViewTest, EveryStreamOfABusyPageIsFoundAndNamedOnce)
{
    for (const int previews : {80, 230}) {
        SCOPED_TRACE(previews);
        testsupport::LogCapture capture;
        router().navigate(
            AppDestination::webBrowser(base + "tests/busy.html?previews=" + QString::number(previews), "Busy"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        const std::shared_ptr<QStringList> offered = recordOffers(state);
        const QString film = base + "tests/media/film.mp4?title=film";
        const QString late = base + "tests/media/late.mp4";
        const QString line = QStringLiteral("探测到视频流: ");

        ASSERT_TRUE(waitUntil([&] { return offered->contains(film); }, 60s));
        // Then the video the page added later: by now the page scripts have
        // looked at every video several times.
        ASSERT_TRUE(waitUntil([&] { return offered->contains(late); }, 60s));
        ASSERT_TRUE(state->detectedStream());
        // All of them wait their turn at once: the late one is the last.
        EXPECT_EQ(state->detectedStream()->url, late);

        // What the log's limit counts is told a second later.
        ASSERT_TRUE(waitUntil([&] { return streamsNamedOrCounted(capture) >= previews + 2; }, 30s));
        EXPECT_EQ(streamsNamedOrCounted(capture), previews + 2);
        QStringList lines;
        for (const LogEntry& e : capture.entries())
            if (e.message.startsWith(line))
                lines << e.message;
        QStringList distinct = lines;
        distinct.removeDuplicates();
        EXPECT_EQ(distinct.size(), lines.size()) << lines.join("\n").toStdString();
        EXPECT_EQ(offered->size(), previews + 2) << offered->join("\n").toStdString();
        for (int i = 1; i <= previews; ++i)
            EXPECT_TRUE(offered->contains(base + "tests/media/preview-" + QString::number(i) + ".mp4")) << i;
        EXPECT_FALSE(logged(capture, "网页消息过多"));
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return browser() == nullptr; }));
    }
}

// A page's film is loaded, then the page asks for another stream in the
// background (a fetch, a second video). The user starts the film, with the
// page's own button or the video's controls: the play button then offers
// the film, and hands it to the native player.
TEST_F(WebBrowserViewTest, TheVideoTheUserStartsIsTheOneOffered)
{
    const struct {
        const char* background;
        const char* start;
        QPointF at;  // where the user clicks in the page
    } cases[] = {
        {"fetch", "the page's button", {120, 40}},
        {"fetch", "the video's controls", {320, 276}},
        {"video", "the page's button", {120, 40}},
        {"video", "the video's controls", {320, 276}},
    };
    const QString film = base + "media/demo.webm?film=A";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.background) + ", " + c.start);
        router().navigate(
            AppDestination::webBrowser(base + "tests/started.html?b=" + QLatin1String(c.background), "Started"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        const auto offered = [&] { return state->detectedStream() ? state->detectedStream()->url : QString(); };
        const QString other = base + "media/hls/index.m3u8?preview=B&b=" + QLatin1String(c.background);
        ASSERT_TRUE(waitUntil([&] { return offered() == other; }, 30s)) << offered().toStdString();
        ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Started (ready)"; }, 30s));

        ASSERT_TRUE(settled());
        QQuickItem* view = findItem(screen("webBrowser"), "webView");
        ASSERT_TRUE(view);
        const QPoint at = view->mapToScene(c.at).toPoint();
        // The engine may take a moment before its first frame takes input.
        for (int attempt = 0; attempt < 5 && state->pageTitle() != "Started playing"; ++attempt) {
            QTest::mouseMove(window, at);
            QTest::qWait(100);
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            waitUntil([&] { return state->pageTitle() == "Started playing"; }, 3s);
        }
        ASSERT_EQ(state->pageTitle(), "Started playing");
        ASSERT_TRUE(waitUntil([&] { return offered() == film; }, 30s)) << offered().toStdString();

        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        ASSERT_TRUE(router().path().last().nativePlayerParams());
        EXPECT_EQ(router().path().last().nativePlayerParams()->url, film);
        ASSERT_TRUE(settled());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        ASSERT_TRUE(settled());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return browser() == nullptr; }));
    }
}

// A single-page site goes from one episode to another and back: by fetch,
// by XMLHttpRequest, by a new video element in place of the last, by the
// source of the same element. Each time the play button offers the episode
// the page went back to, and hands it to the native player.
TEST_F(WebBrowserViewTest, ThePlayButtonOffersTheStreamThePageAskedForLast)
{
    router().navigate(AppDestination::webBrowser(base + "tests/return.html", "Return"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Return"; }, 30s));
    WebBrowserViewModel* state = browser()->viewModel();
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    const auto offered = [&] { return state->detectedStream() ? state->detectedStream()->url : QString(); };
    for (const char* way : {"fetch", "xhr", "element", "source"}) {
        SCOPED_TRACE(way);
        for (const char* episode : {"1", "2", "1"}) {
            SCOPED_TRACE(episode);
            const QString url = base + "media/hls/index.m3u8?way=" + way + "&ep=" + episode;
            QMetaObject::invokeMethod(view, "runJavaScript",
                                      Q_ARG(QString, QStringLiteral("step('%1', '%2')").arg(way, episode)));
            ASSERT_TRUE(waitUntil([&] { return offered() == url; }, 30s)) << offered().toStdString();
        }
        ASSERT_TRUE(settled());
        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        ASSERT_TRUE(router().path().last().nativePlayerParams());
        EXPECT_EQ(router().path().last().nativePlayerParams()->url, base + "media/hls/index.m3u8?way=" + way + "&ep=1");
        ASSERT_TRUE(settled());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    }
}

// An address of 400,000 characters between two ordinary ones, by each way a
// page asks for a stream: it is never offered nor named, while the ordinary
// ones are offered.
TEST_F(WebBrowserViewTest, AnOverlongStreamAddressIsDroppedBesideOrdinaryOnes)
{
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(base + "tests/return.html", "Return"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Return"; }, 30s));
    WebBrowserViewModel* state = browser()->viewModel();
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    QStringList offeredAll;
    QObject::connect(state, &WebBrowserViewModel::detectedStreamChanged, state, [&] {
        if (state->detectedStream())
            offeredAll << state->detectedStream()->url;
    });
    const auto offered = [&] { return state->detectedStream() ? state->detectedStream()->url : QString(); };
    for (const char* way : {"fetch", "xhr", "element", "source"}) {
        SCOPED_TRACE(way);
        for (const char* episode : {"1", "long", "2"}) {
            QMetaObject::invokeMethod(view, "runJavaScript",
                                      Q_ARG(QString, QStringLiteral("step('%1', '%2')").arg(way, episode)));
            // The page has taken the step.
            ASSERT_TRUE(
                waitUntil([&] { return state->pageTitle() == QStringLiteral("Return %1 %2").arg(way, episode); }, 30s));
            if (QLatin1String(episode) != QLatin1String("long")) {
                const QString url = base + "media/hls/index.m3u8?way=" + way + "&ep=" + episode;
                ASSERT_TRUE(waitUntil([&] { return offered() == url; }, 30s)) << offered().left(200).toStdString();
            }
        }
    }
    for (const QString& url : std::as_const(offeredAll))
        EXPECT_LT(url.size(), 1000) << url.left(200).toStdString();
    for (const QString& line : capture.lines())
        EXPECT_FALSE(line.contains("xxxxxxxxxx")) << line.left(200).toStdString();
}

// A page with three hundred previews before its film: the film is named
// within seconds of the page's videos being there, and every preview is
// named too, none dropped.
TEST_F(WebBrowserViewTest, AFilmAfterThreeHundredPreviewsIsFoundWithinSeconds)
{
    constexpr int previews = 300;
    testsupport::LogCapture capture;
    router().navigate(
        AppDestination::webBrowser(base + "tests/busy.html?previews=" + QString::number(previews), "Busy"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    const std::shared_ptr<QStringList> offered = recordOffers(state);
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle().startsWith("Busy ("); }, 30s));
    const auto found = [&](const QString& url) { return offered->contains(url); };
    // The page scripts look at the videos every 1.5 s and post within the
    // budget; the limit leaves room for a slow machine.
    EXPECT_TRUE(waitUntil([&] { return found(base + "tests/media/film.mp4?title=film"); }, 10s));
    ASSERT_TRUE(waitUntil([&] { return found(base + "tests/media/late.mp4"); }, 30s));
    for (int i = 1; i <= previews; ++i)
        EXPECT_TRUE(found(base + "tests/media/preview-" + QString::number(i) + ".mp4")) << i;
    EXPECT_FALSE(logged(capture, "网页消息过多"));
}

// Four frames from another origin ask for new stream addresses without end;
// each of the page's own films, asked for one after another meanwhile, is
// found. What the frames ask for beyond their budget is theirs to lose.
TEST_F(WebBrowserViewTest, APagesFilmsAreFoundBesideFramesThatAskForStreamsWithoutEnd)
{
    constexpr int films = 10;
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(base + "tests/framed.html?films=" + QString::number(films), "Framed"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    const std::shared_ptr<QStringList> offered = recordOffers(state);
    const QString line = QStringLiteral("探测到视频流: ");
    const auto film = [&](int n) { return base + "tests/media/film-" + QString::number(n) + ".m3u8"; };
    const auto named = [&](int n) { return offered->contains(film(n)); };
    const auto asked = [&] {
        const QString title = state->pageTitle();
        return title.startsWith("Films ") ? title.mid(6).toInt() : 0;
    };
    // The frames run and report.
    ASSERT_TRUE(waitUntil(
        [&] {
            return logged(capture,
                          line
                              + PlayerManager::redact("http://localhost:" + QString::number(QUrl(base).port())
                                                      + "/tests/media/ad-"));
        },
        30s));
    for (int n = 1; n <= films; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(waitUntil([&] { return asked() >= n; }, 30s));
        // The page asks for the next one half a second later; the limit
        // leaves room for a slow machine.
        EXPECT_TRUE(waitUntil([&] { return named(n); }, 10s));
    }
}

TEST_F(WebBrowserViewTest, ThePlayButtonHandsTheStreamWithItsSubtitlesToTheNativePlayer)
{
    ASSERT_NO_FATAL_FAILURE(openDemoBySearch(base + "browser/index.html"));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(
        waitUntil([&] { return state->hasNativePlayableVideo() && state->detectedSubtitles().size() >= 2; }, 30s));
    const DetectedStream stream = *state->detectedStream();
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);

    click(findItem(screen("webBrowser"), "playItem"));
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    ASSERT_TRUE(router().path().last().nativePlayerParams());
    const NativePlayerParams params = *router().path().last().nativePlayerParams();
    EXPECT_EQ(params.url, stream.url);
    EXPECT_EQ(params.startAt(), 0);
    EXPECT_FALSE(params.autoFullscreen);
    EXPECT_EQ(params.subtitles.size(), state->detectedSubtitles().size());
    EXPECT_TRUE(browser()->suspendedForNative());
    EXPECT_TRUE(bridge()->suspended());

    // Behind the player, the page is out of sight and reach and frozen by
    // the engine; its view stands out of the window (whose hidden views
    // cannot lose their web process safely).
    constexpr int kActive = 0;
    constexpr int kFrozen = 1;
    ASSERT_TRUE(settled());
    EXPECT_EQ(view->property("lifecycleState").toInt(), kFrozen);
    EXPECT_EQ(view->window(), nullptr);
    EXPECT_FALSE(screen("webBrowser")->isEnabled());
    EXPECT_EQ(findItem(screen("webBrowser"), "browserContent")->opacity(), 0);

    auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s));
    ASSERT_TRUE(waitUntil([&] { return player->hasSubtitleMenu(); }, 30s));
    QTest::qWait(300);
    saveShot("browser-native-player.png");

    // Back on the page: the suspension is lifted, the page stays paused.
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    EXPECT_FALSE(browser()->suspendedForNative());
    EXPECT_FALSE(bridge()->suspended());
    EXPECT_TRUE(waitUntil([&] { return view->property("lifecycleState").toInt() == kActive; }));
}

// The page moves out of sight as the native player comes over it, and stays
// shown to the engine: whatever the window's size does next (wider, full
// screen, narrower again), the player's picture fills the window, in either
// reading direction, with nothing of the page over either edge.
TEST_F(WebBrowserViewTest, TheNativePlayerOverThePageFillsTheWindowAsItsSizeChanges)
{
    for (const auto& [apiCode, suffix] : {std::pair{"en", "en"}, {"ar", "ar"}, {"zh_CN", "zh"}}) {
        SCOPED_TRACE(apiCode);
        // A new language builds the stack anew.
        const QPointer<QObject> stackBefore = stack();
        LocalizationManager::shared().selectApiCode(apiCode);
        waitUntil([&] { return stack() != stackBefore.data(); }, 2s);
        router().navigate(AppDestination::webBrowser(base + "browser/index.html", "Demo"));
        ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasNativePlayableVideo(); }, 30s));
        ASSERT_TRUE(settled());
        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        ASSERT_TRUE(settled());
        QQuickItem* player = screen("nativePlayer");
        auto* model = player->property("screenModel").value<NativePlayerScreenModel*>();
        QQuickItem* video = findItem(player, "video");
        ASSERT_TRUE(model && video);
        ASSERT_TRUE(waitUntil([&] { return model->playerManager()->isPlaying(); }, 30s));

        ASSERT_NO_FATAL_FAILURE(
            guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "as handed over"));

        const QSize before = window->size();
        ASSERT_GT(guitest::widenWithinTheScreen(window), before.width()) << "no room on this screen";
        ASSERT_NO_FATAL_FAILURE(
            guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "wider"));
        saveShot(QStringLiteral("browser-native-player-wider-%1.png").arg(suffix));

        window->resize(before);
        ASSERT_NO_FATAL_FAILURE(
            guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "narrower again"));
        QTest::keyClick(window, Qt::Key_F);
        ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
        ASSERT_NO_FATAL_FAILURE(
            guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "in full screen"));
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return window->visibility() != QWindow::FullScreen; }));
        ASSERT_NO_FATAL_FAILURE(guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(),
                                                                            "out of full screen"));

        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
    LocalizationManager::shared().selectApiCode("en");
}

// A page that animates (a canvas drawn on every frame, a CSS and a script
// animation, a frame from another origin drawing on its own) runs while
// shown; covered by another screen the engine holds it, so nothing of it
// runs, also after a reload under the cover; shown again it goes on, with
// an animation asked for meanwhile.
TEST_F(WebBrowserViewTest, ACoveredPageStandsStillUntilItIsShownAgain)
{
    constexpr int kFrozen = 1;
    router().navigate(AppDestination::webBrowser(base + "tests/hold.html", "Hold"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserScreenModel* model = browser();
    WebBrowserViewModel* state = model->viewModel();
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    const auto report = [&] { return QJsonDocument::fromJson(state->pageTitle().toUtf8()).object(); };
    const auto number = [](const QJsonObject& r, const char* key) { return r.value(QLatin1String(key)).toInt(); };
    const auto running = [&](int framesAbove, int childAbove) {
        const QJsonObject r = report();
        return number(r, "frames") > framesAbove && number(r, "child") > childAbove
            && r.value("css").toString() == "running" && r.value("script").toString() == "running";
    };

    ASSERT_TRUE(waitUntil([&] { return running(10, 10); }, 30s)) << state->pageTitle().toStdString();
    ASSERT_TRUE(settled());

    click(findItem(screen("webBrowser"), "searchItem"));
    ASSERT_TRUE(waitUntil([&] { return screen("search") != nullptr; }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(model->pageHeld());
    EXPECT_EQ(view->property("lifecycleState").toInt(), kFrozen);
    // Asked afterwards what ran between two moments of the cover, 1.5 s
    // apart, with a reload in between: a new document is held too.
    // (A document runs until its load ends before it is frozen.)
    const auto clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    const qsizetype loads = service.requestsTo("/tests/hold.html").size();
    state->webView()->reload();
    ASSERT_TRUE(
        waitUntil([&] { return service.requestsTo("/tests/hold.html").size() > loads && !state->isLoading(); }, 30s));
    const qint64 loadedAt = clock();
    ASSERT_TRUE(waitUntil([&] { return clock() >= loadedAt + 500; }, 5s));
    const qint64 from = clock();
    // A script animation asked for meanwhile starts once shown.
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "startLate()"));
    ASSERT_TRUE(waitUntil([&] { return clock() >= from + 1500; }, 5s));
    const qint64 to = clock();
    const QJsonObject held = report();

    // Shown again, everything goes on.
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("search") == nullptr; }));
    EXPECT_FALSE(model->pageHeld());
    ASSERT_TRUE(waitUntil([&] { return running(10, 10) && number(report(), "tick") > 3; }, 30s))
        << state->pageTitle().toStdString();
    QMetaObject::invokeMethod(view, "runJavaScript",
                              Q_ARG(QString, QStringLiteral("ranBetween(%1, %2)").arg(from).arg(to)));
    ASSERT_TRUE(
        waitUntil([&] { return report().value("asked").isObject() && report().value("childAsked").isObject(); }, 30s))
        << state->pageTitle().toStdString();
    for (const char* who : {"asked", "childAsked"}) {
        const QJsonObject ran = report().value(QLatin1String(who)).toObject();
        for (const char* kind : {"frames", "ticks"}) {
            SCOPED_TRACE(std::string(who) + " " + kind);
            EXPECT_EQ(ran.value(QLatin1String(kind)).toInt(), 0) << state->pageTitle().toStdString();
        }
    }
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "if (!late) startLate()"));
    EXPECT_TRUE(waitUntil([&] { return report().value("late").toString() == "running"; }, 30s))
        << state->pageTitle().toStdString() << " (held: " << QJsonDocument(held).toJson().toStdString() << ")";
}

// A page that plays (its clip, an audio element in no document, a frame of
// another origin with a clip of its own) and animates is handed off to the
// native player: behind it the engine holds the page, so nothing of it
// runs, in the page or its frames, and the view is muted, also when the
// page replaces postMessage, posts to itself and to its frame every 100 ms
// what used to lift the hold and the suspension, and starts its media again
// every 500 ms. No listener of the page's frame sees
// a message of the page scripts. Back on the page, the hold and the mute
// lift and the page plays again: by itself, or for the plain page at the
// user's word.
TEST_F(WebBrowserViewTest, ACoveredPageCannotUndoItsHoldOrItsSuspension)
{
    for (const QString& mode : {QString(), QStringLiteral("?hostile")}) {
        const bool hostile = !mode.isEmpty();
        SCOPED_TRACE(hostile ? "hostile page" : "plain page");
        router().navigate(AppDestination::webBrowser(base + "tests/covered.html" + mode, "Covered"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserScreenModel* model = browser();
        WebBrowserViewModel* state = model->viewModel();
        QQuickItem* view = findItem(screen("webBrowser"), "webView");
        ASSERT_TRUE(view);
        const auto report = [&] { return QJsonDocument::fromJson(state->pageTitle().toUtf8()).object(); };
        const auto title = [&] { return state->pageTitle().toStdString(); };
        // The page's frames: of another origin and of its own.
        const auto frame
            = [](const QJsonObject& r, const char* name) { return r.value(QLatin1String(name)).toObject(); };
        const char* const frameNames[] = {"child", "same"};
        const auto number
            = [](const QJsonObject& r, const char* key) { return r.value(QLatin1String(key)).toDouble(); };
        const auto flag = [](const QJsonObject& r, const char* key) { return r.value(QLatin1String(key)).toBool(); };
        // Frames drawn since `from` in the page and its frames, the CSS
        // animation running, and the clip and the sound playing on from
        // where they stood (a clip that loops comes back to its start).
        const auto lively = [&](const QJsonObject& from, bool childPlays) {
            const QJsonObject r = report();
            for (const char* name : frameNames) {
                const QJsonObject c = frame(r, name);
                const QJsonObject was = frame(from, name);
                if (number(c, "frames") <= number(was, "frames") + 10)
                    return false;
                if (childPlays && (flag(c, "paused") || number(c, "time") == number(was, "time")))
                    return false;
            }
            return number(r, "frames") > number(from, "frames") + 10 && r.value("css").toString() == "running"
                && !flag(r, "clipPaused") && number(r, "clip") != number(from, "clip") && !flag(r, "soundPaused")
                && number(r, "sound") != number(from, "sound");
        };
        ASSERT_TRUE(waitUntil([&] { return lively(QJsonObject{}, true); }, 30s)) << title();
        ASSERT_TRUE(waitUntil([&] { return state->hasNativePlayableVideo(); }, 30s));
        ASSERT_TRUE(settled());
        EXPECT_FALSE(view->property("audioMuted").toBool());

        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(model->pageHeld());
        EXPECT_TRUE(bridge()->suspended());
        EXPECT_TRUE(view->property("audioMuted").toBool());
        EXPECT_EQ(view->property("lifecycleState").toInt(), 1);
        // Asked afterwards what ran, in the page and in its frames, between
        // two moments of the cover: once the player plays, until it has
        // played on for 1.5 s.
        auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s));
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        const double at = player->playerManager()->currentPosition();
        ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > at + 1.5; }, 30s));
        const qint64 to = QDateTime::currentMSecsSinceEpoch();
        const QJsonObject later = report();
        EXPECT_TRUE(view->property("audioMuted").toBool());

        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        EXPECT_FALSE(model->pageHeld());
        EXPECT_FALSE(bridge()->suspended());
        EXPECT_FALSE(view->property("audioMuted").toBool());
        // Playback is not resumed for the page: the plain one plays again
        // when the user presses its play button.
        if (!hostile) {
            const double shownAt = number(report(), "tick");
            ASSERT_TRUE(waitUntil([&] { return number(report(), "tick") >= shownAt + 3; }, 30s));
            EXPECT_TRUE(flag(report(), "clipPaused")) << title();
            QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "playAll()"));
        }
        EXPECT_TRUE(waitUntil([&] { return lively(later, hostile); }, 30s)) << title();
        for (const char* name : frameNames) {
            EXPECT_EQ(frame(report(), name).value("seen").toInt(), 0) << name << ": " << title();
        }
        QMetaObject::invokeMethod(view, "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("ranBetween(%1, %2)").arg(from).arg(to)));
        ASSERT_TRUE(waitUntil(
            [&] {
                const QJsonObject r = report();
                return r.value("asked").isObject() && frame(r, "child").value("asked").isObject()
                    && frame(r, "same").value("asked").isObject();
            },
            30s))
            << title();
        const QJsonObject ran = report();
        for (const QJsonObject& asked : {ran.value("asked").toObject(), frame(ran, "child").value("asked").toObject(),
                                         frame(ran, "same").value("asked").toObject()}) {
            for (const char* kind : {"frames", "ticks", "media"}) {
                SCOPED_TRACE(kind);
                EXPECT_EQ(asked.value(QLatin1String(kind)).toInt(), 0) << title();
            }
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return browser() == nullptr; }));
    }
}

// A page that plays and draws through a blank frame it made by script, with
// that frame's own Audio, play() and requestAnimationFrame, is handed off to
// the native player: the engine holds the page, so nothing of it runs while
// covered, in any frame (no animation frame, no timer, no step of its
// media, which do not play on), also when it starts its clip again every
// 300 ms through the frame's play(). Uncovered again, the page runs again;
// the plain page's clip stays paused where it stood.
TEST_F(WebBrowserViewTest, ACoveredPageRunsNothingThroughAFrameItMade)
{
    constexpr int kFrozen = 1;
    constexpr int kActive = 0;
    for (const QString& mode : {QString(), QStringLiteral("?replay")}) {
        const bool replay = !mode.isEmpty();
        SCOPED_TRACE(replay ? "replaying page" : "plain page");
        router().navigate(AppDestination::webBrowser(base + "tests/blank-frame.html" + mode, "Blank frame"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserScreenModel* model = browser();
        WebBrowserViewModel* state = model->viewModel();
        QQuickItem* view = findItem(screen("webBrowser"), "webView");
        ASSERT_TRUE(view);
        const auto report = [&] { return QJsonDocument::fromJson(state->pageTitle().toUtf8()).object(); };
        const auto title = [&] { return state->pageTitle().toStdString(); };
        const auto number
            = [](const QJsonObject& r, const char* key) { return r.value(QLatin1String(key)).toDouble(); };
        const auto flag = [](const QJsonObject& r, const char* key) { return r.value(QLatin1String(key)).toBool(); };
        ASSERT_TRUE(waitUntil(
            [&] {
                const QJsonObject r = report();
                return number(r, "frames") > 10 && number(r, "sound") > 0.3 && !flag(r, "soundPaused")
                    && number(r, "clip") > 0.3 && !flag(r, "clipPaused");
            },
            30s))
            << title();
        ASSERT_TRUE(waitUntil([&] { return state->hasNativePlayableVideo(); }, 30s));
        ASSERT_TRUE(settled());

        click(findItem(screen("webBrowser"), "playItem"));
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(model->pageHeld());
        EXPECT_EQ(view->property("lifecycleState").toInt(), kFrozen);
        EXPECT_TRUE(view->property("audioMuted").toBool());
        auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
        ASSERT_TRUE(player);
        // The moments between which the page is asked what it ran: once the
        // player plays, until it has played on for 1.5 s.
        ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s));
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        const double at = player->playerManager()->currentPosition();
        ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > at + 1.5; }, 30s));
        const qint64 to = QDateTime::currentMSecsSinceEpoch();
        const QJsonObject covered = report();

        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        EXPECT_FALSE(model->pageHeld());
        EXPECT_TRUE(waitUntil([&] { return view->property("lifecycleState").toInt() == kActive; }));
        EXPECT_FALSE(view->property("audioMuted").toBool());
        // The page runs again.
        ASSERT_TRUE(waitUntil(
            [&] {
                const QJsonObject r = report();
                return number(r, "tick") > number(covered, "tick") + 3
                    && number(r, "frames") > number(covered, "frames") + 10;
            },
            30s))
            << title();
        QMetaObject::invokeMethod(view, "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("ranBetween(%1, %2)").arg(from).arg(to)));
        ASSERT_TRUE(waitUntil([&] { return report().value("asked").isObject(); }, 30s)) << title();
        const QJsonObject ran = report().value("asked").toObject();
        for (const char* kind : {"frames", "ticks", "media"}) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(ran.value(QLatin1String(kind)).toInt(), 0) << title();
        }
        // Between the page's last look before the cover and its first after
        // it, its media played for no more than the page ran: the cover's
        // 1.5 s at least went by without them.
        for (const char* medium : {"sound", "clip"}) {
            SCOPED_TRACE(medium);
            const QJsonObject moved = ran.value("moved").toObject().value(QLatin1String(medium)).toObject();
            ASSERT_FALSE(moved.isEmpty()) << title();
            EXPECT_LT(number(moved, "media"), number(moved, "clock") - 1.0) << title();
        }
        // Playback is not resumed for the page: the plain page's clip stays
        // paused at its place.
        if (!replay) {
            const QJsonObject back = report();
            ASSERT_TRUE(waitUntil([&] { return number(report(), "tick") >= number(back, "tick") + 3; }, 30s));
            EXPECT_TRUE(flag(report(), "clipPaused")) << title();
            EXPECT_EQ(number(report(), "clip"), number(back, "clip")) << title();
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return browser() == nullptr; }));
    }
}

// The page's web process dies (killed, as the system does when memory runs
// out) while another screen covers the browser: the program lives on, the
// native player keeps playing, and back on the browser the overlay says the
// page stopped working; Retry brings the page back in a new process.
TEST_F(WebBrowserViewTest, APageWhoseProcessDiesUnderAnotherScreenSaysSoWhenShownAgain)
{
    for (const auto& [cover, item] : {std::pair{"nativePlayer", "playItem"}, {"search", "searchItem"}}) {
        SCOPED_TRACE(cover);
        testsupport::LogCapture capture;
        router().navigate(AppDestination::webBrowser(base + "browser/index.html", "Demo"));
        ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasNativePlayableVideo(); }, 30s));
        ASSERT_TRUE(waitUntil([&] { return !browser()->viewModel()->isLoading(); }, 30s));
        ASSERT_TRUE(settled());
        QQuickItem* page = screen("webBrowser");
        WebBrowserViewModel* state = browser()->viewModel();
        QQuickItem* view = findItem(page, "webView");
        ASSERT_TRUE(view);
        const qint64 pid = view->property("renderProcessPid").toLongLong();
        ASSERT_GT(pid, 0);
        const QString title = state->pageTitle();
        const qsizetype loads = service.requestsTo("/browser/index.html").size();

        click(findItem(page, item));
        ASSERT_TRUE(waitUntil([&] { return screen(cover) != nullptr; }));
        ASSERT_TRUE(settled());
        EXPECT_EQ(view->property("lifecycleState").toInt(), 1);
        EXPECT_EQ(view->window(), nullptr);
        EXPECT_FALSE(page->isEnabled());
        EXPECT_EQ(findItem(page, "browserContent")->opacity(), 0);
        NativePlayerScreenModel* player = screen(cover)->property("screenModel").value<NativePlayerScreenModel*>();
        if (player) {
            ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.2; }, 30s));
        }

        ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        ASSERT_TRUE(waitUntil([&] { return state->hasLoadFailure(); }, 30s));
        EXPECT_EQ(state->loadFailedText(), "The page stopped working");
        ASSERT_NE(screen(cover), nullptr);
        EXPECT_EQ(stack()->property("currentItem").value<QQuickItem*>(), screen(cover));
        if (player) {
            const double at = player->playerManager()->currentPosition();
            EXPECT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > at + 0.3; }, 30s));
        }

        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen(cover) == nullptr; }));
        ASSERT_TRUE(settled());
        ASSERT_EQ(screen("webBrowser"), page);
        QQuickItem* overlay = findItem(page, "loadErrorOverlay");
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(findItem(page, "loadErrorText")->property("text").toString(), "The page stopped working");
        EXPECT_TRUE(view->isEnabled());
        if (player)
            saveShot("browser-page-died-under-player.png");

        click(findItem(page, "retryButton"));
        ASSERT_TRUE(waitUntil(
            [&] {
                const qint64 now = view->property("renderProcessPid").toLongLong();
                return now > 0 && now != pid && service.requestsTo("/browser/index.html").size() > loads
                    && state->pageTitle() == title && !state->isLoading();
            },
            30s));
        EXPECT_FALSE(state->hasLoadFailure());
        EXPECT_FALSE(overlay->isVisible());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
}

// The page's web process dies and Retry brings the page back: the new
// process runs the page scripts as the first one did. A link followed there
// leads to a clip whose stream and subtitle track are found, and whose own
// full-screen control hands the clip to the native player; the page, which
// starts its clip again whenever it is paused, runs nothing behind the
// player, and plays again once the user is back.
TEST_F(WebBrowserViewTest, AfterRetryThePageScriptsWorkAsBefore)
{
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(base + "tests/retry.html", "Retry"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Retry"; }, 30s));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(waitUntil([&] { return !state->isLoading(); }, 30s));
    ASSERT_TRUE(settled());
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    const qint64 pid = view->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);

    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return state->hasLoadFailure() && !state->isLoading(); }, 30s));
    click(findItem(screen("webBrowser"), "retryButton"));
    ASSERT_TRUE(waitUntil(
        [&] {
            const qint64 now = view->property("renderProcessPid").toLongLong();
            return now > 0 && now != pid && state->pageTitle() == "Retry" && !state->isLoading();
        },
        30s));

    const QString clip = base + "tests/clip.html";
    ASSERT_TRUE(clickUntil(view, {view->width() / 2, view->height() * 0.75}, [&] {
        return state->currentURL() == clip;
    })) << state->currentURL().toStdString();
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Clip playing"; }, 30s));
    EXPECT_TRUE(waitUntil(
        [&] { return state->detectedStream() && state->detectedStream()->url == base + "media/demo.webm"; }, 30s))
        << capture.lines().join("\n").toStdString();
    EXPECT_TRUE(waitUntil([&] { return state->detectedSubtitles().size() == 1; }, 30s));
    QQuickItem* play = findItem(screen("webBrowser"), "playItem");
    ASSERT_TRUE(play);
    EXPECT_TRUE(waitUntil([&] { return play->isVisible(); }));

    ASSERT_TRUE(settled());
    ASSERT_TRUE(clickUntil(view, {120, 40}, [&] { return screen("nativePlayer") != nullptr; }))
        << capture.lines().join("\n").toStdString();
    const NativePlayerParams params = *router().path().last().nativePlayerParams();
    EXPECT_EQ(params.url, base + "media/demo.webm");
    EXPECT_TRUE(params.autoFullscreen);
    ASSERT_EQ(params.subtitles.size(), 1);
    EXPECT_EQ(params.subtitles.first().url, base + "tests/rel.vtt");

    // The page in its new process is held as the first one was: behind the
    // player it runs nothing, its clip included, between two moments 1.5 s
    // of playback apart.
    ASSERT_TRUE(settled());
    EXPECT_EQ(view->property("lifecycleState").toInt(), 1);
    auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s));
    const qint64 from = QDateTime::currentMSecsSinceEpoch();
    const double at = player->playerManager()->currentPosition();
    ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > at + 1.5; }, 30s));
    const qint64 to = QDateTime::currentMSecsSinceEpoch();
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return state->pageTitle() == "Clip playing"; }, 30s))
        << state->pageTitle().toStdString();
    QMetaObject::invokeMethod(view, "runJavaScript",
                              Q_ARG(QString, QStringLiteral("ranBetween(%1, %2)").arg(from).arg(to)));
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle().startsWith("Clip ran "); }, 30s))
        << state->pageTitle().toStdString();
    const QJsonObject ran = QJsonDocument::fromJson(state->pageTitle().mid(9).toUtf8()).object();
    EXPECT_EQ(ran.value("ticks").toInt(), 0) << state->pageTitle().toStdString();
    EXPECT_EQ(ran.value("media").toInt(), 0) << state->pageTitle().toStdString();
}

TEST_F(WebBrowserViewTest, APagesFullScreenControlHandsOffFromThePagesPosition)
{
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(base + "browser/fullscreen.html", "Clip"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle().endsWith("(ready)"); }, 30s));

    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    const QPointF control = view->mapToScene({120, 40});
    // A real pointer: it moves over the control, then presses and releases.
    // The engine may take a moment before its first frame takes input, so
    // the click is repeated until the page answers.
    for (int attempt = 0; attempt < 5 && screen("nativePlayer") == nullptr; ++attempt) {
        QTest::mouseMove(window, control.toPoint());
        QTest::qWait(100);
        QTest::mousePress(window, Qt::LeftButton, {}, control.toPoint());
        QTest::mouseRelease(window, Qt::LeftButton, {}, control.toPoint(), 50);
        waitUntil([&] { return screen("nativePlayer") != nullptr; }, 3s);
    }
    ASSERT_NE(screen("nativePlayer"), nullptr) << capture.lines().join("\n").toStdString();
    ASSERT_EQ(router().depth(), 2);
    const NativePlayerParams params = *router().path().last().nativePlayerParams();
    EXPECT_EQ(params.url, base + "media/demo.webm");
    EXPECT_NEAR(params.startAt(), 3.0, 0.5);
    EXPECT_TRUE(params.autoFullscreen);
    EXPECT_EQ(params.referer, base.chopped(1));
    EXPECT_TRUE(logged(capture, "网页全屏 → 交给原生播放器: "));
    EXPECT_TRUE(logged(capture, "已暂停网页媒体（切换到原生播放器）"));
    EXPECT_TRUE(bridge()->suspended());

    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
    EXPECT_FALSE(browser()->suspendedForNative());
    EXPECT_FALSE(bridge()->suspended());

    // A key the page does not use reaches the screen also from inside the
    // page: Ctrl+[ without page history closes the browser.
    ASSERT_TRUE(settled());
    const QPoint inPage = view->mapToScene({400, 300}).toPoint();
    QTest::mouseMove(window, inPage);
    QTest::mouseClick(window, Qt::LeftButton, {}, inPage);
    ASSERT_TRUE(waitUntil([&] { return view->hasActiveFocus(); }));
    QTest::keyClick(window, Qt::Key_BracketLeft, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
}

TEST_F(WebBrowserViewTest, ThePageScriptsReadOnlyJsonCaptionsUpToTheirDepthAndReportRefusedPlay)
{
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(base + "tests/scripts.html", "Scripts"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    // The page's own rejection handler still runs.
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle().startsWith("refused "); }, 30s));
    EXPECT_EQ(state->pageTitle(), "refused NotSupportedError");
    ASSERT_TRUE(waitUntil([&] { return state->detectedSubtitles().size() >= 2; }, 30s));
    QTest::qWait(500);
    EXPECT_EQ(state->detectedSubtitles(),
              (QList<WebSubtitle>{{base + "tests/rel.vtt", "", PageReach::localMachine},
                                  {base + "tests/depth6.srt", "Six", PageReach::localMachine}}))
        << [&] {
               QStringList urls;
               for (const WebSubtitle& s : state->detectedSubtitles())
                   urls << s.url;
               return urls.join(", ").toStdString();
           }();
    EXPECT_TRUE(logged(capture, "网页 play() 被拒: NotSupportedError — "));
    EXPECT_TRUE(logged(capture, "  → 媒体格式/源不受支持"));
}

TEST_F(WebBrowserViewTest, AnElementInFullScreenTakesTheWholeWindowUntilThePageLeavesIt)
{
    router().navigate(AppDestination::webBrowser(base + "tests/element.html", "Element"));
    ASSERT_TRUE(
        waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Element full screen"; }, 30s));
    ASSERT_TRUE(settled());
    const QWindow::Visibility before = window->visibility();
    ASSERT_NE(before, QWindow::FullScreen);
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    QQuickItem* bar = findItem(screen("webBrowser"), "navigationBar");
    ASSERT_TRUE(view && bar);
    const QPoint button = view->mapToScene({120, 40}).toPoint();
    const auto enter = [&] {
        for (int attempt = 0; attempt < 5 && !view->property("isFullScreen").toBool(); ++attempt) {
            QTest::mouseMove(window, button);
            QTest::qWait(100);
            QTest::mouseClick(window, Qt::LeftButton, {}, button);
            waitUntil([&] { return view->property("isFullScreen").toBool(); }, 3s);
        }
        return view->property("isFullScreen").toBool();
    };
    ASSERT_TRUE(enter());
    EXPECT_EQ(window->visibility(), QWindow::FullScreen);
    EXPECT_FALSE(bar->isVisible());
    // No hand-off: the page entered full screen itself.
    EXPECT_EQ(router().depth(), 1);

    // The page leaves it itself.
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "document.exitFullscreen()"));
    ASSERT_TRUE(waitUntil([&] { return !view->property("isFullScreen").toBool(); }));
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == before; }));
    EXPECT_TRUE(bar->isVisible());

    // Escape takes the page out of full screen, and the screen stays.
    ASSERT_TRUE(enter());
    EXPECT_EQ(window->visibility(), QWindow::FullScreen);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !view->property("isFullScreen").toBool(); }));
    EXPECT_EQ(window->visibility(), before);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(router().depth(), 1);

    // Going back while the page is in full screen gives the window back.
    ASSERT_TRUE(enter());
    EXPECT_EQ(window->visibility(), QWindow::FullScreen);
    router().pop();
    EXPECT_EQ(window->visibility(), before);
    ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    EXPECT_EQ(window->visibility(), before);
}

TEST_F(WebBrowserViewTest, TheShieldSwitchesAdBlockingAndSaysSoInAToast)
{
    router().navigate(AppDestination::webBrowser(base + "browser/fullscreen.html", "Clip"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle().size() > 0; }, 30s));
    ASSERT_TRUE(settled());
    const bool wasOn = browser()->viewModel()->adBlockEnabled();
    click(findItem(screen("webBrowser"), "adBlockItem"));
    EXPECT_EQ(browser()->viewModel()->adBlockEnabled(), !wasOn);
    QQuickItem* toast = findItem(screen("webBrowser"), "toastText");
    ASSERT_TRUE(toast);
    ASSERT_TRUE(waitUntil([&] { return toast->isVisible() && toast->property("text").toString().size() > 0; }));
    EXPECT_EQ(toast->property("text").toString(), wasOn ? "Ad blocking off" : "Ad blocking on");
    QTest::qWait(250);
    saveShot("browser-toast.png");
}

// The toast casts a soft shadow that falls a little below it, as much to
// the left as to the right: read from the picture over a white page.
TEST_F(WebBrowserViewTest, TheToastCastsItsShadowBelowIt)
{
    answer("/white.html", 200,
           "<!doctype html><html><head><title>White</title></head>"
           "<body style=\"margin:0;background:#ffffff\"></body></html>");
    router().navigate(AppDestination::webBrowser(base + "white.html", "White"));
    for (const auto& [apiCode, suffix] : {std::pair{"en", "en"}, {"ar", "ar"}, {"zh_CN", "zh"}}) {
        SCOPED_TRACE(apiCode);
        QPointer<QQuickItem> before = screen("webBrowser");
        LocalizationManager::shared().selectApiCode(apiCode);
        if (QString(apiCode) != "en") {
            ASSERT_TRUE(waitUntil([&] { return before.isNull() && screen("webBrowser") != nullptr; }, 30s));
        }
        ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "White"; }, 30s));
        ASSERT_TRUE(settled());
        QQuickItem* page = screen("webBrowser");
        QQuickItem* toast = findItem(page, "toast");
        ASSERT_TRUE(toast);
        click(findItem(page, "adBlockItem"));
        // Shown and still: at its place, fully opaque; grabbed before its
        // 1.8 s are up.
        QImage shot;
        ASSERT_TRUE(waitUntil([&] {
            if (toast->opacity() < 1 || toast->y() != 16 || browser()->toastKey().isEmpty())
                return false;
            shot = window->grabWindow();
            return !browser()->toastKey().isEmpty();
        }));
        const QRect box = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height())).toAlignedRect();
        const int x = box.center().x();
        const int y = box.center().y();
        auto grey = [&](int px, int py) { return qGray(shot.pixel(px, py)); };
        // Far from the toast the page is white.
        const int page0 = grey(x, box.bottom() + 30);
        EXPECT_GE(page0, 250);
        // Just under the toast the shadow darkens the page; just above it,
        // where little of the shadow reaches, much less so.
        const int below = grey(x, box.bottom() + 2);
        const int above = grey(x, box.top() - 2);
        EXPECT_LT(below, page0 - 25) << "no shadow under the toast";
        EXPECT_LT(below, above - 15) << "the shadow does not fall downwards";
        // Its sides alike: no offset across.
        const int left = grey(box.left() - 2, y);
        const int right = grey(box.right() + 2, y);
        EXPECT_LT(left, page0 - 5);
        EXPECT_NEAR(left, right, 4);
        // Soft: it fades out within a few pixels of the toast.
        EXPECT_GE(grey(x, box.bottom() + 14), 250);
        // The picture read, toast included (a settled window would have
        // lost it).
        EXPECT_TRUE(shot.save(guitest::artifactPath(QString("browser-toast-shadow-%1.png").arg(suffix))));
    }
    LocalizationManager::shared().selectApiCode("en");
}

TEST_F(WebBrowserViewTest, APageThatCannotLoadShowsTheErrorOverlayAndRetryClearsIt)
{
    testsupport::LogCapture capture;
    // A port nothing listens on any more.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    router().navigate(AppDestination::webBrowser(QString("http://127.0.0.1:%1/").arg(port), "Nothing"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasLoadFailure(); }, 30s));
    ASSERT_TRUE(settled());
    QQuickItem* overlay = findItem(screen("webBrowser"), "loadErrorOverlay");
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isVisible());
    // The cause in words; the engine's code only in the log.
    QQuickItem* text = findItem(screen("webBrowser"), "loadErrorText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), "The server refused the connection.");
    EXPECT_TRUE(logged(capture, "加载失败: -102 "));
    // In the three scripts; the screen is built anew for each language and
    // loads the page again, which fails again.
    shotsInThreeLanguages("browser-load-error", [&] {
        QQuickItem* shown = screen("webBrowser");
        QQuickItem* line = shown ? findItem(shown, "loadErrorText") : nullptr;
        return line && line->isVisible() && line->property("text").toString().size() > 0
            && !stack()->property("busy").toBool();
    });
    ASSERT_TRUE(waitUntil(
        [&] {
            overlay = screen("webBrowser") ? findItem(screen("webBrowser"), "loadErrorOverlay") : nullptr;
            return overlay && overlay->isVisible() && !stack()->property("busy").toBool();
        },
        30s));
    click(findItem(screen("webBrowser"), "retryButton"));
    EXPECT_FALSE(overlay->isVisible());

    // Without page history, Ctrl+[ closes the browser.
    EXPECT_FALSE(browser()->viewModel()->canGoBack());
    QTest::keyClick(window, Qt::Key_BracketLeft, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    EXPECT_EQ(router().depth(), 0);
}

// The ad page's report of its latest load (tests/ads.html?host=...), once it is
// another load than `previous`.
QJsonObject nextAdReport(WebBrowserViewModel* state, const QString& previous)
{
    QJsonObject report;
    waitUntil(
        [&] {
            report = QJsonDocument::fromJson(state->pageTitle().toUtf8()).object();
            return report.contains("ad") && report.value("load").toString() != previous;
        },
        30s);
    return report;
}

TEST_F(WebBrowserViewTest, TheShieldBlocksAdvertisingHostsAndHidesAdElementsOnTheBrowsersOwnProfile)
{
    router().navigate(
        AppDestination::webBrowser(base + "tests/ads.html?host=" + QLatin1String(kAdvertisingHost), "Ads"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    // The stored setting's default.
    ASSERT_TRUE(state->adBlockEnabled());
    const QByteArray adHost = QByteArray(kAdvertisingHost) + ':' + QByteArray::number(QUrl(base).port());

    // The first load, then each press of the shield, which reloads the page.
    const struct {
        const char* shot;
        bool blocking;
    } steps[]
        = {{"browser-adblock-on.png", true}, {"browser-adblock-off.png", false}, {"browser-adblock-again.png", true}};
    QString previous;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shot);
        if (!previous.isEmpty()) {
            ASSERT_TRUE(settled());
            service.clearRequests();
            click(findItem(screen("webBrowser"), "adBlockItem"));
            ASSERT_EQ(state->adBlockEnabled(), step.blocking);
        }
        const QJsonObject report = nextAdReport(state, previous);
        ASSERT_FALSE(report.isEmpty()) << state->pageTitle().toStdString();
        previous = report.value("load").toString();

        EXPECT_EQ(report.value("ad").toString(), step.blocking ? "failed" : "loaded");
        EXPECT_EQ(report.value("ran").toBool(), !step.blocking);
        // The list's hiding selectors; the page's own content stays.
        EXPECT_EQ(report.value("banner").toString(), step.blocking ? "none" : "block");
        EXPECT_EQ(report.value("story").toString(), "block");
        // A blocked request never leaves the engine; an allowed one reaches
        // the service under the advertiser's name.
        const QList<LocalContentService::RecordedRequest> ads = service.requestsTo("/tests/ad.js");
        if (step.blocking) {
            EXPECT_TRUE(ads.isEmpty());
        } else {
            ASSERT_EQ(ads.size(), 1);
            EXPECT_EQ(ads.first().header("Host"), adHost);
            EXPECT_EQ(ads.first().query.queryItemValue("load"), previous);
        }
        QTest::qWait(300);
        saveShot(step.shot);
    }
}

TEST_F(WebBrowserViewTest, APagesNewWindowIsDroppedWhileAdBlockingIsOnAndReplacesThePageWhileOff)
{
    const QString page = base + "tests/popup.html";
    router().navigate(AppDestination::webBrowser(page, "New windows"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "New windows"; }, 30s));
    ASSERT_TRUE(settled());
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(state->adBlockEnabled());
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    QSignalSpy asked(view, SIGNAL(newWindowRequested(QQuickWebEngineNewWindowRequest*)));
    ASSERT_TRUE(asked.isValid());

    // A link with a target of its own, and a script's window.open().
    const struct {
        QString via;
        QPointF at;
    } ways[] = {{"link", {120, 40}}, {"script", {120, 140}}};

    for (const auto& way : ways) {
        SCOPED_TRACE(way.via.toStdString());
        const auto before = asked.count();
        ASSERT_TRUE(clickUntil(view, way.at, [&] { return asked.count() > before; }));
        // A request of the page sent after the new window's: had that been
        // loaded, its request would have gone out first.
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "fetch('plain.txt?after=" + way.via + "')"));
        ASSERT_TRUE(waitUntil([&] {
            const auto marks = service.requestsTo("/tests/plain.txt");
            return !marks.isEmpty() && marks.last().query.queryItemValue("after") == way.via;
        }));
        EXPECT_TRUE(service.requestsTo("/tests/opened.html").isEmpty());
        EXPECT_EQ(state->currentURL(), page);
        EXPECT_EQ(state->pageTitle(), "New windows");
        EXPECT_EQ(router().depth(), 1);
    }
    QTest::qWait(200);
    saveShot("browser-new-window-dropped.png");

    // Switched off: the request loads in place of the page, no second view.
    service.clearRequests();
    click(findItem(screen("webBrowser"), "adBlockItem"));
    ASSERT_FALSE(state->adBlockEnabled());
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/tests/popup.html").isEmpty(); }, 30s));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.via.toStdString());
        bridge()->load(QUrl(page));
        ASSERT_TRUE(waitUntil(
            [&] { return state->currentURL() == page && state->pageTitle() == "New windows" && !state->isLoading(); },
            30s));
        const auto before = asked.count();
        ASSERT_TRUE(clickUntil(view, way.at, [&] { return asked.count() > before; }));
        const QString opened = base + "tests/opened.html?via=" + way.via;
        ASSERT_TRUE(waitUntil([&] { return state->currentURL() == opened && state->pageTitle() == "Opened"; }, 30s))
            << state->currentURL().toStdString();
        const auto loads = service.requestsTo("/tests/opened.html");
        ASSERT_FALSE(loads.isEmpty());
        EXPECT_EQ(loads.last().query.queryItemValue("via"), way.via);
        EXPECT_EQ(router().depth(), 1);
        // The page it replaced is in the history.
        EXPECT_TRUE(waitUntil([&] { return state->canGoBack(); }));
    }
}

TEST_F(WebBrowserViewTest, AnAddressTheEngineRefusesSaysSoInWords)
{
    testsupport::LogCapture capture;
    // The X server's port: the engine refuses to connect to it.
    router().navigate(AppDestination::webBrowser("http://127.0.0.1:6000/", "Refused port"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->hasLoadFailure(); }, 30s));
    EXPECT_EQ(browser()->viewModel()->loadFailedText(), "This address is not allowed.");
    EXPECT_TRUE(logged(capture, "加载失败: -312 "));
}

TEST_F(WebBrowserViewTest, ASitesOwnErrorPageIsShownWithoutTheOverlay)
{
    answer("/tests/missing", 404, "<!doctype html><title>Not here</title><h1>The site's own 404 page</h1>");
    answer("/tests/forbidden", 403, "<!doctype html><title>Forbidden here</title><h1>The site says no</h1>");
    answer("/tests/challenge", 503,
           "<!doctype html><title>One moment</title><h1>Checking your browser</h1>"
           "<script>document.title = 'One moment (script ran)';</script>");
    const struct {
        const char* path;
        const char* title;
    } pages[] = {{"tests/challenge", "One moment (script ran)"},
                 {"tests/forbidden", "Forbidden here"},
                 {"tests/missing", "Not here"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        testsupport::LogCapture capture;
        router().popToRoot();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
        router().navigate(AppDestination::webBrowser(base + page.path, "Site"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == page.title && !state->isLoading(); }, 30s))
            << state->pageTitle().toStdString();
        QTest::qWait(300);
        EXPECT_FALSE(state->hasLoadFailure()) << state->loadFailedText().toStdString();
        EXPECT_FALSE(findItem(screen("webBrowser"), "loadErrorOverlay")->isVisible());
        EXPECT_FALSE(logged(capture, "加载失败: "));
        // Its load ends like any page's.
        EXPECT_TRUE(logged(capture, "开始加载: "));
        EXPECT_TRUE(logged(capture, "加载完成: " + PlayerManager::redact(base + page.path)))
            << capture.lines().join("\n").toStdString();
    }
    ASSERT_TRUE(settled());
    shotsInThreeLanguages("browser-404", [&] {
        WebBrowserScreenModel* model = browser();
        return model && model->viewModel()->pageTitle() == "Not here" && !model->viewModel()->isLoading()
            && !stack()->property("busy").toBool();
    });
    EXPECT_FALSE(browser()->viewModel()->hasLoadFailure());
}

TEST_F(WebBrowserViewTest, ThePagesTitleIsTheWindowsTitleWhileTheBrowserIsShown)
{
    ASSERT_TRUE(waitUntil([&] { return screen("home") != nullptr; }));
    EXPECT_EQ(window->title(), "Pelimora");
    router().navigate(AppDestination::webBrowser(base + "tests/history.html", "Destination title"));
    ASSERT_TRUE(waitUntil([&] { return window->title() == "First page"; }, 30s)) << window->title().toStdString();
    ASSERT_TRUE(settled());
    shotsInThreeLanguages("browser-window-title",
                          [&] { return window->title() == "First page" && !stack()->property("busy").toBool(); });
    // Covered by another screen, then gone: the application's title again.
    router().navigate(AppDestination::search());
    ASSERT_TRUE(waitUntil([&] { return window->title() == "Pelimora"; }));
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return window->title() == "First page"; }));
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return window->title() == "Pelimora"; }));
}

TEST_F(WebBrowserViewTest, TheDesktopsBackAndForwardStepThroughThePagesHistoryFirst)
{
    const QString first = base + "tests/history.html";
    const QString second = base + "tests/opened.html?via=history";
    router().navigate(AppDestination::webBrowser(first, "History"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "First page"; }, 30s));
    ASSERT_TRUE(settled());
    WebBrowserViewModel* state = browser()->viewModel();
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    const auto shows = [&](const QString& url) {
        return waitUntil([&] { return state->currentURL() == url && !state->isLoading(); }, 30s);
    };
    // A click of the user's: a page the page itself moved away from without
    // one would be skipped by the engine's history.
    ASSERT_TRUE(clickUntil(view, {120, 40}, [&] { return state->currentURL() == second; }));
    ASSERT_TRUE(shows(second));
    ASSERT_TRUE(waitUntil([&] { return state->canGoBack(); }));
    const QPoint inside = view->mapToScene({200, 200}).toPoint();

    // Alt+Left and Alt+Right, with the page holding the keyboard.
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(shows(first)) << state->currentURL().toStdString();
    EXPECT_EQ(router().depth(), 1);
    ASSERT_TRUE(waitUntil([&] { return state->canGoForward(); }));
    QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier);
    ASSERT_TRUE(shows(second)) << state->currentURL().toStdString();
    EXPECT_EQ(router().depth(), 1);

    // The mouse's side buttons: back a page, forward again, back, and back
    // once more without history closes the browser.
    QTest::mouseClick(window, Qt::BackButton, {}, inside);
    ASSERT_TRUE(shows(first));
    ASSERT_TRUE(waitUntil([&] { return state->canGoForward(); }));
    QTest::mouseClick(window, Qt::ForwardButton, {}, inside);
    ASSERT_TRUE(shows(second));
    QTest::mouseClick(window, Qt::BackButton, {}, inside);
    ASSERT_TRUE(shows(first));
    ASSERT_TRUE(waitUntil([&] { return !state->canGoBack(); }));
    EXPECT_EQ(router().depth(), 1);
    QTest::mouseClick(window, Qt::BackButton, {}, inside);
    ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    EXPECT_EQ(router().depth(), 0);
}

// Escape that the page leaves goes on from wherever the user clicked (the
// page, a link, the toolbar's Reload): it leaves the window's full screen,
// else goes back. A page that takes Escape keeps it.
TEST_F(WebBrowserViewTest, EscapeThePageLeavesGoesOnFromWhereverTheUserClicked)
{
    enum class Click { inPage, onLink, onReload };
    const struct {
        const char* name;
        const char* page;
        Click click;
        bool fullScreen;
    } cases[] = {
        {"plain page clicked", "escape.html", Click::inPage, false},
        {"plain page's link", "escape.html", Click::onLink, false},
        {"toolbar's Reload", "escape.html", Click::onReload, false},
        {"plain page clicked in full screen", "escape.html", Click::inPage, true},
        {"page that takes Escape", "escape-kept.html", Click::inPage, false},
        {"page that takes Escape in full screen", "escape-kept.html", Click::inPage, true},
    };
    // The desktop's window: F11 is one of its shortcuts.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool kept = QString(c.page).contains("kept");
        const QString prefix = kept ? "Kept " : "Plain ";
        router().navigate(AppDestination::webBrowser(base + "tests/" + c.page, "Escape"));
        ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == prefix + "1"; }, 30s));
        ASSERT_TRUE(settled());
        WebBrowserViewModel* state = browser()->viewModel();
        QQuickItem* view = findItem(screen("webBrowser"), "webView");
        ASSERT_TRUE(view);

        switch (c.click) {
        case Click::inPage: {
            const QPoint inPage = view->mapToScene({400, 300}).toPoint();
            QTest::mouseMove(window, inPage);
            QTest::mouseClick(window, Qt::LeftButton, {}, inPage);
            ASSERT_TRUE(waitUntil([&] { return view->hasActiveFocus(); }));
            break;
        }
        case Click::onLink:
            ASSERT_TRUE(clickUntil(view, {120, 40}, [&] { return state->pageTitle() == prefix + "2"; }));
            break;
        case Click::onReload:
            click(findItem(screen("webBrowser"), "reloadItem"));
            ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == prefix + "2"; }, 30s));
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return !state->isLoading(); }, 30s));
        const QString title = state->pageTitle();
        if (c.fullScreen) {
            QTest::keyClick(window, Qt::Key_F11);
            ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
        }
        const QWindow::Visibility shown = window->visibility();

        QTest::keyClick(window, Qt::Key_Escape);
        if (kept) {
            ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == title + ", Escape 1"; }))
                << state->pageTitle().toStdString();
            // A key the page leaves comes back after the Escape would have:
            // once Ctrl+R has reloaded the page, the Escape is known kept.
            QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
            ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == prefix + "2"; }, 30s))
                << state->pageTitle().toStdString();
            EXPECT_EQ(router().depth(), 1);
            EXPECT_EQ(window->visibility(), shown);
            if (c.fullScreen) {
                QTest::keyClick(window, Qt::Key_F11);
                ASSERT_TRUE(waitUntil([&] { return window->visibility() != QWindow::FullScreen; }));
            }
            router().pop();
        } else if (c.fullScreen) {
            ASSERT_TRUE(waitUntil([&] { return window->visibility() != QWindow::FullScreen; }));
            EXPECT_EQ(router().depth(), 1);
            EXPECT_TRUE(view->hasActiveFocus());
            // Out of full screen, the next Escape goes back.
            QTest::keyClick(window, Qt::Key_Escape);
        }
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }, 10s)) << router().depth();
        EXPECT_EQ(router().depth(), 0);
        ASSERT_TRUE(settled());
    }
}

TEST_F(WebBrowserViewTest, ARefusedNavigationLeavesNoTraceAndKeepsTheFailureText)
{
    router().navigate(AppDestination::webBrowser(base + "tests/history.html", "History"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "First page"; }, 30s));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(waitUntil([&] { return !state->isLoading(); }));
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    state->setLoadFailedMessage(QStringLiteral("The page could not be reached."));
    testsupport::LogCapture capture;
    for (const char* target : {"tel:+123456", "pelimora-nowhere://x", "mailto:someone@example.invalid"}) {
        SCOPED_TRACE(target);
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QString("location.href = '%1'").arg(target)));
        QTest::qWait(500);
    }
    // A request sent after the refused ones: their effects had come first.
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "fetch('plain.txt?after=refused')"));
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/tests/plain.txt").isEmpty(); }));
    QTest::qWait(200);
    EXPECT_FALSE(logged(capture, "开始加载: ")) << capture.lines().join("\n").toStdString();
    EXPECT_EQ(state->loadFailedText(), "The page could not be reached.");
    EXPECT_EQ(state->currentURL(), base + "tests/history.html");
}

TEST_F(WebBrowserViewTest, ANewWindowsPageWithoutAnAnswerEndsAfterTheLimit)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    answer("/tests/never", 200, "never sent", LocalContentService::Route::BrokenBody::NeverAnswer);
    router().navigate(AppDestination::webBrowser(base + "tests/popup.html", "New windows"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "New windows"; }, 30s));
    ASSERT_TRUE(settled());
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_FALSE(state->adBlockEnabled());
    ManualClock clock;
    browser()->coordinator()->setClock(&clock);
    // The user's click that opens the window.
    browser()->coordinator()->noteUserInput();
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "window.open('never?via=script', '_blank')"));
    ASSERT_TRUE(waitUntil([&] { return !service.requestsTo("/tests/never").isEmpty(); }, 30s));
    clock.advance(WebViewCoordinator::kLoadTimeout - std::chrono::milliseconds(1));
    QTest::qWait(200);
    EXPECT_FALSE(state->hasLoadFailure());
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return state->hasLoadFailure(); }));
    EXPECT_EQ(state->loadFailedText(), "The server took too long to answer.");
    EXPECT_TRUE(waitUntil([&] { return !state->isLoading(); }));
    EXPECT_TRUE(findItem(screen("webBrowser"), "loadErrorOverlay")->isVisible());
    browser()->coordinator()->setClock(nullptr);
}

// A page opened in place with the title of the page before (here the same
// page again) whose load stays open past the limit (an image that never
// comes) has answered: it is not stopped or shown as failed, whether the page
// before had finished loading or not.
TEST_F(WebBrowserViewTest, APageWithThePreviousPagesTitleThatKeepsLoadingIsNotTimedOut)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    answer("/tests/never", 200, "never sent", LocalContentService::Route::BrokenBody::NeverAnswer);
    const QByteArray finished = "<title>Same title</title><p>Same title</p>";
    const QByteArray hanging = finished + "<img src=\"never\">";
    for (const bool firstFinishes : {true, false}) {
        SCOPED_TRACE(firstFinishes ? "after a finished page" : "while the page before still loads");
        const QString path = QStringLiteral("/tests/same-title-%1").arg(firstFinishes);
        answer(path, 200, hanging);
        if (firstFinishes) {
            // Only the first request gets the page that finishes.
            LocalContentService::Route once;
            once.path = path;
            once.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            once.body = finished;
            once.times = 1;
            ASSERT_TRUE(service.addRoute(once));
        }
        router().navigate(AppDestination::webBrowser(base + path.mid(1), "Same"));
        ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Same title"; }, 30s));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_TRUE(waitUntil([&] { return state->isLoading() != firstFinishes; }, 30s));
        ASSERT_TRUE(settled());
        const qsizetype stalled = service.requestsTo("/tests/never").size();

        ManualClock clock;
        browser()->coordinator()->setClock(&clock);
        browser()->coordinator()->noteUserInput();
        QQuickItem* view = findItem(screen("webBrowser"), "webView");
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, "window.open(location.href, '_blank')"));
        // The new document asks for its image: it is in place.
        ASSERT_TRUE(waitUntil(
            [&] { return service.requestsTo(path).size() == 2 && service.requestsTo("/tests/never").size() > stalled; },
            30s));
        ASSERT_TRUE(settled());
        EXPECT_EQ(state->pageTitle(), "Same title");
        EXPECT_TRUE(state->isLoading());
        clock.advance(WebViewCoordinator::kLoadTimeout + std::chrono::seconds(1));
        QTest::qWait(200);
        EXPECT_FALSE(state->hasLoadFailure()) << state->loadFailedText().toStdString();
        EXPECT_TRUE(state->isLoading());
        EXPECT_FALSE(findItem(screen("webBrowser"), "loadErrorOverlay")->isVisible());
        browser()->coordinator()->setClock(nullptr);
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
}

TEST_F(WebBrowserViewTest, AScriptPlayersRelativePlaylistIsFoundAndPlaysNatively)
{
    if (!QFile::exists(QStringLiteral(PELIMORA_BROWSER_SITE "/vendor/hls.min.js")))
        GTEST_SKIP() << PELIMORA_HLS_JS_PACKAGE
            " could not be fetched from the npm registry when the tests were "
            "built (scripts/setup puts it in npm's cache); the script-player test needs it";
    router().navigate(AppDestination::webBrowser(base + "tests/hls.html", "Script player"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    // hls.js asked for its playlist and plays through a media source.
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Script player blob"; }, 30s))
        << state->pageTitle().toStdString();
    const QString playlist = base + "media/hls/index.m3u8?token=relative";
    ASSERT_TRUE(waitUntil([&] { return state->detectedStream() && state->detectedStream()->url == playlist; }, 30s))
        << (state->detectedStream() ? state->detectedStream()->url.toStdString() : std::string("none"));
    EXPECT_EQ(state->detectedStream()->referer, base.chopped(1));
    ASSERT_TRUE(settled());
    click(findItem(screen("webBrowser"), "playItem"));
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    EXPECT_EQ(router().path().last().nativePlayerParams()->url, playlist);
    auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s));
}

TEST_F(WebBrowserViewTest, TheChannelIsPrivateToThePageScripts)
{
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(base + "tests/private.html", "Private"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    QJsonObject report;
    ASSERT_TRUE(waitUntil(
        [&] {
            report = QJsonDocument::fromJson(state->pageTitle().toUtf8()).object();
            return report.contains("seen");
        },
        30s));
    // No other platform's web view in sight, and a channel the page put in
    // place is never used.
    EXPECT_EQ(report.value("seen").toString(), "undefined");
    EXPECT_EQ(report.value("taken").toInt(), 0);
    // The page's request was still reported, through the private hook.
    ASSERT_TRUE(waitUntil([&] { return state->detectedStream().has_value(); }, 30s));
    EXPECT_EQ(state->detectedStream()->url, base + "media/hls/index.m3u8?page=private");
    // A message of a kind there is not leaves no trace.
    EXPECT_FALSE(logged(capture, "忽略未知网页消息"));
    for (const LogEntry& e : capture.entries())
        EXPECT_FALSE(e.message.contains("surprise")) << e.message.toStdString();
}

TEST_F(WebBrowserViewTest, EachBrowserScreensShieldGovernsItsOwnPage)
{
    const QString host = QLatin1String(kAdvertisingHost);
    router().navigate(AppDestination::webBrowser(base + "tests/ads.html?host=" + host + "&screen=lower", "Lower"));
    ASSERT_TRUE(waitUntil([&] { return browserScreens().size() == 1; }));
    WebBrowserScreenModel* lower = modelOf(browserScreens().first());
    ASSERT_TRUE(lower->viewModel()->adBlockEnabled());
    QJsonObject report = nextAdReport(lower->viewModel(), {});
    ASSERT_EQ(report.value("ad").toString(), "failed");

    // A second browser screen over it, switched off there.
    router().navigate(AppDestination::webBrowser(base + "tests/ads.html?host=" + host + "&screen=upper", "Upper"));
    ASSERT_TRUE(waitUntil([&] { return browserScreens().size() == 2 && modelOf(browserScreens().last()) != lower; }));
    ASSERT_TRUE(settled());
    QQuickItem* upperPage = browserScreens().last();
    WebBrowserScreenModel* upper = modelOf(upperPage);
    QJsonObject upperReport = nextAdReport(upper->viewModel(), {});
    ASSERT_EQ(upperReport.value("ad").toString(), "failed");
    click(findItem(upperPage, "adBlockItem"));
    ASSERT_FALSE(upper->viewModel()->adBlockEnabled());
    upperReport = nextAdReport(upper->viewModel(), upperReport.value("load").toString());
    EXPECT_EQ(upperReport.value("ad").toString(), "loaded");
    EXPECT_EQ(upperReport.value("banner").toString(), "block");

    // The lower screen's page, loaded again behind it, is still filtered,
    // and its shield still says so.
    EXPECT_TRUE(lower->viewModel()->adBlockEnabled());
    const QString before
        = QJsonDocument::fromJson(lower->viewModel()->pageTitle().toUtf8()).object().value("load").toString();
    lower->viewModel()->webView()->reload();
    report = nextAdReport(lower->viewModel(), before);
    EXPECT_EQ(report.value("ad").toString(), "failed");
    EXPECT_EQ(report.value("banner").toString(), "none");

    // Back on the lower screen: its page is still filtered; a new screen
    // starts from the stored switch, which the upper screen turned off.
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return browserScreens().size() == 1; }));
    EXPECT_TRUE(lower->viewModel()->adBlockEnabled());
    EXPECT_FALSE(UserDefaultsStorage::isAdBlockEnabled());
}

}  // namespace
