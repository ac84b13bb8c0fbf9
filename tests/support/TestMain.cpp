// GoogleTest main with a QCoreApplication. Every test process gets its own
// empty configuration, cache and data folders, so no test reads or writes the
// user's real settings.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (home.isValid()) {
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            const QString path = home.path() + QLatin1Char('/') + QString::fromLatin1(var);
            QDir().mkpath(path);
            qputenv(var, path.toLocal8Bit());
        }
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
