#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QtWebEngineQuick/QQuickWebEngineProfile>

class AdBlockViewRouter;

// The one web profile of every browser screen: named, so cookies and site
// storage persist under the user's data folder across launches (the default
// profile keeps nothing), with the application's user-agent suffix and the
// page scripts injected at document creation, in the main world, in every
// frame: the message channel, then the stream detector, then the full-screen
// hand-off (as one script, see pageScriptsSource). Ad blocking is each web
// view's own (WebViewRules).
class BrowserProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile CONSTANT)
public:
    static constexpr auto kStorageName = "Pelimora";
    static constexpr auto kUserAgentSuffix = "Version/17.4 Safari/605.1.15";

    explicit BrowserProfile(QObject* parent = nullptr);

    QQuickWebEngineProfile* profile() const;
    // The profile's request interceptor, which hands each request to its
    // web view's own list.
    static AdBlockViewRouter* router();

private:
    static QQuickWebEngineProfile* makeProfile();
};
