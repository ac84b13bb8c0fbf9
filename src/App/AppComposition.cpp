#include "App/AppComposition.h"

#include "Core/AdBlock/AdBlockManager.h"
#include "Core/Analytics/Analytics.h"
#include "Features/WebBrowser/WebBrowserViewModel.h"
#include "Core/Localization/LocalizationManager.h"
#include "Platform/Desktop/ImageNetworkAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickGraphicsConfiguration>
#include <QQuickStyle>
#include <QQuickWindow>

AppComposition::AppComposition(const StartupServices& services)
    : m_app(services)
    , m_context(m_app)
{
    UrlOpener::setShared(&m_opener);
    WebBrowserViewModel::setDefaultRuleListProvider([] { return AdBlockManager::shared().ruleList(); });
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
    WebBrowserViewModel::setDefaultRuleListProvider({});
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
    // The modules loaded at run time (the player, the web view) lie beside the program;
    // the player loader looks where the engine looks.
    engine.addImportPath(PlayerPlatform::bundledModuleFolder());
    m_player.setModuleFolders(engine.importPathList());
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pelimora/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (window) {
        // Set before the first frame. Screens are drawn back to front
        // without a depth test: over a playing video, the test cost every
        // blended pixel a depth read each frame in software rendering and
        // saved no drawing (the overlays are all blended).
        QQuickGraphicsConfiguration config = window->graphicsConfiguration();
        config.setDepthBufferFor2D(false);
        window->setGraphicsConfiguration(config);
        // Placed before the first frame, so the window does not jump.
        m_placement = std::make_unique<WindowPlacementKeeper>(window);
        m_context.setRendererPreparation(
            [this, target = QPointer<QQuickWindow>(window)] { m_player.prepareRenderer(target); });
    }
    return window;
}
