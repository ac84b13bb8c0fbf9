#include "Core/App/WindowFullScreen.h"

#include <QMetaMethod>

WindowFullScreen* WindowFullScreen::of(QObject* window)
{
    if (!window)
        return nullptr;
    // Only direct children are searched, so the owner found here is reused, and as a child it is
    // deleted with the window.
    if (auto* owner = window->findChild<WindowFullScreen*>(QString(), Qt::FindDirectChildrenOnly))
        return owner;
    return new WindowFullScreen(window);
}

WindowFullScreen::WindowFullScreen(QObject* window)
    : QObject(window)
    , m_window(window)
{
    m_lastFullScreen = isFullScreen();
    const QMetaObject* meta = window->metaObject();
    const int signal = meta->indexOfSignal("visibilityChanged(QWindow::Visibility)");
    const int slot = metaObject()->indexOfSlot("onVisibilityChanged()");
    // The signal is connected by index at run time because the core has no QWindow type to name it
    // with.
    if (signal >= 0 && slot >= 0)
        m_watched = bool(connect(window, meta->method(signal), this, metaObject()->method(slot)));
}

int WindowFullScreen::visibility() const
{
    return m_window ? m_window->property("visibility").toInt() : Hidden;
}

void WindowFullScreen::setVisibility(int visibility)
{
    if (!m_window)
        return;
    const bool before = isFullScreen();
    m_window->setProperty("visibility", visibility);
    // A window without the change signal (a plain object) is followed here.
    if (!m_watched && before != isFullScreen()) {
        m_lastFullScreen = isFullScreen();
        emit fullScreenChanged();
    }
}

void WindowFullScreen::onVisibilityChanged()
{
    const bool now = isFullScreen();
    if (now == m_lastFullScreen)
        return;
    m_lastFullScreen = now;
    emit fullScreenChanged();
}

bool WindowFullScreen::isFullScreen() const
{
    return visibility() == FullScreen;
}

bool WindowFullScreen::enter()
{
    if (!m_window || isFullScreen())
        return false;
    m_before = visibility();
    m_entered = true;
    setVisibility(FullScreen);
    return true;
}

void WindowFullScreen::leave()
{
    // m_entered is cleared even when the window has already left full screen, so a stale enter()
    // never restores later. For example, entering from Maximized restores Maximized, while
    // entering from Minimized or Hidden comes back Windowed.
    const bool entered = std::exchange(m_entered, false);
    if (!isFullScreen())
        return;
    const bool shown = m_before == Windowed || m_before == Maximized;
    setVisibility(entered && shown ? m_before : int(Windowed));
}

void WindowFullScreen::toggle()
{
    if (isFullScreen())
        leave();
    else
        enter();
}
