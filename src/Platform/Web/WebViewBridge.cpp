#include "Platform/Web/WebViewBridge.h"

#include "Core/AdBlock/ContentRuleTarget.h"
#include "Features/WebBrowser/WebViewCoordinator.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QQuickItem>
#include <QTimer>

WebViewBridge::WebViewBridge(QObject* parent)
    : WebViewPort(parent)
{ }

QAbstractItemModel* WebViewBridge::historyModel(QObject* view)
{
    auto* history = view->property("history").value<QObject*>();
    return history ? history->property("items").value<QAbstractItemModel*>() : nullptr;
}

void WebViewBridge::setView(QObject* view)
{
    if (m_view == view)
        return;
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
        if (QAbstractItemModel* history = historyModel(m_view))
            disconnect(history, nullptr, this, nullptr);
        unwatchInput(qobject_cast<QQuickItem*>(m_view.data()));
    }
    m_view = view;
    passMessageKey();
    watchInput(qobject_cast<QQuickItem*>(view));
    if (view) {
        connectNotice("title", SIGNAL(titleChanged()));
        connectNotice("url", SIGNAL(urlChanged()));
        connectNotice("canGoBack", SIGNAL(canGoBackChanged()));
        connectNotice("canGoForward", SIGNAL(canGoForwardChanged()));
        connectNotice("loadProgress", SIGNAL(estimatedProgressChanged()));
        connectNotice("loading", SIGNAL(loadingChanged()));
        // The engine resets its history models as a load starts and as
        // its page commits, whether or not the title changes.
        if (QAbstractItemModel* history = historyModel(view))
            connect(history, &QAbstractItemModel::modelReset, this, &WebViewBridge::historyChanged);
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

void WebViewBridge::watchInput(QQuickItem* item)
{
    // The engine draws the page, and takes its input, in items of its own
    // below the view, which it may replace (a new web process).
    if (!item)
        return;
    item->installEventFilter(this);
    connect(item, &QQuickItem::childrenChanged, this, &WebViewBridge::childrenChanged, Qt::UniqueConnection);
    for (QQuickItem* child : item->childItems())
        watchInput(child);
}

void WebViewBridge::childrenChanged()
{
    watchInput(qobject_cast<QQuickItem*>(sender()));
}

void WebViewBridge::unwatchInput(QQuickItem* item)
{
    if (!item)
        return;
    item->removeEventFilter(this);
    disconnect(item, &QQuickItem::childrenChanged, this, nullptr);
    for (QQuickItem* child : item->childItems())
        unwatchInput(child);
}

bool WebViewBridge::eventFilter(QObject* watched, QEvent* event)
{
    // Only what the window delivered to the page's own items counts: a press
    // on a menu, a sheet or the failure overlay above the page never gets
    // here, whatever lies beneath it.
    auto* view = qobject_cast<QQuickItem*>(m_view.data());
    auto* item = qobject_cast<QQuickItem*>(watched);
    if (!m_coordinator || !view || !item || (item != view && !view->isAncestorOf(item)))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        m_coordinator->noteUserInput();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_resendingKey)
            return false;
        if (!key->isAutoRepeat())
            m_coordinator->noteUserInput();
        // The engine splits a key with text into a key down it never hands
        // back and a character, and the page takes Escape's character
        // whether or not it used the key. Without its text, Escape comes
        // back unused exactly when no handler of the page prevented its
        // default (and the page has no dialog or full screen open).
        if (key->key() == Qt::Key_Escape && !key->text().isEmpty()) {
            QKeyEvent bare(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                           key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count(), key->device());
            m_resendingKey = true;
            QCoreApplication::sendEvent(item, &bare);
            m_resendingKey = false;
            event->setAccepted(bare.isAccepted());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool WebViewBridge::passOnUnusedKey(int key, int modifiers, const QString& text, bool autoRepeat)
{
    auto* view = qobject_cast<QQuickItem*>(m_view.data());
    QQuickItem* from = view && view->parentItem() ? view->parentItem()->parentItem() : nullptr;
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text, autoRepeat);
    for (QQuickItem* item = from; item; item = item->parentItem()) {
        event.accept();
        QCoreApplication::sendEvent(item, &event);
        if (event.isAccepted())
            return true;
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
    passMessageKey();
    emit coordinatorChanged();
}

void WebViewBridge::passMessageKey()
{
    // Views without page scripts (a test's stand-in) have no key, and no
    // console line of theirs is read.
    if (m_coordinator)
        m_coordinator->setMessageKey(m_view ? m_view->property("pageMessageKey").toString() : QString());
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

void WebViewBridge::runPageCommand(const char* command)
{
    // In the world of the page scripts' channel, which the page cannot
    // reach: it can neither drop nor forge a command. The channel obeys it
    // and hands it on to every child frame, cross-origin ones included.
    // Views without page scripts (a test's stand-in) have no such world.
    if (!m_view)
        return;
    bool known = false;
    m_view->property("pageScriptWorld").toUInt(&known);
    if (!known)
        return;
    if (QMetaObject::invokeMethod(m_view, "runPageCommand",
                                  Q_ARG(QVariant,
                                        QStringLiteral("(function () { var obey = window.__pelimoraObey;"
                                                       " if (typeof obey === 'function') obey('%1'); })()")
                                            .arg(QLatin1String(command)))))
        ++m_commandsRunning;
}

void WebViewBridge::pageCommandsEnded()
{
    m_commandsRunning = 0;
    if (m_freezeWaits)
        freezePage();
}

void WebViewBridge::pageCommandRan()
{
    if (m_commandsRunning > 0)
        --m_commandsRunning;
    if (m_commandsRunning == 0 && m_freezeWaits)
        freezePage();
}

void WebViewBridge::pauseAllMedia()
{
    runPageCommand("pause");
}

void WebViewBridge::setAllMediaSuspended(bool suspended)
{
    if (m_suspended != suspended) {
        m_suspended = suspended;
        emit suspendedChanged();
    }
    // Nothing of a suspended page is heard, whatever it plays (media in no
    // document, Web Audio). The player that suspends it covers it, and the
    // engine's freeze of a covered page keeps its media from starting.
    if (m_view)
        m_view->setProperty("audioMuted", suspended);
}

void WebViewBridge::setPageHeld(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    if (!held) {
        m_freezeWaits = false;
        thawPage();
    } else if (m_commandsRunning > 0) {
        // The page's media are paused first: a video the engine finds
        // playing as it hides the page, it plays again itself once shown.
        // (A page that never answers is frozen all the same.)
        m_freezeWaits = true;
        QTimer::singleShot(kCommandWait, this, [this] {
            if (!m_freezeWaits)
                return;
            m_commandsRunning = 0;
            freezePage();
        });
    } else {
        freezePage();
    }
}

void WebViewBridge::freezePage()
{
    // The engine freezes a page only while it does not show it: then no
    // script of the page runs, in any frame (timers, animation frames, media
    // started through a frame's own functions), and its media are paused.
    // With this engine a view hidden in its window cannot lose
    // its web process without taking the program with it, while one out of
    // any window can: the view is hidden, frozen, taken out of the window
    // and shown again, all before the engine can report anything.
    m_freezeWaits = false;
    auto* item = qobject_cast<QQuickItem*>(m_view.data());
    if (!m_held || !item || !item->parentItem() || !item->window())
        return;
    QQuickItem* parent = item->parentItem();
    const QList<QQuickItem*> siblings = parent->childItems();
    const qsizetype at = siblings.indexOf(item);
    m_heldAbove = at >= 0 && at + 1 < siblings.size() ? siblings[at + 1] : nullptr;
    m_heldParent = parent;
    item->setVisible(false);
    item->setProperty("lifecycleState", kFrozenState);
    item->setParentItem(nullptr);
    item->setVisible(true);
}

void WebViewBridge::thawPage()
{
    // Back in its place in the window, the engine shows the page again and
    // lets it run (a page whose process died meanwhile reports it as shown).
    auto* item = qobject_cast<QQuickItem*>(m_view.data());
    QPointer<QQuickItem> parent = m_heldParent;
    QPointer<QQuickItem> above = m_heldAbove;
    m_heldParent = nullptr;
    m_heldAbove = nullptr;
    if (!item || !parent || item->parentItem())
        return;
    item->setParentItem(parent);
    if (above && above->parentItem() == parent)
        item->stackBefore(above);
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

bool WebViewBridge::navigationAllowed(const QUrl& url, bool mainFrame)
{
    if (!m_coordinator || m_coordinator->decideNavigation(url) != WebViewCoordinator::NavigationDecision::allow)
        return false;
    if (mainFrame)
        m_coordinator->documentLeaving();
    return true;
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
    // A command for the document that goes may never answer.
    pageCommandsEnded();
    if (m_coordinator)
        m_coordinator->loadStarted(url(), target);
}

void WebViewBridge::historyChanged()
{
    if (m_coordinator)
        m_coordinator->historyChanged();
}

void WebViewBridge::loadFinished()
{
    // The engine does not freeze a document that came while the page was
    // frozen (it runs as in any hidden page): frozen again, it stands still.
    if (m_heldParent && m_view) {
        m_view->setProperty("lifecycleState", kActiveState);
        m_view->setProperty("lifecycleState", kFrozenState);
    }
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
    pageCommandsEnded();
    if (m_coordinator)
        m_coordinator->renderProcessTerminated(static_cast<WebViewCoordinator::RenderProcessEnd>(status), exitCode);
}

void WebViewBridge::exitFullScreen()
{
    // The view's own function, so the engine's action is named in QML only.
    if (m_view)
        QMetaObject::invokeMethod(m_view, "exitFullScreen");
}
