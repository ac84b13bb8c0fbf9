#include "App/AppComposition.h"

#include "App/SymbolImageProvider.h"
#include "Core/Analytics/Analytics.h"
#include "Core/Localization/LocalizationManager.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlApplicationEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

namespace {

// Images from the content service are kept on disk between launches.
class CachingNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override
    {
        auto* manager = new QNetworkAccessManager(parent);
        auto* cache = new QNetworkDiskCache(manager);
        cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                 + QStringLiteral("/images"));
        cache->setMaximumCacheSize(200LL * 1024 * 1024);
        manager->setCache(cache);
        return manager;
    }
};

}  // namespace

AppComposition::AppComposition(const StartupServices& services) : m_app(services), m_context(m_app)
{
    UrlOpener::setShared(&m_opener);
    // Every new interface language is reported, once it is stored and logged.
    QObject::connect(&LocalizationManager::shared(), &LocalizationManager::choiceApplied, &m_context,
                     [](const QString& apiLanguage) {
                         Analytics::log(QStringLiteral("language_change"),
                                        {{QStringLiteral("language"), apiLanguage}});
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
    static CachingNetworkFactory factory;
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&factory);
    if (!engine.imageProvider(QStringLiteral("symbols")))
        engine.addImageProvider(QStringLiteral("symbols"), new SymbolImageProvider);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pelimora/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}
