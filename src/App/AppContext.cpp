#include "App/AppContext.h"

#include "App/Screens.h"
#include "Core/App/PelimoratvOSApp.h"
#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Networking/Config.h"
#include "Core/Playback/PlayerManager.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {
AppContext* g_instance = nullptr;

EffectiveLanguage effectiveLanguage()
{
    const SupportedLanguage row = LanguageMapper::effective();
    return {row.displayName, row.lproj, row.apiCode};
}
}  // namespace

AppContext::AppContext(PelimoratvOSApp& app, QObject* parent)
    : QObject(parent)
    , m_router(app.router.get())
    , m_rootView(std::make_unique<RootViewModel>(app.router.get(), Screens::screenFiles(), &effectiveLanguage))
    , m_languageMenu(std::make_unique<LanguageMenuModel>(&LocalizationManager::shared()))
    , m_updates(std::make_unique<CheckForUpdatesViewModel>(app.updaterController.get()))
    , m_updateAlert(std::make_unique<UpdateAlertModel>(app.updaterController.get(), Config::shortVersion()))
{
    // Qt's own texts (network errors, dialog buttons) speak the interface
    // language too; they change before the screens read their texts again.
    m_qtTexts.apply(LanguageMapper::effective().lproj);
    connect(&LocalizationManager::shared(), &LocalizationManager::selectedChanged, this, [this] {
        m_qtTexts.apply(LanguageMapper::effective().lproj);
        emit languageChanged();
    });
    connect(&LocalizationManager::shared(), &LocalizationManager::selectedChanged, m_rootView.get(),
            &RootViewModel::refreshLanguage);
    // A background check's alert does not come over a film: it waits until
    // the user leaves the player.
    if (m_router) {
        connect(m_router, &AppRouter::pathChanged, this, &AppContext::holdUpdateAlertDuringPlayback);
        holdUpdateAlertDuringPlayback();
    }
    g_instance = this;
}

AppContext::~AppContext()
{
    if (g_instance == this)
        g_instance = nullptr;
}

void AppContext::holdUpdateAlertDuringPlayback()
{
    const QList<AppDestination>& path = m_router->path();
    m_updateAlert->setHeld(!path.isEmpty() && path.constLast().isPlayer());
}

QString AppContext::versionText() const
{
    return L::s(QStringLiteral("app_version")).arg(Config::shortVersion(), Config::buildNumber());
}

void AppContext::preparePlayer()
{
    if (!m_engine)
        return;
    m_engineWanted = true;
    if (m_preparedPlayer) {
        if (m_preparedPlayer->isReady())
            prepareEngine();
        return;
    }
    const QString file = Screens::screenFiles().screens.value(QStringLiteral("nativePlayer"));
    // The address the navigation stack gives the same screen, so that its
    // push finds the compiled type in the engine's cache. The engine loads
    // an asynchronous component's imports, plugins among them, on its loader
    // thread.
    const QUrl url(QStringLiteral("qrc:/qt/qml/Pelimora/") + file);
    m_preparedPlayer = new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, m_engine);
    // The module is loaded once the component is ready; the engine comes
    // from it.
    connect(m_preparedPlayer, &QQmlComponent::statusChanged, this, [this](QQmlComponent::Status status) {
        if (status == QQmlComponent::Ready && m_engineWanted)
            prepareEngine();
    });
}

void AppContext::prepareEngine()
{
    PlayerManager::prepareEngine();
    if (m_prepareRenderer)
        m_prepareRenderer();
}

void AppContext::releasePreparedPlayer()
{
    m_engineWanted = false;
    PlayerManager::releasePreparedEngine();
}

QQmlComponent* AppContext::preparedPlayer() const
{
    return m_preparedPlayer;
}

AppContext* AppContext::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    Q_ASSERT(g_instance);
    g_instance->m_engine = qmlEngine;
    // Owned by the composition root, not by the engine.
    QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

AppContext* AppContext::instance()
{
    return g_instance;
}
