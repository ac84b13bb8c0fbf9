/*
 * A test double of WebViewPort whose getters return whatever a test puts in the public fields, and
 * whose commands each append a short word to calls, so a test can check which commands came and in
 * what order. Rule lists are kept only as addresses, for comparison.
 */
#pragma once

#include "Features/WebBrowser/WebViewPort.h"

#include <QCoreApplication>
#include <QStringList>

class ContentRuleList;

namespace webtest {

// A web view that records what the browser asks of it.
class FakeWebView final : public WebViewPort {
public:
    QString titleValue;
    QString urlValue;
    bool back = false;
    bool forward = false;
    bool loading = false;
    double progress = 0;
    QStringList calls;
    QList<const ContentRuleList*> lists;

    QString title() const override { return titleValue; }
    QString url() const override { return urlValue; }
    bool canGoBack() const override { return back; }
    bool canGoForward() const override { return forward; }
    bool isLoading() const override { return loading; }
    double estimatedProgress() const override { return progress; }

    void load(const QUrl& url) override { calls << QStringLiteral("load ") + url.toString(); }
    void goBack() override { calls << QStringLiteral("goBack"); }
    void goForward() override { calls << QStringLiteral("goForward"); }
    void reload() override { calls << QStringLiteral("reload"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void addRuleList(std::shared_ptr<const ContentRuleList> list) override
    {
        calls << QStringLiteral("addRuleList");
        // Only the raw address is kept; the passed shared_ptr is released on return, so the
        // address serves for identity and is never read.
        lists << list.get();
    }
    void removeAllRuleLists() override
    {
        calls << QStringLiteral("removeAllRuleLists");
        lists.clear();
    }
    void pauseAllMedia() override { calls << QStringLiteral("pauseAllMedia"); }
    void setAllMediaSuspended(bool suspended) override
    {
        calls << (suspended ? QStringLiteral("suspend") : QStringLiteral("unsuspend"));
    }
    void setPageHeld(bool held) override { calls << (held ? QStringLiteral("hold") : QStringLiteral("release")); }
    void exitFullScreen() override { calls << QStringLiteral("exitFullScreen"); }
};

// A rule list the browser only passes on: a non-null address nobody reads.
inline std::shared_ptr<const ContentRuleList> markerList()
{
    static const char marker = 0;
    // Aliasing constructor with an empty owner: nothing is ever deleted, yet get() returns the
    // marker's address, the same on every call because the marker is static.
    return std::shared_ptr<const ContentRuleList>(std::shared_ptr<void>(),
                                                  reinterpret_cast<const ContentRuleList*>(&marker));
}

// Lets queued work and zero-length sleeps run.
inline void settle()
{
    // Several passes, since work posted while one pass runs may wait for the next.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace webtest
