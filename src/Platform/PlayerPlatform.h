#pragma once

#include <memory>

class ScreenSaverInhibitor;

// Wires the player to this desktop for the life of the object: mpv becomes
// the engine of every new PlayerManager, the screen-saver inhibit becomes the
// sleep prevention, and numbers are read in the C locale, as mpv requires.
// Made by the composition root once the application object exists. The QML
// types come from the module `Pelimora.Platform`.
class PlayerPlatform {
public:
    PlayerPlatform();
    ~PlayerPlatform();
    PlayerPlatform(const PlayerPlatform&) = delete;
    PlayerPlatform& operator=(const PlayerPlatform&) = delete;

private:
    std::unique_ptr<ScreenSaverInhibitor> m_inhibitor;
};
