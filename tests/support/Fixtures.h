#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Absolute path of a file under tests/fixtures.
QString fixturePath(const QString& relative);
// Its bytes; fails the calling test when the file cannot be read.
QByteArray readFixture(const QString& relative);

// Points the configuration, cache and data folders of this process into
// `home`, so that no test reads or writes the user's real ones.
void useUserFoldersUnder(const QString& home);

}  // namespace testsupport
