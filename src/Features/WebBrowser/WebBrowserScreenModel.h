#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/App/WindowFullScreen.h"
#include "Core/Utilities/Clock.h"
#include "Features/WebBrowser/WebBrowserViewModel.h"
#include "Features/WebBrowser/WebViewCoordinator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>

// The browser screen's own rules: the title it shows, the address text of
// the toolbar with its lock, the clamped loading value, the toast's timing,
// the back button's fallback, the first load, the hand-off to the native
// player with the page's media suspended until the user comes back, the
// page held (frozen) while any screen covers it, and the window in full
// screen while an element of the page is. The page's state is
// its WebBrowserViewModel; the page's events go through its
// WebViewCoordinator. Main thread only.
class WebBrowserScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(WebBrowserViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(WebViewCoordinator* coordinator READ coordinator CONSTANT)
    Q_PROPERTY(QString url READ url NOTIFY paramsChanged)
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    Q_PROPERTY(QString navigationTitle READ navigationTitle NOTIFY navigationTitleChanged)
    Q_PROPERTY(QString displayURL READ displayURL NOTIFY displayURLChanged)
    Q_PROPERTY(QString addressSymbol READ addressSymbol NOTIFY displayURLChanged)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(QString adBlockSymbol READ adBlockSymbol NOTIFY adBlockChanged)
    Q_PROPERTY(QString adBlockKey READ adBlockKey NOTIFY adBlockChanged)
    Q_PROPERTY(QString toastKey READ toastKey NOTIFY toastChanged)
    Q_PROPERTY(bool suspendedForNative READ suspendedForNative NOTIFY suspendedForNativeChanged)
    // Another screen covers this one: the page is held, nothing of it runs.
    Q_PROPERTY(bool pageHeld READ pageHeld NOTIFY pageHeldChanged)
    // The window the screen stands in (see WindowFullScreen).
    Q_PROPERTY(QObject* window READ window WRITE setWindow NOTIFY windowChanged)
    // What the web view says: an element of the page is in full screen.
    Q_PROPERTY(bool pageFullScreen READ pageFullScreen WRITE setPageFullScreen NOTIFY pageFullScreenChanged)
public:
    static constexpr std::chrono::milliseconds kToastDuration{1800};

    struct Dependencies {
        Clock* clock = nullptr;  // null: the system clock
        WebBrowserViewModel::Dependencies viewModel;
    };

    explicit WebBrowserScreenModel(QObject* parent = nullptr);
    WebBrowserScreenModel(Dependencies dependencies, QObject* parent = nullptr);
    ~WebBrowserScreenModel() override;

    WebBrowserViewModel* viewModel() const { return m_viewModel; }
    WebViewCoordinator* coordinator() const { return m_coordinator; }
    QString url() const { return m_url; }
    QString title() const { return m_title; }
    // The start address and title, when not taken from the path.
    void setParams(const QString& url, const QString& title);

    QString navigationTitle() const;
    QString displayURL() const;
    QString addressSymbol() const;
    double progressValue() const;
    QString adBlockSymbol() const;
    QString adBlockKey() const;
    // The string-table key of the toast on display; empty without one.
    QString toastKey() const { return m_toastKey; }
    bool suspendedForNative() const { return m_suspendedForNative; }
    bool pageHeld() const { return m_pageHeld; }

    // QWindow::Visibility's values; the model links no GUI library.
    using WindowVisibility = WindowFullScreen::Visibility;
    QObject* window() const { return m_window; }
    // A window given up while it is the page's full screen gets its own
    // visibility back first.
    void setWindow(QObject* window);
    bool pageFullScreen() const { return m_pageFullScreen; }
    // Entering puts the shown screen's window in full screen through the
    // window's one full-screen owner; leaving gives it back. The window is also restored when
    // the screen is covered or popped, and the page then leaves full screen.
    void setPageFullScreen(bool on);

    // The address text of the toolbar for `currentURL`, else `startURL`:
    // host and path, without scheme, port, user, query or fragment.
    static QString displayURL(const QString& currentURL, const QString& startURL);
    // The clamped value of the loading bar.
    static double clampedProgress(double value);

    // The web view is made: the state follows it, and the first page loads
    // once the ad-block list is in place.
    Q_INVOKABLE void attachWebView(WebViewPort* webView);

    // Toolbar.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void playNatively();
    Q_INVOKABLE void toggleAdBlock();
    void showToast(const QString& key);
    // A key press (a Qt::Key with its Qt::KeyboardModifiers) that nothing in
    // the page took; true when the screen used it: Escape leaves the page's
    // full screen before anything else, Ctrl+[ and Alt+Left back, Ctrl+] and
    // Alt+Right forward, Ctrl+R reload, Return or Enter retry while the load
    // failed.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

signals:
    void paramsChanged();
    void navigationTitleChanged();
    void displayURLChanged();
    void progressValueChanged();
    void adBlockChanged();
    void toastChanged();
    void suspendedForNativeChanged();
    void pageHeldChanged();
    void windowChanged();
    void pageFullScreenChanged();

private:
    void takeParamsFromPath();
    void onNativePlayRequest();
    void onDepthChanged();
    void holdWhileCovered();
    void hideToast();
    bool shownOnTop() const;
    void takeWindow();
    void giveBackWindow();
    void leaveFullScreen();
    static QCoro::Task<> firstLoad(QPointer<WebBrowserScreenModel> self, QPointer<WebViewPort> webView);

    Clock* m_clock;
    WebBrowserViewModel* m_viewModel;
    WebViewCoordinator* m_coordinator;
    QString m_url;
    QString m_title;
    bool m_hasParams = false;
    QString m_toastKey;
    ClockSingleShot m_toast{this};
    bool m_suspendedForNative = false;
    bool m_pageHeld = false;
    int m_lastDepth = 0;
    QPointer<AppRouter> m_watchedRouter;
    QPointer<QObject> m_window;
    bool m_pageFullScreen = false;
    // The window is in full screen for the page.
    bool m_windowTaken = false;
    bool m_exitAsked = false;
};
