#pragma once

#include <memory>

class ContentRuleList;

// Where a content-rule list takes effect: the web engine's part of the
// browser, which is loaded with the first browser screen, puts itself here;
// the browser's web views install and remove their lists through it.
class ContentRuleTarget {
public:
    virtual ~ContentRuleTarget() = default;

    // Every request and frame of the browser's profile follows `list` from
    // the next request on.
    virtual void install(std::shared_ptr<const ContentRuleList> list) = 0;
    virtual void removeAll() = 0;

    // Null until the web engine's part is loaded. Main thread.
    static ContentRuleTarget* shared();
    static void setShared(ContentRuleTarget* target);
};
