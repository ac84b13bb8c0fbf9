/*
 * Holds text normalisations that walk a QString code unit by code unit, stepping over surrogate
 * pairs where case mapping needs the whole character, plus one grapheme-aware prefix cut.
 */
#include "Core/Utilities/TextUtils.h"

#include <QTextBoundaryFinder>

namespace TextUtils {

QString trimmed(const QString& text)
{
    // QChar::isSpace() already takes NEL and the Unicode line and paragraph
    // separators as blanks.
    return text.trimmed();
}

QString capitalizedWords(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool atWordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one piece so toUpper() maps the full character; a high
        // surrogate at the very end stays alone. "hELLO wORLD" becomes "Hello World".
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        if (length == 1 && text[i].isSpace()) {
            out += piece;
            atWordStart = true;
        } else {
            out += atWordStart ? piece.toUpper() : piece.toLower();
            atWordStart = false;
        }
        i += length;
    }
    return out;
}

namespace {

bool looksBlank(QChar c)
{
    switch (c.unicode()) {
    case 0x115F:  // Hangul choseong filler
    case 0x1160:  // Hangul jungseong filler
    case 0x2800:  // Braille pattern blank
    case 0x3164:  // Hangul filler
    case 0xFFA0:  // halfwidth Hangul filler
        return true;
    default:
        return c.isSpace();
    }
}

}  // namespace

QString collapsedBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (const QChar c : text) {
        if (looksBlank(c)) {
            // Blanks before any kept character leave no pending space, and trailing blanks are
            // never flushed. "  a, Hangul filler, b " becomes "a b".
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank)
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    }
    return out;
}

QString leadingCharacters(const QString& text, int count)
{
    if (count <= 0)
        return {};
    if (text.size() <= count)
        return text;  // a cluster holds at least one code unit
    // Each boundary step moves past one cluster. A negative result means the text ended before
    // `count` clusters, so all of it is returned.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    qsizetype position = 0;
    while (taken < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        position = next;
        ++taken;
    }
    return text.left(position);
}

}  // namespace TextUtils
