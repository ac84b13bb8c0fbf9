#include "App/ScreenFocusKeeper.h"

#include <QQuickWindow>

ScreenFocusKeeper::ScreenFocusKeeper(QQuickItem* parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void ScreenFocusKeeper::setStack(QQuickItem* stack)
{
    if (m_stack == stack)
        return;
    disconnect(m_stackWatch);
    m_stack = stack;
    if (stack)
        m_stackWatch = connect(stack, SIGNAL(currentItemChanged()), this, SLOT(check()));
    emit stackChanged();
    check();
}

void ScreenFocusKeeper::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        watchWindow(value.window);
    QQuickItem::itemChange(change, value);
}

void ScreenFocusKeeper::watchWindow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    disconnect(m_windowWatch);
    m_window = window;
    if (window)
        m_windowWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this, &ScreenFocusKeeper::check);
    check();
}

void ScreenFocusKeeper::check()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &ScreenFocusKeeper::apply, Qt::QueuedConnection);
}

void ScreenFocusKeeper::apply()
{
    m_pending = false;
    if (!m_window || !m_stack)
        return;
    auto* shown = m_stack->property("currentItem").value<QQuickItem*>();
    QQuickItem* focus = m_window->activeFocusItem();
    // No focus at all: the window is not active; it keeps what it had.
    if (!shown || !focus || focus == shown || shown->isAncestorOf(focus))
        return;
    // Inside the stack but not on the shown screen (a screen under it, the
    // stack itself), or above the stack (the window's content): nothing the
    // user sees. Anything else (a popup, the menu bar) keeps it.
    const bool underAnotherScreen = focus == m_stack || m_stack->isAncestorOf(focus);
    const bool onNoScreen = focus->isAncestorOf(m_stack);
    if (underAnotherScreen || onNoScreen)
        shown->forceActiveFocus(Qt::OtherFocusReason);
}
