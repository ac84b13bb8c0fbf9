/*
 * Keeps the QML root view in step with the router and the window. On each pathChanged it compares
 * the router's path with its copy in m_shown through planStack, then asks the view through
 * stackChangeRequested to pop back to the shared prefix and push entries built by stackEntry. A
 * change of language asks for a full rebuild instead. Full screen is read through the window's
 * WindowFullScreen, and whether the menu bar shows follows from it and from the pointer's reveal.
 */
#include "Core/App/RootViewModel.h"

#include "Core/App/WindowFullScreen.h"

#include "Core/Localization/L.h"
#include "Navigation/AppRouter.h"

namespace RootViewRules {

// Only underscores become hyphens: "zh_Hant_HK" gives "zh-Hant-HK"; case is kept.
QString localeName(const QString& lproj)
{
    QString name = lproj;
    name.replace(u'_', u'-');
    return name;
}

bool isRightToLeft(const QString& lproj)
{
    const QString lower = lproj.toLower();
    // A prefix test on the lower-cased name, so "AR_sa" and "he" both match.
    for (const char* prefix : {"ar", "fa", "he", "ur"})
        if (lower.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

StackPlan planStack(const QList<AppDestination>& shown, const QList<AppDestination>& path)
{
    // keep counts the leading places where both lists hold equal destinations. For example, shown
    // [search, result A, player] against path [search, result B] stops at index 1, giving keep 1,
    // pushFrom 1 and pushCount 1: the result and player screens go, and result B is pushed.
    int keep = 0;
    const int common = static_cast<int>(std::min(shown.size(), path.size()));
    while (keep < common && shown[keep] == path[keep])
        ++keep;
    return {keep, keep, static_cast<int>(path.size()) - keep};
}

QString destinationTitle(const AppDestination& destination)
{
    switch (destination.kind()) {
    case AppDestination::Case::search:
        return {};
    case AppDestination::Case::searchResult:
        return destination.searchResultParams()->keyword;
    case AppDestination::Case::player:
        return destination.playerParams()->videoTitle;
    case AppDestination::Case::webBrowser:
        return destination.webBrowserParams()->title;
    case AppDestination::Case::nativePlayer:
        return destination.nativePlayerParams()->title;
    }
    return {};
}

QVariantMap stackEntry(const ScreenFiles& files, const QString& caseName, int pathIndex, const QString& title)
{
    const auto screen = files.screens.constFind(caseName);
    // Every entry carries pathIndex so the created screen's model can find its destination; only
    // the placeholder also learns what to name.
    QVariantMap properties{{QStringLiteral("pathIndex"), pathIndex}};
    if (screen == files.screens.constEnd()) {
        properties.insert(QStringLiteral("destination"), caseName);
        properties.insert(QStringLiteral("title"), title);
    }
    return {{QStringLiteral("screen"), caseName},
            {QStringLiteral("pathIndex"), pathIndex},
            {QStringLiteral("file"), screen == files.screens.constEnd() ? files.placeholder : *screen},
            {QStringLiteral("properties"), properties}};
}

}  // namespace RootViewRules

RootViewModel::RootViewModel(AppRouter* router, RootViewRules::ScreenFiles screens,
                             std::function<EffectiveLanguage()> effectiveLanguage, QObject* parent)
    : QObject(parent)
    , m_router(router)
    , m_screens(std::move(screens))
    , m_effectiveLanguage(std::move(effectiveLanguage))
{
    // The language is read once here; later changes come only through refreshLanguage. The
    // router's current path becomes the shown stack, so the first pathChanged diffs against what
    // the view built from entries().
    m_language = m_effectiveLanguage();
    if (router) {
        m_shown = router->path();
        connect(router, &AppRouter::pathChanged, this, &RootViewModel::pathChanged);
    }
}

QVariantMap RootViewModel::entry(int pathIndex) const
{
    const AppDestination& d = m_shown[pathIndex];
    return RootViewRules::stackEntry(m_screens, d.caseName(), pathIndex, RootViewRules::destinationTitle(d));
}

QVariantMap RootViewModel::homeEntry() const
{
    return RootViewRules::stackEntry(m_screens, QStringLiteral("home"), -1);
}

QVariantList RootViewModel::entries() const
{
    QVariantList out;
    for (int i = 0; i < m_shown.size(); ++i)
        out.append(entry(i));
    return out;
}

void RootViewModel::goBack()
{
    if (!m_router || m_router->path().isEmpty())
        return;
    // A trimmed copy is written back, so the router emits pathChanged and the stack follows as for
    // any other path change.
    QList<AppDestination> path = m_router->path();
    path.removeLast();
    m_router->setPath(std::move(path));
}

void RootViewModel::setWindow(QObject* window)
{
    if (m_window == window)
        return;
    // The watch on the previous window's owner is dropped first, so a former window's full-screen
    // changes stop reaching this model; WindowFullScreen::of makes the owner on first use.
    disconnect(m_windowWatch);
    m_window = window;
    if (WindowFullScreen* owner = WindowFullScreen::of(window))
        m_windowWatch = connect(owner, &WindowFullScreen::fullScreenChanged, this, &RootViewModel::onFullScreenChanged);
    m_menuBarRevealed = false;
    emit windowChanged();
    emit fullScreenChanged();
    updateMenuBarShown();
}

void RootViewModel::updateMenuBarShown()
{
    const bool shown = !isFullScreen() || m_menuBarRevealed;
    if (shown == m_menuBarShown)
        return;
    m_menuBarShown = shown;
    emit menuBarShownChanged();
}

bool RootViewModel::isFullScreen() const
{
    const WindowFullScreen* owner = WindowFullScreen::of(m_window);
    return owner && owner->isFullScreen();
}

QString RootViewModel::fullScreenCommandKey() const
{
    return isFullScreen() ? QStringLiteral("exit_full_screen") : QStringLiteral("enter_full_screen");
}

void RootViewModel::onFullScreenChanged()
{
    // Each full screen starts with the menu bar out of sight.
    m_menuBarRevealed = false;
    emit fullScreenChanged();
    updateMenuBarShown();
}

void RootViewModel::toggleFullScreen()
{
    if (WindowFullScreen* owner = WindowFullScreen::of(m_window))
        owner->toggle();
}

bool RootViewModel::escape()
{
    // Escape leaves full screen first and goes back only on a later press.
    if (WindowFullScreen* owner = WindowFullScreen::of(m_window); owner && owner->isFullScreen()) {
        owner->leave();
        return true;
    }
    if (!m_router || m_router->path().isEmpty())
        return false;
    goBack();
    return true;
}

void RootViewModel::revealMenuBar(bool revealed)
{
    // A reveal is never stored outside full screen, so entering full screen later starts with the
    // menu bar hidden.
    if (!isFullScreen())
        revealed = false;
    m_menuBarRevealed = revealed;
    updateMenuBarShown();
}

QString RootViewModel::localized(const QString& key, const QString&) const
{
    return L::s(key);
}

void RootViewModel::pathChanged()
{
    const QList<AppDestination>& path = m_router->path();
    const RootViewRules::StackPlan plan = RootViewRules::planStack(m_shown, path);
    const int oldDepth = depth();
    // m_shown takes the new path before the pushed entries are built, because entry() reads from
    // m_shown.
    m_shown = path;
    // Nothing is emitted when the new path equals the shown one; a pure pop, with keep below the
    // old depth and nothing to push, still emits.
    if (plan.keep == oldDepth && plan.pushCount == 0)
        return;
    QVariantList push;
    for (int i = plan.pushFrom; i < plan.pushFrom + plan.pushCount; ++i)
        push.append(entry(i));
    emit stackChangeRequested(plan.keep, push);
    if (depth() != oldDepth)
        emit depthChanged();
}

void RootViewModel::refreshLanguage()
{
    const EffectiveLanguage language = m_effectiveLanguage();
    // Only apiCode decides: a new lproj with the same apiCode changes neither the locale nor the
    // direction.
    if (language.apiCode == m_language.apiCode)
        return;
    m_language = language;
    emit languageChanged();
    emit rebuildRequested();
}
