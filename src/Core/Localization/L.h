#pragma once

#include <QString>

// Localised interface texts.
namespace L {

// The text for `key` in the language in force at the moment of the call; the
// English text when that table lacks the key, and the key itself when no table
// has it. Callable from any thread.
QString s(const QString& key);

namespace detail {
// The lookup s() makes, in the table of the named folder (a folder that the
// resources lack falls back to the default table).
QString localizedString(const QString& lproj, const QString& key);
// How many tables have been opened in this process.
int openedTableCount();
}  // namespace detail

}  // namespace L
