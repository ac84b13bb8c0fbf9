#pragma once

#include <QString>

// Text rules shared by the search screens.
namespace SearchText {

// Without white space and line breaks at both ends; inner spaces stay.
QString trimmed(const QString& text);
// First letter of each word upper case, the other letters lower case.
QString capitalizedWords(const QString& text);

}  // namespace SearchText
