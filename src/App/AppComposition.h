#pragma once

#include "App/AppContext.h"
#include "App/WindowPlacementKeeper.h"
#include "Core/App/PelimoratvOSApp.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/PlayerPlatform.h"

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

// The composition root: puts every real platform service in place, runs the
// start-up sequence over the given services, wires the services to each other
// and loads the root view. Made once the application object exists; the
// services it installs are taken back when it goes.
class AppComposition {
public:
    explicit AppComposition(const StartupServices& services);
    ~AppComposition();

    PelimoratvOSApp& application() { return m_app; }
    AppContext& context() { return m_context; }

    // Loads Main.qml into `engine`; returns its window, or null when it did
    // not load. The window opens where it was at the last close.
    QQuickWindow* load(QQmlApplicationEngine& engine);

private:
    DesktopUrlOpener m_opener;
    PlayerPlatform m_player;
    PelimoratvOSApp m_app;
    AppContext m_context;
    std::unique_ptr<WindowPlacementKeeper> m_placement;
};
