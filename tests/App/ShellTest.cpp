// The shell around the screens: the menu bar while a sheet is up, the order
// of a language change against the rebuilt home page's first request, a
// start without QML warnings, and every translation of the shell's titles
// laid out whole.
#include "App/AppComposition.h"
#include "Core/Updates/SoftwareUpdater.h"
#include "Features/MainPage/MainPageDialogs.h"
#include "Core/App/RootViewModel.h"
#include "Core/Localization/L.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Features/MainPage/MainPageScreenModel.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/Envelope.h"
#include "support/LogCapture.h"
#include "support/ServicePaths.h"
#include "support/gui/AppWindowTest.h"
#include "support/gui/TextChecks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QTcpServer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::envelope;
using testsupport::kChannelAll;
using testsupport::kPolicy;
using testsupport::kSearch;
using testsupport::waitUntil;
using namespace std::chrono_literals;

// Warnings of the QML engine (binding loops, objects outside the scene,
// errors in bindings) written while an instance exists.
class QmlWarnings {
public:
    QmlWarnings()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&QmlWarnings::handler);
    }
    ~QmlWarnings()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static QmlWarnings*& current()
    {
        static QmlWarnings* instance = nullptr;
        return instance;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QmlWarnings* self = current();
        if (self && type != QtDebugMsg && type != QtInfoMsg) {
            const QString category = QString::fromLatin1(context.category ? context.category : "");
            const QString file = QString::fromLatin1(context.file ? context.file : "");
            const bool qml = category.startsWith("qt.qml") || category == "qml" || category == "js"
                || file.endsWith(".qml") || file.endsWith(".js") || message.contains(".qml:")
                || message.contains("Binding loop") || message.contains("graphics scene");
            if (qml) {
                QMutexLocker lock(&self->m_mutex);
                self->m_lines << message;
            }
        }
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

class ShellTest : public guitest::AppWindowTest {
protected:
    void serveHome()
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        QJsonArray movies;
        for (int i = 1; i <= 6; ++i)
            movies.append(QJsonObject{{"channelCode", "movie"}, {"spotId", i}, {"title", QString("Movie %1").arg(i)}});
        ASSERT_TRUE(service.addJson(kChannelAll,
                                    envelope(QJsonArray{QJsonObject{{"channelCode", "movie"}, {"list", movies}},
                                                        QJsonObject{{"channelCode", "tv"}, {"list", movies}},
                                                        QJsonObject{{"channelCode", "anime"}, {"list", movies}},
                                                        QJsonObject{{"channelCode", "tvShorts"}, {"list", movies}}})));
        ASSERT_TRUE(service.addJson(kPolicy, envelope(QJsonObject{{"ttVersion", 1}})));
        ASSERT_TRUE(service.addJson(
            kSearch,
            envelope(QJsonObject{
                {"list",
                 QJsonArray{QJsonObject{{"id", "w1"}, {"webUrl", base + "w1.html"}, {"title", "A page"}, {"type", 1}}}},
                {"totalPage", 3},
                {"querySafeHit", 1}})));
    }

    QQuickItem* top() const { return qvariant_cast<QQuickItem*>(stack()->property("currentItem")); }
    bool stackSettled() const { return stack() && !stack()->property("busy").toBool() && top(); }
    QQuickItem* home() const { return window->findChild<QQuickItem*>("screen:home"); }
    QObject* named(const char* name) const { return window->findChild<QObject*>(name); }

    // The menu bar's entry that opens `menu`.
    QQuickItem* menuTitle(QObject* menu) const
    {
        QObject* bar = named("menuBar");
        const int count = bar ? bar->property("count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            if (item && qvariant_cast<QObject*>(item->property("menu")) == menu)
                return item;
        }
        return nullptr;
    }
    static QQuickItem* popupItem(QObject* popup)
    {
        auto* content = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        return content ? content->parentItem() : nullptr;
    }
    static QRectF sceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    QRectF windowRect() const { return QRectF(0, 0, window->width(), window->height()); }

    // The cut texts of a popup (a sheet, a menu, an alert) shown whole.
    static QStringList cutInPopup(QObject* popup)
    {
        QQuickItem* item = popupItem(popup);
        return item ? guitest::cutTexts(item, sceneRect(item)) : QStringList{"no popup item"};
    }

    // The tooltip of `item` shown at once, laid out inside the window; its
    // cut texts.
    QStringList cutInToolTip(QQuickItem* item)
    {
        QObject* attached = nullptr;
        for (QObject* child : item->children())
            if (QByteArray(child->metaObject()->className()).contains("ToolTipAttached"))
                attached = child;
        if (!attached)
            return {"no tooltip: " + item->objectName()};
        const QString text = attached->property("text").toString();
        attached->setProperty("delay", 0);
        QMetaObject::invokeMethod(attached, "show", Q_ARG(QString, text), Q_ARG(int, -1));
        auto* tip = qvariant_cast<QObject*>(attached->property("toolTip"));
        QQuickItem* tipItem = tip ? popupItem(tip) : nullptr;
        if (!tipItem
            || !testsupport::waitUntil([&] { return tip->property("visible").toBool() && tipItem->opacity() > 0; }))
            return {"tooltip not shown: " + text};
        QStringList cut = guitest::cutTexts(tipItem, windowRect());
        if (cut.isEmpty() && !windowRect().contains(sceneRect(tipItem)))
            cut << "tooltip outside the window: " + text;
        QMetaObject::invokeMethod(attached, "hide");
        testsupport::waitUntil([&] { return !tip->property("visible").toBool(); });
        return cut;
    }

    static QString report(const QMap<QString, QStringList>& faults)
    {
        QStringList lines;
        for (auto it = faults.cbegin(); it != faults.cend(); ++it)
            lines << it.key() + ": " + it.value().join(" | ");
        return lines.join('\n');
    }
};

// With the consent sheet up on the first launch, the menu bar still opens
// its menus; choosing a language keeps the sheet up, now in that language.
TEST_F(ShellTest, MenuBarWorksWhileTheConsentSheetIsUp)
{
    ASSERT_NO_FATAL_FAILURE(serveHome());
    ASSERT_NO_FATAL_FAILURE(openWindow());
    auto privacy = [&] { return home() ? home()->findChild<QObject*>("privacyDialog") : nullptr; };
    ASSERT_TRUE(waitUntil([&] { return privacy() && privacy()->property("opened").toBool(); }));
    // The page behind takes no clicks.
    QQuickItem* searchButton = findItem(home(), "searchButton");
    click(searchButton);
    EXPECT_TRUE(router().path().isEmpty());

    QObject* languageMenu = named("languageMenu");
    QQuickItem* languageTitle = menuTitle(languageMenu);
    ASSERT_TRUE(languageTitle);
    click(languageTitle);
    ASSERT_TRUE(waitUntil([&] { return languageMenu->property("opened").toBool(); }))
        << "the Language menu did not open over the consent sheet";
    saveShot("shell-menu-over-consent.png", Qt::BottomLeftCorner);

    // German, scrolled into view and clicked.
    int germanIndex = -1;
    QQuickItem* german = nullptr;
    for (int i = 0; i < languageMenu->property("count").toInt(); ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(languageMenu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        if (item && item->objectName() == "languageItem:de") {
            germanIndex = i;
            german = item;
        }
    }
    ASSERT_TRUE(german);
    auto* list = qvariant_cast<QQuickItem*>(languageMenu->property("contentItem"));
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, germanIndex), Q_ARG(int, 1));  // Center
    QTest::qWait(100);
    click(german);
    ASSERT_TRUE(waitUntil([] {
        const auto selected = LocalizationManager::shared().selected();
        return selected && selected->apiCode == "de";
    }));
    ASSERT_NE(L::s("get_started"), "Get Started");
    // The rebuilt page's sheet is up, in German (the English page may wait
    // for its deletion beside it).
    auto germanSheetUp = [&] {
        for (QObject* sheet : window->findChildren<QObject*>("privacyDialog")) {
            auto* content = qvariant_cast<QQuickItem*>(sheet->property("contentItem"));
            QQuickItem* button = findItem(content, "getStartedButton");
            if (sheet->property("opened").toBool() && button
                && button->property("text").toString() == L::s("get_started"))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(germanSheetUp)) << "the consent sheet did not come back in German";
    saveShot("shell-consent-de.png");
}

// A language change is logged and reported before the rebuilt home page
// asks the service for its channels.
TEST_F(ShellTest, LanguageChangeIsReportedBeforeTheRebuiltHomeAsks)
{
    ASSERT_NO_FATAL_FAILURE(serveHome());
    storeAnswered(1);
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_TRUE(waitUntil([&] { return home() && service.requestsTo(kChannelAll).size() == 1; }));

    testsupport::LogCapture capture;
    RootViewModel* rootView = composition->context().rootView();
    QPointer<QQuickItem> oldHome = home();
    // Runs after the root view's own handler, which rebuilt the screens: by
    // then the new home page has started its channel request.
    QStringList linesAtRebuild;
    bool requestStarted = false;
    // Disconnected when the test ends, before what the handler reads goes.
    QObject scope;
    QObject::connect(rootView, &RootViewModel::rebuildRequested, &scope, [&] {
        linesAtRebuild = capture.lines();
        // The old page may wait for its deletion beside the new one.
        for (QQuickItem* page : window->findChildren<QQuickItem*>("screen:home")) {
            if (page == oldHome)
                continue;
            auto* model = qobject_cast<MainPageScreenModel*>(page->property("screenModel").value<QObject*>());
            requestStarted = model && model->viewModel()->allChannelsState().isLoading();
        }
    });
    LocalizationManager::shared().selectApiCode("de");
    ASSERT_TRUE(requestStarted) << "the rebuilt home page did not ask at once";
    ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kChannelAll).size() == 2; }));
    EXPECT_EQ(service.requestsTo(kChannelAll).last().json().object().value("language").toString(), "de");

    auto index = [&](const QString& start) {
        for (int i = 0; i < linesAtRebuild.size(); ++i)
            if (linesAtRebuild[i].contains(start))
                return i;
        return -1;
    };
    const int logged = index(QStringLiteral("语言切换 → German"));
    const int reported = index(QStringLiteral("GA4 event: language_change"));
    EXPECT_GE(logged, 0) << linesAtRebuild.join('\n').toStdString();
    EXPECT_GT(reported, logged) << linesAtRebuild.join('\n').toStdString();
}

// Starting, showing the home page, and opening the menus and the About
// window write no warning of the QML engine.
TEST_F(ShellTest, StartWritesNoQmlWarning)
{
    QmlWarnings warnings;
    ASSERT_NO_FATAL_FAILURE(serveHome());
    storeAnswered(1);
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_TRUE(waitUntil([&] { return home() && findItem(home(), "card:3") != nullptr; }));
    for (const char* name : {"applicationMenu", "languageMenu"}) {
        QObject* menu = named(name);
        ASSERT_TRUE(menu);
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); })) << name;
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); })) << name;
    }
    QObject* about = named("aboutDialog");
    QMetaObject::invokeMethod(about, "open");
    ASSERT_TRUE(waitUntil([&] { return about->property("opened").toBool(); }));
    QMetaObject::invokeMethod(about, "close");
    // A language change rebuilds every screen.
    LocalizationManager::shared().selectApiCode("ar");
    ASSERT_TRUE(waitUntil([&] { return stackSettled() && findItem(home(), "card:3") != nullptr; }));
    QTest::qWait(100);
    EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();
}

// Every translation of the shell's titles fits: the menu bar and its menus,
// the consent sheet, the About window, the home page's header and tabs, the
// results page's bars, the browser's toolbar with its tooltips and its
// failed-page overlay. Each language in turn; a text elided, cut or drawn
// outside its box fails.
TEST_F(ShellTest, EveryTranslationOfTheTitlesFits)
{
    ASSERT_NO_FATAL_FAILURE(serveHome());
    ASSERT_NO_FATAL_FAILURE(openWindow());
    QObject* appMenu = named("applicationMenu");
    QObject* about = named("aboutDialog");
    QMap<QString, QStringList> faults;
    auto privacy = [&] { return home() ? home()->findChild<QObject*>("privacyDialog") : nullptr; };
    // A port nothing listens on any more: the browser's page fails at once.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString refused = QString("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    for (const SupportedLanguage& language : LanguageMapper::supported()) {
        SCOPED_TRACE(language.lproj.toStdString());
        LocalizationManager::shared().select(language);
        ASSERT_TRUE(waitUntil([&] { return stackSettled() && top() == home() && findItem(home(), "card:0"); }));
        ASSERT_TRUE(waitUntil([&] { return privacy() && privacy()->property("opened").toBool(); }));
        QStringList cut;
        cut << guitest::cutTexts(named("menuBar") ? qobject_cast<QQuickItem*>(named("menuBar")) : nullptr,
                                 QRectF(0, 0, window->width(), window->height()));
        cut << guitest::cutTexts(home());
        QQuickItem* sheet = popupItem(privacy());
        cut << guitest::cutTexts(sheet, sceneRect(sheet));

        QMetaObject::invokeMethod(appMenu, "open");
        ASSERT_TRUE(waitUntil([&] { return appMenu->property("opened").toBool(); }));
        QQuickItem* menu = popupItem(appMenu);
        cut << guitest::cutTexts(menu, sceneRect(menu));
        QMetaObject::invokeMethod(appMenu, "close");
        ASSERT_TRUE(waitUntil([&] { return !appMenu->property("visible").toBool(); }));

        QMetaObject::invokeMethod(about, "open");
        ASSERT_TRUE(waitUntil([&] { return about->property("opened").toBool(); }));
        QQuickItem* aboutItem = popupItem(about);
        // The dialog places its button box, and the box its buttons, a frame
        // after it opens.
        ASSERT_TRUE(waitUntil([&] {
            auto* box = qobject_cast<QQuickItem*>(about->property("footer").value<QObject*>());
            if (!box || box->width() <= 0)
                return false;
            const QRectF boxRect = sceneRect(box);
            if (!aboutItem || !sceneRect(aboutItem).adjusted(-1, -1, 1, 1).contains(boxRect))
                return false;
            int buttons = 0;
            for (QQuickItem* item : box->findChildren<QQuickItem*>()) {
                if (!item->inherits("QQuickAbstractButton") || !item->isVisible())
                    continue;
                ++buttons;
                if (item->width() <= 0 || !boxRect.adjusted(-1, -1, 1, 1).contains(sceneRect(item)))
                    return false;
            }
            return buttons > 0;
        }));
        cut << guitest::cutTexts(aboutItem, sceneRect(aboutItem));
        QMetaObject::invokeMethod(about, "close");
        ASSERT_TRUE(waitUntil([&] { return !about->property("visible").toBool(); }));

        // The results page: search bar, filter chips, pager.
        SearchResultParams params;
        params.keyword = "page";
        params.skipHistory = true;
        router().navigate(AppDestination::searchResult(params));
        ASSERT_TRUE(waitUntil([&] {
            return stackSettled() && top()->objectName() == "screen:searchResult" && findItem(top(), "pagination")
                && findItem(top(), "pagination")->isVisible();
        }));
        cut << guitest::cutTexts(top(), QRectF(0, 0, window->width(), window->height()));
        if (language.lproj == "de" || language.lproj == "ar" || language.lproj == "zh-Hans" || language.lproj == "ta")
            saveShot(QString("titles-results-%1.png").arg(language.lproj));
        router().popToRoot();
        ASSERT_TRUE(waitUntil([&] { return stackSettled() && top() == home(); }));

        // The browser's toolbar with its tooltips, over a page that could
        // not load: the failure's title and cause.
        router().navigate(AppDestination::webBrowser(refused, "Nothing"));
        ASSERT_TRUE(waitUntil(
            [&] {
                QQuickItem* cause = stackSettled() && top()->objectName() == "screen:webBrowser"
                    ? findItem(top(), "loadErrorText")
                    : nullptr;
                return cause && cause->isVisible() && !cause->property("text").toString().isEmpty();
            },
            30s));
        QQuickItem* browser = top();
        cut << guitest::cutTexts(findItem(browser, "navigationBar"), windowRect());
        cut << guitest::cutTexts(findItem(browser, "loadErrorOverlay"),
                                 sceneRect(findItem(browser, "loadErrorOverlay")));
        for (const char* name :
             {"backItem", "forwardItem", "reloadItem", "homeItem", "addressCapsule", "searchItem", "adBlockItem"})
            cut << cutInToolTip(findItem(browser, name));
        if (language.lproj == "de" || language.lproj == "ar" || language.lproj == "zh-Hans" || language.lproj == "en")
            saveShot(QString("titles-browser-%1.png").arg(language.lproj));
        router().popToRoot();
        ASSERT_TRUE(waitUntil([&] { return stackSettled() && top() == home(); }));
        if (!cut.isEmpty())
            faults.insert(language.lproj, cut);
    }
    EXPECT_TRUE(faults.isEmpty()) << report(faults).toStdString();
}

// Every translation of the rate sheet's three steps and of the update
// alert's three outcomes fits: the second launch shows the rate sheet, and
// a language change brings it back in that language.
TEST_F(ShellTest, EveryTranslationOfTheRateSheetAndTheUpdateAlertFits)
{
    ASSERT_NO_FATAL_FAILURE(serveHome());
    storeAnswered(1);
    UserDefaultsStorage::setOpenCount(MainPageDialogs::kRateDialogLaunch - 1);  // the start counts this one
    ASSERT_NO_FATAL_FAILURE(openWindow());
    QObject* alert = named("updateAlert");
    ASSERT_TRUE(alert && updater);
    // The shown home page's sheet (the page of the language before may wait
    // for its deletion beside it).
    auto rateSheet = [&] { return stackSettled() ? top()->findChild<QObject*>("rateDialog") : nullptr; };
    const UpdateCheckResult outcomes[] = {
        {UpdateCheckResult::Outcome::updateAvailable, true, {"9.0.0", "", QUrl(base + "dl/"), "Faster start."}, {}},
        {UpdateCheckResult::Outcome::upToDate, true, {"1.0.0", "", {}, {}}, {}},
        {UpdateCheckResult::Outcome::failed, true, {}, "The feed could not be read."},
    };
    QMap<QString, QStringList> faults;
    for (const SupportedLanguage& language : LanguageMapper::supported()) {
        SCOPED_TRACE(language.lproj.toStdString());
        const QPointer<QQuickItem> before = top();
        LocalizationManager::shared().select(language);
        ASSERT_TRUE(waitUntil([&] {
            return stackSettled() && top() != before && top()->objectName() == "screen:home" && rateSheet()
                && rateSheet()->property("opened").toBool();
        }));
        QObject* sheet = rateSheet();
        auto* model = qvariant_cast<QObject*>(sheet->property("dialogModel"));
        ASSERT_TRUE(model);
        QStringList cut;
        auto step = [&](const char* name, const std::function<void()>& go) {
            go();
            EXPECT_EQ(model->property("stepName").toString(), name);
            // Laid out for the step (the sheet grows and is centred
            // again); a text still cut a second later is a fault.
            QStringList found;
            waitUntil([&] { return (found = cutInPopup(sheet)).isEmpty(); }, 1s);
            for (const QString& c : found)
                cut << QString("%1: %2").arg(name, c);
        };
        step("enjoy", [&] { QMetaObject::invokeMethod(model, "reset"); });
        step("rate", [&] { QMetaObject::invokeMethod(model, "loveIt"); });
        step("rate", [&] { QMetaObject::invokeMethod(model, "selectStar", Q_ARG(int, 5)); });
        if (language.lproj == "de" || language.lproj == "ar" || language.lproj == "zh-Hans" || language.lproj == "en")
            saveShot(QString("titles-rate-%1.png").arg(language.lproj));
        step("contact", [&] {
            QMetaObject::invokeMethod(model, "reset");
            QMetaObject::invokeMethod(model, "notSatisfied");
        });
        QMetaObject::invokeMethod(model, "reset");

        for (const UpdateCheckResult& outcome : outcomes) {
            emit updater->checkFinished(outcome);
            ASSERT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
            // Its buttons laid out; a text still cut a second later is a fault.
            QStringList found;
            waitUntil([&] { return (found = cutInPopup(alert)).isEmpty(); }, 1s);
            cut << found;
            if (outcome.outcome == UpdateCheckResult::Outcome::updateAvailable
                && (language.lproj == "de" || language.lproj == "ar" || language.lproj == "zh-Hans"
                    || language.lproj == "en"))
                saveShot(QString("titles-update-%1.png").arg(language.lproj));
            QMetaObject::invokeMethod(alert, "close");
            ASSERT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));
        }
        if (!cut.isEmpty())
            faults.insert(language.lproj, cut);
    }
    QMetaObject::invokeMethod(qvariant_cast<QObject*>(rateSheet()->property("dialogModel")), "cancel");
    MainPageDialogs::forgetOwedRateSheet();
    EXPECT_TRUE(faults.isEmpty()) << report(faults).toStdString();
}

}  // namespace
