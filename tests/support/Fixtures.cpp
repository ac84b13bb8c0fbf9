/*
 * Finds and reads files under the configured fixtures folder, and points this process's
 * configuration, cache and data folders into a given home.
 */
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

QString fixturePath(const QString& relative)
{
    return QStringLiteral(PELIMORA_TEST_FIXTURES) + QLatin1Char('/') + relative;
}

QByteArray readFixture(const QString& relative)
{
    QFile file(fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read fixture " << relative.toStdString();
        // A non-fatal failure: the test goes on with empty bytes.
        return {};
    }
    return file.readAll();
}

void useUserFoldersUnder(const QString& home)
{
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        // Each variable gets its own folder, for example home/XDG_CACHE_HOME.
        const QString path = home + QLatin1Char('/') + QString::fromLatin1(var);
        QDir().mkpath(path);
        qputenv(var, path.toLocal8Bit());
    }
}

}  // namespace testsupport
