#include "Platform/Web/WebViewBridge.h"

#include "Core/AdBlock/ContentRuleTarget.h"
#include "Features/WebBrowser/WebViewCoordinator.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

WebViewBridge::WebViewBridge(QObject* parent)
    : WebViewPort(parent)
{ }

void WebViewBridge::setView(QObject* view)
{
    if (m_view == view)
        return;
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (auto* item = qobject_cast<QQuickItem*>(view))
        connect(item, &QQuickItem::windowChanged, this, &WebViewBridge::watchWindow);
    watchWindow();
    if (view) {
        connectNotice("title", SIGNAL(titleChanged()));
        connectNotice("url", SIGNAL(urlChanged()));
        connectNotice("canGoBack", SIGNAL(canGoBackChanged()));
        connectNotice("canGoForward", SIGNAL(canGoForwardChanged()));
        connectNotice("loadProgress", SIGNAL(estimatedProgressChanged()));
        connectNotice("loading", SIGNAL(loadingChanged()));
        // A title comes only with a document: the page has answered.
        connect(view, SIGNAL(titleChanged()), this, SLOT(pageAnswered()));
        // Views without console messages (a test's stand-in) have no such
        // signal.
        if (view->metaObject()->indexOfSignal(
                "javaScriptConsoleMessage(JavaScriptConsoleMessageLevel,QString,int,QString)")
            >= 0)
            connect(view, SIGNAL(javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, QString, int, QString)), this,
                    SLOT(takeConsoleMessage(JavaScriptConsoleMessageLevel, QString)));
        // A list added before the view was there.
        if (ContentRuleTarget* target = ContentRuleTarget::of(view); target && m_ruleList)
            target->install(m_ruleList);
    }
    emit viewChanged();
}

void WebViewBridge::watchWindow()
{
    auto* item = qobject_cast<QQuickItem*>(m_view.data());
    QQuickWindow* window = item ? item->window() : nullptr;
    if (m_watchedWindow == window)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window;
    if (window)
        window->installEventFilter(this);
}

bool WebViewBridge::eventFilter(QObject* watched, QEvent* event)
{
    auto* item = qobject_cast<QQuickItem*>(m_view.data());
    if (!item || !m_coordinator || watched != m_watchedWindow || !item->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: {
        auto* pointer = static_cast<QPointerEvent*>(event);
        if (pointer->pointCount() > 0 && item->contains(item->mapFromScene(pointer->point(0).scenePosition())))
            m_coordinator->noteUserInput();
        break;
    }
    case QEvent::KeyPress: {
        const QQuickItem* focus = item->window() ? item->window()->activeFocusItem() : nullptr;
        if (focus && (focus == item || item->isAncestorOf(focus)) && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_coordinator->noteUserInput();
        break;
    }
    default:
        break;
    }
    return false;
}

void WebViewBridge::connectNotice(const char* property, const char* signal)
{
    const QMetaObject* meta = m_view->metaObject();
    const int index = meta->indexOfProperty(property);
    if (index < 0)
        return;
    const QMetaMethod notify = meta->property(index).notifySignal();
    const int own = metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1));
    if (notify.isValid() && own >= 0)
        connect(m_view, notify, this, metaObject()->method(own));
}

void WebViewBridge::setCoordinator(WebViewCoordinator* coordinator)
{
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    if (coordinator)
        coordinator->setMailOpener([](const QUrl& url) { QDesktopServices::openUrl(url); });
    emit coordinatorChanged();
}

QString WebViewBridge::title() const
{
    return m_view ? m_view->property("title").toString() : QString();
}

QString WebViewBridge::url() const
{
    return m_view ? m_view->property("url").toUrl().toString(QUrl::FullyEncoded) : QString();
}

bool WebViewBridge::canGoBack() const
{
    return m_view && m_view->property("canGoBack").toBool();
}

bool WebViewBridge::canGoForward() const
{
    return m_view && m_view->property("canGoForward").toBool();
}

bool WebViewBridge::isLoading() const
{
    return m_view && m_view->property("loading").toBool();
}

double WebViewBridge::estimatedProgress() const
{
    return m_view ? m_view->property("loadProgress").toInt() / 100.0 : 0.0;
}

void WebViewBridge::load(const QUrl& url)
{
    if (m_view)
        m_view->setProperty("url", url);
}

void WebViewBridge::goBack()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "goBack");
}

void WebViewBridge::goForward()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "goForward");
}

void WebViewBridge::reload()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "reload");
}

void WebViewBridge::stop()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "stop");
}

void WebViewBridge::addRuleList(std::shared_ptr<const ContentRuleList> list)
{
    m_ruleList = std::move(list);
    if (ContentRuleTarget* target = ContentRuleTarget::of(m_view); target && m_ruleList)
        target->install(m_ruleList);
}

void WebViewBridge::removeAllRuleLists()
{
    m_ruleList.reset();
    if (ContentRuleTarget* target = ContentRuleTarget::of(m_view))
        target->removeAll();
}

void WebViewBridge::postMediaCommand(const char* command)
{
    // The message channel script of every frame obeys this and hands it on
    // to its child frames, cross-origin ones included.
    if (m_view)
        QMetaObject::invokeMethod(
            m_view, "runJavaScript",
            Q_ARG(QString,
                  QStringLiteral("window.postMessage({__pelimoraMedia: '%1'}, '*')").arg(QLatin1String(command))));
}

void WebViewBridge::pauseAllMedia()
{
    postMediaCommand("pause");
}

void WebViewBridge::setAllMediaSuspended(bool suspended)
{
    if (m_suspended != suspended) {
        m_suspended = suspended;
        // Frees (or freezes, once hidden) the page's lifecycle first, so the
        // command below can run.
        emit suspendedChanged();
    }
    postMediaCommand(suspended ? "suspend" : "resume");
}

void WebViewBridge::consoleMessage(const QString& message)
{
    if (m_coordinator)
        m_coordinator->handleConsoleMessage(message);
}

void WebViewBridge::takeConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message)
{
    consoleMessage(message);
}

bool WebViewBridge::navigationAllowed(const QUrl& url)
{
    return m_coordinator && m_coordinator->decideNavigation(url) == WebViewCoordinator::NavigationDecision::allow;
}

void WebViewBridge::newWindowRequested(const QUrl& url)
{
    if (!m_coordinator)
        return;
    if (const auto target = m_coordinator->newWindowTarget(url))
        m_coordinator->loadWithTimeout(*target);
}

void WebViewBridge::loadStarted(const QUrl& target)
{
    if (m_coordinator)
        m_coordinator->loadStarted(url(), target);
}

void WebViewBridge::pageAnswered()
{
    if (m_coordinator)
        m_coordinator->pageCommitted();
}

void WebViewBridge::loadFinished()
{
    if (m_coordinator)
        m_coordinator->loadFinished(url());
}

void WebViewBridge::loadStopped()
{
    if (m_coordinator)
        m_coordinator->loadFailed(WebViewCoordinator::kCancelledLoadCode, QString());
}

void WebViewBridge::loadFailed(int code, const QString& description, int domain)
{
    if (m_coordinator)
        m_coordinator->loadFailed(code == kAbortedCode ? WebViewCoordinator::kCancelledLoadCode : code, description,
                                  domain == kHttpStatusCodeDomain);
}

void WebViewBridge::renderProcessTerminated(int status, int exitCode)
{
    if (m_coordinator)
        m_coordinator->renderProcessTerminated(static_cast<WebViewCoordinator::RenderProcessEnd>(status), exitCode);
}

void WebViewBridge::exitFullScreen()
{
    // The view's own function, so the engine's action is named in QML only.
    if (m_view)
        QMetaObject::invokeMethod(m_view, "exitFullScreen");
}
