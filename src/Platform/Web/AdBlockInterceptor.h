#pragma once

#include "Core/AdBlock/ContentRuleList.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include <atomic>
#include <memory>

// Enforces a content-rule list in the web engine: every request of the
// profile it is installed on is asked of the list's blocking rules.
// A profile's interceptor is called on the main thread in this Qt version, for
// every request, so matching stays cheap; the list is swapped atomically all
// the same, and setRuleList and clear take effect for the next request.
class AdBlockInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit AdBlockInterceptor(QObject* parent = nullptr);

    void setRuleList(std::shared_ptr<const ContentRuleList> list);
    // No list: every request goes through.
    void clear();
    std::shared_ptr<const ContentRuleList> ruleList() const;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // The rule format's name for an engine resource type.
    static ContentResourceType resourceTypeOf(QWebEngineUrlRequestInfo::ResourceType type);
    // The request as the rules judge it: a main-frame navigation belongs to
    // the page it loads, anything else to the top document (`firstParty`).
    static ContentRequest requestFor(const QUrl& url, const QUrl& firstParty,
                                     QWebEngineUrlRequestInfo::ResourceType type);

private:
    std::atomic<std::shared_ptr<const ContentRuleList>> m_list;
};

// The profile's one interceptor, handing each request to the interceptor of
// the web view it belongs to: the view whose top document's address is the
// request's first party (the engine passes the view's shown address, and the
// view's own "url" property is read at that moment). The QML web view of this
// Qt version takes no interceptor of its own, so this is how each view keeps
// its own list on a profile they share. When several views show the very
// same address, a request any of them blocks is blocked. Main thread.
class AdBlockViewRouter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit AdBlockViewRouter(QObject* parent = nullptr);

    // `interceptor` judges the requests of `view` until either goes.
    void addView(QObject* view, AdBlockInterceptor* interceptor);
    void removeView(QObject* view);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    struct Entry {
        QPointer<QObject> view;
        QPointer<AdBlockInterceptor> interceptor;
    };
    QList<Entry> m_views;
};

// The element-hiding half of a list: a user script for every frame, made at
// document creation, in a world of its own so pages cannot reach it.
namespace AdBlockHidingScript {

// The script's name in a script collection (to find and remove it).
inline constexpr auto kName = "pelimora-adblock-hiding";

// The page script (scripts/ElementHiding.js) called with the list's hiding
// rules; empty when the list hides nothing.
QString source(const ContentRuleList& list);
// A null script (empty source) when the list hides nothing.
QWebEngineScript make(const ContentRuleList& list);

// Adds the list's script to the user scripts of a QML web view or profile
// (the collection in its "userScripts" property), replacing an earlier one.
// False when the object has no such collection. Main thread.
bool install(QObject* viewOrProfile, const ContentRuleList& list);
// Takes every script of this name out of that collection; false when the
// object has no such collection.
bool remove(QObject* viewOrProfile);

}  // namespace AdBlockHidingScript
