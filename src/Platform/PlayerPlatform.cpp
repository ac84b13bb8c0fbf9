#include "Platform/Player/PlayerPlatform.h"

#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Platform/Player/MpvEngine.h"
#include "Platform/Player/ScreenSaverInhibitor.h"

#include <clocale>

PlayerPlatform::PlayerPlatform()
    : m_inhibitor(std::make_unique<ScreenSaverInhibitor>())
{
    // The application object sets the locale from the environment; mpv
    // reads numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");
    PlayerManager::setDefaultEngineFactory([] { return std::make_unique<MpvEngine>(); });
    SleepPrevention::setShared(m_inhibitor.get());
}

PlayerPlatform::~PlayerPlatform()
{
    SleepPrevention::setShared(nullptr);
    PlayerManager::setDefaultEngineFactory(nullptr);
}
