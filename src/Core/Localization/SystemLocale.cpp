/*
 * Answers questions about the system locale from QLocale::system(), unless a test has stored an
 * override. Each override is an optional held in a file-level variable, all guarded by one mutex.
 * Readers copy an override under the lock and release it before querying QLocale; setting nullopt
 * restores the system's answer.
 */
#include "Core/Localization/SystemLocale.h"

#include <QLocale>

#include <mutex>

namespace SystemLocale {
namespace {
std::mutex g_mutex;
std::optional<QStringList> g_languages;
std::optional<QString> g_region;
std::optional<QString> g_language;
}  // namespace

QString languageCode()
{
    {
        // Held only long enough to copy the override.
        std::lock_guard lock(g_mutex);
        if (g_language)
            return *g_language;
    }
    const QLocale::Language language = QLocale::system().language();
    // The C locale and an unspecified language both give an empty code.
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language);
}

void setLanguageCodeForTesting(std::optional<QString> code)
{
    std::lock_guard lock(g_mutex);
    g_language = std::move(code);
}

QStringList preferredLanguages()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_languages)
            return *g_languages;
    }
    // Not filtered or cached: each call asks the system afresh.
    return QLocale::system().uiLanguages();
}

QString regionCode()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_region)
            return *g_region;
    }
    const QLocale::Territory territory = QLocale::system().territory();
    // An unspecified territory gives an empty code.
    if (territory == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(territory);
}

void setPreferredLanguagesForTesting(std::optional<QStringList> languages)
{
    std::lock_guard lock(g_mutex);
    g_languages = std::move(languages);
}

void setRegionCodeForTesting(std::optional<QString> region)
{
    std::lock_guard lock(g_mutex);
    g_region = std::move(region);
}

}  // namespace SystemLocale
