#pragma once

#include <QString>

// The first `count` user-perceived characters (grapheme clusters) of `text`,
// all of it when shorter, so that no letter is cut in half.
QString leadingCharacters(const QString& text, int count);

// True when `value` holds a control character (C0, DEL), which may not go
// into an HTTP header field.
bool containsControlCharacter(const QString& value);
