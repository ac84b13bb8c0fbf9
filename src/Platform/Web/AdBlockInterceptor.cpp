/*
 * Applies a content-rule list to web-engine traffic in two ways: AdBlockInterceptor judges each
 * network request against the list's blocking rules, and AdBlockHidingScript builds and installs a
 * per-frame user script carrying the list's hiding rules. AdBlockViewRouter sits on a shared
 * profile and forwards each request to the interceptor whose registered view currently shows the
 * request's first-party address. The list pointer is stored atomically, so a swap by setRuleList
 * or clear is seen by the next request, while a request already being matched keeps the list it
 * loaded.
 */
#include "Platform/Web/AdBlockInterceptor.h"

#include <QFile>

AdBlockInterceptor::AdBlockInterceptor(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{ }

void AdBlockInterceptor::setRuleList(std::shared_ptr<const ContentRuleList> list)
{
    m_list.store(std::move(list));
}

void AdBlockInterceptor::clear()
{
    m_list.store(nullptr);
}

std::shared_ptr<const ContentRuleList> AdBlockInterceptor::ruleList() const
{
    return m_list.load();
}

void AdBlockInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    // The list is loaded once into a local shared_ptr, so a concurrent setRuleList or clear cannot
    // free it mid-match; with no list, nothing is blocked.
    const std::shared_ptr<const ContentRuleList> list = m_list.load();
    if (!list)
        return;
    const QUrl url = info.requestUrl();
    const QString scheme = url.scheme();
    // Only network loads are judged: the engine's own and the app's schemes pass.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ws")
        && scheme != QLatin1String("wss"))
        return;
    if (list->shouldBlock(requestFor(url, info.firstPartyUrl(), info.resourceType())))
        info.block(true);
}

AdBlockViewRouter::AdBlockViewRouter(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{ }

void AdBlockViewRouter::addView(QObject* view, AdBlockInterceptor* interceptor)
{
    // Removing first means a view added twice keeps only its latest interceptor.
    removeView(view);
    if (view && interceptor)
        m_views.append(Entry{view, interceptor});
}

void AdBlockViewRouter::removeView(QObject* view)
{
    // Entries whose view or interceptor pointer has gone null are purged on every call, which is
    // how destroyed views or interceptors leave the list.
    m_views.removeIf([view](const Entry& e) { return !e.view || !e.interceptor || e.view == view; });
}

void AdBlockViewRouter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl firstParty = info.firstPartyUrl();
    for (const Entry& entry : std::as_const(m_views)) {
        // Matching is exact URL equality between the view's current url property and the first
        // party, so a view that has navigated elsewhere no longer gets its old page's requests.
        if (!entry.view || !entry.interceptor || entry.view->property("url").toUrl() != firstParty)
            continue;
        entry.interceptor->interceptRequest(info);
        // Stops at the first interceptor that changed the request; otherwise later views showing
        // the same address still get their turn, so any of them can block.
        if (info.changed())
            return;
    }
}

ContentResourceType AdBlockInterceptor::resourceTypeOf(QWebEngineUrlRequestInfo::ResourceType type)
{
    using R = QWebEngineUrlRequestInfo;
    switch (type) {
    case R::ResourceTypeMainFrame:
    case R::ResourceTypeSubFrame:
    case R::ResourceTypeNavigationPreloadMainFrame:
    case R::ResourceTypeNavigationPreloadSubFrame:
        return ContentResourceType::Document;
    case R::ResourceTypeStylesheet:
        return ContentResourceType::StyleSheet;
    case R::ResourceTypeScript:
    case R::ResourceTypeWorker:
    case R::ResourceTypeSharedWorker:
    case R::ResourceTypeServiceWorker:
        return ContentResourceType::Script;
    case R::ResourceTypeImage:
    case R::ResourceTypeFavicon:
        return ContentResourceType::Image;
    case R::ResourceTypeFontResource:
        return ContentResourceType::Font;
    case R::ResourceTypeMedia:
        return ContentResourceType::Media;
    case R::ResourceTypeXhr:
        return ContentResourceType::Fetch;
    case R::ResourceTypePing:
    case R::ResourceTypeCspReport:
        return ContentResourceType::Ping;
    case R::ResourceTypeWebSocket:
        return ContentResourceType::WebSocket;
    case R::ResourceTypeSubResource:
        return ContentResourceType::Raw;
    default:
        return ContentResourceType::Other;
    }
}

ContentRequest AdBlockInterceptor::requestFor(const QUrl& url, const QUrl& firstParty,
                                              QWebEngineUrlRequestInfo::ResourceType type)
{
    const bool navigation = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        || type == QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame;
    return ContentRequest::make(url, navigation ? url : firstParty, resourceTypeOf(type));
}

namespace AdBlockHidingScript {

QString source(const ContentRuleList& list)
{
    // An empty result makes make() return a script with empty source, which install treats as
    // nothing to add.
    if (!list.hasHidingRules())
        return {};
    const QByteArray rules = list.hidingRulesJson();
    if (rules.isEmpty())
        return {};
    // The function text is read from resources once per process; its absence aborts the program.
    static const QString function = [] {
        QFile file(QStringLiteral(":/pelimora/adblock/ElementHiding.js"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The element-hiding script is missing from the program");
        return QString::fromUtf8(file.readAll());
    }();
    // Wraps the function text in parentheses and calls it with the rules JSON as its single
    // argument: (\n<function>\n)(<json>);
    return QStringLiteral("(\n") + function + QStringLiteral("\n)(") + QString::fromUtf8(rules)
        + QStringLiteral(");\n");
}

QWebEngineScript make(const ContentRuleList& list)
{
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kName));
    script.setSourceCode(source(list));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

namespace {

// The QML script collection has no public C++ class: it is reached through
// its invokable methods.
QObject* collectionOf(QObject* viewOrProfile)
{
    return viewOrProfile ? viewOrProfile->property("userScripts").value<QObject*>() : nullptr;
}

}  // namespace

bool install(QObject* viewOrProfile, const ContentRuleList& list)
{
    // Any earlier hiding script is taken out first, so repeated installs never stack; a missing
    // collection fails here before anything is built.
    if (!remove(viewOrProfile))
        return false;
    const QWebEngineScript script = make(list);
    // Empty source means the list hides nothing: the old script is already gone, and that counts
    // as success.
    if (script.sourceCode().isEmpty())
        return true;
    return QMetaObject::invokeMethod(collectionOf(viewOrProfile), "insert", Q_ARG(QWebEngineScript, script));
}

bool remove(QObject* viewOrProfile)
{
    QObject* collection = collectionOf(viewOrProfile);
    if (!collection)
        return false;
    QList<QWebEngineScript> found;
    // find returns every script of this name; each result of remove is ignored, so true only means
    // the collection was reachable and searched.
    if (!QMetaObject::invokeMethod(collection, "find", Q_RETURN_ARG(QList<QWebEngineScript>, found),
                                   Q_ARG(QString, QString::fromLatin1(kName))))
        return false;
    for (const QWebEngineScript& script : found) {
        bool removed = false;
        QMetaObject::invokeMethod(collection, "remove", Q_RETURN_ARG(bool, removed), Q_ARG(QWebEngineScript, script));
    }
    return true;
}

}  // namespace AdBlockHidingScript
