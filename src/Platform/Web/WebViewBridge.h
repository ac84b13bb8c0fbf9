#pragma once

#include "Features/WebBrowser/WebViewPort.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QAbstractItemModel;

class QQuickItem;

#include "Features/WebBrowser/WebViewCoordinator.h"

// The browser's web view as the browser's rules see it: a WebViewPort over
// the engine's view item, reached through its properties and methods only,
// so the program itself links no web engine (the view comes from the
// Pelimora.Web plugin). It hands every page event to the coordinator.
class WebViewBridge : public WebViewPort {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(WebViewCoordinator* coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged)
    Q_PROPERTY(bool suspended READ suspended NOTIFY suspendedChanged)
public:
    // The engine's code for a load that was aborted (a navigation replaced
    // by another one, a stop).
    static constexpr int kAbortedCode = -3;
    // QWebEngineLoadingInfo::HttpStatusCodeDomain: the site sent a page with
    // an error status.
    static constexpr int kHttpStatusCodeDomain = 7;
    // The view's lifecycleState values.
    static constexpr int kActiveState = 0;
    static constexpr int kFrozenState = 1;
    // How long a covered page's freeze waits for its commands to run.
    static constexpr int kCommandWait = 2000;

    explicit WebViewBridge(QObject* parent = nullptr);

    QObject* view() const { return m_view; }
    void setView(QObject* view);
    WebViewCoordinator* coordinator() const { return m_coordinator; }
    void setCoordinator(WebViewCoordinator* coordinator);
    bool suspended() const { return m_suspended; }
    // The rule list installed by the last add, if any.
    const std::shared_ptr<const ContentRuleList>& ruleList() const { return m_ruleList; }

    QString title() const override;
    QString url() const override;
    bool canGoBack() const override;
    bool canGoForward() const override;
    bool isLoading() const override;
    double estimatedProgress() const override;
    void load(const QUrl& url) override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void stop() override;
    void addRuleList(std::shared_ptr<const ContentRuleList> list) override;
    void removeAllRuleLists() override;
    void pauseAllMedia() override;
    void setAllMediaSuspended(bool suspended) override;
    void setPageHeld(bool held) override;
    bool pageHeld() const { return m_held; }
    void exitFullScreen() override;

    // The level of a console message, as the view's signal names its type
    // (the engine's own enum is not public); only its size matters here.
    enum JavaScriptConsoleMessageLevel {};

    // Events of the view.
    void consoleMessage(const QString& message);
    // `mainFrame`: the navigation replaces the page's document.
    Q_INVOKABLE bool navigationAllowed(const QUrl& url, bool mainFrame = false);
    Q_INVOKABLE void newWindowRequested(const QUrl& url);
    // `target`: where the starting load goes.
    Q_INVOKABLE void loadStarted(const QUrl& target);
    Q_INVOKABLE void loadFinished();
    Q_INVOKABLE void loadStopped();
    // `domain`: the engine's error domain (QWebEngineLoadingInfo::ErrorDomain).
    Q_INVOKABLE void loadFailed(int code, const QString& description, int domain);
    Q_INVOKABLE void renderProcessTerminated(int status, int exitCode);
    // A key the page did not use: the engine hands it to the view's parent
    // alone, so it goes on from that parent's parent up, as the window
    // passes on a key that no item took. True: an item took it.
    Q_INVOKABLE bool passOnUnusedKey(int key, int modifiers, const QString& text, bool autoRepeat);
    // A command of the page scripts has run.
    Q_INVOKABLE void pageCommandRan();

signals:
    void viewChanged();
    void coordinatorChanged();
    void suspendedChanged();

private slots:
    void historyChanged();
    void childrenChanged();
    // The view's javaScriptConsoleMessage, connected in C++: a page may log
    // thousands of lines a second, and a QML handler would leave each
    // line's strings to the JavaScript collector, which keeps them long
    // after (hundreds of MiB under a flood).
    void takeConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message);

protected:
    // Notes the user's own input in the page: a pointer press or a key that
    // the window delivers to the web view's items.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchInput(QQuickItem* item);
    void unwatchInput(QQuickItem* item);
    void connectNotice(const char* property, const char* signal);
    // The view's history list, which the engine resets as it changes.
    static QAbstractItemModel* historyModel(QObject* view);
    // Runs a command of the page scripts ("pause").
    void runPageCommand(const char* command);
    // The engine's hold of a covered page, and its end.
    void freezePage();
    void thawPage();
    // The page's commands will not answer (its document or process went).
    void pageCommandsEnded();
    // Gives the coordinator the key of the view's page scripts.
    void passMessageKey();

    QPointer<QObject> m_view;
    QPointer<WebViewCoordinator> m_coordinator;
    bool m_suspended = false;
    bool m_held = false;
    // An Escape sent again without its text is under way.
    bool m_resendingKey = false;
    // Commands of the page scripts not yet run, and a freeze waiting for
    // them.
    int m_commandsRunning = 0;
    bool m_freezeWaits = false;
    // Where the view stood in the window while the page is frozen.
    QPointer<QQuickItem> m_heldParent;
    QPointer<QQuickItem> m_heldAbove;
    std::shared_ptr<const ContentRuleList> m_ruleList;
};
