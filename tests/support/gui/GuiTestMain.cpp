// GoogleTest main for window tests: a QGuiApplication on the OpenGL scene
// graph (what the mpv video item draws into), the C numeric locale libmpv
// insists on, and empty configuration, cache and data folders per process.
#include "support/Fixtures.h"
#include "Core/Utilities/FreedMemory.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Listing the tests (ctest does it at discovery) needs no window system.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--gtest_list_tests") == 0) {
            ::testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }
    QTemporaryDir home;
    if (home.isValid())
        testsupport::useUserFoldersUnder(home.path());
    // Chromium will not start its sandbox as root (containers, CI): the web
    // engine runs without it there, and only there. Programs the suites
    // start inherit it.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does: freed large blocks go back to the system, and
    // the web view shares OpenGL contexts.
    FreedMemory::holdThresholds();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pelimora"));
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
