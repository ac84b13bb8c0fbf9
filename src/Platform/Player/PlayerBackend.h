#pragma once

#include "Core/Playback/MediaEngine.h"

#include <QtPlugin>

#include <memory>

class QQuickWindow;

// What the program asks of the player module (`Pelimora.Player`, a QML
// plugin loaded when a player screen first needs it): the media engine on
// libmpv. The program itself never links libmpv; it reaches the engine
// through this interface of the module's plugin object.
class PlayerBackend {
public:
    virtual ~PlayerBackend() = default;
    // A new engine that draws into the module's `MpvVideoItem`.
    virtual std::unique_ptr<MediaEngine> createEngine() = 0;
    // Draws once with a throwaway renderer of `engine` in `window`'s render
    // thread, unseen, so that the graphics driver compiles (and keeps) the
    // player's shaders before a player first draws there.
    virtual void prepareRenderer(MediaEngine* engine, QQuickWindow* window) = 0;
};

#define PelimoraPlayerBackend_iid "org.pelimora.PlayerBackend/1.0"
Q_DECLARE_INTERFACE(PlayerBackend, PelimoraPlayerBackend_iid)
