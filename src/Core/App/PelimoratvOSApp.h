#pragma once

#include "Core/Updates/SoftwareUpdater.h"
#include "Navigation/AppRouter.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The interface language in force, as the start-up line names it.
struct EffectiveLanguage {
    QString displayName;
    QString lproj;
    QString apiCode;
};

// Everything the start-up sequence touches, so that it runs the same over the
// real services and over test doubles.
struct StartupServices {
    // Adds one to the stored launch count and returns it.
    std::function<qint64()> recordLaunch;
    // Makes sure the debug log exists (its launch line comes first).
    std::function<void()> prepareDebugLog;
    std::function<EffectiveLanguage()> effectiveLanguage;
    std::function<QString()> zone;
    std::function<void(const QString& name, const QVariantMap& params)> sendEvent;
    // Creates the updater and starts it.
    std::function<std::unique_ptr<SoftwareUpdater>()> startUpdater;
    // The name of the update framework in use, first word of the update line.
    QString updaterName;
    // The configured feed address; absent when none is configured.
    std::function<std::optional<QString>()> feedAddress;
};

// The application itself: runs the one-time start-up sequence and keeps the
// router and the updater for the life of the process.
// Name kept: the rest of the program is composed around it by this name.
class PelimoratvOSApp {
public:
    static constexpr int kSupportedLanguageCount = 69;

    explicit PelimoratvOSApp(const StartupServices& services);

    std::unique_ptr<AppRouter> router;
    std::unique_ptr<SoftwareUpdater> updaterController;
    qint64 launchCount = 0;
};

// "本地化: 生效语言=… lproj=… → API language=… zone=… (支持 69 种)". The display
// name and folder come from `named`, the code from `api`: the sequence works
// the language out twice.
QString startupLanguageLine(const EffectiveLanguage& named, const EffectiveLanguage& api, const QString& zone);
// "<updater> 自动更新已启动，feed=<address or (未设置)>".
QString startupUpdateLine(const QString& updaterName, const std::optional<QString>& feedAddress);
