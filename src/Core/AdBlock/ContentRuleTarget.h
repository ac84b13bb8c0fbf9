#pragma once

#include <QObject>

#include <memory>

class ContentRuleList;

// Where a web view's content-rule list takes effect. The web engine's part
// of the browser, which is loaded with the first browser screen, makes one
// for each web view it makes and puts it here under the view; the view's
// bridge installs and removes that view's list through it, so each browser
// screen's switch governs its own page alone.
class ContentRuleTarget {
public:
    virtual ~ContentRuleTarget() = default;

    // Every request and frame of the view follows `list` from the next
    // request on.
    virtual void install(std::shared_ptr<const ContentRuleList> list) = 0;
    virtual void removeAll() = 0;

    // The target of `view`; null while it has none. Main thread.
    static ContentRuleTarget* of(const QObject* view);
    // Puts `target` under `view`; null takes it away.
    static void setTarget(const QObject* view, ContentRuleTarget* target);
};
