#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Absolute path of a file under tests/fixtures.
QString fixturePath(const QString& relative);
// Its bytes; fails the calling test when the file cannot be read.
QByteArray readFixture(const QString& relative);

}  // namespace testsupport
