#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class ContentRuleList;

// What the browser's rules need of a web view. The platform's web view
// stands behind it; tests use a fake, so the rules run without a web engine.
// Each getter has a change signal; the state re-reads the getter when one
// fires.
class WebViewPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString title() const = 0;
    // The address as absolute text; empty when there is none.
    virtual QString url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual bool isLoading() const = 0;
    // 0 to 1.
    virtual double estimatedProgress() const = 0;

    virtual void load(const QUrl& url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    // Ends the load in progress.
    virtual void stop() = 0;

    virtual void addRuleList(std::shared_ptr<const ContentRuleList> list) = 0;
    virtual void removeAllRuleLists() = 0;

    // Pauses every audio and video element of every frame.
    virtual void pauseAllMedia() = 0;
    // While suspended, nothing of the page is heard (the page is held
    // meanwhile: its media cannot start playing).
    virtual void setAllMediaSuspended(bool suspended) = 0;
    // While held (another screen covers the page), the engine freezes the
    // page: no script of it runs, in any frame, and its media are paused.
    virtual void setPageHeld(bool held) = 0;
    // Takes the page's element out of full screen; the page then reports
    // that it left it.
    virtual void exitFullScreen() = 0;

signals:
    void titleChanged();
    void urlChanged();
    void canGoBackChanged();
    void canGoForwardChanged();
    void estimatedProgressChanged();
    void loadingChanged();
};
