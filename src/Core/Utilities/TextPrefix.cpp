/*
 * Cuts text after `count` grapheme clusters. For "e" plus a combining accent and then "x", with
 * count 1, the first boundary is at 2 and gives the accented letter whole. A text with fewer
 * clusters comes back whole.
 */
#include "Core/Utilities/TextPrefix.h"

#include <QTextBoundaryFinder>

QString leadingCharacters(const QString& text, int count)
{
    if (count <= 0)
        return {};
    if (text.size() <= count)
        return text;  // a cluster holds at least one code unit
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
