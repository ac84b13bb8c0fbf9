// The browser against hostile pages, with the real web engine: the engine
// maps a few public-looking names to the local content service, so a page
// served under them is judged as a page on the internet would be; beside
// them a home server's name, as a line of the hosts file would map it. The
// player resolves every name as the engine does, and no other: none of its
// requests leaves this machine.
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"
#include "Navigation/AppRouter.h"
#include "Core/Localization/L.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Utilities/AddressScope.h"
#include "Platform/Player/MpvEngine.h"
#include "Platform/Web/WebViewBridge.h"

#include "support/CoroutineRunner.h"
#include "support/Envelope.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ProcessMemory.h"
#include "support/ServicePaths.h"
#include "support/gui/AppWindowTest.h"

#include <QDesktopServices>
#include <QHostInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using testsupport::waitUntil;

// Names of sites on the internet, as far as the browser can tell.
constexpr auto kPublicHost = "public.example.com";
constexpr auto kFrameHost = "frames.example";
// A home media server's name, which no site on the internet can own.
constexpr auto kHomeHost = "media-box.lan";

// This machine's own name when it is a single label that the system leads to
// 127.0.0.1 only, as a home server's name is: the subtitle fetcher connects
// through the system's resolver. Empty on a machine named otherwise.
QString machineName()
{
    static const QString name = [] {
        const QString host = QHostInfo::localHostName().toLower();
        if (host.isEmpty() || host.contains(QLatin1Char('.')) || host == QLatin1String("localhost"))
            return QString();
        const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
        const bool here = !addresses.isEmpty() && std::all_of(addresses.begin(), addresses.end(), [](const auto& a) {
            return a == QHostAddress(QHostAddress::LocalHost);
        });
        return here ? host : QString();
    }();
    return name;
}

// The engine reads its flags once, when the first browser screen starts it.
void mapPublicNames()
{
    static const bool mapped = [] {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        flags += QByteArray(" \"--host-resolver-rules=MAP ") + kPublicHost + " 127.0.0.1, MAP " + kFrameHost
            + " 127.0.0.1, MAP " + kHomeHost + " 127.0.0.1";
        if (!machineName().isEmpty())
            flags += ", MAP " + machineName().toLatin1() + " 127.0.0.1";
        flags += '"';
        return qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }();
    Q_UNUSED(mapped);
}

// The names the engine maps, as the player's checking proxy resolves them.
QCoro::Task<QList<QHostAddress>> mappedNames(QString host)
{
    for (const char* name : {kPublicHost, kFrameHost, kHomeHost})
        if (host == QLatin1String(name))
            co_return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)};
    if (!machineName().isEmpty() && host == machineName())
        co_return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)};
    co_return QList<QHostAddress>{};
}

// Takes the mail links the program hands to the desktop.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "take"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> taken;
public slots:
    void take(const QUrl& url) { taken << url; }
};

class HostilePageTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        mapPublicNames();
        ASSERT_NO_FATAL_FAILURE(startService());
        service.setRoot(QStringLiteral(PELIMORA_HOSTILE_SITE));
        ASSERT_TRUE(service.addJson(testsupport::kChannelAll, testsupport::envelope(QJsonArray{})));
        ASSERT_TRUE(service.addJson(testsupport::kPolicy, testsupport::envelope(QJsonObject{{"ttVersion", 1}})));
        storeAnswered(1);
        ASSERT_NO_FATAL_FAILURE(openWindow());
        // The application's engine, whose proxy looks names up in the map.
        PlayerManager::setDefaultEngineFactory([]() -> std::unique_ptr<MediaEngine> {
            auto engine = std::make_unique<MpvEngine>();
            engine->setHopChecks(&AddressScope::ofHostAddress, &mappedNames);
            return engine;
        });
    }

    QQuickItem* screen(const QString& name) const { return window->findChild<QQuickItem*>("screen:" + name); }
    WebBrowserScreenModel* browser() const
    {
        QQuickItem* page = screen("webBrowser");
        return page ? page->property("screenModel").value<WebBrowserScreenModel*>() : nullptr;
    }
    // The address of `path` on the local service under `host`.
    QString on(const char* host, const QString& path) const { return on(QString::fromLatin1(host), path); }
    QString on(const QString& host, const QString& path) const
    {
        return QStringLiteral("http://%1:%2/%3").arg(host).arg(service.port()).arg(path);
    }
    // `path` with `value` as its query's `key`.
    static QString with(const QString& path, const char* key, const QString& value)
    {
        QUrlQuery query;
        query.addQueryItem(QString::fromLatin1(key), QString::fromLatin1(QUrl::toPercentEncoding(value)));
        return path + QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    }
    // How many times loopback.html, or its frame, has asked for the film on
    // this machine.
    static int loopbackAsks(WebBrowserViewModel* state)
    {
        const QString title = state->pageTitle();
        return title.startsWith("Loopback ") ? title.mid(9).section(QLatin1Char(' '), 0, 0).toInt() : -1;
    }
    // The stack has finished moving screens: only then do they take input.
    bool settled() const
    {
        return waitUntil([&] { return !stack()->property("busy").toBool(); });
    }
    QQuickItem* webView() const { return findItem(screen("webBrowser"), "webView"); }
    // A real click of the user in the page, away from its frames.
    void clickPage()
    {
        QQuickItem* view = webView();
        ASSERT_TRUE(view);
        const QPoint at = view->mapToScene({view->width() / 2, view->height() * 0.75}).toPoint();
        QTest::mouseMove(window, at);
        QTest::qWait(50);
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    }
    // How many times the page of asks.html has asked.
    static int asks(WebBrowserViewModel* state)
    {
        const QString title = state->pageTitle();
        return title.startsWith("Asks ") ? title.mid(5).toInt() : -1;
    }
    // Waits until the page has asked `more` times after now.
    static bool asksMore(WebBrowserViewModel* state, int more)
    {
        const int from = asks(state);
        return from >= 0 && waitUntil([&] { return asks(state) >= from + more; }, 10s);
    }
    // How many streams the page's frame has reported since `spy` began: the
    // hand-off pages report one at each of their requests.
    static bool ticks(const QSignalSpy& spy, int count)
    {
        return waitUntil([&] { return spy.count() >= count; }, 15s);
    }
    // The number of the frame's last request (handoff-frame.html).
    static int asked(WebBrowserViewModel* state)
    {
        const auto stream = state->detectedStream();
        return stream ? QUrlQuery(QUrl(stream->url)).queryItemValue("n").toInt() : 0;
    }
    static QRectF sceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The menu bar's entry that opens `menu`.
    QQuickItem* menuTitle(QObject* menu) const
    {
        QObject* bar = window->findChild<QObject*>("menuBar");
        const int count = bar ? bar->property("count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            if (item && qvariant_cast<QObject*>(item->property("menu")) == menu)
                return item;
        }
        return nullptr;
    }
    // Opens handoff.html, whose frame asks for the native player five
    // times a second, and waits until it asks and the screen takes input.
    void openHandOffPage(WebBrowserViewModel*& state)
    {
        router().navigate(AppDestination::webBrowser(on(kPublicHost, "hostile/handoff.html"), "Hand-off"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        state = browser()->viewModel();
        ASSERT_TRUE(waitUntil([&] { return asked(state) >= 3; }, 30s));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(webView());
    }
    // A press on `at` held while the page's frame asks three times, then
    // released: input that lasts as long as a person's.
    void slowClick(QPointF at, const QSignalSpy& spy)
    {
        const QPoint point = at.toPoint();
        QTest::mouseMove(window, point);
        QTest::mousePress(window, Qt::LeftButton, {}, point);
        const int from = spy.count();
        EXPECT_TRUE(ticks(spy, from + 3));
        QTest::mouseRelease(window, Qt::LeftButton, {}, point);
    }
    static int countLogged(const testsupport::LogCapture& capture, const QString& text)
    {
        int n = 0;
        for (const LogEntry& e : capture.entries())
            n += e.message.startsWith(text) ? 1 : 0;
        return n;
    }
};

// A page under a public name asks for streams on this machine, also written
// as one number, in hexadecimal, in IPv6 and by name: only its public stream
// reaches the browser's state.
TEST_F(HostilePageTest, APublicPageCannotReportStreamsOnThisMachine)
{
    testsupport::LogCapture capture;
    const QString page = on(kPublicHost, "hostile/private-stream.html");
    router().navigate(AppDestination::webBrowser(page, "Private"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Private streams (asked)"; }, 30s))
        << capture.lines().join("\n").toStdString();
    ASSERT_EQ(state->currentURL(), page);
    const QString refused = QStringLiteral("忽略比页面更私密的地址: ");
    EXPECT_TRUE(waitUntil([&] { return countLogged(capture, refused) >= 5; }))
        << capture.lines().join("\n").toStdString();
    QTest::qWait(300);
    ASSERT_TRUE(state->detectedStream());
    EXPECT_EQ(state->detectedStream()->url, on(kPublicHost, "hostile/public.m3u8"));
    EXPECT_EQ(countLogged(capture, refused), 5);
    EXPECT_EQ(countLogged(capture, QStringLiteral("探测到视频流: ")), 1);

    // The play button offers only what the page could report.
    state->requestNativePlayback();
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    EXPECT_EQ(router().path().last().nativePlayerParams()->url, on(kPublicHost, "hostile/public.m3u8"));
}

// A home media server's page opened by its name (one that only this network
// answers for, here as a line of the hosts file maps it to this machine)
// plays its film, on that name or on the server's own address, from the play
// button and from the page's full-screen control. The same page under a
// public name that leads here all the same gets nothing of this machine: its
// film on its name is blocked by the player, which says so without retrying,
// and its film on the address is never reported.
TEST_F(HostilePageTest, AHomeServersPageOpenedByItsNamePlaysItsFilm)
{
    const QString blocked
        = QStringLiteral("The player blocked the video: it leads to this computer or the local network.");
    const QString refused = QStringLiteral("忽略比页面更私密的地址: ");
    const struct {
        const char* name;
        const char* host;
        const char* filmAt;  // null: on the page's own name
        PageReach reach;
        bool reported;
        bool plays;
    } cases[] = {
        {"a home server, its film on its name", kHomeHost, nullptr, PageReach::localMachine, true, true},
        {"a home server, its film on its address", kHomeHost, "127.0.0.1", PageReach::localMachine, true, true},
        {"a public site, its film on its name", kPublicHost, nullptr, PageReach::publicNetwork, true, false},
        {"a public site, its film on this machine", kPublicHost, "127.0.0.1", PageReach::publicNetwork, false, false},
    };
    const QPointF control(120, 40);  // the page's full-screen control
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture capture;
        const QString page
            = on(c.host,
                 c.filmAt ? QStringLiteral("hostile/home.html?at=") + c.filmAt : QStringLiteral("hostile/home.html"));
        const QString film = QStringLiteral("http://%1:%2/media/hls/index.m3u8")
                                 .arg(QLatin1String(c.filmAt ? c.filmAt : c.host))
                                 .arg(service.port());
        router().navigate(AppDestination::webBrowser(page, "Home"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Home server (ready)"; }, 30s))
            << capture.lines().join("\n").toStdString();
        ASSERT_EQ(state->currentURL(), page);
        ASSERT_TRUE(settled());
        QQuickItem* play = findItem(screen("webBrowser"), "playItem");
        ASSERT_TRUE(play);

        if (!c.reported) {
            ASSERT_TRUE(waitUntil([&] { return countLogged(capture, refused) >= 1; }, 30s))
                << capture.lines().join("\n").toStdString();
            EXPECT_FALSE(state->hasNativePlayableVideo());
            EXPECT_FALSE(play->isVisible());
            // The page's control asks for the film: refused as well.
            const int before = countLogged(capture, refused);
            ASSERT_TRUE(clickUntil(webView(), control, [&] { return countLogged(capture, refused) > before; }))
                << capture.lines().join("\n").toStdString();
            EXPECT_EQ(screen("nativePlayer"), nullptr);
            EXPECT_EQ(router().depth(), 1);
            EXPECT_EQ(countLogged(capture, QStringLiteral("网页全屏 → 交给原生播放器: ")), 0);
            router().pop();
            ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
            continue;
        }

        ASSERT_TRUE(waitUntil([&] { return state->hasNativePlayableVideo() && play->isVisible(); }, 30s))
            << capture.lines().join("\n").toStdString();
        EXPECT_EQ(countLogged(capture, refused), 0);
        for (const bool fromControl : {false, true}) {
            SCOPED_TRACE(fromControl ? "from the page's control" : "from the play button");
            ASSERT_TRUE(settled());
            if (fromControl) {
                ASSERT_TRUE(clickUntil(webView(), control, [&] { return screen("nativePlayer") != nullptr; }))
                    << capture.lines().join("\n").toStdString();
            } else {
                click(play);
            }
            ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
            const NativePlayerParams params = *router().path().last().nativePlayerParams();
            EXPECT_EQ(params.url, film);
            EXPECT_EQ(params.reach, c.reach);
            EXPECT_EQ(params.autoFullscreen, fromControl);
            auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
            ASSERT_TRUE(player);
            QQuickItem* message = findItem(screen("nativePlayer"), "errorMessage");
            ASSERT_TRUE(message);
            if (c.plays) {
                EXPECT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s))
                    << message->property("text").toString().toStdString();
                EXPECT_FALSE(player->hasError());
            } else {
                ASSERT_TRUE(waitUntil([&] { return player->hasError(); }, 30s));
                EXPECT_EQ(message->property("text").toString(), blocked);
                EXPECT_FALSE(player->didRetryWithHeaders()) << "other headers lead nowhere else";
                EXPECT_EQ(countLogged(capture, QStringLiteral("裸请求失败 → 用备用头重试")), 0);
            }
            ASSERT_TRUE(settled());
            router().pop();
            ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
}

// A page opens a new window on a click (loaded in place, ad blocking off) at
// an address of this machine whose server never answers, and goes on asking
// for a film on this machine while that load is under way: the view already
// shows the new address, but what the old page reports reaches only as far
// as the old page, so a public page's film on this machine is neither
// offered nor played. A home server's page doing the same plays its film.
TEST_F(HostilePageTest, APopUpLendsNoReach)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    QTcpServer silent;  // takes the pop-up's connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString popup = QStringLiteral("http://localhost:%1/").arg(silent.serverPort());
    const struct {
        const char* name;
        const char* host;
        bool plays;
    } cases[] = {
        {"a public page", kPublicHost, false},
        {"a home server's page", kHomeHost, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture capture;
        router().navigate(AppDestination::webBrowser(on(c.host, with("hostile/loopback.html", "open", popup)), "Pop"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_FALSE(state->adBlockEnabled());
        ASSERT_TRUE(waitUntil([&] { return loopbackAsks(state) >= 5; }, 30s))
            << capture.lines().join("\n").toStdString();
        ASSERT_TRUE(settled());
        ASSERT_NO_FATAL_FAILURE(clickPage());
        ASSERT_TRUE(waitUntil([&] { return state->currentURL() == popup; }, 30s)) << state->currentURL().toStdString();
        // The old page goes on asking while the pop-up loads.
        const int from = loopbackAsks(state);
        ASSERT_TRUE(waitUntil([&] { return loopbackAsks(state) >= from + 20; }, 30s));
        ASSERT_EQ(state->currentURL(), popup);
        QQuickItem* play = findItem(screen("webBrowser"), "playItem");
        ASSERT_TRUE(play);
        if (!c.plays) {
            EXPECT_FALSE(state->detectedStream()) << state->detectedStream()->url.toStdString();
            EXPECT_FALSE(state->hasNativePlayableVideo());
            EXPECT_FALSE(play->isVisible());
        } else {
            ASSERT_TRUE(waitUntil([&] { return state->hasNativePlayableVideo() && play->isVisible(); }, 30s));
            EXPECT_TRUE(state->detectedStream()->url.startsWith(
                QStringLiteral("http://127.0.0.1:%1/media/hls/index.m3u8?n=").arg(service.port())));
            EXPECT_EQ(state->detectedStream()->reach, PageReach::localMachine);
            click(play);
            ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
            auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
            ASSERT_TRUE(player);
            EXPECT_TRUE(waitUntil([&] { return player->playerManager()->currentPosition() > 0.5; }, 30s))
                << capture.lines().join("\n").toStdString();
            EXPECT_FALSE(player->hasError());
            ASSERT_TRUE(settled());
            router().pop();
            ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
    UserDefaultsStorage::setAdBlockEnabled(true);
}

// A frame reaches no further than its own origin nor than the page around
// it: a home server's page and its own frames have their film on this
// machine offered; an advertising frame from the internet inside that page
// gets none of the page's reach, nor a home server's frame inside a public
// page any of its own.
TEST_F(HostilePageTest, AFrameReachesNoFurtherThanItselfAndItsPage)
{
    const struct {
        const char* name;
        const char* page;
        const char* frame;  // null: the page asks itself
        bool offered;
    } cases[] = {
        {"a home server's page", kHomeHost, nullptr, true},
        {"a home server's own frame", kHomeHost, kHomeHost, true},
        {"an advertising frame in a home server's page", kHomeHost, kPublicHost, false},
        {"a home server's frame in a public page", kPublicHost, kHomeHost, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture capture;
        const QString page = c.frame
            ? on(c.page, with("hostile/loopback.html", "frame", on(c.frame, "hostile/loopback.html")))
            : on(c.page, "hostile/loopback.html");
        router().navigate(AppDestination::webBrowser(page, "Frames"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_TRUE(waitUntil([&] { return loopbackAsks(state) >= 20; }, 30s))
            << capture.lines().join("\n").toStdString();
        if (c.offered) {
            ASSERT_TRUE(waitUntil([&] { return state->hasNativePlayableVideo(); }, 30s));
            EXPECT_TRUE(state->detectedStream()->url.startsWith(
                QStringLiteral("http://127.0.0.1:%1/media/hls/index.m3u8?n=").arg(service.port())));
            EXPECT_EQ(state->detectedStream()->reach, PageReach::localMachine);
            EXPECT_EQ(state->detectedStream()->pageHost, QString::fromLatin1(c.page));
        } else {
            EXPECT_FALSE(state->detectedStream()) << state->detectedStream()->url.toStdString();
            EXPECT_FALSE(state->hasNativePlayableVideo());
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
}

// A home server's page opened by a single-label name of this machine plays
// its film and offers its subtitles on that same name; an advertising frame
// from the internet in it names a track on that name too, which the player
// refuses to fetch: a subtitle reaches as far as the report that found it.
TEST_F(HostilePageTest, AHomeServersPageByItsNameGetsItsSubtitles)
{
    const QString machine = machineName();
    if (machine.isEmpty())
        GTEST_SKIP() << "this machine's name is no single label that leads to 127.0.0.1 alone";
    testsupport::LogCapture capture;
    const QString ownTrack = on(machine, "hostile/home-en.srt");
    const QString advertTrack = on(machine, "hostile/advert-en.srt");
    const QString advert = on(kPublicHost, with("hostile/advert-subs.html", "track", advertTrack));
    router().navigate(AppDestination::webBrowser(on(machine, with("hostile/home.html", "subs", advert)), "Home"));
    ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(waitUntil([&] { return state->detectedSubtitles().size() == 2; }, 30s))
        << capture.lines().join("\n").toStdString();
    for (const WebSubtitle& track : state->detectedSubtitles()) {
        SCOPED_TRACE(track.label.toStdString());
        EXPECT_EQ(track.url, track.label == "English" ? ownTrack : advertTrack);
        EXPECT_EQ(track.reach, track.label == "English" ? PageReach::localMachine : PageReach::publicNetwork);
    }
    ASSERT_TRUE(settled());
    QQuickItem* play = findItem(screen("webBrowser"), "playItem");
    ASSERT_TRUE(play);
    ASSERT_TRUE(waitUntil([&] { return state->hasNativePlayableVideo() && play->isVisible(); }, 30s));
    click(play);
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    auto* player = screen("nativePlayer")->property("screenModel").value<NativePlayerScreenModel*>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitUntil([&] { return player->hasSubtitleMenu(); }, 30s)) << capture.lines().join("\n").toStdString();
    ASSERT_EQ(player->validatedSubtitles().size(), 1);
    EXPECT_EQ(player->validatedSubtitles().first().url, ownTrack);
    EXPECT_EQ(countLogged(capture, QStringLiteral("拒绝更私密的字幕地址: ")), 1)
        << capture.lines().join("\n").toStdString();
    player->chooseSubtitle(0);
    ASSERT_TRUE(waitUntil([&] { return player->subtitleRenderer()->cues().size() == 1; }, 10s));
    EXPECT_EQ(player->subtitleRenderer()->cues().first().text, QStringLiteral("Hello from the home server"));
    EXPECT_FALSE(player->hasError());
    ASSERT_TRUE(settled());
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
}

// An advertising frame from another site writes the page scripts' console
// line itself every 20 ms (stream reports and hand-offs no click asked for)
// and asks for a stream of its own five times a second. Its lines take
// nothing: nothing of them reaches the browser, none counts against the
// page's message budget, and the user's press on the page's own full-screen
// control hands off the page's video. A press on the frame's own control
// hands off the frame's video: each press hands off the frame it was given
// to.
TEST_F(HostilePageTest, ForgedLinesTakeNothingAndAPressHandsOffItsOwnFrame)
{
    testsupport::LogCapture capture;
    WebBrowserViewModel* state = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHandOffPage(state));
    QSignalSpy reports(state, &WebBrowserViewModel::detectedStreamChanged);
    ASSERT_TRUE(ticks(reports, 5));
    EXPECT_EQ(router().depth(), 1);
    EXPECT_EQ(screen("nativePlayer"), nullptr);

    const struct {
        const char* name;
        QPointF at;  // in the page
        QString url;
        QString title;
    } presses[] = {
        {"the page's control", {120, 40}, on(kPublicHost, "hostile/movie.mp4"), QStringLiteral("Hand-off")},
        {"the frame's control",
         {160, 165},
         on(kFrameHost, "hostile/ad.mp4"),
         QStringLiteral("Your bank: session expired")},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        QQuickItem* view = webView();
        ASSERT_TRUE(view);
        ASSERT_TRUE(clickUntil(view, press.at, [&] { return screen("nativePlayer") != nullptr; }))
            << capture.lines().join("\n").toStdString();
        ASSERT_EQ(router().depth(), 2);
        const NativePlayerParams params = *router().path().last().nativePlayerParams();
        EXPECT_EQ(params.url, press.url);
        EXPECT_EQ(params.title, press.title);
        EXPECT_EQ(params.pageHost, QString::fromLatin1(kPublicHost));

        // Neither video plays; the user goes back from the player's error
        // panel with a real click.
        QQuickItem* back = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                QQuickItem* player = screen("nativePlayer");
                back = player ? findItem(player, "backToWebButton") : nullptr;
                return back && back->isVisible();
            },
            30s));
        ASSERT_TRUE(settled());
        click(back);
        ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") == nullptr; }));
        ASSERT_TRUE(settled());
    }

    // The frame went on forging all along.
    ASSERT_TRUE(ticks(reports, reports.count() + 5));
    EXPECT_EQ(router().depth(), 1);
    EXPECT_EQ(countLogged(capture, QStringLiteral("网页全屏 → 交给原生播放器: ")), 2);
    EXPECT_EQ(countLogged(capture, QStringLiteral("网页消息过多，已丢弃 ")), 0);
    const QStringList forged = capture.lines().filter("forged");
    EXPECT_TRUE(forged.isEmpty()) << forged.size() << " lines, the first: " << forged.value(0).toStdString();
}

// The stream the frame reported, played by the toolbar's button: the
// player's heading shows the host the page is on beside the frame's title,
// as the page's own hand-off does.
TEST_F(HostilePageTest, ThePlayButtonShowsThePageHostBesideTheFrameTitle)
{
    WebBrowserViewModel* state = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHandOffPage(state));
    QQuickItem* play = findItem(screen("webBrowser"), "playItem");
    ASSERT_TRUE(waitUntil([&] { return play && play->isVisible(); }));
    click(play);
    ASSERT_TRUE(waitUntil([&] { return screen("nativePlayer") != nullptr; }));
    const NativePlayerParams params = *router().path().last().nativePlayerParams();
    EXPECT_FALSE(params.autoFullscreen) << "the toolbar's road, not the page's hand-off";
    QQuickItem* title = findItem(screen("nativePlayer"), "titleText");
    QQuickItem* host = findItem(screen("nativePlayer"), "titleHost");
    ASSERT_TRUE(title && host);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Your bank: session expired"));
    EXPECT_EQ(host->property("text").toString(), QString::fromLatin1(kPublicHost));
}

// The program's own controls that lie over the page are no input of the
// page, whose frame asks for the native player all along: a menu entry over
// it, and Retry on the failure overlay (the page still runs behind it).
TEST_F(HostilePageTest, AMenuEntryOverThePageIsNoInputOfThePage)
{
    testsupport::LogCapture capture;
    updater->setReady(true);
    WebBrowserViewModel* state = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHandOffPage(state));
    QSignalSpy reports(state, &WebBrowserViewModel::detectedStreamChanged);

    // Pelimora → Check for Updates…
    QObject* menu = window->findChild<QObject*>("applicationMenu");
    QQuickItem* title = menuTitle(menu);
    ASSERT_TRUE(menu && title);
    const QPoint titleAt = sceneRect(title).center().toPoint();
    QTest::mouseMove(window, titleAt);
    QTest::mouseClick(window, Qt::LeftButton, {}, titleAt);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    auto* entry = qobject_cast<QQuickItem*>(window->findChild<QObject*>("checkForUpdatesItem"));
    ASSERT_TRUE(entry && entry->isVisible() && entry->isEnabled());
    const QPointF at = sceneRect(entry).center();
    ASSERT_TRUE(sceneRect(webView()).contains(at)) << "the entry lies over the page";
    ASSERT_NO_FATAL_FAILURE(slowClick(at, reports));
    EXPECT_EQ(screen("nativePlayer"), nullptr) << capture.lines().join("\n").toStdString();
    ASSERT_TRUE(waitUntil([&] { return updater->checks == 1 && !menu->property("visible").toBool(); }));
    // Longer than an input of the page would last.
    ASSERT_TRUE(ticks(reports, reports.count() + 12));
    EXPECT_EQ(screen("nativePlayer"), nullptr);
    EXPECT_EQ(router().depth(), 1);
    EXPECT_EQ(countLogged(capture, QStringLiteral("网页全屏 → 交给原生播放器: ")), 0);
}

TEST_F(HostilePageTest, RetryOnTheFailureOverlayIsNoInputOfThePage)
{
    testsupport::LogCapture capture;
    WebBrowserViewModel* state = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHandOffPage(state));
    QSignalSpy reports(state, &WebBrowserViewModel::detectedStreamChanged);

    // A navigation that fails leaves the page, and its frame, running behind
    // the overlay.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString refused = QString("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    state->webView()->load(QUrl(refused));
    ASSERT_TRUE(waitUntil([&] { return state->hasLoadFailure(); }, 30s));
    ASSERT_TRUE(ticks(reports, reports.count() + 3)) << "the page runs behind the overlay";
    QQuickItem* retry = findItem(screen("webBrowser"), "retryButton");
    ASSERT_TRUE(retry && retry->isVisible());
    ASSERT_TRUE(sceneRect(webView()).contains(sceneRect(retry).center())) << "Retry lies over the page";

    ASSERT_NO_FATAL_FAILURE(slowClick(sceneRect(retry).center(), reports));
    EXPECT_EQ(screen("nativePlayer"), nullptr) << capture.lines().join("\n").toStdString();
    ASSERT_TRUE(ticks(reports, reports.count() + 12)) << capture.lines().join("\n").toStdString();
    EXPECT_EQ(screen("nativePlayer"), nullptr);
    EXPECT_EQ(router().depth(), 1);
    EXPECT_EQ(countLogged(capture, QStringLiteral("网页全屏 → 交给原生播放器: ")), 0);
}

// A click on a plain link to another site is the input of the page that had
// the link: the site it leads to, which writes hand-offs on the page
// scripts' console line as soon as it loads, gets nothing until the user's
// own click on its full-screen control.
TEST_F(HostilePageTest, AnInputStaysWithTheDocumentItWasGivenTo)
{
    testsupport::LogCapture capture;
    router().navigate(AppDestination::webBrowser(on(kPublicHost, "hostile/link.html"), "Link"));
    ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Link"; }, 30s));
    ASSERT_TRUE(settled());
    WebBrowserViewModel* state = browser()->viewModel();
    QSignalSpy reports(state, &WebBrowserViewModel::detectedStreamChanged);

    ASSERT_NO_FATAL_FAILURE(clickPage());
    ASSERT_TRUE(waitUntil([&] { return state->currentURL() == on(kFrameHost, "hostile/handoff-frame.html"); }, 30s))
        << state->currentURL().toStdString();
    // Asking from its first moments on, longer than an input would last.
    ASSERT_TRUE(ticks(reports, 12)) << capture.lines().join("\n").toStdString();
    EXPECT_EQ(screen("nativePlayer"), nullptr);
    EXPECT_EQ(router().depth(), 1);
    EXPECT_EQ(countLogged(capture, QStringLiteral("网页全屏 → 交给原生播放器: ")), 0);

    // A click on its own control: the hand-off, with the title the page gave
    // and its host.
    QQuickItem* view = webView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(clickUntil(view, {view->width() / 2, view->height() * 0.75}, [&] {
        return screen("nativePlayer") != nullptr;
    })) << capture.lines().join("\n").toStdString();
    const NativePlayerParams params = *router().path().last().nativePlayerParams();
    EXPECT_EQ(params.url, on(kFrameHost, "hostile/ad.mp4"));
    EXPECT_EQ(params.title, QStringLiteral("Your bank: session expired"));
    EXPECT_EQ(params.pageHost, QString::fromLatin1(kFrameHost));
}

// A page opens windows and mail links in a loop without a click, with ad
// blocking (which drops every new window) off: none is honoured until the
// user clicks in the page, and one click honours exactly one. (The engine
// itself hands on a mail link only on the frame's own activation; the
// view's rule holds for both whatever the engine does.)
TEST_F(HostilePageTest, NewWindowsAndMailLinksNeedAClickOneEach)
{
    UserDefaultsStorage::setAdBlockEnabled(false);
    MailCatcher mail;

    // Mail links.
    {
        SCOPED_TRACE("mail");
        const QString page = on(kPublicHost, "hostile/asks.html?do=mail");
        router().navigate(AppDestination::webBrowser(page, "Mail"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_TRUE(waitUntil([&] { return asks(state) >= 5; }, 30s));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(mail.taken.isEmpty()) << mail.taken.size();

        ASSERT_NO_FATAL_FAILURE(clickPage());
        ASSERT_TRUE(waitUntil([&] { return !mail.taken.isEmpty(); }));
        ASSERT_TRUE(asksMore(state, 8));
        EXPECT_EQ(mail.taken.size(), 1);
        EXPECT_EQ(state->currentURL(), page);
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }

    // New windows: the one honoured loads in place of the page.
    {
        SCOPED_TRACE("window");
        const QString page = on(kPublicHost, "hostile/asks.html?do=window");
        router().navigate(AppDestination::webBrowser(page, "Windows"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_FALSE(state->adBlockEnabled());
        ASSERT_TRUE(waitUntil([&] { return asks(state) >= 5; }, 30s));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(asksMore(state, 3));
        EXPECT_TRUE(service.requestsTo("/hostile/opened.html").isEmpty());
        EXPECT_EQ(state->currentURL(), page);

        ASSERT_NO_FATAL_FAILURE(clickPage());
        ASSERT_TRUE(waitUntil([&] { return state->pageTitle() == "Opened"; }, 30s))
            << state->currentURL().toStdString();
        EXPECT_TRUE(state->currentURL().startsWith(on(kPublicHost, "hostile/opened.html?n=")));
        QTest::qWait(500);
        EXPECT_EQ(service.requestsTo("/hostile/opened.html").size(), 1);
        EXPECT_EQ(state->pageTitle(), "Opened");
    }
    UserDefaultsStorage::setAdBlockEnabled(true);
}

// A page makes page messages as fast as it can: lines it writes itself on
// the page scripts' console line (of every kind, 2,000 characters each), or
// real ones of one logged kind through the page scripts (a request for a
// new stream each time, refused play() calls). The program's memory stays
// put however long the flood goes on. Its own lines are dropped unread and
// count against nothing; of the refused play() calls the browser takes in
// what it can handle, drops the rest unread, and the log gets a line a
// second saying how many were dropped; new streams the page scripts post at
// a pace within the budget themselves, so none is dropped there.
TEST_F(HostilePageTest, AFloodOfPageMessagesLeavesMemoryAndTheLogBounded)
{
    // Messages the page makes before and while it is measured.
    constexpr long kWarmUp = 20'000;
    constexpr long kMeasured = 100'000;
    constexpr qint64 kMiB = 1024 * 1024;
    const QString dropped = QStringLiteral("网页消息过多，已丢弃 ");
    const struct {
        const char* kind;
        QString handledLine;  // empty: none of the page's own lines is handled
        bool paced = false;  // posted within the budget by the page scripts
    } cases[] = {
        {"forged", {}},
        {"playError", QStringLiteral("网页 play() 被拒: ")},
        {"detected", QStringLiteral("探测到视频流: "), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        testsupport::LogCapture capture;
        router().navigate(
            AppDestination::webBrowser(on(kPublicHost, QStringLiteral("hostile/flood.html?kind=") + c.kind), "Flood"));
        ASSERT_TRUE(waitUntil([&] { return browser() != nullptr; }));
        WebBrowserViewModel* state = browser()->viewModel();
        const auto posted = [&] {
            const QString title = state->pageTitle();
            return title.startsWith("Flood ") ? title.mid(6).toLong() : -1L;
        };
        ASSERT_TRUE(waitUntil([&] { return posted() >= kWarmUp; }, 60s)) << posted();
        const qint64 before = testsupport::processMemory("VmRSS:");
        const long from = posted();
        ASSERT_TRUE(waitUntil([&] { return posted() >= from + kMeasured; }, 180s)) << posted();
        const qint64 grown = testsupport::processMemory("VmRSS:") - before;
        // Every message held would be over 4 KiB: 400 MiB in all.
        EXPECT_LT(grown, 120 * kMiB) << grown / kMiB << " MiB";
        if (c.handledLine.isEmpty()) {
            // Long enough for a report of dropped messages to come.
            const long now = posted();
            ASSERT_TRUE(waitUntil([&] { return posted() >= now + kMeasured; }, 180s)) << posted();
            const QStringList lines = capture.lines();
            EXPECT_EQ(countLogged(capture, dropped), 0) << lines.join("\n").left(2000).toStdString();
            const QStringList read = lines.filter(QRegularExpression("/hostile/s|NotAllowedError|xxxx"));
            EXPECT_TRUE(read.isEmpty()) << read.size()
                                        << " lines, the first: " << read.value(0).left(300).toStdString();
            EXPECT_FALSE(state->detectedStream());
            EXPECT_TRUE(state->detectedSubtitles().isEmpty());
        } else if (c.paced) {
            EXPECT_GT(countLogged(capture, c.handledLine), 0);
            EXPECT_LT(countLogged(capture, c.handledLine), kMeasured / 10);
            EXPECT_EQ(countLogged(capture, dropped), 0);
        } else {
            ASSERT_TRUE(waitUntil([&] { return countLogged(capture, dropped) >= 2; }))
                << capture.lines().join("\n").left(2000).toStdString();
            EXPECT_LT(countLogged(capture, c.handledLine), kMeasured / 10);
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
}

// The page's web process dies (here killed, as the system does when memory
// runs out), after its load or while it still runs: instead of a blank page
// the failure overlay says the page stopped working, in the user's language,
// and nothing the engine reports of the dead load changes that; Retry brings
// the page back.
TEST_F(HostilePageTest, APageWhoseProcessDiesSaysSoAndReloads)
{
    // The same page with an image that never comes: its load stays open.
    LocalContentService::Route never;
    never.path = QStringLiteral("/hostile/never.png");
    never.brokenBody = LocalContentService::Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(service.addRoute(never));
    LocalContentService::Route loading;
    loading.path = QStringLiteral("/hostile/loading.html");
    loading.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    loading.body = "<!doctype html><title>Opened</title><p>Still loading.</p><img src=\"never.png\">";
    ASSERT_TRUE(service.addRoute(loading));

    struct Case {
        const char* apiCode;
        const char* shot;  // empty: none
        bool stillLoading;
    };
    const Case cases[] = {
        {"ar", "browser-page-died-ar.png", false},    {"ar", "", true},
        {"zh_CN", "browser-page-died-zh.png", false}, {"zh_CN", "", true},
        {"en", "browser-page-died-en.png", false},    {"en", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.apiCode) + (c.stillLoading ? " while loading" : " after loading"));
        const QString path
            = c.stillLoading ? QStringLiteral("/hostile/loading.html") : QStringLiteral("/hostile/opened.html");
        testsupport::LogCapture capture;
        LocalizationManager::shared().selectApiCode(c.apiCode);
        const qsizetype stalled = service.requestsTo(never.path).size();
        router().navigate(AppDestination::webBrowser(on(kPublicHost, path.mid(1)), "Opened"));
        ASSERT_TRUE(waitUntil([&] { return browser() && browser()->viewModel()->pageTitle() == "Opened"; }, 30s));
        WebBrowserViewModel* state = browser()->viewModel();
        ASSERT_TRUE(waitUntil(
            [&] {
                return c.stillLoading ? state->isLoading() && service.requestsTo(never.path).size() > stalled
                                      : !state->isLoading();
            },
            30s));
        ASSERT_TRUE(settled());
        QQuickItem* view = webView();
        const qint64 pid = view->property("renderProcessPid").toLongLong();
        ASSERT_GT(pid, 0);
        const qsizetype loads = service.requestsTo(path).size();

        ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        ASSERT_TRUE(waitUntil([&] { return state->hasLoadFailure(); }, 30s));
        // The engine's last reports of the dead load have come.
        ASSERT_TRUE(waitUntil([&] { return !state->isLoading(); }, 30s));
        QQuickItem* overlay = findItem(screen("webBrowser"), "loadErrorOverlay");
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(overlay->isVisible());
        QQuickItem* text = findItem(screen("webBrowser"), "loadErrorText");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("text").toString(), L::s("The page stopped working"));
        if (QString(c.apiCode) == "en")
            EXPECT_EQ(text->property("text").toString(), "The page stopped working");
        else
            EXPECT_NE(text->property("text").toString(), "The page stopped working");
        EXPECT_EQ(countLogged(capture, QStringLiteral("网页进程已终止: ")), 1)
            << capture.lines().join("\n").toStdString();
        EXPECT_EQ(countLogged(capture, QStringLiteral("加载失败: ")), 0) << capture.lines().join("\n").toStdString();
        if (*c.shot) {
            QTest::qWait(300);
            saveShot(c.shot);
        }

        // Retry loads the page again in a new process.
        click(findItem(screen("webBrowser"), "retryButton"));
        EXPECT_FALSE(overlay->isVisible());
        ASSERT_TRUE(waitUntil(
            [&] {
                const qint64 now = view->property("renderProcessPid").toLongLong();
                return now > 0 && now != pid && service.requestsTo(path).size() > loads
                    && state->pageTitle() == "Opened" && state->isLoading() == c.stillLoading;
            },
            30s));
        EXPECT_FALSE(state->hasLoadFailure());
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    }
}

}  // namespace

#include "HostilePageTest.moc"
