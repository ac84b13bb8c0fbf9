#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ContentService {

QByteArray mimeTypeForFile(const QString& fileName);
QByteArray reasonPhrase(int status);
QByteArray httpDate(const QDateTime& time);

// True for a field name that is an HTTP token and a value without control
// characters other than horizontal tab (so no CR/LF can split a header).
bool isValidHeaderName(const QByteArray& name);
bool isValidHeaderValue(const QByteArray& value);

// A single byte range of a "Range: bytes=..." field against a body of `size`
// bytes. Syntax we do not serve (other units, several ranges, malformed specs)
// yields Whole, as a server may ignore such a field.
struct ByteRange {
    enum class Kind { Whole, Partial, Unsatisfiable };
    Kind kind = Kind::Whole;
    qint64 first = 0;
    qint64 last = -1;  // inclusive
    qint64 length() const { return last - first + 1; }
};
ByteRange parseRange(const QByteArray& field, qint64 size);

// Maps a decoded request path onto the fixture root. Refuses "..", NUL,
// backslashes and anything whose canonical location (symbolic links followed)
// is not inside the root.
struct FileTarget {
    enum class Kind { Missing, File, Directory };
    Kind kind = Kind::Missing;
    QString filePath;  // canonical path of the file or directory
    QString relativePath;  // "/"-joined segments below the root
};
FileTarget resolveUnderRoot(const QString& root, const QString& decodedPath);

}  // namespace ContentService
