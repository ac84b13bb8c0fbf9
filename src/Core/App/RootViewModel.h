#pragma once

#include "Core/App/PelimoratvOSApp.h"
#include "Navigation/AppDestination.h"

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

// The payload of a destination as a map keyed by field names (webBrowser:
// "url" and "title"; search: empty).
QVariantMap destinationParams(const AppDestination& destination);

// The QML file of each screen, by destination case name ("home" is the
// root); a destination without a screen of its own shows the placeholder
// page, which is told which destination it stands for.
QString screenFile(const QString& caseName);
bool isPlaceholder(const QString& caseName);
inline constexpr auto kPlaceholderFile = "PlaceholderPage.qml";

// What the stack builds for one entry: {"file", "properties"}, the
// properties being "params", "pathIndex" (-1 for the root) and, for the
// placeholder, "destination".
QVariantMap stackEntry(const QString& caseName, const QVariantMap& params, int pathIndex);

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
public:
    RootViewModel(AppRouter* router, std::function<EffectiveLanguage()> effectiveLanguage,
                  QObject* parent = nullptr);

    QString languageKey() const { return m_language.apiCode; }
    QString localeName() const { return RootViewRules::localeName(m_language.lproj); }
    bool rightToLeft() const { return RootViewRules::isRightToLeft(m_language.lproj); }
    int depth() const { return static_cast<int>(m_shown.size()); }

    AppRouter* router() const { return m_router; }

    // Every entry of the path, oldest first, as the stack builds it:
    // {"screen": caseName, "pathIndex": n, "params": {...}, "file": qmlFile,
    // "properties": {...}} (see RootViewRules::stackEntry).
    Q_INVOKABLE QVariantList entries() const;
    // The root of the stack, the home page, in the same form.
    Q_INVOKABLE QVariantMap homeEntry() const;
    // The typed destination at a place of the path, for a screen's own model;
    // null outside the path.
    const AppDestination* destinationAt(int pathIndex) const;

    // The stack's own back control: writes the path without its last entry
    // back to the router.
    Q_INVOKABLE void goBack();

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
    // Keep the first `keep` pushed screens, then push `push` (entries as in
    // entries()).
    void stackChangeRequested(int keep, const QVariantList& push);
    // Discard every screen and build the stack anew from entries().
    void rebuildRequested();

private:
    void pathChanged();
    QVariantMap entry(int pathIndex) const;

    QPointer<AppRouter> m_router;
    std::function<EffectiveLanguage()> m_effectiveLanguage;
    EffectiveLanguage m_language;
    QList<AppDestination> m_shown;
};
