#pragma once

#include <QString>

// Text rules shared by the screens and the services.
namespace TextUtils {

// Without blanks at both ends (white space and line breaks: Unicode's
// separators, tab, line feed, vertical tab, form feed, carriage return and
// NEL); inner ones stay.
QString trimmed(const QString& text);
// The first letter of each word upper case, the other letters lower case;
// words are separated by blanks.
QString capitalizedWords(const QString& text);
// One line: every run of blanks, line breaks and blank-looking fillers
// (the Hangul fillers, the blank Braille pattern) becomes one space, and
// none is left at either end.
QString collapsedBlanks(const QString& text);
// The first `count` user-perceived characters (grapheme clusters) of `text`,
// all of it when shorter, so that no letter is cut in half.
QString leadingCharacters(const QString& text, int count);

}  // namespace TextUtils
