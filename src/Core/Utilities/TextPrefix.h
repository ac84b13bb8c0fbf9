#pragma once

#include <QString>

// The first `count` user-perceived characters (grapheme clusters) of `text`,
// all of it when shorter, so that no letter is cut in half.
QString leadingCharacters(const QString& text, int count);
