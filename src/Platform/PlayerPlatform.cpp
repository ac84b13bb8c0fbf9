/*
 * Loads the player module's plugin from disk on first demand and reaches its engine creation and
 * renderer preparation through the PlayerBackend interface. The constructor installs an engine
 * factory and the sleep prevention, and the destructor removes both. backend() searches the module
 * folders only once, keeping the result, found or not.
 */
#include "Platform/PlayerPlatform.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Playback/PlayerManager.h"
#include "Platform/Player/PlayerBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <clocale>

namespace {

// The plugin's file name as the module's build writes it.
const QString kPluginFile = QStringLiteral("Pelimora/Player/libpelimora_playerplugin.so");

}  // namespace

PlayerPlatform::PlayerPlatform()
    : m_folders{bundledModuleFolder()}
{
    // The application object sets the locale from the environment; mpv
    // reads numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");
    // Each new PlayerManager's engine comes from the plugin; with no plugin found, the factory
    // yields null.
    PlayerManager::setDefaultEngineFactory([this]() -> std::unique_ptr<MediaEngine> {
        PlayerBackend* player = backend();
        return player ? player->createEngine() : nullptr;
    });
    SleepPrevention::setShared(&m_inhibitor);
}

PlayerPlatform::~PlayerPlatform()
{
    SleepPrevention::setShared(nullptr);
    PlayerManager::setDefaultEngineFactory(nullptr);
    // The plugin stays loaded: the QML engine may hold its types.
}

QString PlayerPlatform::bundledModuleFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" PELIMORA_QML_DIR_FROM_PROGRAM));
}

void PlayerPlatform::setModuleFolders(QStringList folders)
{
    m_folders = std::move(folders);
}

void PlayerPlatform::prepareRenderer(QQuickWindow* window)
{
    MediaEngine* engine = PlayerManager::preparedEngine();
    // Preparing happens at most once per platform object, and only with an engine, a window and a
    // plugin; backend() may load the plugin here.
    if (m_rendererPrepared || !window || !engine || !backend())
        return;
    m_rendererPrepared = true;
    m_backend->prepareRenderer(engine, window);
}

PlayerBackend* PlayerPlatform::backend()
{
    // Only the first call searches; a failed search stays failed.
    if (m_tried)
        return m_backend;
    m_tried = true;
    for (const QString& folder : std::as_const(m_folders)) {
        // Resource paths hold no loadable file, so they are skipped.
        if (folder.startsWith(u':') || folder.startsWith(QStringLiteral("qrc:")))
            continue;
        const QString file = QDir::cleanPath(folder + u'/' + kPluginFile);
        if (!QFileInfo::exists(file))
            continue;
        auto loader = std::make_unique<QPluginLoader>(file);
        m_backend = qobject_cast<PlayerBackend*>(loader->instance());
        if (m_backend) {
            m_loader = std::move(loader);
            return m_backend;
        }
        dlog(LogCategory::player, QStringLiteral("player module not loaded: ") + loader->errorString(), LogLevel::warn);
    }
    return nullptr;
}
