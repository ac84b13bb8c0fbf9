#pragma once

#include "Platform/Desktop/ScreenSaverInhibitor.h"

#include <QStringList>

#include <memory>

class PlayerBackend;
class QPluginLoader;
class QQuickWindow;

// Wires the player to this desktop for the life of the object: the engine of
// every new PlayerManager comes from the player module (`Pelimora.Player`,
// libmpv), the screen-saver inhibit becomes the sleep prevention, and numbers
// are read in the C locale, as mpv requires. The module is loaded when the
// first engine is asked for: made ahead once a page of the browser reports a
// stream, or when a player screen first opens; the home page never maps
// libmpv. Made by the composition root once the application object exists.
class PlayerPlatform {
public:
    PlayerPlatform();
    ~PlayerPlatform();
    PlayerPlatform(const PlayerPlatform&) = delete;
    PlayerPlatform& operator=(const PlayerPlatform&) = delete;

    // Folders that may hold the module (as QML import folders: the module is
    // <folder>/Pelimora/Player). Searched in order.
    void setModuleFolders(QStringList folders);
    // The module's entry point, loaded on the first call; null when the
    // module cannot be loaded (then players have no engine).
    PlayerBackend* backend();
    // Once per run, with the engine made ahead: the module draws once with
    // it, unseen, in `window` (PlayerBackend::prepareRenderer).
    void prepareRenderer(QQuickWindow* window);
    // The folder the program looks in first: Qt's QML import path below the
    // prefix, found from the program's own folder (the same in the build
    // folder and once installed).
    static QString bundledModuleFolder();

private:
    ScreenSaverInhibitor m_inhibitor;
    QStringList m_folders;
    std::unique_ptr<QPluginLoader> m_loader;
    PlayerBackend* m_backend = nullptr;
    bool m_tried = false;
    bool m_rendererPrepared = false;
};
