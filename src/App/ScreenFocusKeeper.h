#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// The keyboard belongs to the shown screen. The window's focus can land
// elsewhere: on a screen under it (one that took the focus back after a
// panel of it closed, as the push of the next screen began) or on no screen
// at all (the window's content, after a sheet or menu closed). Keys would
// then go where the user cannot see, and Escape would do nothing. This
// invisible helper gives such a focus to the stack's current screen; a
// popup, a menu or the menu bar keep theirs.
class ScreenFocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The navigation stack (a StackView: its `currentItem` is the shown
    // screen).
    Q_PROPERTY(QQuickItem* stack READ stack WRITE setStack NOTIFY stackChanged)
public:
    explicit ScreenFocusKeeper(QQuickItem* parent = nullptr);

    QQuickItem* stack() const { return m_stack; }
    void setStack(QQuickItem* stack);

signals:
    void stackChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void watchWindow(QQuickWindow* window);
    // After the current work: focus changes come in runs (a scope and its
    // item), and the stack sets the focus of a screen it pushes itself.
    Q_SLOT void check();
    void apply();

    QPointer<QQuickItem> m_stack;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowWatch;
    QMetaObject::Connection m_stackWatch;
    bool m_pending = false;
};
