#pragma once

#include <QObject>
#include <QPointer>

// The window's full screen has one owner: every screen that takes the window
// into full screen or out of it (the players, a page's full screen in the
// browser) goes through the WindowFullScreen of that window, which remembers
// what the window showed before and gives it back. The window is any object
// with an integer `visibility` property holding QWindow::Visibility values and
// a `visibilityChanged` signal (a QWindow; a plain object in tests). The
// core links no GUI library, so it reads the window through that property.
// Main thread only.
class WindowFullScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
public:
    // QWindow::Visibility's values.
    enum Visibility { Hidden = 0, AutomaticVisibility = 1, Windowed = 2, Minimized = 3, Maximized = 4, FullScreen = 5 };

    // The owner of `window`'s full screen, made on first use; it lives as
    // long as the window. Null for no window.
    static WindowFullScreen* of(QObject* window);

    bool isFullScreen() const;
    // Takes the window to full screen, remembering what it showed. False
    // when it already was: then nothing changes and there is nothing to give
    // back.
    bool enter();
    // Gives back what the window showed before enter(); a hidden or
    // minimized window comes back as a normal one, and so does a window that
    // was in full screen without enter(). A window taken out of full screen
    // meanwhile (by the user) is left as it is.
    void leave();
    void toggle();

signals:
    void fullScreenChanged();

private:
    explicit WindowFullScreen(QObject* window);
    int visibility() const;
    void setVisibility(int visibility);
    Q_SLOT void onVisibilityChanged();

    QPointer<QObject> m_window;
    int m_before = Windowed;
    bool m_entered = false;
    bool m_lastFullScreen = false;
    bool m_watched = false;  // the window tells its changes
};
