#include "Core/App/RootViewModel.h"

#include "Core/Localization/L.h"
#include "Navigation/AppRouter.h"

#include <QHash>

namespace RootViewRules {

QString localeName(const QString& lproj)
{
    QString name = lproj;
    name.replace(u'_', u'-');
    return name;
}

bool isRightToLeft(const QString& lproj)
{
    const QString lower = lproj.toLower();
    for (const char* prefix : {"ar", "fa", "he", "ur"})
        if (lower.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

StackPlan planStack(const QList<AppDestination>& shown, const QList<AppDestination>& path)
{
    int keep = 0;
    const int common = static_cast<int>(std::min(shown.size(), path.size()));
    while (keep < common && shown[keep] == path[keep])
        ++keep;
    return {keep, keep, static_cast<int>(path.size()) - keep};
}

namespace {
QVariantList subtitleList(const QList<WebSubtitle>& subtitles)
{
    QVariantList out;
    for (const auto& s : subtitles)
        out.append(QVariantMap{{QStringLiteral("url"), s.url}, {QStringLiteral("label"), s.label}});
    return out;
}
}  // namespace

QString screenFile(const QString& caseName)
{
    static const QHash<QString, QString> files = {
        {QStringLiteral("home"), QStringLiteral("MainPageView.qml")},
        {QStringLiteral("search"), QStringLiteral("SearchView.qml")},
        {QStringLiteral("searchResult"), QStringLiteral("SearchResultView.qml")},
    };
    return files.value(caseName, QString::fromLatin1(kPlaceholderFile));
}

bool isPlaceholder(const QString& caseName)
{
    return screenFile(caseName) == QLatin1String(kPlaceholderFile);
}

QVariantMap stackEntry(const QString& caseName, const QVariantMap& params, int pathIndex)
{
    QVariantMap properties{{QStringLiteral("params"), params}, {QStringLiteral("pathIndex"), pathIndex}};
    if (isPlaceholder(caseName))
        properties.insert(QStringLiteral("destination"), caseName);
    return {{QStringLiteral("screen"), caseName},
            {QStringLiteral("pathIndex"), pathIndex},
            {QStringLiteral("params"), params},
            {QStringLiteral("file"), screenFile(caseName)},
            {QStringLiteral("properties"), properties}};
}

QVariantMap destinationParams(const AppDestination& destination)
{
    switch (destination.kind()) {
    case AppDestination::Case::search:
        return {};
    case AppDestination::Case::searchResult: {
        const SearchResultParams& p = *destination.searchResultParams();
        return {{QStringLiteral("keyword"), p.keyword},
                {QStringLiteral("imdbId"), p.imdbId},
                {QStringLiteral("enTitle"), p.enTitle},
                {QStringLiteral("originalTitle"), p.originalTitle},
                {QStringLiteral("channelCode"), p.channelCode},
                {QStringLiteral("spotMediaType"), p.spotMediaType},
                {QStringLiteral("tmdbId"), p.tmdbId},
                {QStringLiteral("matchSource"), p.matchSource},
                {QStringLiteral("matchMediaId"), p.matchMediaId},
                {QStringLiteral("skipHistory"), p.skipHistory}};
    }
    case AppDestination::Case::player: {
        const PlayerParams& p = *destination.playerParams();
        QVariantMap m{{QStringLiteral("source"), p.source},
                      {QStringLiteral("webUrl"), p.webUrl},
                      {QStringLiteral("videoTitle"), p.videoTitle},
                      {QStringLiteral("videoType"), p.videoType},
                      {QStringLiteral("episodeIndex"), p.episodeIndex},
                      {QStringLiteral("seasonNo"), p.seasonNo},
                      {QStringLiteral("episodeTotal"), p.episodeTotal},
                      {QStringLiteral("contentId"), p.contentId},
                      {QStringLiteral("searchSource"), p.searchSource},
                      {QStringLiteral("coverVerticalUrl"), p.coverVerticalUrl},
                      {QStringLiteral("coverHorizontalUrl"), p.coverHorizontalUrl},
                      {QStringLiteral("openEpisodePanelOnStart"), p.openEpisodePanelOnStart},
                      {QStringLiteral("focusEpisodeIndexOnStart"), p.focusEpisodeIndexOnStart},
                      {QStringLiteral("isShortsType"), p.isShortsType},
                      {QStringLiteral("imdbId"), p.imdbId}};
        m.insert(QStringLiteral("seasonDetail"), p.seasonDetail ? QVariant(*p.seasonDetail) : QVariant());
        return m;
    }
    case AppDestination::Case::webBrowser:
        return {{QStringLiteral("url"), destination.webBrowserParams()->url},
                {QStringLiteral("title"), destination.webBrowserParams()->title}};
    case AppDestination::Case::nativePlayer: {
        const NativePlayerParams& p = *destination.nativePlayerParams();
        return {{QStringLiteral("url"), p.url},
                {QStringLiteral("title"), p.title},
                {QStringLiteral("startAt"), p.startAt()},
                {QStringLiteral("autoFullscreen"), p.autoFullscreen},
                {QStringLiteral("referer"), p.referer},
                {QStringLiteral("subtitles"), subtitleList(p.subtitles)}};
    }
    }
    return {};
}

}  // namespace RootViewRules

RootViewModel::RootViewModel(AppRouter* router, std::function<EffectiveLanguage()> effectiveLanguage,
                             QObject* parent)
    : QObject(parent), m_router(router), m_effectiveLanguage(std::move(effectiveLanguage))
{
    m_language = m_effectiveLanguage();
    if (router) {
        m_shown = router->path();
        connect(router, &AppRouter::pathChanged, this, &RootViewModel::pathChanged);
    }
}

QVariantMap RootViewModel::entry(int pathIndex) const
{
    const AppDestination& d = m_shown[pathIndex];
    return RootViewRules::stackEntry(d.caseName(), RootViewRules::destinationParams(d), pathIndex);
}

QVariantMap RootViewModel::homeEntry() const
{
    return RootViewRules::stackEntry(QStringLiteral("home"), {}, -1);
}

QVariantList RootViewModel::entries() const
{
    QVariantList out;
    for (int i = 0; i < m_shown.size(); ++i)
        out.append(entry(i));
    return out;
}

const AppDestination* RootViewModel::destinationAt(int pathIndex) const
{
    if (!m_router || pathIndex < 0 || pathIndex >= m_router->path().size())
        return nullptr;
    return &m_router->path()[pathIndex];
}

void RootViewModel::goBack()
{
    if (!m_router || m_router->path().isEmpty())
        return;
    QList<AppDestination> path = m_router->path();
    path.removeLast();
    m_router->setPath(std::move(path));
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
    m_shown = path;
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
    if (language.apiCode == m_language.apiCode)
        return;
    m_language = language;
    emit languageChanged();
    emit rebuildRequested();
}
