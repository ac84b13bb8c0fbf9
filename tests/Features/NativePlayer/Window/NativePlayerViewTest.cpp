// The native player on screen with the real engine: a stream of the local
// content service behind a proxy address, a chosen subtitle track (the
// button's tooltip gone as its menu opens), a stream
// that refuses requests without a Referer, and one that always fails; a
// heading that keeps the page's host beside any title; a stream on a name of
// this machine, from a page on this machine and from a public one; a public
// stream whose later parts lead to this machine.
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Updates/SoftwareUpdater.h"
#include "ContentService/LocalContentService.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Navigation/AppRouter.h"
#include "Platform/Player/MpvEngine.h"

#include "support/CoroutineRunner.h"
#include "support/FakeUpdater.h"
#include "support/LivePlaylist.h"
#include "support/LogCapture.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/PlaybackChecks.h"
#include "support/TempSettings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::waitUntil;
using namespace std::chrono_literals;

constexpr auto kStream = "long/index.m3u8";

class NativePlayerViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        startService();
        service.setRoot(QStringLiteral(PELIMORA_NATIVE_PLAYER_MEDIA));
        ASSERT_TRUE(service.addJson("/api/v4/vexorama/metaSearch/android/channelAll",
                                    R"({"code":100000,"msg":"success","data":[]})"));
        storeAnswered(1);
        openWindow();
    }

    // Opens the native player for `params` and returns its screen.
    QQuickItem* open(const NativePlayerParams& params)
    {
        router().navigate(AppDestination::nativePlayer(params));
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = window->findChild<QQuickItem*>("screen:nativePlayer");
            return found != nullptr;
        });
        if (found)
            model = qobject_cast<NativePlayerScreenModel*>(qvariant_cast<QObject*>(found->property("screenModel")));
        // Playback starts as the screen comes in; the stack takes input
        // once it has finished moving screens.
        waitUntil([&] { return !stack()->property("busy").toBool(); });
        return found;
    }

    static int framesRendered(QQuickItem* screen) { return guitest::framesRendered(screen); }

    // The pointer left where it is: moving it would show the controls.
    void saveShot(const QString& name)
    {
        for (int i = 0; i < 2; ++i) {
            window->update();
            QTest::qWait(50);
        }
        const QImage shot = window->grabWindow();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(guitest::artifactPath(name)));
    }

    QList<LocalContentService::RecordedRequest> streamRequests() const
    {
        return service.requestsTo(QStringLiteral("/") + kStream);
    }

    void serveSubtitle(const QString& path, const QByteArray& body)
    {
        ContentService::Route route;
        route.path = path;
        route.body = body;
        route.headers = {{"Content-Type", "application/x-subrip"}};
        ASSERT_TRUE(service.addRoute(route));
    }

    QPointer<NativePlayerScreenModel> model;
};

TEST_F(NativePlayerViewTest, PlaysAProxiedStreamAndShowsTheChosenSubtitle)
{
    serveSubtitle("/subs/en.srt", "1\n00:00:00,000 --> 00:01:00,000\nHello from the page's track\n");
    // Ends at 5 s of a 65 s video: not offered.
    serveSubtitle("/subs/short.srt", "1\n00:00:00,000 --> 00:00:05,000\nToo short\n");
    QUrlQuery proxy;
    proxy.addQueryItem("url", QUrl::toPercentEncoding(base + kStream));
    const NativePlayerParams params(base + "relay/proxy?" + proxy.toString(QUrl::FullyEncoded), "Test pattern", 0,
                                    false, base,
                                    {{base + "subs/short.srt", "Short"}, {base + "subs/en.srt", "English"}});
    QQuickItem* screen = open(params);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(model);

    ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 20s));
    // mpv draws straight into the window beneath the screen's layers, and
    // the picture fills the video's rectangle on screen.
    QQuickItem* video = findItem(screen, "video");
    ASSERT_TRUE(video);
    ASSERT_TRUE(waitUntil([&] { return video->property("directRendering").toBool(); }));
    model->controls()->setShowControls(false);
    const int frames = framesRendered(screen);
    ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > frames + 2; }, 10s));
    guitest::expectFillsTheItem(guitest::onScreen(window), video, "on screen");
    EXPECT_TRUE(service.requestsTo("/relay/proxy").isEmpty()) << "the proxy itself is never asked";
    ASSERT_FALSE(streamRequests().isEmpty());
    EXPECT_FALSE(streamRequests().first().hasHeader("Referer")) << "the first try is bare";
    EXPECT_FALSE(model->hasError());

    // Only the track that fits the video is offered.
    ASSERT_TRUE(waitUntil([&] { return model->hasSubtitleMenu(); }, 20s));
    ASSERT_EQ(model->validatedSubtitles().size(), 1);
    QQuickItem* subtitleButton = findItem(screen, "subtitleButton");
    ASSERT_TRUE(subtitleButton);
    // Fresh controls: they hide 4 s after they were last used.
    model->controls()->pointerMoved();
    model->controls()->resetAutoHideTimer();
    ASSERT_TRUE(waitUntil([&] { return subtitleButton->isVisible(); }));
    // The button's tooltip shows while the pointer rests on it, and goes as
    // its menu opens, the pointer still there: it would cover the menu's
    // last entry.
    QObject* toolTip = nullptr;
    for (QObject* child : subtitleButton->children())
        if (QByteArray(child->metaObject()->className()).contains("ToolTipAttached"))
            toolTip = qvariant_cast<QObject*>(child->property("toolTip"));
    ASSERT_TRUE(toolTip);
    const QPoint onButton = subtitleButton->mapToScene(subtitleButton->boundingRect().center()).toPoint();
    QTest::mouseMove(window, onButton);
    ASSERT_TRUE(waitUntil([&] { return toolTip->property("visible").toBool(); }));
    EXPECT_EQ(toolTip->property("text").toString(), "Subtitles");
    QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
    QObject* menu = screen->findChild<QObject*>("subtitleMenu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    // Gone while the pointer is still there, not only with the controls.
    ASSERT_TRUE(waitUntil(
        [&] { return !toolTip->property("visible").toBool() || !subtitleButton->property("hovered").toBool(); }));
    EXPECT_TRUE(subtitleButton->property("hovered").toBool());
    EXPECT_FALSE(toolTip->property("visible").toBool());
    QQuickItem* english = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, english), Q_ARG(int, 1));
    ASSERT_TRUE(english);
    EXPECT_EQ(english->property("text").toString(), "English");
    EXPECT_FALSE(english->property("marked").toBool());
    ASSERT_TRUE(waitUntil([&] { return english->isVisible() && english->width() > 0; }));
    // A second click this soon after the first would be a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(english);

    QQuickItem* subtitle = findItem(screen, "subtitleText");
    ASSERT_TRUE(subtitle);
    ASSERT_TRUE(waitUntil([&] { return subtitle->property("text").toString() == "Hello from the page's track"; }, 10s))
        << "position " << model->playerManager()->currentPosition() << " renderer text '"
        << model->subtitleRenderer()->currentText().toStdString() << "' playing " << model->playerManager()->isPlaying()
        << " cues " << model->subtitleRenderer()->cues().size() << " active "
        << model->subtitleRenderer()->activeLangCode().value_or("none").toStdString();
    EXPECT_TRUE(subtitle->isVisible());
    EXPECT_EQ(model->subtitleIcon(), "closed_caption");
    EXPECT_TRUE(english->property("marked").toBool());
    EXPECT_FALSE(menu->property("opened").toBool());
    saveShot("native-player-subtitle.png");
}

TEST_F(NativePlayerViewTest, AStreamThatWantsAReferrerPlaysOnTheRetryWithFallbackHeaders)
{
    ContentService::Route guard;
    guard.path = "/long/";
    guard.prefix = true;
    guard.status = 403;
    guard.body = "forbidden";
    guard.unlessHeader = "Referer";
    ASSERT_TRUE(service.addRoute(guard));

    QQuickItem* screen = open(NativePlayerParams(base + kStream, {}, 0, false, base, {}));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 20s));
    const auto requests = streamRequests();
    ASSERT_GE(requests.size(), 2);
    EXPECT_FALSE(requests.first().hasHeader("Referer"));
    EXPECT_EQ(requests.last().header("Referer"), base.toUtf8());
    EXPECT_TRUE(model->didRetryWithHeaders());
    EXPECT_FALSE(model->hasError());
    QQuickItem* panel = findItem(screen, "errorPanel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(findItem(screen, "titleText")->property("text").toString(), "Now Playing");
    saveShot("native-player-retry.png");

    // Keys reach the screen: space pauses and resumes, right skips ahead,
    // escape outside full screen is left to others.
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(player->isPlaying());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(player->isPlaying());
    const double before = player->currentPosition();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_GE(player->currentPosition(), before + 9);

    // A click on the video hides the shown controls and the next shows them.
    QQuickItem* controls = findItem(screen, "controlsOverlay");
    ASSERT_TRUE(controls);
    model->controls()->pointerMoved();
    model->controls()->resetAutoHideTimer();
    ASSERT_TRUE(controls->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, window->height() / 2));
    EXPECT_FALSE(controls->isVisible());
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, window->height() / 2));
    EXPECT_TRUE(controls->isVisible());
}

TEST_F(NativePlayerViewTest, AStreamThatAlwaysFailsShowsTheErrorPanel)
{
    const int depthBefore = router().depth();
    // Opened as from a page's own full-screen control: the window follows.
    QQuickItem* screen = open(NativePlayerParams(base + "gone/index.m3u8", "Gone", 0, true, base, {}));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
    EXPECT_TRUE(model->didAutoFullscreen());
    QQuickItem* panel = findItem(screen, "errorPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 20s));
    const auto tries = service.requestsTo("/gone/index.m3u8");
    ASSERT_GE(tries.size(), 2);
    EXPECT_FALSE(tries.first().hasHeader("Referer")) << "bare first";
    EXPECT_TRUE(tries.last().hasHeader("Referer")) << "then once with the fallback headers";
    EXPECT_TRUE(model->didRetryWithHeaders());
    EXPECT_FALSE(findItem(screen, "errorText")->property("text").toString().isEmpty());
    // A refused video: the message and the advice under it agree.
    EXPECT_EQ(findItem(screen, "errorMessage")->property("text").toString(), "The server refused the video.");
    EXPECT_TRUE(findItem(screen, "errorHint")->isVisible());
    EXPECT_TRUE(findItem(screen, "errorHint")->property("text").toString().startsWith("The streaming server rejected"));
    saveShot("native-player-error.png");

    // "Retry" tries again (bare, then once more with headers).
    click(findItem(screen, "retryButton"));
    ASSERT_TRUE(waitUntil(
        [&] {
            return service.requestsTo("/gone/index.m3u8").size() > tries.size() && panel->isVisible()
                && model->didRetryWithHeaders();
        },
        20s));
    EXPECT_TRUE(service.requestsTo("/gone/index.m3u8").last().hasHeader("Referer"));

    click(findItem(screen, "backToWebButton"));
    EXPECT_EQ(router().depth(), depthBefore);
    // The screen took the window to full screen, so leaving gives it back.
    EXPECT_TRUE(waitUntil([&] { return window->visibility() != QWindow::FullScreen; }));
}

// A page's film of which the server sends only half: at the first early end
// the failure shows in words, at the place reached, with no retry on other
// headers (the bare request played). Retry goes on from that place, also
// when the bare replay is refused and the header retry loads the film.
TEST_F(NativePlayerViewTest, AStreamCutOffShowsItsFailureAndRetryGoesOnFromThePlaceReached)
{
    QFile film(QStringLiteral(PELIMORA_NATIVE_PLAYER_FILM));
    ASSERT_TRUE(film.open(QIODevice::ReadOnly));
    // Newest routes answer first: half the film once, then one bare request
    // refused, then the whole film.
    ContentService::Route whole;
    whole.path = "/film.mp4";
    whole.headers = {{"Content-Type", "video/mp4"}};
    whole.body = film.readAll();
    ASSERT_TRUE(service.addRoute(whole));
    ContentService::Route refused = whole;
    refused.status = 403;
    refused.body = "forbidden";
    refused.unlessHeader = "Referer";
    refused.times = 1;
    ASSERT_TRUE(service.addRoute(refused));
    ContentService::Route cut = whole;
    cut.brokenBody = LocalContentService::Route::BrokenBody::TruncateAfterHeaders;
    cut.times = 1;
    ASSERT_TRUE(service.addRoute(cut));

    constexpr double kStart = 3;
    QQuickItem* screen = open(NativePlayerParams(base + "film.mp4", "Film", kStart, false, base, {}));
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }, 20s));
    player->setSpeed(3.0f);
    QQuickItem* panel = findItem(screen, "errorPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 30s)) << "the cut shows";
    EXPECT_EQ(player->playerError(), PlayerManager::kEndedEarly);
    EXPECT_EQ(findItem(screen, "errorMessage")->property("text").toString(), "The stream ended unexpectedly.");
    EXPECT_FALSE(model->didRetryWithHeaders());
    const auto tries = service.requestsTo("/film.mp4");
    ASSERT_EQ(tries.size(), 1);
    EXPECT_FALSE(tries.first().hasHeader("Referer"));
    const double reached = player->currentPosition();
    EXPECT_GT(reached, kStart + 3);
    EXPECT_LT(reached, player->duration() - 5);

    click(findItem(screen, "retryButton"));
    ASSERT_TRUE(waitUntil([&] { return model->didRetryWithHeaders() && player->isPlaying(); }, 20s));
    ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > 0; }, 10s));
    EXPECT_GE(player->currentPosition(), reached - 1.5) << "goes on from the place reached";
    EXPECT_FALSE(panel->isVisible());
    const auto retries = service.requestsTo("/film.mp4");
    ASSERT_EQ(retries.size(), 3);
    EXPECT_FALSE(retries[1].hasHeader("Referer")) << "bare first";
    EXPECT_TRUE(retries[2].hasHeader("Referer"));
}

// mpv holds an ended stream paused at its end: play starts it again, and a
// seek back plays from there.
TEST_F(NativePlayerViewTest, PlayAfterTheEndPlaysAgain)
{
    QQuickItem* screen = open(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
    ASSERT_TRUE(screen);
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->duration() > 60; }, 20s));
    const double length = player->duration();

    ASSERT_TRUE(guitest::playToTheEnd(player));
    guitest::expectPlaysOn(
        player, screen, [&] { QTest::keyClick(window, Qt::Key_Space); }, [](double at) { return at > 0.5 && at < 10; },
        "from the start");

    ASSERT_TRUE(guitest::playToTheEnd(player));
    guitest::expectPlaysOn(
        player, screen,
        [&] {
            QTest::keyClick(window, Qt::Key_Left);
            QTest::keyClick(window, Qt::Key_Space);
        },
        [&](double at) { return at > length - 9; }, "from where it went");
    EXPECT_LT(player->currentPosition(), length - 1);
}

// A live stream (a sliding window of the test stream, no end list) handed
// over with the page's time has no place but its live edge: it plays from
// there at once, as when handed over at 0, and reads none of the window
// before it. The on-demand stream it slides over opens at the page's time.
TEST_F(NativePlayerViewTest, ALiveStreamHandedOverAtAPageTimePlaysAtOnceFromItsLiveEdge)
{
    QFile whole(QStringLiteral(PELIMORA_NATIVE_PLAYER_MEDIA) + "/" + kStream);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    LocalContentService::Route live;
    live.path = "/long/live.m3u8";
    live.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
    live.body = testsupport::livePlaylist(whole.readAll(), 4);
    ASSERT_TRUE(service.addRoute(live));

    // `edge`: the first segment read; the on-demand stream reads its first
    // (where ffmpeg learns its streams) and then goes to the place.
    const struct {
        const char* path;
        double pageTime;
        double opensAt;
        int edge;
    } cases[] = {
        {"long/live.m3u8", 0, 0, 10}, {"long/live.m3u8", 45, 0, 10},  {"long/live.m3u8", 3600, 0, 10},
        {"long/index.m3u8", 0, 0, 0}, {"long/index.m3u8", 45, 45, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " at " << c.pageTime);
        service.clearRequests();
        QQuickItem* screen = open(NativePlayerParams(base + c.path, "Live", c.pageTime, false, base, {}));
        ASSERT_TRUE(screen);
        PlayerManager* player = model->playerManager();
        QList<double> shown;
        QObject::connect(player, &PlayerManager::currentPositionChanged, screen, [&] {
            if (player->hasRenderedFirstFrame())
                shown.append(player->currentPosition());
        });
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() > c.opensAt + 2; }, 20s))
            << "stands at " << player->currentPosition();
        EXPECT_FALSE(model->hasError());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_NEAR(shown.first(), c.opensAt, 1.0);
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_LT(std::abs(shown[i] - shown[i - 1]), 1.5) << "a jump from " << shown[i - 1] << " to " << shown[i];
        QList<int> read;
        static const QRegularExpression segment(QStringLiteral("^/long/seg(\\d+)\\.ts$"));
        for (const auto& request : service.requests())
            if (const auto match = segment.match(request.path); match.hasMatch())
                read.append(match.captured(1).toInt());
        ASSERT_FALSE(read.isEmpty());
        EXPECT_EQ(read.first(), c.edge);
        if (c.opensAt > 0) {
            for (int skipped = 1; skipped < 7; ++skipped)
                EXPECT_FALSE(read.contains(skipped)) << "the film before the place: segment " << skipped;
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
}

// The buttons of the error panel never keep the keyboard: after "Retry"
// the screen's keys work again.
TEST_F(NativePlayerViewTest, SpaceAfterRetryPausesThePlayback)
{
    // The stream refuses the bare try and the header retry, then plays.
    ContentService::Route refuse;
    refuse.path = QStringLiteral("/") + kStream;
    refuse.status = 404;
    refuse.body = "gone";
    refuse.times = 2;
    ASSERT_TRUE(service.addRoute(refuse));
    QQuickItem* screen = open(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
    ASSERT_TRUE(screen);
    QQuickItem* panel = findItem(screen, "errorPanel");
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 20s));
    click(findItem(screen, "retryButton"));
    PlayerManager* player = model->playerManager();
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }, 20s));
    EXPECT_FALSE(panel->isVisible());
    const int retries = service.requestsTo(QStringLiteral("/") + kStream).size();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(player->isPlaying()) << "Space pauses";
    QTest::qWait(300);
    EXPECT_EQ(service.requestsTo(QStringLiteral("/") + kStream).size(), retries) << "and does not retry again";
}

// F, the full-screen button and a double click on the video toggle the
// window's full screen, which then shows no menu bar; Escape leaves it.
TEST_F(NativePlayerViewTest, FullScreenByKeyButtonAndDoubleClickWithoutTheMenuBar)
{
    QQuickItem* screen = open(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 20s));
    QQuickItem* menuBar = window->findChild<QQuickItem*>("menuBar");
    ASSERT_TRUE(menuBar);
    EXPECT_TRUE(menuBar->isVisible());
    const QWindow::Visibility before = window->visibility();

    QTest::keyClick(window, Qt::Key_F);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
    EXPECT_FALSE(menuBar->isVisible()) << "the video alone";
    EXPECT_EQ(model->controls()->fullScreenIcon(), "fullscreen_exit");
    saveShot("native-player-full-screen.png");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == before; }));
    EXPECT_TRUE(menuBar->isVisible());

    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, window->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    model->controls()->pointerMoved();
    model->controls()->resetAutoHideTimer();
    QQuickItem* button = findItem(screen, "fullScreenButton");
    ASSERT_TRUE(waitUntil([&] { return button->isVisible(); }));
    click(button);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == before; }));
    EXPECT_TRUE(screen->hasActiveFocus()) << "the button leaves the keyboard with the screen";
}

// Escape leaves the full screen first; outside it, Escape goes back to the
// screen before, as on every screen.
TEST_F(NativePlayerViewTest, EscapeLeavesTheFullScreenThenGoesBack)
{
    router().navigate(AppDestination::search());
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:search") != nullptr; }));
    QQuickItem* screen = open(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 20s));
    const QWindow::Visibility before = window->visibility();

    QTest::keyClick(window, Qt::Key_F);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == before; }));
    EXPECT_EQ(router().depth(), 2) << "the first Escape only leaves the full screen";

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1 && !stack()->property("busy").toBool(); }));
    EXPECT_TRUE(router().path().last().kind() == AppDestination::Case::search);
    EXPECT_EQ(stack()->property("currentItem").value<QQuickItem*>()->objectName(), "screen:search");
}

// Subtitles under the shown controls keep their full brightness: they lie
// above the controls' shade.
TEST_F(NativePlayerViewTest, SubtitlesAboveTheShownControlsAreNotDimmed)
{
    serveSubtitle("/subs/white.srt", "1\n00:00:00,000 --> 00:01:00,000\nWWWWWWWWWW\n");
    QQuickItem* screen = open(
        NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {{base + "subs/white.srt", "White"}}));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return model->hasSubtitleMenu(); }, 20s));
    model->chooseSubtitle(0);
    QQuickItem* text = findItem(screen, "subtitleText");
    ASSERT_TRUE(waitUntil([&] { return text->isVisible() && !text->property("text").toString().isEmpty(); }, 10s));
    model->controls()->pointerMoved();
    model->controls()->resetAutoHideTimer();
    ASSERT_TRUE(waitUntil([&] { return findItem(screen, "controlsOverlay")->isVisible(); }));
    QTest::qWait(300);  // the text has moved above the controls
    const QImage shot = window->grabWindow();
    const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    const qreal ratio = shot.devicePixelRatio();
    int brightest = 0;
    for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y)
        for (int x = int(box.left() * ratio); x < int(box.right() * ratio); ++x)
            brightest = std::max(brightest, qGray(shot.pixel(x, y)));
    EXPECT_GE(brightest, 250) << "the text is drawn at full brightness";
}

// The top bar straddles the picture's upper edge: its back button and the
// "Native Player" line read whole there, in a left-to-right and a
// right-to-left language and in Chinese.
TEST_F(NativePlayerViewTest, TheTopBarReadsWholeOverThePicture)
{
    for (const char* code : {"en", "ar", "zh_CN"}) {
        SCOPED_TRACE(code);
        // A new language builds the stack anew: the player opens on the new one.
        const QPointer<QObject> stackBefore = window->findChild<QObject*>("navigationStack");
        LocalizationManager::shared().selectApiCode(code);
        waitUntil([&] { return window->findChild<QObject*>("navigationStack") != stackBefore.data(); }, 2s);
        QQuickItem* screen = open(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 20s));
        QQuickItem* bar = findItem(screen, "topBar");
        ASSERT_TRUE(bar);
        model->controls()->setShowControls(true);
        ASSERT_TRUE(waitUntil([&] { return bar->isVisible(); }));
        saveShot(QStringLiteral("native-player-top-bar-%1.png").arg(code));
        guitest::expectTopBarReadsOverThePicture(window->grabWindow(), findItem(screen, "video"), bar);
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
}

// In a right-to-left language the bar runs from the right, with the
// elapsed time at its start, read from the picture.
TEST_F(NativePlayerViewTest, TheSeekBarRunsAlongTheReadingDirection)
{
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        // A new language builds the stack anew: the player opens on the new one.
        const QPointer<QObject> stackBefore = window->findChild<QObject*>("navigationStack");
        LocalizationManager::shared().selectApiCode(code);
        waitUntil([&] { return window->findChild<QObject*>("navigationStack") != stackBefore.data(); }, 2s);
        QQuickItem* screen = open(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}));
        ASSERT_TRUE(screen);
        PlayerManager* player = model->playerManager();
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->duration() > 60; }, 20s));
        // Played on from a quarter, then paused: the position shown is the
        // one mpv reports.
        const double quarter = player->duration() / 4;
        player->seek(quarter);
        ASSERT_TRUE(waitUntil([&] { return player->currentPosition() > quarter + 0.5; }, 10s));
        player->pause();
        const double shown = player->currentPosition();
        model->controls()->pointerMoved();
        // The controls stay for the picture, however long a loaded machine
        // takes to draw it.
        model->controls()->cancelAutoHide();
        QQuickItem* bar = findItem(screen, "progressBar");
        ASSERT_TRUE(waitUntil([&] { return bar->isVisible() && bar->width() > 0; }));
        ASSERT_TRUE(waitUntil(
            [&] { return std::abs(model->controls()->progressFraction() - shown / player->duration()) < 0.02; }));
        saveShot(QStringLiteral("native-player-seek-bar-%1.png").arg(code));
        QImage shot;
        const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        // The played part is orange: where along the bar does it lie?
        const auto orangeAt = [&](double along) {
            const qreal ratio = shot.devicePixelRatio();
            const QColor c
                = shot.pixelColor(int((box.left() + along * box.width()) * ratio), int(box.center().y() * ratio));
            return c.red() > 200 && c.green() > 100 && c.green() < 200 && c.blue() < 80;
        };
        // A loaded machine may show the seek a few pictures late.
        ASSERT_TRUE(waitUntil([&] {
            shot = window->grabWindow();
            return orangeAt(0.1) || orangeAt(0.9);
        }));
        const bool rightToLeft = QString::fromLatin1(code) == "ar";
        EXPECT_EQ(orangeAt(0.1), !rightToLeft);
        EXPECT_EQ(orangeAt(0.9), rightToLeft);
        EXPECT_FALSE(orangeAt(0.5));
        QQuickItem* elapsed = findItem(screen, "positionText");
        const QRectF at = elapsed->mapRectToScene(QRectF(0, 0, elapsed->width(), elapsed->height()));
        EXPECT_EQ(at.center().x() > box.center().x(), rightToLeft) << "the elapsed time at the bar's start";
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
}

// A page may pad the title it hands over, or make it long, to push the
// host it is really on out of the heading. The heading shows the title on
// one line and the host whole beside it in every script; a long title is
// cut, never the host.
TEST_F(NativePlayerViewTest, TheHeadingKeepsThePagesHostWholeBesideAnyTitle)
{
    const QString trusted = QString::fromUtf8("Official trailer — trusted.example");
    const struct {
        const char* code;
        QString title;
        QString shown;
        const char* shot;
    } cases[] = {
        {"en", trusted + QString(150, QChar(0x2003)), trusted, "native-player-host-en.png"},
        {"ar", trusted + QString(150, QChar(0x2003)), trusted, "native-player-host-ar.png"},
        {"zh_CN", trusted + QString(150, QChar(0x2003)), trusted, "native-player-host-zh.png"},
        {"en", trusted.repeated(12), trusted.repeated(12), "native-player-host-long-title.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const QPointer<QObject> stackBefore = window->findChild<QObject*>("navigationStack");
        LocalizationManager::shared().selectApiCode(c.code);
        waitUntil([&] { return window->findChild<QObject*>("navigationStack") != stackBefore.data(); }, 2s);
        NativePlayerParams params(base + kStream, c.title, 0, false, base, {});
        params.pageHost = QStringLiteral("127.0.0.1");
        QQuickItem* screen = open(params);
        ASSERT_TRUE(screen && model);
        model->controls()->pointerMoved();
        model->controls()->cancelAutoHide();
        QQuickItem* title = findItem(screen, "titleText");
        QQuickItem* host = findItem(screen, "titleHost");
        ASSERT_TRUE(title && host);
        ASSERT_TRUE(waitUntil([&] { return host->isVisible() && host->width() > 0; }));
        EXPECT_EQ(title->property("text").toString(), c.shown);
        EXPECT_EQ(host->property("text").toString(), "127.0.0.1");
        // Whole and inside the window, clear of the title.
        EXPECT_FALSE(host->property("truncated").toBool());
        const QRectF hostBox = host->mapRectToScene(QRectF(0, 0, host->width(), host->height()));
        const QRectF titleBox = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(hostBox)) << hostBox.x();
        EXPECT_FALSE(hostBox.intersects(titleBox));
        // Beside the title, on its end side.
        const bool rightToLeft = QString::fromLatin1(c.code) == "ar";
        EXPECT_EQ(hostBox.center().x() < titleBox.center().x(), rightToLeft);
        EXPECT_LT(rightToLeft ? titleBox.left() - hostBox.right() : hostBox.left() - titleBox.right(), 80);
        EXPECT_EQ(title->property("truncated").toBool(), c.title.size() > 300);
        saveShot(QString::fromLatin1(c.shot));
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
    LocalizationManager::shared().select(std::nullopt);
}

// A home media server's page names its server by a name that leads to this
// machine: the stream plays as far as its page may reach, and a public
// page's stream on that name is blocked by the player itself, which says so.
TEST_F(NativePlayerViewTest, AStreamReachesAsFarAsItsPage)
{
    // As a line of the hosts file would have it.
    const AddressScope::Resolver names = [](QString host) -> QCoro::Task<QList<QHostAddress>> {
        if (host == QLatin1String("media-box.test"))
            co_return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)};
        co_return QList<QHostAddress>{};
    };
    const QString stream = QStringLiteral("http://media-box.test:%1/%2").arg(service.port()).arg(kStream);
    const struct {
        const char* name;
        PageReach reach;
        bool plays;
    } cases[] = {
        {"from a page on this machine", PageReach::localMachine, true},
        {"from a public page", PageReach::publicNetwork, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        PlayerManager::prepareEngine();
        auto* engine = qobject_cast<MpvEngine*>(PlayerManager::preparedEngine());
        ASSERT_TRUE(engine);
        engine->setHopChecks(&AddressScope::ofHostAddress, names);
        NativePlayerParams params(stream, "Home server", 0, false, {}, {});
        params.reach = c.reach;
        QQuickItem* screen = open(params);
        ASSERT_TRUE(screen && model);
        QQuickItem* panel = findItem(screen, "errorPanel");
        ASSERT_TRUE(panel);
        if (c.plays) {
            EXPECT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 20s));
            EXPECT_FALSE(panel->isVisible());
            EXPECT_FALSE(streamRequests().isEmpty());
        } else {
            ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 20s));
            EXPECT_EQ(findItem(screen, "errorMessage")->property("text").toString(),
                      "The player blocked the video: it leads to this computer or the local network.");
            // The advice about a refusing server does not apply.
            EXPECT_FALSE(findItem(screen, "errorHint")->isVisible());
            EXPECT_TRUE(streamRequests().isEmpty());
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
}

// A public stream whose later parts lead to this machine: the player blocks
// them and says so when the stream stops there, keeps the place, and does
// not try the page's headers, which lead nowhere else. The same stream all
// on its own server plays on past that place. Here 127.0.0.1 stands for the
// public network and 127.0.0.2 for this machine.
TEST_F(NativePlayerViewTest, APublicStreamWhoseLaterPartsLeadHereIsBlockedAndSaysSo)
{
    QFile index(QStringLiteral(PELIMORA_NATIVE_PLAYER_MEDIA "/") + kStream);
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString playlist = QString::fromUtf8(index.readAll());
    ASSERT_TRUE(playlist.contains("\nseg2.ts\n"));
    const QString machine = QStringLiteral("http://127.0.0.2:%1/long/").arg(service.port());
    const struct {
        const char* name;
        const char* path;
        bool blocked;
    } cases[] = {
        {"later parts on this machine", "later-here.m3u8", true},
        {"all on its own server", "all-public.m3u8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two parts (10 s) on the stream's own server.
        QString body;
        for (const QString& line : playlist.split('\n')) {
            static const QRegularExpression part(QStringLiteral("^seg(\\d+)\\.ts$"));
            const auto match = part.match(line);
            if (!match.hasMatch())
                body += line + '\n';
            else
                body += (c.blocked && match.captured(1).toInt() >= 2 ? machine : QStringLiteral("long/")) + line + '\n';
        }
        ContentService::Route route;
        route.path = QStringLiteral("/") + c.path;
        route.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
        route.body = body.toUtf8();
        ASSERT_TRUE(service.addRoute(route));

        PlayerManager::prepareEngine();
        auto* engine = qobject_cast<MpvEngine*>(PlayerManager::preparedEngine());
        ASSERT_TRUE(engine);
        engine->setHopChecks([](const QHostAddress& address) {
            return address == QHostAddress(QStringLiteral("127.0.0.1")) ? AddressScope::Scope::publicNetwork
                                                                        : AddressScope::ofHostAddress(address);
        });
        testsupport::LogCapture log;
        // From a public page whose headers the player could try.
        QQuickItem* screen = open(NativePlayerParams(base + c.path, "Later parts", 0, false, base, {}));
        ASSERT_TRUE(screen && model);
        PlayerManager* player = model->playerManager();
        ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }, 20s)) << log.lines().join('\n').toStdString();
        player->setSpeed(3.0f);
        QQuickItem* panel = findItem(screen, "errorPanel");
        ASSERT_TRUE(panel);
        if (c.blocked) {
            ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 30s));
            EXPECT_EQ(findItem(screen, "errorMessage")->property("text").toString(),
                      "The player blocked the video: it leads to this computer or the local network.");
            EXPECT_FALSE(findItem(screen, "errorHint")->isVisible());
            EXPECT_GT(player->currentPosition(), 5) << "the place stays";
            EXPECT_LT(player->currentPosition(), 20);
            EXPECT_FALSE(model->didRetryWithHeaders());
            for (const auto& request : service.requestsTo(route.path))
                EXPECT_FALSE(request.hasHeader("Referer")) << "no retry on the page's headers";
            EXPECT_TRUE(log.lines(LogCategory::player).filter(QStringLiteral("裸请求失败 → 用备用头重试")).isEmpty());
        } else {
            EXPECT_TRUE(waitUntil([&] { return player->currentPosition() > 15; }, 30s));
            EXPECT_FALSE(panel->isVisible());
        }
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
}

// A master playlist whose first rendition leads to this machine, its other
// on the stream's own server, which wants the page's referrer: the player
// blocks the first, but the stream failed on its server's refusal, so it is
// tried again on the page's headers and plays. With only the rendition that
// leads here, the stream is blocked and says so, and no other headers are
// tried. Here 127.0.0.1 stands for the public network and 127.0.0.2 for this
// machine.
TEST_F(NativePlayerViewTest, AServersRefusalBesideABlockedRenditionIsRetriedOnThePagesHeaders)
{
    ContentService::Route guard;
    guard.path = "/long/";
    guard.prefix = true;
    guard.status = 403;
    guard.body = "forbidden";
    guard.unlessHeader = "Referer";
    ASSERT_TRUE(service.addRoute(guard));
    const QString here = QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=200000\nhttp://127.0.0.2:%1/long/index.m3u8\n")
                             .arg(service.port());
    const QString own = QStringLiteral("#EXT-X-STREAM-INF:BANDWIDTH=100000\nlong/index.m3u8\n");
    const struct {
        const char* name;
        const char* path;
        QString renditions;
        bool plays;
    } cases[] = {
        {"beside a rendition its server refuses bare", "beside.m3u8", here + own, true},
        {"only the rendition that leads here", "only-here.m3u8", here, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContentService::Route route;
        route.path = QStringLiteral("/") + c.path;
        route.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
        route.body = (QStringLiteral("#EXTM3U\n") + c.renditions).toUtf8();
        ASSERT_TRUE(service.addRoute(route));

        PlayerManager::prepareEngine();
        auto* engine = qobject_cast<MpvEngine*>(PlayerManager::preparedEngine());
        ASSERT_TRUE(engine);
        engine->setHopChecks([](const QHostAddress& address) {
            return address == QHostAddress(QStringLiteral("127.0.0.1")) ? AddressScope::Scope::publicNetwork
                                                                        : AddressScope::ofHostAddress(address);
        });
        testsupport::LogCapture log;
        QQuickItem* screen = open(NativePlayerParams(base + c.path, "Renditions", 0, false, base, {}));
        ASSERT_TRUE(screen && model);
        QQuickItem* panel = findItem(screen, "errorPanel");
        ASSERT_TRUE(panel);
        if (c.plays) {
            ASSERT_TRUE(waitUntil([&] { return framesRendered(screen) > 2; }, 30s))
                << log.lines(LogCategory::player).join('\n').toStdString();
            EXPECT_TRUE(model->didRetryWithHeaders());
            EXPECT_FALSE(panel->isVisible());
            const auto requests = service.requestsTo(QStringLiteral("/") + kStream);
            ASSERT_GE(requests.size(), 2);
            EXPECT_FALSE(requests.first().hasHeader("Referer"));
            EXPECT_EQ(requests.last().header("Referer"), base.toUtf8());
        } else {
            ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }, 30s));
            EXPECT_EQ(findItem(screen, "errorMessage")->property("text").toString(),
                      "The player blocked the video: it leads to this computer or the local network.");
            EXPECT_FALSE(model->didRetryWithHeaders());
            EXPECT_TRUE(log.lines(LogCategory::player).filter(QStringLiteral("裸请求失败 → 用备用头重试")).isEmpty());
        }
        // Either way the log names what the player blocked.
        EXPECT_FALSE(log.lines(LogCategory::player)
                         .filter(QStringLiteral("播放器拦截：地址指向本机或局域网 127.0.0.2:%1").arg(service.port()))
                         .isEmpty())
            << log.lines(LogCategory::player).join('\n').toStdString();
        router().pop();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:nativePlayer") == nullptr; }));
    }
}

}  // namespace
