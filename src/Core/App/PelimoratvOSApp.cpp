/*
 * Runs the start-up sequence in a fixed order: router, launch count, debug log, the language line,
 * the "app_open" and "session_start" events, then the updater and its line. The two helpers only
 * format the log lines, so they can be checked apart from the services.
 */
#include "Core/App/PelimoratvOSApp.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Updates/UpdateFeed.h"

QString startupLanguageLine(const EffectiveLanguage& named, const EffectiveLanguage& api, const QString& zone)
{
    return QStringLiteral("本地化: 生效语言=") + named.displayName + QStringLiteral(" lproj=") + named.lproj
        + QStringLiteral(" → API language=") + api.apiCode + QStringLiteral(" zone=") + zone + QStringLiteral(" (支持 ")
        + QString::number(PelimoratvOSApp::kSupportedLanguageCount) + QStringLiteral(" 种)");
}

QString startupUpdateLine(const QString& updaterName, const std::optional<QString>& feedAddress)
{
    const QString feed = feedAddress ? loggableFeedAddress(*feedAddress) : QStringLiteral("(未设置)");
    return updaterName + QStringLiteral(" 自动更新已启动，feed=") + feed;
}

PelimoratvOSApp::PelimoratvOSApp(const StartupServices& services)
{
    router = std::make_unique<AppRouter>();
    launchCount = services.recordLaunch();
    // Must come before the first dlog below.
    services.prepareDebugLog();

    const EffectiveLanguage named = services.effectiveLanguage();
    const EffectiveLanguage api = services.effectiveLanguage();
    dlog(LogCategory::app, startupLanguageLine(named, api, services.zone()));

    services.sendEvent(QStringLiteral("app_open"), {});
    services.sendEvent(QStringLiteral("session_start"), {});

    // The updater is kept in updaterController for the rest of the process.
    updaterController = services.startUpdater();
    dlog(LogCategory::app, startupUpdateLine(services.updaterName, services.feedAddress()));
}
