#include "App/WindowPlacementKeeper.h"
#include "Core/App/WindowPlacement.h"

#include "support/CoroutineRunner.h"
#include "support/TempSettings.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementKeeperTest, TheWindowOpensWhereItWasClosed)
{
    testsupport::TempSettings settings;
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect room = screen->availableGeometry();

    // First launch: nothing saved, the window keeps its own size.
    {
        QQuickWindow window;
        window.resize(1200, 850);
        WindowPlacementKeeper keeper(&window);
        window.show();
        EXPECT_EQ(window.size(), QSize(1200, 850));
        window.setGeometry(QRect(room.topLeft() + QPoint(40, 30), QSize(1000, 715)));
        ASSERT_TRUE(testsupport::waitUntil([&] { return window.geometry().size() == QSize(1000, 715); }));
    }  // closing saves

    settings.relaunch();
    const auto saved = WindowPlacement::load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->screen, screen->name());
    EXPECT_EQ(saved->geometry.size(), QSize(1000, 715));

    // Next launch: the same place and size.
    QQuickWindow window;
    window.resize(1200, 850);
    WindowPlacementKeeper keeper(&window);
    EXPECT_EQ(window.geometry().size(), QSize(1000, 715));
    EXPECT_EQ(window.geometry().topLeft(), saved->geometry.topLeft());
}

}  // namespace
