#pragma once

#include "Core/App/RootViewModel.h"
#include "Core/Localization/LanguageMenuModel.h"
#include "Core/Localization/QtTexts.h"
#include "Core/Updates/CheckForUpdatesViewModel.h"
#include "Core/Updates/UpdateAlertModel.h"
#include "Navigation/AppRouter.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QJSEngine;
class PelimoratvOSApp;

// What the QML side reaches as the singleton `App`: the router, the root
// view's state, the menus and the updater's alert. One per application, made
// by the composition root before the QML is loaded.
class AppContext final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(AppRouter* router READ router CONSTANT)
    Q_PROPERTY(RootViewModel* rootView READ rootView CONSTANT)
    Q_PROPERTY(LanguageMenuModel* languageMenu READ languageMenu CONSTANT)
    Q_PROPERTY(CheckForUpdatesViewModel* updates READ updates CONSTANT)
    Q_PROPERTY(UpdateAlertModel* updateAlert READ updateAlert CONSTANT)
    Q_PROPERTY(QString versionText READ versionText NOTIFY languageChanged)
public:
    explicit AppContext(PelimoratvOSApp& app, QObject* parent = nullptr);
    ~AppContext() override;

    AppRouter* router() const { return m_router; }
    RootViewModel* rootView() const { return m_rootView.get(); }
    LanguageMenuModel* languageMenu() const { return m_languageMenu.get(); }
    CheckForUpdatesViewModel* updates() const { return m_updates.get(); }
    UpdateAlertModel* updateAlert() const { return m_updateAlert.get(); }
    QString versionText() const;

    // A page of the browser reported a stream: the native player's screen is
    // compiled in the background, and with it the player module and libmpv
    // are loaded off the main thread (once per run); then a media engine is
    // made ahead (PlayerManager::prepareEngine), so that a hand-off waits
    // for none of them. The home page alone never asks.
    Q_INVOKABLE void preparePlayer();
    // The page that asked is gone: an engine made ahead and not taken goes.
    Q_INVOKABLE void releasePreparedPlayer();
    // Run after an engine was made ahead (the composition root draws once
    // with it, unseen: PlayerPlatform::prepareRenderer).
    void setRendererPreparation(std::function<void()> prepare) { m_prepareRenderer = std::move(prepare); }
    // The screen's component once preparePlayer() was called; null before.
    QQmlComponent* preparedPlayer() const;

    // The QML engine asks for the singleton here.
    static AppContext* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    static AppContext* instance();

signals:
    // The interface language changed: texts composed here read again.
    void languageChanged();

private:
    void prepareEngine();
    void holdUpdateAlertDuringPlayback();

    AppRouter* m_router;
    std::unique_ptr<RootViewModel> m_rootView;
    std::unique_ptr<LanguageMenuModel> m_languageMenu;
    std::unique_ptr<CheckForUpdatesViewModel> m_updates;
    std::unique_ptr<UpdateAlertModel> m_updateAlert;
    QtTexts m_qtTexts;
    QPointer<QQmlEngine> m_engine;
    // Owned by the engine, which may go first.
    QPointer<QQmlComponent> m_preparedPlayer;
    // An engine is still wanted once the screen's component is ready.
    bool m_engineWanted = false;
    std::function<void()> m_prepareRenderer;
};
