#include "App/AppComposition.h"

#include "Core/Analytics/Analytics.h"
#include "Core/Localization/LocalizationManager.h"
#include "Platform/Desktop/ImageNetworkAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

AppComposition::AppComposition(const StartupServices& services)
    : m_app(services)
    , m_context(m_app)
{
    UrlOpener::setShared(&m_opener);
    // Every new interface language is reported, once it is stored and logged.
    QObject::connect(&LocalizationManager::shared(), &LocalizationManager::choiceApplied, &m_context,
                     [](const QString& apiLanguage) {
                         Analytics::log(QStringLiteral("language_change"), {{QStringLiteral("language"), apiLanguage}});
                     });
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
    // Where the modules built into the program keep their qmldir files
    // (Pelimora.Components among them); Qt 6.4 does not look there itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The modules loaded at run time (Pelimora.Web) lie beside the program,
    // or in the build tree when it runs from there.
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
#ifdef PELIMORA_QML_BUILD_DIR
    engine.addImportPath(QStringLiteral(PELIMORA_QML_BUILD_DIR));
#endif
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pelimora/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    // Placed before the first frame, so the window does not jump.
    if (window)
        m_placement = std::make_unique<WindowPlacementKeeper>(window);
    return window;
}
