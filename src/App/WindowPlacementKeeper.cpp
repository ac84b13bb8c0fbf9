#include "App/WindowPlacementKeeper.h"

#include "Core/App/WindowPlacement.h"
#include "Core/App/WindowRules.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

WindowPlacementKeeper::WindowPlacementKeeper(QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    if (const auto saved = WindowPlacement::load()) {
        QList<WindowPlacement::Screen> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.append({screen->name(), screen->availableGeometry()});
        const QSize minimum = WindowRules::minimumContentSize().toSize();
        if (const auto geometry = WindowPlacement::restoredGeometry(*saved, screens, minimum)) {
            window->setGeometry(*geometry);
            // Also what a window opened maximised goes back to.
            m_normalGeometry = *geometry;
            m_screen = saved->screen;
            if (saved->maximized)
                window->setWindowStates(Qt::WindowMaximized);
        }
    }
    m_transit.sizeReported(m_normalGeometry.isEmpty() ? window->size() : m_normalGeometry.size());
    m_transit.stateChanged(window->windowStates(), window->size());
    track();
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, this, &WindowPlacementKeeper::track);
    connect(window, &QWindow::windowStateChanged, this, [this] {
        if (m_window)
            m_transit.stateChanged(m_window->windowStates(), m_window->size());
    });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &WindowPlacementKeeper::save);
}

WindowPlacementKeeper::~WindowPlacementKeeper()
{
    save();
}

void WindowPlacementKeeper::track()
{
    // Only a normal window's geometry is worth restoring; a maximised or
    // full-screen one goes back to its normal size when left, and the
    // geometry it has on the way back is not yet its own.
    if (!m_window || !m_transit.sizeReported(m_window->size()) || m_window->windowStates() != Qt::WindowNoState)
        return;
    m_normalGeometry = m_window->geometry();
    if (m_window->screen())
        m_screen = m_window->screen()->name();
}

void WindowPlacementKeeper::save()
{
    if (m_saved || !m_window)
        return;
    // The desktop may not have reported the newest move yet.
    track();
    if (m_normalGeometry.isEmpty())
        return;
    m_saved = true;
    WindowPlacement::save({m_screen, m_normalGeometry, m_window->windowStates().testFlag(Qt::WindowMaximized)});
}
