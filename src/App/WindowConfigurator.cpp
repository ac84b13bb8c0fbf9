#include "App/WindowConfigurator.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cmath>

WindowConfigurator::WindowConfigurator(QQuickItem* parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void WindowConfigurator::componentComplete()
{
    QQuickItem::componentComplete();
    applyWhenReady();
}

void WindowConfigurator::applyWhenReady()
{
    QPointer<WindowConfigurator> self(this);
    WindowRules::applyWhenReady(
        [self](std::function<void()> task) {
            if (self)
                QMetaObject::invokeMethod(self, std::move(task), Qt::QueuedConnection);
        },
        [self] {
            if (!self)
                return true;
            ++self->m_attempts;
            QQuickWindow* w = self->window();
            if (!w)
                return false;
            self->configure(w);
            return true;
        });
}

QSizeF WindowConfigurator::availableSize(QQuickWindow* window)
{
    // The desktop's room for windows on the window's screen, less its frame.
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    const QMargins frame = window->frameMargins();
    return QSizeF(screen->availableGeometry().size().shrunkBy(frame));
}

bool WindowConfigurator::isFullScreen(QQuickWindow* window)
{
    return window->windowStates().testFlag(Qt::WindowFullScreen);
}

bool WindowConfigurator::isSizedByTheSystem(QQuickWindow* window)
{
    // A maximised window takes the size the desktop gives it.
    return window->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized);
}

WindowRules::WindowState WindowConfigurator::stateOf(QQuickWindow* window) const
{
    return {WindowRules::contentSizeOf(QSizeF(window->size()), m_chromeHeight), isFullScreen(window), m_aspectRatio};
}

void WindowConfigurator::configure(QQuickWindow* window)
{
    m_window = window;
    if (!m_configured) {
        m_transit.stateChanged(window->windowStates(), window->size());
        m_transit.sizeReported(window->size());
    }
    const WindowRules::WindowChanges changes
        = WindowRules::inWindowTerms(WindowRules::configure(stateOf(window)), m_chromeHeight);
    if (changes.aspectRatio)
        m_aspectRatio = changes.aspectRatio;
    if (changes.minimumContentSize)
        window->setMinimumSize(changes.minimumContentSize->toSize());
    // A full-screen or maximised window is sized by the desktop; resizing it
    // here would take it out of that state. One on its way back gets the size
    // it had before (the menu bar comes back with it): correcting a size it
    // passes through would leave it at another.
    if (changes.contentSize && !isSizedByTheSystem(window) && m_transit.settled()) {
        const QSizeF fitted = WindowRules::fitWithin(*changes.contentSize, availableSize(window), m_chromeHeight);
        resizeInside(QSize(qRound(fitted.width()), qRound(fitted.height())));
    }
    // The size asked for is the one the next resize starts from: the window
    // may still report its old one.
    m_lastSize = m_request.pending() ? m_request.target() : window->size();

    connect(window, &QWindow::widthChanged, this, &WindowConfigurator::enforceAspect, Qt::UniqueConnection);
    connect(window, &QWindow::heightChanged, this, &WindowConfigurator::enforceAspect, Qt::UniqueConnection);
    connect(window, &QWindow::windowStateChanged, this, &WindowConfigurator::stateChanged, Qt::UniqueConnection);
    m_configured = true;
    emit configuredChanged();
}

void WindowConfigurator::stateChanged()
{
    if (!m_window)
        return;
    m_transit.stateChanged(m_window->windowStates(), m_window->size());
    update();
}

void WindowConfigurator::setChromeHeight(qreal height)
{
    if (qFuzzyCompare(height + 1, m_chromeHeight + 1))
        return;
    m_chromeHeight = height;
    emit chromeHeightChanged();
    // The menu bar took its height after the first configuration: the
    // minimum and the height correction move with it.
    if (m_window)
        configure(m_window);
}

void WindowConfigurator::update()
{
    if (!m_window)
        return;
    const WindowRules::WindowChanges changes = WindowRules::update(stateOf(m_window));
    if (changes.aspectRatio)
        m_aspectRatio = changes.aspectRatio;
    m_lastSize = m_request.pending() ? m_request.target() : m_window->size();
}

void WindowConfigurator::enforceAspect()
{
    // Width and height arrive as two notices; handle them together.
    if (m_enforcePending)
        return;
    m_enforcePending = true;
    QTimer::singleShot(0, this, [this] {
        m_enforcePending = false;
        if (!m_window)
            return;
        const QSize now = m_window->size();
        // The size it had before the rules' last request: no resize.
        if (m_request.isStale(now))
            return;
        const bool own = m_transit.sizeReported(now);
        if (!own || !m_aspectRatio || isSizedByTheSystem(m_window)) {
            m_lastSize = now;
            return;
        }
        const QSizeF target
            = WindowRules::fitWithin(WindowRules::keepWindowAspect(QSizeF(m_lastSize), QSizeF(now), m_chromeHeight),
                                     availableSize(m_window), m_chromeHeight);
        const QSize rounded(qRound(target.width()), qRound(target.height()));
        m_lastSize = rounded;
        resizeInside(rounded);
    });
}

void WindowConfigurator::resizeInside(QSize size)
{
    QQuickWindow* window = m_window;
    // A window that grows keeps its top-left corner: its frame may then run
    // past the screen's edge, out of the user's reach. The new place goes
    // with the new size in one request; a move alone would ask again for
    // the size the window has until the desktop's answer comes.
    const QScreen* screen = window->screen();
    const QMargins frame = window->frameMargins();
    const QRect frameRect(window->framePosition(), size.grownBy(frame));
    const QPoint place
        = screen ? WindowRules::placeWithin(frameRect, screen->availableGeometry()) : frameRect.topLeft();
    if (place == frameRect.topLeft() && size == window->size())
        return;
    m_request.asked(window->size(), size);
    if (place != frameRect.topLeft())
        window->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size));
    else
        window->resize(size);
}
