#pragma once

#include "Core/App/PelimoratvOSApp.h"
#include "Navigation/AppDestination.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class AppRouter;

namespace RootViewRules {

// The locale identifier of a localisation folder: "zh-Hant-HK", "nb-NO".
QString localeName(const QString& lproj);
// Right-to-left when the folder, lower-cased, begins with ar, fa, he or ur.
bool isRightToLeft(const QString& lproj);

// How the shown stack follows a new path: keep the first `keep` screens
// (same destination at the same place), drop the rest, then push the path's
// entries from `keep` on.
struct StackPlan {
    int keep = 0;
    int pushFrom = 0;
    int pushCount = 0;
    friend bool operator==(const StackPlan&, const StackPlan&) = default;
};
StackPlan planStack(const QList<AppDestination>& shown, const QList<AppDestination>& path);

// The QML file of each screen by destination case name ("home" is the
// root). A destination without a screen of its own shows the placeholder.
struct ScreenFiles {
    QHash<QString, QString> screens;
    QString placeholder;
};

// What a placeholder names its destination by: the page's or the video's
// title, or the searched text; empty for the search screen.
QString destinationTitle(const AppDestination& destination);

// What the stack builds for one entry: {"screen", "pathIndex", "file",
// "properties"}. Every screen gets "pathIndex" (-1 for the root), which
// gives its model the destination; the placeholder also gets "destination"
// (the case name) and "title".
QVariantMap stackEntry(const ScreenFiles& files, const QString& caseName, int pathIndex, const QString& title = {});

}  // namespace RootViewRules

// The root view's state: the navigation stack that follows the router's path,
// and the language, locale and writing direction of the whole view tree. The
// stack is keyed by the effective language's apiCode: when that changes every
// screen is built anew, while the router keeps its path.
class RootViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString languageKey READ languageKey NOTIFY languageChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    // The application's window (see WindowFullScreen), set by the shell.
    Q_PROPERTY(QObject* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    // The string-table key of the menu's full-screen command: "Enter Full
    // Screen" outside full screen, "Exit Full Screen" in it.
    Q_PROPERTY(QString fullScreenCommandKey READ fullScreenCommandKey NOTIFY fullScreenChanged)
    // The menu bar shows outside full screen; in full screen only while the
    // pointer brought it in (see revealMenuBar).
    Q_PROPERTY(bool menuBarShown READ isMenuBarShown NOTIFY menuBarShownChanged)
    // Outside full screen the menu bar has its own room above the content;
    // in full screen it lies over the content, which keeps its place and size.
    Q_PROPERTY(bool menuBarOverContent READ isMenuBarOverContent NOTIFY fullScreenChanged)
public:
    RootViewModel(AppRouter* router, RootViewRules::ScreenFiles screens,
                  std::function<EffectiveLanguage()> effectiveLanguage, QObject* parent = nullptr);

    QString languageKey() const { return m_language.apiCode; }
    QString localeName() const { return RootViewRules::localeName(m_language.lproj); }
    bool rightToLeft() const { return RootViewRules::isRightToLeft(m_language.lproj); }
    int depth() const { return static_cast<int>(m_shown.size()); }

    AppRouter* router() const { return m_router; }

    QObject* window() const { return m_window; }
    void setWindow(QObject* window);
    bool isFullScreen() const;
    QString fullScreenCommandKey() const;
    bool isMenuBarShown() const { return m_menuBarShown; }
    bool isMenuBarOverContent() const { return isFullScreen(); }

    // Every entry of the path, oldest first, as the stack builds it (see
    // RootViewRules::stackEntry).
    Q_INVOKABLE QVariantList entries() const;
    // The root of the stack, the home page, in the same form.
    Q_INVOKABLE QVariantMap homeEntry() const;

    // The stack's own back control: writes the path without its last entry
    // back to the router.
    Q_INVOKABLE void goBack();

    // F11 and the menu's command, on every screen, through the window's one
    // owner of its full screen.
    Q_INVOKABLE void toggleFullScreen();
    // Escape that the shown screen left (it closes what is open itself):
    // leaves the full screen first, else goes back. False when there was
    // nothing to do (the home page, outside full screen).
    Q_INVOKABLE bool escape();
    // In full screen, the pointer at the window's top edge brings the menu
    // bar in (true), leaving it with no menu open takes it out (false).
    Q_INVOKABLE void revealMenuBar(bool revealed);

    // A localised text; `languageKey` only makes a binding follow the
    // language.
    Q_INVOKABLE QString localized(const QString& key, const QString& languageKey = {}) const;

public slots:
    // Looks at the effective language again (the language menu or the system
    // changed it).
    void refreshLanguage();

signals:
    void languageChanged();
    void depthChanged();
    void windowChanged();
    void fullScreenChanged();
    void menuBarShownChanged();
    // Keep the first `keep` pushed screens, then push `push` (entries as in
    // entries()).
    void stackChangeRequested(int keep, const QVariantList& push);
    // Discard every screen and build the stack anew from entries().
    void rebuildRequested();

private:
    void pathChanged();
    QVariantMap entry(int pathIndex) const;
    void onFullScreenChanged();
    void updateMenuBarShown();

    QPointer<AppRouter> m_router;
    RootViewRules::ScreenFiles m_screens;
    std::function<EffectiveLanguage()> m_effectiveLanguage;
    EffectiveLanguage m_language;
    QList<AppDestination> m_shown;
    QPointer<QObject> m_window;
    QMetaObject::Connection m_windowWatch;
    bool m_menuBarRevealed = false;
    bool m_menuBarShown = true;
};
