// A signal asking the program to end (the desktop logging out) ends its
// event loop the ordinary way, so that what quitting saves is saved.
#include "App/QuitOnSignal.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;

TEST(QuitOnSignalTest, ASignalEndsTheEventLoopAsQuitDoes)
{
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    for (int signal : QuitOnSignal::defaultSignals()) {
        SCOPED_TRACE(signal);
        QuitOnSignal handler(QuitOnSignal::defaultSignals());
        ASSERT_TRUE(handler.isInstalled());
        bool aboutToQuit = false;
        const auto watch
            = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&aboutToQuit] { aboutToQuit = true; });
        QTimer::singleShot(0, qApp, [signal] { std::raise(signal); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10s);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        QObject::disconnect(watch);
        EXPECT_TRUE(aboutToQuit);
        EXPECT_EQ(handler.lastSignal(), signal);
    }

    // Once it goes, the handlers it replaced are back.
    struct sigaction current = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, before.sa_handler);
}

}  // namespace
