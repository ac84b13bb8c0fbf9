#include "support/Fixtures.h"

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
        return {};
    }
    return file.readAll();
}

}  // namespace testsupport
