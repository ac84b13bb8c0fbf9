#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QtWebEngineQuick/QQuickWebEngineProfile>

class AdBlockViewRouter;

// The one web profile of every browser screen: named, so cookies and site
// storage persist under the user's data folder across launches (the default
// profile keeps nothing), with the application's user-agent suffix. The page
// scripts go into each web view's own user scripts (addPageScripts): the
// engine gives those to every new web process of the view, also after the
// page's process died, which it does not do for a profile's. Ad blocking is
// each web view's own (WebViewRules).
class BrowserProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile CONSTANT)
    Q_PROPERTY(QString messageKey READ messageKey CONSTANT)
    // The world of the message channel, where the application's commands to
    // the page run (WebViewBridge).
    Q_PROPERTY(int scriptWorld READ scriptWorld CONSTANT)
public:
    static constexpr auto kStorageName = "Pelimora";
    static constexpr auto kUserAgentSuffix = "Version/17.4 Safari/605.1.15";
    // The message channel's world (the engine's user world).
    static constexpr quint32 kScriptWorld = 2;

    explicit BrowserProfile(QObject* parent = nullptr);

    QQuickWebEngineProfile* profile() const;
    int scriptWorld() const;
    // The secret the page scripts write in each of their console lines,
    // made anew at each start of the program (WebViewCoordinator).
    static QString messageKey();
    // Puts the page scripts into `view`'s own user scripts, at document
    // creation in every frame: the message channel and the full-screen
    // hand-off in a world of their own, which no script of the page can
    // reach, and the stream detector, which must wrap the page's own
    // functions, in the page's world, with its way to the channel.
    Q_INVOKABLE void addPageScripts(QObject* view) const;
    // The profile's request interceptor, which hands each request to its
    // web view's own list.
    static AdBlockViewRouter* router();

private:
    static QQuickWebEngineProfile* makeProfile();
};
