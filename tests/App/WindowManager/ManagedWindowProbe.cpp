// The application's window under a real window manager: run by the app
// suite's window-manager test on a display of its own, where openbox manages
// the windows. Full screen from the player, maximised state and the way back
// from both leave the window at the size it had, framed and inside the
// screen, and the placement kept at the end is that size. Both players. The
// native player over the page that handed it the stream fills the window in
// each of these states.
#include "App/AppComposition.h"
#include "Core/App/WindowPlacement.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/PlaybackChecks.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

namespace {

using testsupport::waitUntil;
using namespace std::chrono_literals;

constexpr auto kStream = "long/index.m3u8";

std::string describe(const QRect& r)
{
    std::ostringstream out;
    out << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
    return out.str();
}

// The size the X server holds for the window. Qt takes a size it asks for
// at once and then reports the window manager's answers as they come, so the
// answer to an earlier request can still follow a later one.
QSize serverSize(QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t* connection = x11->connection();
    xcb_get_geometry_reply_t* reply
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_drawable_t(window->winId())), nullptr);
    if (!reply)
        return {};
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

// Tells the window that it now has `geometry`, as a window manager does.
void reportGeometry(QWindow* window, const QRect& geometry)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = xcb_window_t(window->winId());
    event.window = event.event;
    event.x = int16_t(geometry.x());
    event.y = int16_t(geometry.y());
    event.width = uint16_t(geometry.width());
    event.height = uint16_t(geometry.height());
    xcb_send_event(x11->connection(), 0, event.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x11->connection());
}

// Holds the window manager (it answers nothing) while it lives.
class HeldManager {
public:
    explicit HeldManager(pid_t manager)
        : m_manager(manager)
    {
        m_held = m_manager > 0 && ::kill(m_manager, SIGSTOP) == 0;
    }
    ~HeldManager() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (std::exchange(m_held, false))
            ::kill(m_manager, SIGCONT);
    }

private:
    pid_t m_manager;
    bool m_held = false;
};

class ManagedWindowTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        service.setRoot(QStringLiteral(PELIMORA_NATIVE_PLAYER_MEDIA));
        ASSERT_TRUE(service.addJson("/api/v4/vexorama/metaSearch/android/channelAll",
                                    R"({"code":100000,"msg":"success","data":[]})"));
        storeAnswered(1);
        ASSERT_NO_FATAL_FAILURE(openWindow());
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QObject* configurator = window->findChild<QObject*>("windowConfigurator");
        ASSERT_TRUE(configurator);
        // Configured, framed by the window manager, and at its first size:
        // the default one, which every screen of this test holds.
        ASSERT_TRUE(waitUntil([&] { return configurator->property("configured").toBool(); }));
        const int bar = qRound(configurator->property("chromeHeight").toReal());
        ASSERT_GT(bar, 0);
        ASSERT_TRUE(waitUntil([&] { return managed() && window->size() == QSize(1200, 810 + bar); }))
            << describe(window->frameGeometry()) << ", frame top " << window->frameMargins().top();
        normalSize = window->size();
    }

    // What quitting does before the window goes: the placement is saved.
    static void quit() { QMetaObject::invokeMethod(qGuiApp, "aboutToQuit", Qt::DirectConnection); }

    bool managed() const { return window->frameMargins().top() > 0; }
    QRect screen() const { return window->screen()->geometry(); }
    // At its normal size again, with its title bar, inside the screen.
    bool backToNormal() const
    {
        return window->visibility() == QWindow::Windowed && window->size() == normalSize && managed()
            && screen().contains(window->frameGeometry());
    }
    std::string now() const
    {
        std::ostringstream out;
        out << "window " << describe(window->geometry()) << ", frame " << describe(window->frameGeometry())
            << ", screen " << describe(screen()) << ", visibility " << window->visibility();
        return out.str();
    }

    QSize normalSize;
};

// A series of one episode on the local service, playing the test stream.
void serveSeries(LocalContentService& service, const QString& base, const QString& path)
{
    const QJsonObject series{
        {"category", 1},
        {"name", "Test pattern"},
        {"websiteParam", "test-pattern"},
        {"seriesNo", 1},
        {"currentEpisodeNumber", 1},
        {"host", QUrl(base).authority()},
        {"episodeVo", QJsonArray{QJsonObject{{"seriesNo", 1}, {"name", "Episode 1"}}}},
        {"mediaInfoList", QJsonArray{QJsonObject{{"currentDefinition", "GROOT_SD"}, {"mediaUrl", base + kStream}}}}};
    const QJsonObject doc{{"locale", "en"}, {"props", QJsonObject{{"pageProps", series}}}};
    ContentService::Route route;
    route.method = "GET";
    route.path = "/" + path + "/1";
    route.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    route.body = "<!DOCTYPE html><html><body><script id=\"__NEXT_DATA__\" type=\"application/json\">"
        + QJsonDocument(doc).toJson(QJsonDocument::Compact) + "</script></body></html>";
    ASSERT_TRUE(service.addRoute(route));
}

// Both players: the native one with a stream found in a page, and the title
// player.
TEST_F(ManagedWindowTest, FullScreenFromEitherPlayerComesBackToTheSameSize)
{
    ASSERT_NO_FATAL_FAILURE(serveSeries(service, base, "en/detail/drama/test-pattern"));
    PlayerParams title;
    title.source = "zelturo";
    title.webUrl = base + "en/detail/drama/test-pattern";
    title.videoTitle = "Test pattern";
    title.videoType = "tv";
    title.seasonNo = 1;
    title.episodeIndex = 1;
    title.episodeTotal = 1;
    const struct {
        const char* screen;
        AppDestination destination;
    } players[] = {
        {"screen:nativePlayer",
         AppDestination::nativePlayer(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}))},
        {"screen:player", AppDestination::player(title)},
    };
    for (const auto& p : players) {
        SCOPED_TRACE(p.screen);
        router().navigate(p.destination);
        QQuickItem* player = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            player = window->findChild<QQuickItem*>(p.screen);
            return player && !stack()->property("busy").toBool();
        }));
        ASSERT_TRUE(waitUntil([&] { return guitest::framesRendered(player) > 2; }, 20s));

        // Twice: a size taken wrongly the first time shows the second.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            QTest::keyClick(window, Qt::Key_F);
            ASSERT_TRUE(waitUntil([&] {
                return window->visibility() == QWindow::FullScreen && window->geometry() == screen();
            })) << now();
            // The title player's Escape hides its controls first; the key
            // is handled as it is sent.
            for (int press = 0; press < 3 && window->visibility() == QWindow::FullScreen; ++press)
                QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return backToNormal(); })) << now();
        }
        router().popToRoot();
        ASSERT_TRUE(waitUntil([&] { return router().depth() == 0 && !stack()->property("busy").toBool(); }));
    }

    // The placement kept for the next launch is the normal one.
    quit();
    const auto kept = WindowPlacement::load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->geometry.size(), normalSize);
    EXPECT_FALSE(kept->maximized);
}

// The stack moves the page out of sight as the player comes over it and
// keeps it shown to the web engine: nothing of it comes back over the
// picture as the window grows.
TEST_F(ManagedWindowTest, TheNativePlayerOverItsPageFillsTheWindowInEveryState)
{
    ContentService::Route page;
    page.path = "/page.html";
    page.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    page.body = "<!DOCTYPE html><html><head><title>A page</title></head><body>A page</body></html>";
    ASSERT_TRUE(service.addRoute(page));
    router().navigate(AppDestination::webBrowser(base + "page.html", "A page"));
    ASSERT_TRUE(waitUntil(
        [&] { return window->findChild<QQuickItem*>("screen:webBrowser") && !stack()->property("busy").toBool(); },
        20s));
    router().navigate(
        AppDestination::nativePlayer(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {})));
    QQuickItem* player = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        player = window->findChild<QQuickItem*>("screen:nativePlayer");
        return player && !stack()->property("busy").toBool();
    }));
    auto* model = player->property("screenModel").value<NativePlayerScreenModel*>();
    QQuickItem* video = findItem(player, "video");
    ASSERT_TRUE(model && video);
    ASSERT_TRUE(waitUntil([&] { return model->playerManager()->isPlaying(); }, 20s));

    ASSERT_NO_FATAL_FAILURE(
        guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "in the window"));
    QTest::keyClick(window, Qt::Key_F);
    ASSERT_TRUE(waitUntil([&] {
        return window->visibility() == QWindow::FullScreen && window->geometry() == screen();
    })) << now();
    ASSERT_NO_FATAL_FAILURE(
        guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "in full screen"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return backToNormal(); })) << now();
    ASSERT_NO_FATAL_FAILURE(
        guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "out of full screen"));
    window->showMaximized();
    ASSERT_TRUE(waitUntil([&] {
        return window->visibility() == QWindow::Maximized && window->width() == screen().width();
    })) << now();
    ASSERT_NO_FATAL_FAILURE(
        guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "maximised"));
    window->showNormal();
    ASSERT_TRUE(waitUntil([&] { return backToNormal(); })) << now();
    ASSERT_NO_FATAL_FAILURE(
        guitest::expectDrawnStraightAcrossTheWindow(window, player, video, model->controls(), "back to its size"));
}

// The full screen entered in a player stays when the user goes back from
// it; every screen then offers the ways out the desktop gives: F11, Escape
// and the menu's command, brought in with the menu bar at the top edge.
TEST_F(ManagedWindowTest, TheFullScreenAPlayerLeftHasAWayOutOnEveryScreen)
{
    ASSERT_NO_FATAL_FAILURE(serveSeries(service, base, "en/detail/drama/test-pattern"));
    PlayerParams title;
    title.source = "zelturo";
    title.webUrl = base + "en/detail/drama/test-pattern";
    title.videoTitle = "Test pattern";
    title.videoType = "tv";
    title.seasonNo = 1;
    title.episodeIndex = 1;
    title.episodeTotal = 1;
    const struct {
        const char* screen;
        AppDestination destination;
    } players[] = {
        {"screen:nativePlayer",
         AppDestination::nativePlayer(NativePlayerParams(base + kStream, "Test pattern", 0, false, base, {}))},
        {"screen:player", AppDestination::player(title)},
    };
    enum class Way { f11, escape, menu };
    QQuickItem* menuBar = window->findChild<QQuickItem*>("menuBar");
    ASSERT_TRUE(menuBar);
    const auto centre
        = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    for (const auto& p : players) {
        for (const Way way : {Way::f11, Way::escape, Way::menu}) {
            SCOPED_TRACE(std::string(p.screen) + ", way " + std::to_string(int(way)));
            router().navigate(p.destination);
            QQuickItem* player = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                player = window->findChild<QQuickItem*>(p.screen);
                return player && !stack()->property("busy").toBool();
            }));
            ASSERT_TRUE(waitUntil([&] { return guitest::framesRendered(player) > 2; }, 20s));
            QTest::keyClick(window, Qt::Key_F);
            ASSERT_TRUE(waitUntil([&] {
                return window->visibility() == QWindow::FullScreen && window->geometry() == screen();
            })) << now();

            // Back to the home page with the desktop's back key: the full
            // screen stays, without the menu bar.
            QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
            ASSERT_TRUE(waitUntil([&] { return router().depth() == 0 && !stack()->property("busy").toBool(); }));
            EXPECT_EQ(window->visibility(), QWindow::FullScreen);
            EXPECT_FALSE(menuBar->isVisible());

            switch (way) {
            case Way::f11:
                QTest::keyClick(window, Qt::Key_F11);
                break;
            case Way::escape:
                QTest::keyClick(window, Qt::Key_Escape);
                break;
            case Way::menu: {
                QTest::mouseMove(window, QPoint(window->width() / 2, 0));
                ASSERT_TRUE(waitUntil([&] { return menuBar->isVisible(); })) << "the top edge brings the menu bar";
                QQuickItem* title = nullptr;
                for (QQuickItem* item : menuBar->findChildren<QQuickItem*>()) {
                    auto* menu = item->property("menu").value<QObject*>();
                    if (menu && menu->objectName() == "viewMenu")
                        title = item;
                }
                ASSERT_TRUE(title);
                QTest::mouseMove(window, centre(title));
                QTest::mouseClick(window, Qt::LeftButton, {}, centre(title));
                auto* command = window->findChild<QQuickItem*>("fullScreenItem");
                ASSERT_TRUE(command);
                ASSERT_TRUE(waitUntil([&] { return command->isVisible() && command->width() > 0; }));
                EXPECT_EQ(command->property("text").toString(), "Exit Full Screen");
                EXPECT_EQ(findItem(command, "fullScreenShortcut")->property("text").toString(), "F11");
                QTest::mouseMove(window, centre(command));
                QTest::mouseClick(window, Qt::LeftButton, {}, centre(command));
                break;
            }
            }
            ASSERT_TRUE(waitUntil([&] { return backToNormal(); })) << now();
            EXPECT_TRUE(menuBar->isVisible()) << "the menu bar comes back";
            EXPECT_EQ(router().depth(), 0) << "leaving the full screen does not go back";
        }
    }

    // F11 takes the home page into full screen too, and out again.
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::FullScreen; })) << now();
    EXPECT_FALSE(menuBar->isVisible());
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return backToNormal(); })) << now();
}

// F11 again before the desktop has answered the first (a busy machine): its
// full-screen size comes once the window is back in its own state, and is
// no resize of the user's. The window comes back at its size.
TEST_F(ManagedWindowTest, FullScreenLeftBeforeTheDesktopAnsweredComesBackToTheSameSize)
{
    // Once at the desktop's pace: the window has been given back its size.
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] {
        return window->visibility() == QWindow::FullScreen && window->geometry() == screen();
    })) << now();
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return backToNormal() && serverSize(window) == normalSize; })) << now();

    HeldManager manager(pid_t(qEnvironmentVariableIntValue("PELIMORA_WINDOW_MANAGER_PID")));
    ASSERT_TRUE(manager.held());
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_EQ(window->visibility(), QWindow::FullScreen);
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_EQ(window->visibility(), QWindow::Windowed);
    reportGeometry(window, screen());
    ASSERT_TRUE(waitUntil([&] { return window->size() == screen().size(); })) << now();
    // What the window does about that size is done before the desktop goes on.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    manager.release();
    ASSERT_TRUE(waitUntil([&] { return backToNormal() && serverSize(window) == normalSize; })) << now();
}

// Asked for more than the screen holds in the window's proportion, the
// window takes the largest size that fits, with its frame inside the screen.
TEST_F(ManagedWindowTest, AWindowAskedForMoreThanTheScreenStaysInsideIt)
{
    const int bar = normalSize.height() - 810;
    const QRect room = window->screen()->availableGeometry();
    const auto inRatio = [&] { return std::abs((window->height() - bar) - window->width() * 0.675) <= 1.0; };

    // More than the screen holds: the largest size in ratio that fits, with
    // the frame inside the screen.
    window->setWidth(1600);
    ASSERT_TRUE(waitUntil([&] {
        return window->width() > normalSize.width() && inRatio() && room.contains(window->frameGeometry())
            && serverSize(window) == window->size();
    })) << now()
        << ", the server's size " << serverSize(window).width() << "x" << serverSize(window).height() << ", room "
        << describe(room);
    EXPECT_LE(window->width(), 1600);
    EXPECT_LE(window->frameGeometry().height(), room.height());
}

TEST_F(ManagedWindowTest, MaximisedComesBackToTheSameSize)
{
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        window->showMaximized();
        ASSERT_TRUE(waitUntil([&] {
            return window->visibility() == QWindow::Maximized && window->width() == screen().width();
        })) << now();
        window->showNormal();
        ASSERT_TRUE(waitUntil([&] { return backToNormal(); })) << now();
    }

    // Closed while maximised: it opens maximised, over the normal size.
    window->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return window->visibility() == QWindow::Maximized; })) << now();
    quit();
    const auto kept = WindowPlacement::load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->geometry.size(), normalSize);
    EXPECT_TRUE(kept->maximized);
}

}  // namespace
