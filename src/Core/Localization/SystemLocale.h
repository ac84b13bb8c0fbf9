#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the operating system says about the user's languages and region.
// Callable from any thread.
namespace SystemLocale {

// The user's preferred interface languages, most wanted first
// (QLocale::uiLanguages() of the system locale).
QStringList preferredLanguages();

// The region of the system locale as its ISO 3166 code (for example "DE");
// empty when the locale names no region.
QString regionCode();

// The ISO 639 language code of the system locale (for example "de"); empty
// when the locale names no language.
QString languageCode();

// Tests stand in for the system's answers; nullopt gives them back.
void setPreferredLanguagesForTesting(std::optional<QStringList> languages);
void setLanguageCodeForTesting(std::optional<QString> code);
void setRegionCodeForTesting(std::optional<QString> region);

}  // namespace SystemLocale
