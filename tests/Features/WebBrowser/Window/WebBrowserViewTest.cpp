// The browser on screen with the real web engine and the demo pages of the
// local content service: an address typed in the search screen opens the
// page; its stream is found, also in a player embedded from another origin;
// its subtitle tracks are collected; the play button hands the stream to the
// native player; a page's full-screen control hands off from its position;
// coming back lifts the page's suspension; an element in full screen gives
// the window back when the page, Escape or going back ends it.
#include "Core/Localization/LocalizationManager.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"
#include "Navigation/AppRouter.h"
#include "Platform/Web/WebViewBridge.h"

#include "support/CoroutineRunner.h"
#include "support/Envelope.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ServicePaths.h"
#include "support/gui/AppWindowTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using testsupport::waitUntil;

class WebBrowserViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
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

// Which shared libraries the process has mapped.
bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libQt6WebEngineCore");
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

TEST_F(WebBrowserViewTest, ThePlayButtonHandsTheStreamWithItsSubtitlesToTheNativePlayer)
{
    ASSERT_NO_FATAL_FAILURE(openDemoBySearch(base + "browser/index.html"));
    WebBrowserViewModel* state = browser()->viewModel();
    ASSERT_TRUE(
        waitUntil([&] { return state->hasNativePlayableVideo() && state->detectedSubtitles().size() >= 2; }, 30s));
    const DetectedStream stream = *state->detectedStream();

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

    // Hidden behind the player, the page is frozen.
    QQuickItem* view = findItem(screen("webBrowser"), "webView");
    ASSERT_TRUE(view);
    constexpr int kActive = 0;
    constexpr int kFrozen = 1;
    ASSERT_TRUE(waitUntil([&] { return view->property("lifecycleState").toInt() == kFrozen; }));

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
              (QList<WebSubtitle>{{base + "tests/rel.vtt", ""}, {base + "tests/depth6.srt", "Six"}}))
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

TEST_F(WebBrowserViewTest, APageThatCannotLoadShowsTheErrorOverlayAndRetryClearsIt)
{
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
    QTest::qWait(200);
    saveShot("browser-load-error.png");
    click(findItem(screen("webBrowser"), "retryButton"));
    EXPECT_FALSE(overlay->isVisible());

    // Without page history, Ctrl+[ closes the browser.
    EXPECT_FALSE(browser()->viewModel()->canGoBack());
    QTest::keyClick(window, Qt::Key_BracketLeft, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return screen("webBrowser") == nullptr; }));
    EXPECT_EQ(router().depth(), 0);
}

}  // namespace
