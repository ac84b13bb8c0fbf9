#include "App/AppComposition.h"

#include "App/SymbolImageProvider.h"
#include "Platform/Desktop/ImageNetworkAccess.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

AppComposition::AppComposition(const StartupServices& services) : m_app(services), m_context(m_app)
{
    UrlOpener::setShared(&m_opener);
}

AppComposition::~AppComposition()
{
    if (UrlOpener::shared() == &m_opener)
        UrlOpener::setShared(nullptr);
}

QQuickWindow* AppComposition::load(QQmlApplicationEngine& engine)
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    static ImageNetworkAccessFactory factory;
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&factory);
    if (!engine.imageProvider(QStringLiteral("symbols")))
        engine.addImageProvider(QStringLiteral("symbols"), new SymbolImageProvider);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pelimora/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}
