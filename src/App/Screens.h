#pragma once

// The screens of the navigation stack, in one place. A screen is its model
// (C++, in the core library) and its QML beside it under
// src/Features/<Screen>/; adding one adds its file to screenFiles() and its
// model's QML type below.
#include "Core/App/RootViewModel.h"
#include "Features/MainPage/MainPageDialogs.h"
#include "Features/MainPage/MainPageScreenModel.h"
#include "Features/MainPage/PrivacyDialogModel.h"
#include "Features/MainPage/RateDialogModel.h"
#include "Features/NativePlayer/NativePlayerScreenModel.h"
#include "Features/Search/SearchScreenModel.h"
#include "Features/TitlePlayer/TitlePlayerScreenModel.h"
#include "Features/SearchResult/SearchResultScreenModel.h"
#include "Features/WebBrowser/WebBrowserScreenModel.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace Screens {

// Every destination's QML file in the module, by case name ("home" is the
// root); the destinations missing here show the placeholder page.
inline RootViewRules::ScreenFiles screenFiles()
{
    return {{
                {QStringLiteral("home"), QStringLiteral("MainPageView.qml")},
                {QStringLiteral("search"), QStringLiteral("SearchView.qml")},
                {QStringLiteral("searchResult"), QStringLiteral("SearchResultView.qml")},
                {QStringLiteral("nativePlayer"), QStringLiteral("NativePlayerView.qml")},
                {QStringLiteral("player"), QStringLiteral("TitlePlayerView.qml")},
                {QStringLiteral("webBrowser"), QStringLiteral("WebBrowserView.qml")},
            },
            QStringLiteral("PlaceholderPage.qml")};
}

}  // namespace Screens

// Screen models are created by their QML screens; what else a screen shows
// comes through its model. A type QML creates must not be `final`: the
// engine derives from it.
struct MainPageScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(MainPageScreenModel)
    QML_NAMED_ELEMENT(MainPageScreenModel)
};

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

struct PlayerScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerScreenModel)
    QML_ANONYMOUS
};

struct NativePlayerScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(NativePlayerScreenModel)
    QML_NAMED_ELEMENT(NativePlayerScreenModel)
};

struct TitlePlayerScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(TitlePlayerScreenModel)
    QML_NAMED_ELEMENT(TitlePlayerScreenModel)
};

struct WebBrowserScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(WebBrowserScreenModel)
    QML_NAMED_ELEMENT(WebBrowserScreenModel)
};

struct WebBrowserViewModelForeign {
    Q_GADGET
    QML_FOREIGN(WebBrowserViewModel)
    QML_NAMED_ELEMENT(WebBrowserViewModel)
    QML_UNCREATABLE("Made by the browser's screen model.")
};

struct WebViewCoordinatorForeign {
    Q_GADGET
    QML_FOREIGN(WebViewCoordinator)
    QML_NAMED_ELEMENT(WebViewCoordinator)
    QML_UNCREATABLE("Made by the browser's screen model.")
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
