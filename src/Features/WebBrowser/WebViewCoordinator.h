#pragma once

#include "Core/Utilities/Clock.h"
#include "Features/WebBrowser/PageLogLimit.h"
#include "Features/WebBrowser/PageMessageBudget.h"
#include "Navigation/PageReach.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class WebBrowserViewModel;

// What the browser decides about its page, without the web engine: the
// messages the page scripts post, which navigations may happen, what a page
// asking for a new window gets, and what load starts, ends and failures do.
// The platform's web view forwards its events here. Main thread only.
//
// Page messages reach the application as console messages of the page: the
// page scripts write kMessagePrefix, the message key and a space, followed by
// one JSON object {"name": <channel>, "body": <message>}. Console messages
// arrive from every frame, cross-origin iframes included, and any script of
// any frame can write one: only the page scripts know the key (they run
// where the page cannot read them), so a line without it is the page's own
// and is dropped unread, costing nothing. Every message is still outside
// input: its size is capped, every field is type-checked, unknown kinds are
// dropped, and each kind beyond its budget (PageMessageBudget) is dropped
// and counted. The log lines a page causes are limited too (PageLogLimit).
class WebViewCoordinator : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1String kMessagePrefix{"\u001epelimora-message "};
    static constexpr QLatin1String kChannel{"pelimoraNative"};
    // Larger console messages are dropped unread.
    static constexpr qsizetype kMaxMessageLength = 512 * 1024;
    // Page texts are cut to this many characters before they reach a log line.
    static constexpr int kMaxLoggedText = 300;
    // The code a cancelled load reports.
    static constexpr int kCancelledLoadCode = -999;
    // The engine's code for a load that got no answer in time.
    static constexpr int kTimedOutCode = -7;
    // A load the browser starts itself (the first page, a new window's page
    // in place) that has no answer by then ends as timed out.
    static constexpr std::chrono::seconds kLoadTimeout{60};
    // How long after a user input in the web view the page may act on it.
    static constexpr std::chrono::milliseconds kUserInputWindow{2000};
    // Longer stream and subtitle addresses (and frame origins) are dropped
    // where they come in: a web server takes a request line of about 8 KiB,
    // and signed stream addresses stay far below it.
    static constexpr qsizetype kMaxAddressLength = 8192;
    // Longer titles and subtitle labels are cut to this many characters
    // before the browser keeps them.
    static constexpr int kMaxPageText = 1024;
    // Streams whose detection the log has named on the page shown, at most
    // this many and this many bytes of addresses; forgotten when the next
    // document loads.
    static constexpr qsizetype kMaxLoggedStreams = 2000;
    static constexpr qsizetype kMaxLoggedStreamBytes = 1024 * 1024;

    enum class NavigationDecision { allow, cancel };
    // How the page's web process ended, in the engine's order.
    enum class RenderProcessEnd { normal, abnormal, crashed, killed };

    using MailOpener = std::function<void(const QUrl&)>;
    using PopupLoader = std::function<void(const QUrl&)>;

    explicit WebViewCoordinator(WebBrowserViewModel* viewModel, QObject* parent = nullptr, Clock* clock = nullptr);

    // A real input of the user inside the web view (a pointer press, a key;
    // never anything a page can make): within kUserInputWindow it lets the
    // page hand one video to the native player, open one window or hand one
    // mail link to the desktop. Page messages alone never do.
    void noteUserInput();

    // The main frame is about to load another document: an input given to
    // the one it leaves is no input of the next one.
    void documentLeaving();

    // The clock of the load time-out; null: the system clock.
    void setClock(Clock* clock);

    // Opens mail links; empty: they are only refused.
    void setMailOpener(MailOpener opener) { m_openMail = std::move(opener); }

    // The secret the page scripts write after kMessagePrefix. Empty (the
    // default): no console message is read.
    void setMessageKey(const QString& key);

    // One console message of any frame; returns whether it was a message of
    // the page scripts (others, with the key or without, are the page's own
    // writing and are not read).
    bool handleConsoleMessage(const QString& text);
    // A console message's channel name and body, when it is one of ours.
    struct ScriptMessage {
        QString name;
        QJsonValue body;
    };
    std::optional<ScriptMessage> parseConsoleMessage(const QString& text) const;
    // One page message on channel `name`.
    void handleMessage(const QString& name, const QJsonValue& body);

    NavigationDecision decideNavigation(const QUrl& url);
    // Whether a navigation to `url` may happen at all (no side effects).
    static bool isNavigable(const QUrl& url);
    // A page asks for a new window: the address to load in place instead,
    // none to drop it.
    std::optional<QUrl> newWindowTarget(const QUrl& requested);
    // Loads `url` in the view, ended as timed out after kLoadTimeout
    // unless the page commits, finishes or fails first.
    void loadWithTimeout(const QUrl& url);
    // A main-frame load starts; `target` is where it goes (empty: unknown).
    // A navigation that is refused anyway changes nothing.
    void loadStarted(const QString& url, const QUrl& target = {});
    // The page's document is in place: the time limit of the load no
    // longer applies.
    void pageCommitted();
    // The engine's history changed. It does so as a load starts (just
    // before the start is reported, unless the view was loading already)
    // and as the page commits, whatever its title.
    void historyChanged();
    void loadFinished(const QString& url);
    // `siteAnswered`: the failure is an HTTP status of a page the site sent
    // (a 404 page, a 503 challenge), which is shown as it is and ends its
    // load like any page.
    void loadFailed(int code, const QString& description, bool siteAnswered = false);

    // The string-table key that tells the user why a load failed, from the
    // engine's error code.
    static QString failureKey(int code);
    // The page's web process is gone (crashed, killed for memory): the
    // failure overlay says the page stopped working until the next load
    // starts; failures of the load that was running change nothing.
    void renderProcessTerminated(RenderProcessEnd end, int exitCode);

    // What the page shown has made the browser remember of its streams.
    qsizetype loggedStreamCount() const { return m_loggedStreams.size(); }
    qsizetype loggedStreamBytes() const { return m_loggedStreamBytes; }

    // `text` cut to kMaxLoggedText characters and an ellipsis, for a log
    // line (which escapes its control characters).
    static QString forLog(const QString& text);

private:
    void handleSubtitles(const QJsonObject& body);
    void handlePlayError(const QJsonObject& body);
    void handleVideoState(const QJsonObject& body);
    void handleStreamEvent(const QString& event, const QJsonObject& body);
    // Whether `url` is a stream the log has not named yet; notes it.
    bool noteLoggedStream(const QString& url);
    // The address the web view shows; empty without one.
    QString pageAddress() const;
    // How far the document that sent a report may reach: no further than
    // its own origin nor any frame's around it, as the channel writes them
    // ("referer", "ancestors"). Never the view's address, which already
    // shows a load under way while the old document still runs.
    static PageReach reachOfReport(const QJsonObject& body);
    // The host of the page around the frame that sent a report.
    static QString pageHostOfReport(const QJsonObject& body);
    // Whether the player may fetch `address` for a report that may reach
    // `reach`: not when it is more private (a public page reporting a
    // loopback or local-network address). Logs a refusal.
    bool mayReach(const QString& address, PageReach reach) const;
    // Takes the user's last input for one action of the page; false when
    // there is none, it was taken or it is too old. `what` names the action
    // in the log line of the first refusal after each input.
    bool takeUserInput(const char* what);

    void endLoadTimeout();

    QPointer<WebBrowserViewModel> m_viewModel;
    QString m_linePrefix;  // kMessagePrefix, the key and a space; empty without a key
    MailOpener m_openMail;
    Clock* m_clock;
    ClockSingleShot m_loadTimeout{this};
    PageMessageBudget m_budget{this, m_clock};
    // Written to by const checks: what the page causes in the log.
    mutable PageLogLimit m_logLimit{this, m_clock};
    std::optional<qint64> m_userInputAt;  // none once taken
    bool m_refusalLogged = false;
    bool m_pageDied = false;  // since the last load start
    bool m_awaitingStart = false;  // the time-limited load has not reported its start
    QSet<QString> m_loggedStreams;
    qsizetype m_loggedStreamBytes = 0;
};
