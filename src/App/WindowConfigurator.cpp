#include "App/WindowConfigurator.h"

#include <QQuickWindow>
#include <QTimer>

#include <cmath>

WindowConfigurator::WindowConfigurator(QQuickItem* parent) : QQuickItem(parent)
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
    return {QSizeF(window->size()), isFullScreen(window), m_aspectRatio};
}

void WindowConfigurator::configure(QQuickWindow* window)
{
    m_window = window;
    const WindowRules::WindowChanges changes = WindowRules::configure(stateOf(window));
    if (changes.aspectRatio)
        m_aspectRatio = changes.aspectRatio;
    if (changes.minimumContentSize)
        window->setMinimumSize(changes.minimumContentSize->toSize());
    // A full-screen or maximised window is sized by the desktop; resizing it
    // here would take it out of that state.
    if (changes.contentSize && !isSizedByTheSystem(window))
        window->resize(QSize(qRound(changes.contentSize->width()), qRound(changes.contentSize->height())));
    m_lastSize = window->size();

    connect(window, &QWindow::widthChanged, this, &WindowConfigurator::enforceAspect);
    connect(window, &QWindow::heightChanged, this, &WindowConfigurator::enforceAspect);
    connect(window, &QWindow::windowStateChanged, this, &WindowConfigurator::update);
    m_configured = true;
    emit configuredChanged();
}

void WindowConfigurator::update()
{
    if (!m_window)
        return;
    const WindowRules::WindowChanges changes = WindowRules::update(stateOf(m_window));
    if (changes.aspectRatio)
        m_aspectRatio = changes.aspectRatio;
    m_lastSize = m_window->size();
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
        if (!m_aspectRatio || isSizedByTheSystem(m_window)) {
            m_lastSize = now;
            return;
        }
        const QSizeF target = WindowRules::keepAspect(QSizeF(m_lastSize), QSizeF(now));
        const QSize rounded(qRound(target.width()), qRound(target.height()));
        m_lastSize = rounded;
        if (rounded != now)
            m_window->resize(rounded);
    });
}
