#pragma once

// Core types of the application shell that QML sees through the `App`
// singleton, named for the QML module (the screens' own types are in
// Screens.h). Core types join the module declaratively: QML_FOREIGN +
// QML_NAMED_ELEMENT, with QML_UNCREATABLE when QML must not create them.
#include "Core/App/RootViewModel.h"
#include "Core/App/ScreenModel.h"
#include "Core/Localization/LanguageMenuModel.h"
#include "Core/Updates/CheckForUpdatesViewModel.h"
#include "Core/Updates/UpdateAlertModel.h"
#include "Navigation/AppRouter.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// Reached as App.router and handed to the screen models; QML never names it.
struct AppRouterForeign {
    Q_GADGET
    QML_FOREIGN(AppRouter)
    QML_ANONYMOUS
};

// The base of every screen's model.
struct ScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(ScreenModel)
    QML_ANONYMOUS
};

struct RootViewModelForeign {
    Q_GADGET
    QML_FOREIGN(RootViewModel)
    QML_NAMED_ELEMENT(RootViewModel)
    QML_UNCREATABLE("Made by the application.")
};

// The window's language menu and the home page's.
struct LanguageMenuModelForeign {
    Q_GADGET
    QML_FOREIGN(LanguageMenuModel)
    QML_NAMED_ELEMENT(LanguageMenuModel)
    QML_UNCREATABLE("Made by the application and by the home page's screen model.")
};

struct CheckForUpdatesViewModelForeign {
    Q_GADGET
    QML_FOREIGN(CheckForUpdatesViewModel)
    QML_NAMED_ELEMENT(CheckForUpdatesViewModel)
    QML_UNCREATABLE("Made by the application.")
};

struct UpdateAlertModelForeign {
    Q_GADGET
    QML_FOREIGN(UpdateAlertModel)
    QML_NAMED_ELEMENT(UpdateAlertModel)
    QML_UNCREATABLE("Made by the application.")
};
