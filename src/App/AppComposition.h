#pragma once

#include "App/AppContext.h"
#include "Core/App/PelimoratvOSApp.h"
#include "Platform/Desktop/DesktopUrlOpener.h"

class QQmlApplicationEngine;
class QQuickWindow;

// The composition root: runs the start-up sequence over the given services,
// puts the real platform services in place and loads the root view.
class AppComposition {
public:
    explicit AppComposition(const StartupServices& services);
    ~AppComposition();

    PelimoratvOSApp& application() { return m_app; }
    AppContext& context() { return m_context; }

    // Loads Main.qml into `engine`; returns its window, or null when it did
    // not load.
    QQuickWindow* load(QQmlApplicationEngine& engine);

private:
    DesktopUrlOpener m_opener;
    PelimoratvOSApp m_app;
    AppContext m_context;
};
