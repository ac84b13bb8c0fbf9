#pragma once

// Core types that QML sees through the `App` singleton, named for the QML
// module. A screen's C++ view model from pelimora_core joins the module the
// same way (QML_FOREIGN + QML_NAMED_ELEMENT; add QML_UNCREATABLE when QML must
// not create it). A type QML creates must not be `final`: the engine derives
// from it. (AppRouter is final and default-constructible, so it stays an
// anonymous type reached as App.router.)
#include "Core/App/LanguageMenuModel.h"
#include "Core/App/RootViewModel.h"
#include "Core/Updates/CheckForUpdatesViewModel.h"
#include "Core/Updates/UpdateAlertModel.h"
#include "Features/MainPage/MainPageDialogs.h"
#include "Features/MainPage/MainPageScreenModel.h"
#include "Features/MainPage/PrivacyDialogModel.h"
#include "Features/MainPage/RateDialogModel.h"
#include "Features/Search/SearchScreenModel.h"
#include "Features/SearchResult/SearchResultScreenModel.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct RootViewModelForeign {
    Q_GADGET
    QML_FOREIGN(RootViewModel)
    QML_NAMED_ELEMENT(RootViewModel)
    QML_UNCREATABLE("Made by the application.")
};

struct LanguageMenuModelForeign {
    Q_GADGET
    QML_FOREIGN(LanguageMenuModel)
    QML_NAMED_ELEMENT(LanguageMenuModel)
    QML_UNCREATABLE("Made by the application.")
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

// The home page creates its own screen model; the rest comes through it.
struct MainPageScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(MainPageScreenModel)
    QML_NAMED_ELEMENT(MainPageScreenModel)
};

struct MainPageViewModelForeign {
    Q_GADGET
    QML_FOREIGN(MainPageViewModel)
    QML_NAMED_ELEMENT(MainPageViewModel)
    QML_UNCREATABLE("Made by the home page's screen model.")
};

struct MainPageCardsModelForeign {
    Q_GADGET
    QML_FOREIGN(MainPageCardsModel)
    QML_NAMED_ELEMENT(MainPageCardsModel)
    QML_UNCREATABLE("Made by the home page's screen model.")
};

struct MainPageTabsModelForeign {
    Q_GADGET
    QML_FOREIGN(MainPageTabsModel)
    QML_NAMED_ELEMENT(MainPageTabsModel)
    QML_UNCREATABLE("Made by the home page's screen model.")
};

struct MainPageLanguagePickerForeign {
    Q_GADGET
    QML_FOREIGN(MainPageLanguagePicker)
    QML_NAMED_ELEMENT(MainPageLanguagePicker)
    QML_UNCREATABLE("Made by the home page's screen model.")
};

struct MainPageDialogsForeign {
    Q_GADGET
    QML_FOREIGN(MainPageDialogs)
    QML_NAMED_ELEMENT(MainPageDialogs)
    QML_UNCREATABLE("Made by the home page's screen model.")
};

// The two sheets' models: the home page's come through MainPageDialogs; other
// screens may make their own.
struct PrivacyDialogModelForeign {
    Q_GADGET
    QML_FOREIGN(PrivacyDialogModel)
    QML_NAMED_ELEMENT(PrivacyDialogModel)
};

struct RateDialogModelForeign {
    Q_GADGET
    QML_FOREIGN(RateDialogModel)
    QML_NAMED_ELEMENT(RateDialogModel)
};

// The search screens create their own screen models.
struct SearchScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(SearchScreenModel)
    QML_NAMED_ELEMENT(SearchScreenModel)
};

struct SearchResultScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(SearchResultScreenModel)
    QML_NAMED_ELEMENT(SearchResultScreenModel)
};
