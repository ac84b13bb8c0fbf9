/*
 * Text helpers that walk a string one UTF-16 unit or surrogate pair at a time. They treat white
 * space, plus the next-line, line-separator and paragraph-separator characters, as blanks when
 * trimming ends and when splitting words to capitalise.
 */
#include "Features/Search/SearchText.h"

namespace {

bool isBlank(QChar c)
{
    // NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR count as blanks alongside whatever isSpace()
    // accepts.
    return c.isSpace() || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

}  // namespace

namespace SearchText {

QString trimmed(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString capitalizedWords(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool atWordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate with a unit after it is taken as a pair, so case mapping sees the whole
        // code point; a lone high surrogate at the end is handled by itself.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        if (length == 1 && isBlank(text[i])) {
            out += piece;
            atWordStart = true;
        } else {
            // Only single units can be blanks, so "hELLO wORLD" becomes "Hello World".
            out += atWordStart ? piece.toUpper() : piece.toLower();
            atWordStart = false;
        }
        i += length;
    }
    return out;
}

}  // namespace SearchText
