/*
 * Fills StartupServices with lambdas over the real settings, log, language, zone, analytics and
 * updater; each runs only when the start-up sequence calls it. The clock reaches only the updater,
 * which falls back to the system clock when it is null.
 */
#include "Core/App/LiveStartupServices.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Debug/DebugLog.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Networking/Config.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Updates/Updater.h"
#include "Core/Utilities/Clock.h"

StartupServices liveStartupServices(Clock* clock)
{
    StartupServices s;
    s.recordLaunch = [] { return UserDefaultsStorage::recordLaunch(); };
    s.prepareDebugLog = [] { DebugLog::shared(); };
    s.effectiveLanguage = [] {
        const SupportedLanguage row = LanguageMapper::effective();
        return EffectiveLanguage{row.displayName, row.lproj, row.apiCode};
    };
    s.zone = [] { return AppInfo::zone(); };
    s.sendEvent = [](const QString& name, const QVariantMap& params) { Analytics::log(name, params); };
    // The clock is captured as a raw pointer and must still exist when the updater is started.
    s.startUpdater = [clock]() -> std::unique_ptr<SoftwareUpdater> {
        auto updater = std::make_unique<Updater>(Config::updateFeed(), Config::shortVersion(), Config::buildNumber(),
                                                 clock ? clock : Clock::system());
        updater->start();
        return updater;
    };
    s.updaterName = QString::fromLatin1(Updater::kName);
    s.feedAddress = []() -> std::optional<QString> {
        const QString feed = Config::updateFeed();
        // An empty feed becomes absent, so the update line reports none set.
        if (feed.isEmpty())
            return std::nullopt;
        return feed;
    };
    return s;
}
