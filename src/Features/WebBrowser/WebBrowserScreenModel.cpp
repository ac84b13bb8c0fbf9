/*
 * Drives the in-app browser screen around a WebBrowserViewModel and a WebViewCoordinator, whose
 * changes it re-emits as its own property signals. It turns keys and toolbar actions into page or
 * router navigation, and shows short-lived toasts on the injected clock. A native play request
 * pauses the page's media and pushes the player; the watched router's depth changes then end page
 * full screen, resume media after a pop and hold the page while a screen covers it. Whether the
 * window is in full screen is tracked so that only what this model entered is left again.
 */
#include "Features/WebBrowser/WebBrowserScreenModel.h"

#include "Core/App/WindowFullScreen.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Utilities/Clock.h"

#include <QUrl>
#include <QCoro/QCoroTimer>

#include <cmath>

WebBrowserScreenModel::WebBrowserScreenModel(QObject* parent)
    : WebBrowserScreenModel(Dependencies{}, parent)
{ }

WebBrowserScreenModel::WebBrowserScreenModel(Dependencies dependencies, QObject* parent)
    : ScreenModel(parent)
    , m_clock(dependencies.clock ? dependencies.clock : Clock::system())
    , m_viewModel(new WebBrowserViewModel(std::move(dependencies.viewModel), this))
    , m_coordinator(new WebViewCoordinator(m_viewModel, this, m_clock))
{
    m_coordinator->setClock(m_clock);
    connect(this, &ScreenModel::destinationChanged, this, &WebBrowserScreenModel::takeParamsFromPath);
    // The old router's connections are dropped first, so its depth changes stop reaching this
    // model. m_lastDepth restarts from the new router's depth, so the first comparison is not
    // against a stale value.
    connect(this, &ScreenModel::routerChanged, this, [this] {
        if (m_watchedRouter)
            disconnect(m_watchedRouter, nullptr, this, nullptr);
        m_watchedRouter = router();
        m_lastDepth = m_watchedRouter ? m_watchedRouter->depth() : 0;
        if (m_watchedRouter)
            connect(m_watchedRouter, &AppRouter::depthChanged, this, &WebBrowserScreenModel::onDepthChanged);
    });
    connect(m_viewModel, &WebBrowserViewModel::pageTitleChanged, this, &WebBrowserScreenModel::navigationTitleChanged);
    connect(m_viewModel, &WebBrowserViewModel::currentURLChanged, this, &WebBrowserScreenModel::displayURLChanged);
    connect(m_viewModel, &WebBrowserViewModel::estimatedProgressChanged, this,
            &WebBrowserScreenModel::progressValueChanged);
    connect(m_viewModel, &WebBrowserViewModel::adBlockEnabledChanged, this, &WebBrowserScreenModel::adBlockChanged);
    connect(m_viewModel, &WebBrowserViewModel::nativePlayRequestChanged, this,
            &WebBrowserScreenModel::onNativePlayRequest);
}

WebBrowserScreenModel::~WebBrowserScreenModel()
{
    // Leaves the window's full screen if this model entered it.
    giveBackWindow();
}

void WebBrowserScreenModel::takeParamsFromPath()
{
    const AppDestination* entry = destination();
    // A destination without browser params leaves the current ones in place.
    if (!entry || !entry->webBrowserParams())
        return;
    setParams(entry->webBrowserParams()->url, entry->webBrowserParams()->title);
}

void WebBrowserScreenModel::setParams(const QString& url, const QString& title)
{
    // m_hasParams makes the first call emit even when url and title equal the empty defaults;
    // later identical calls emit nothing.
    if (m_hasParams && m_url == url && m_title == title)
        return;
    m_url = url;
    m_title = title;
    m_hasParams = true;
    emit paramsChanged();
    emit navigationTitleChanged();
    emit displayURLChanged();
}

QString WebBrowserScreenModel::navigationTitle() const
{
    // The page's own title wins once it has one; before that the title from the params is shown.
    return m_viewModel->pageTitle().isEmpty() ? m_title : m_viewModel->pageTitle();
}

QString WebBrowserScreenModel::displayURL(const QString& currentURL, const QString& startURL)
{
    const QString text = currentURL.isEmpty() ? startURL : currentURL;
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return text;
    const QString path = url.path();
    return url.host() + (path == QLatin1String("/") ? QString() : path);
}

QString WebBrowserScreenModel::displayURL() const
{
    return displayURL(m_viewModel->currentURL(), m_url);
}

QString WebBrowserScreenModel::addressSymbol() const
{
    // Only addresses starting with "https" get the lock symbol.
    return m_viewModel->currentURL().startsWith(QLatin1String("https")) ? QStringLiteral("lock.fill")
                                                                        : QStringLiteral("globe");
}

double WebBrowserScreenModel::clampedProgress(double value)
{
    // NaN and negatives give 0 and anything above 1 gives 1, so 1.3 shows as a full bar.
    if (std::isnan(value) || value < 0)
        return 0;
    return value > 1 ? 1 : value;
}

double WebBrowserScreenModel::progressValue() const
{
    return clampedProgress(m_viewModel->estimatedProgress());
}

QString WebBrowserScreenModel::adBlockSymbol() const
{
    return m_viewModel->adBlockEnabled() ? QStringLiteral("shield.fill") : QStringLiteral("shield.slash");
}

QString WebBrowserScreenModel::adBlockKey() const
{
    return m_viewModel->adBlockEnabled() ? QStringLiteral("Ad blocking on") : QStringLiteral("Ad blocking off");
}

void WebBrowserScreenModel::attachWebView(WebViewPort* webView)
{
    // Attaching the same view again does nothing, so the start page is not loaded twice.
    if (!webView || m_viewModel->webView() == webView)
        return;
    m_viewModel->attach(webView);
    firstLoad(this, webView);
}

QCoro::Task<> WebBrowserScreenModel::firstLoad(QPointer<WebBrowserScreenModel> self, QPointer<WebViewPort> webView)
{
    // Runs after the view is shown; with ad blocking on, the first page is
    // already filtered.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    // Either object may be gone after any suspension, so both are checked after each co_await.
    if (!self || !webView)
        co_return;
    if (UserDefaultsStorage::isAdBlockEnabled()) {
        auto provider = self->m_viewModel->ruleListProvider();
        std::shared_ptr<const ContentRuleList> list = co_await provider();
        if (!self || !webView)
            co_return;
        // Switched off while the list was being made: the page loads unfiltered.
        if (list && self->m_viewModel->adBlockEnabled())
            webView->addRuleList(std::move(list));
    }
    // An address that does not parse loads nothing and shows nothing.
    const QUrl url(self->m_url, QUrl::TolerantMode);
    // Needs a scheme: "example.com" parses with only a path, so nothing loads.
    if (url.isValid() && !url.scheme().isEmpty())
        self->m_coordinator->loadWithTimeout(url);
}

void WebBrowserScreenModel::goBack()
{
    WebViewPort* view = m_viewModel->webView();
    // Page history goes first; only a page with nowhere to go back pops the router.
    if (m_viewModel->canGoBack()) {
        if (view)
            view->goBack();
    } else if (router()) {
        router()->pop();
    }
}

void WebBrowserScreenModel::goForward()
{
    if (WebViewPort* view = m_viewModel->webView(); view && m_viewModel->canGoForward())
        view->goForward();
}

void WebBrowserScreenModel::reload()
{
    m_viewModel->setLoadFailedMessage(std::nullopt);
    if (WebViewPort* view = m_viewModel->webView())
        view->reload();
}

void WebBrowserScreenModel::goHome()
{
    if (router())
        router()->popToRoot();
}

void WebBrowserScreenModel::openSearch()
{
    navigate(AppDestination::search());
}

void WebBrowserScreenModel::playNatively()
{
    m_viewModel->requestNativePlayback();
}

void WebBrowserScreenModel::toggleAdBlock()
{
    m_viewModel->toggleAdBlock();
    showToast(adBlockKey());
}

bool WebBrowserScreenModel::handleKey(int key, int modifiers)
{
    // The keypad flag is masked off, so keypad arrows and keypad Enter match like the main keys.
    const auto mods = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    // Escape is consumed only while the page is in full screen; otherwise it falls through and
    // returns false.
    if (key == Qt::Key_Escape && mods == Qt::NoModifier && m_pageFullScreen) {
        leaveFullScreen();
        return true;
    }
    // The desktop's back and forward keys, like the toolbar's items.
    if ((mods == Qt::AltModifier && key == Qt::Key_Left) || (mods == Qt::NoModifier && key == Qt::Key_Back)) {
        goBack();
        return true;
    }
    if ((mods == Qt::AltModifier && key == Qt::Key_Right) || (mods == Qt::NoModifier && key == Qt::Key_Forward)) {
        goForward();
        return true;
    }
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_BracketLeft:
            goBack();
            return true;
        case Qt::Key_BracketRight:
            goForward();
            return true;
        case Qt::Key_R:
            reload();
            return true;
        // With Control held, keys other than these three are left to others.
        default:
            return false;
        }
    }
    // Enter reloads only while a load failure is shown.
    if (mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter) && m_viewModel->hasLoadFailure()) {
        reload();
        return true;
    }
    return false;
}

void WebBrowserScreenModel::showToast(const QString& key)
{
    // A newer toast replaces the older one, and the older one's timer can no
    // longer hide it.
    m_toast.cancel();
    if (m_toastKey != key) {
        m_toastKey = key;
        emit toastChanged();
    }
    // The timer restarts on every call, so repeating the same toast keeps it up longer.
    m_toast.start(m_clock, kToastDuration, [this] { hideToast(); });
}

void WebBrowserScreenModel::hideToast()
{
    m_toast.cancel();
    // With nothing shown, nothing is emitted.
    if (m_toastKey.isEmpty())
        return;
    m_toastKey.clear();
    emit toastChanged();
}

void WebBrowserScreenModel::onNativePlayRequest()
{
    const std::optional<NativePlayerParams> request = m_viewModel->nativePlayRequest();
    if (!request)
        return;
    // One native player at a time: a second request (a double click on the
    // page's control, or a page that keeps asking) is dropped until the user
    // comes back.
    if (m_suspendedForNative) {
        m_viewModel->setNativePlayRequest(std::nullopt);
        return;
    }
    // The page's media is paused before the player is pushed, so both do not play at once.
    m_viewModel->pauseAllWebMedia();
    if (!m_suspendedForNative) {
        m_suspendedForNative = true;
        emit suspendedForNativeChanged();
    }
    // Cleared so that a later change of the request does not act on this one again.
    m_viewModel->setNativePlayRequest(std::nullopt);
    // Before the player opens, so it finds the window as the user had it.
    leaveFullScreen();
    navigate(AppDestination::nativePlayer(*request));
}

void WebBrowserScreenModel::onDepthChanged()
{
    const int depth = m_watchedRouter ? m_watchedRouter->depth() : 0;
    // Stores the new depth and keeps the previous one to tell a push from a pop.
    const int old = std::exchange(m_lastDepth, depth);
    // Any depth change that leaves this screen not on top ends the page's full screen.
    if (!shownOnTop())
        leaveFullScreen();
    // Only a shrinking stack ends the suspension: with the player pushed at depth 3, a pop back to
    // 2 resumes the page's media.
    if (m_suspendedForNative && depth < old) {
        m_suspendedForNative = false;
        emit suspendedForNativeChanged();
        m_viewModel->resumeWebMedia();
    }
    holdWhileCovered();
}

void WebBrowserScreenModel::holdWhileCovered()
{
    // Held, a covered page runs nothing (no script, no media, no frames
    // drawn that nobody sees).
    const bool covered = m_watchedRouter && pathIndex() >= 0 && m_watchedRouter->depth() > pathIndex() + 1;
    if (covered == m_pageHeld)
        return;
    m_pageHeld = covered;
    emit pageHeldChanged();
    if (WebViewPort* view = m_viewModel->webView())
        view->setPageHeld(covered);
}

bool WebBrowserScreenModel::shownOnTop() const
{
    // With no router or no place on the path, the screen counts as on top.
    return !m_watchedRouter || pathIndex() < 0 || m_watchedRouter->depth() == pathIndex() + 1;
}

void WebBrowserScreenModel::setWindow(QObject* window)
{
    if (m_window == window)
        return;
    // Gives back the old window's full screen before switching, since it was entered on that
    // window.
    giveBackWindow();
    m_window = window;
    emit windowChanged();
}

void WebBrowserScreenModel::setPageFullScreen(bool on)
{
    if (m_pageFullScreen == on)
        return;
    m_pageFullScreen = on;
    // Any new state from the page lets leaveFullScreen ask it to exit again.
    m_exitAsked = false;
    emit pageFullScreenChanged();
    // A page that goes full screen while covered keeps the page state but does not take the
    // window.
    if (on && shownOnTop())
        takeWindow();
    else if (!on)
        giveBackWindow();
}

void WebBrowserScreenModel::takeWindow()
{
    if (m_windowTaken || !m_window)
        return;
    // Nothing to give back when the window already was in full screen.
    m_windowTaken = WindowFullScreen::of(m_window)->enter();
}

void WebBrowserScreenModel::giveBackWindow()
{
    // The flag is cleared even when the window is gone, so leave() runs at most once per
    // successful enter().
    if (!std::exchange(m_windowTaken, false) || !m_window)
        return;
    WindowFullScreen::of(m_window)->leave();
}

void WebBrowserScreenModel::leaveFullScreen()
{
    giveBackWindow();
    // Asked once until the page answers.
    if (!m_pageFullScreen || m_exitAsked)
        return;
    // Without a view the flag stays unset, so a later call asks again.
    if (WebViewPort* view = m_viewModel->webView()) {
        m_exitAsked = true;
        view->exitFullScreen();
    }
}
