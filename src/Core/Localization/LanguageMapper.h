#pragma once

#include "Core/Localization/SupportedLanguage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The interface-language table, the mapping of system locale identifiers onto
// it, and the user's stored choice. Every member is callable from any thread.
namespace LanguageMapper {

// The 69 interface languages in their fixed order.
const QList<SupportedLanguage>& supported();
inline const QList<SupportedLanguage>& all()
{
    return supported();
}

// The stored choice as a row of the table; absent when nothing is stored or
// the stored code is not an apiCode of the table (compared exactly).
std::optional<SupportedLanguage> userSelected();
// Stores the row's apiCode, or removes the stored choice when absent.
void setUserSelected(const std::optional<SupportedLanguage>& language);

// The row for a locale or localisation identifier ("en_US", "zh-Hant-TW",
// "he"), or absent.
std::optional<SupportedLanguage> match(const QString& localeIdentifier);

// The row derived from the system: the stored per-application language list
// first, then the system's preferred languages, else English.
SupportedLanguage current();

// The language in force: userSelected() when it gives a row, else current().
SupportedLanguage effective();

// The per-application language list stored under "AppleLanguages" (empty
// when absent or not a list of texts).
QStringList preferredLocalizations();

}  // namespace LanguageMapper
