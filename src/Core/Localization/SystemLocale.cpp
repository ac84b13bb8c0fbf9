#include "Core/Localization/SystemLocale.h"

#include <QLocale>

#include <mutex>

namespace SystemLocale {
namespace {
std::mutex g_mutex;
std::optional<QStringList> g_languages;
std::optional<QString> g_region;
}  // namespace

QStringList preferredLanguages()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_languages)
            return *g_languages;
    }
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
