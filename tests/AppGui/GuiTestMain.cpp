// GoogleTest main for window tests: a QGuiApplication with the application's
// QML module, and empty configuration, cache and data folders of its own.
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <clocale>

Q_IMPORT_QML_PLUGIN(PelimoraPlugin)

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
    if (home.isValid()) {
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            const QString path = home.path() + QLatin1Char('/') + QString::fromLatin1(var);
            QDir().mkpath(path);
            qputenv(var, path.toLocal8Bit());
        }
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pelimora"));
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
