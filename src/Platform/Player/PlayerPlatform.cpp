/*
 * Makes mpv the engine of new PlayerManagers, makes a screen-saver inhibitor owned by the
 * application object the shared sleep prevention, and registers the player's QML types; only the
 * first call to install() does this work.
 */
#include "Platform/Player/PlayerPlatform.h"

#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Platform/Player/MpvEngine.h"
#include "Platform/Player/MpvVideoItem.h"
#include "Platform/Player/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace PlayerPlatform {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    PlayerManager::setDefaultEngineFactory([] { return std::make_unique<MpvEngine>(); });
    auto* inhibitor = new ScreenSaverInhibitor(QCoreApplication::instance());
    SleepPrevention::setShared(inhibitor);
    // Clears the shared pointer when the application object deletes the inhibitor, so it does not
    // point at a freed object.
    QObject::connect(inhibitor, &QObject::destroyed, [] { SleepPrevention::setShared(nullptr); });

    qmlRegisterType<MpvVideoItem>("Pelimora.Player", 1, 0, "MpvVideoItem");
    qmlRegisterType<PlayerManager>("Pelimora.Player", 1, 0, "PlayerManager");
    qmlRegisterType<SubtitleRenderer>("Pelimora.Player", 1, 0, "SubtitleRenderer");
}

}  // namespace PlayerPlatform
