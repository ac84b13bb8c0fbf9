// The plugin object of the QML module `Pelimora.Player`: the QML engine
// loads it for the video item, and the program asks it for engines
// (PlayerBackend).
#include "Platform/Player/MpvEngine.h"
#include "Platform/Player/MpvVideoItem.h"
#include "Platform/Player/PlayerBackend.h"

#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_Pelimora_Player();

class PelimoraPlayerPlugin final : public QQmlEngineExtensionPlugin, public PlayerBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)
    Q_INTERFACES(PlayerBackend)
public:
    explicit PelimoraPlayerPlugin(QObject* parent = nullptr)
        : QQmlEngineExtensionPlugin(parent)
    {
        // Keeps the module's type registration from being dropped by the
        // linker.
        volatile auto registration = &qml_register_types_Pelimora_Player;
        Q_UNUSED(registration);
    }

    std::unique_ptr<MediaEngine> createEngine() override { return std::make_unique<MpvEngine>(); }
    void prepareRenderer(MediaEngine* engine, QQuickWindow* window) override
    {
        MpvVideoItem::prepareRenderer(qobject_cast<MpvEngine*>(engine), window);
    }
};

#include "PlayerPlugin.moc"
