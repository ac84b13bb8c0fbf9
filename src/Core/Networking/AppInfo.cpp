#include "Core/Networking/AppInfo.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/Config.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"

#include <mutex>
#include <optional>

namespace AppInfo {
namespace {

constexpr qsizetype kMaxZoneLength = 8;

std::mutex g_zoneMutex;
std::optional<QString> g_cachedZone;  // only ever a valid code

QString countryKey()
{
    return QString::fromLatin1(UserDefaultsStorage::kCountryCode);
}

// The code goes into request headers: it is taken as it came, unless it is
// empty, longer than a header needs or holds a control character.
std::optional<QString> countryCode(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxZoneLength)
        return std::nullopt;
    for (const QChar c : text) {
        if (!c.isPrint())
            return std::nullopt;
    }
    return text;
}

}  // namespace

QString appVersion()
{
    const QString build = Config::buildNumber();
    return build.isEmpty() ? QStringLiteral("1") : build;
}

QString zone()
{
    // One lock over cache and storage, so a reader never puts back an older
    // stored code over one that setIpLocation has just adopted.
    std::lock_guard lock(g_zoneMutex);
    if (g_cachedZone)
        return *g_cachedZone;
    const auto stored = PreferencesStore::standard()->string(countryKey());
    if (stored && !stored->isEmpty()) {
        if (auto code = countryCode(*stored)) {
            g_cachedZone = *code;
            return *code;
        }
    }
    // Not cached: storage is tried again next time.
    if (auto region = countryCode(SystemLocale::regionCode()))
        return *region;
    return QStringLiteral("US");
}

void setIpLocation(const QString& code)
{
    const auto valid = countryCode(code);
    if (!valid)
        return;
    std::lock_guard lock(g_zoneMutex);
    g_cachedZone = *valid;
    PreferencesStore::standard()->setValue(countryKey(), valid->toStdString());
}

void resetCachedZoneForTesting()
{
    std::lock_guard lock(g_zoneMutex);
    g_cachedZone.reset();
}

}  // namespace AppInfo
