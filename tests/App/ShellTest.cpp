// The shell around the screens: the menu bar while a sheet is up, the order
// of a language change against the rebuilt home page's first request, a
// start without QML warnings, and every translation of the shell's titles
// laid out whole.
#include "App/AppComposition.h"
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
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::envelope;
using testsupport::kChannelAll;
using testsupport::kPolicy;
using testsupport::kSearch;
using testsupport::waitUntil;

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
// results page's bars. Each language in turn; a text elided, cut or drawn
// outside its box fails.
TEST_F(ShellTest, EveryTranslationOfTheTitlesFits)
{
    ASSERT_NO_FATAL_FAILURE(serveHome());
    ASSERT_NO_FATAL_FAILURE(openWindow());
    QObject* appMenu = named("applicationMenu");
    QObject* about = named("aboutDialog");
    QMap<QString, QStringList> faults;
    auto privacy = [&] { return home() ? home()->findChild<QObject*>("privacyDialog") : nullptr; };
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
        QTest::qWait(50);  // its buttons laid out
        QQuickItem* aboutItem = popupItem(about);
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
        if (!cut.isEmpty())
            faults.insert(language.lproj, cut);
    }
    QStringList report;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        report << it.key() + ": " + it.value().join(" | ");
    EXPECT_TRUE(faults.isEmpty()) << report.join('\n').toStdString();
}

}  // namespace
