/*
 * Drives the application's root QML window and checks its behavior from outside, by finding QML
 * objects by name and reading or invoking their properties, methods and signals through Qt's
 * meta-object system. It covers several areas: the window keeps its content at a fixed 0.675
 * height-to-width ratio, and the screen stack mirrors the router's path. Back inputs pop that
 * path, and a new language rebuilds the screens and flips layout mirroring. The menus, the update
 * alert and full screen are checked as well. The QML side reacts to router and window changes
 * after the call returns, so nearly every check polls with waitUntil instead of reading once.
 * RootViewMenuTest records an answered consent before the window opens, so that no sheet covers
 * the menus it clicks.
 */
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/App/UrlOpener.h"
#include "Core/Localization/LanguageMapper.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Playback/SleepPrevention.h"
#include "Features/SearchResult/SearchResultScreenModel.h"
#include "Platform/Desktop/ScreenSaverInhibitor.h"
#include "ContentService/LocalContentService.h"

#include "support/CoroutineRunner.h"
#include "support/LogCapture.h"
#include "support/TempSettings.h"
#include "support/gui/AppWindowTest.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;

// Fixture that opens the window before each test. Its helpers return null, -1 or an empty list
// instead of failing, so each test decides what to assert.
class RootViewTest : public guitest::AppWindowTest {
protected:
    // ASSERT_NO_FATAL_FAILURE stops SetUp when openWindow fails, so no test body runs against a
    // window that did not open.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openWindow()); }

    // Gives -1 while stack() is null, a value no test waits for, so a wait on a depth keeps
    // polling while the stack is rebuilt.
    int depth() const { return stack() ? stack()->property("depth").toInt() : -1; }
    // The screen at `index`; null while the stack has not made it (it makes
    // screens below the top when they come into view).
    QQuickItem* stackItem(int index) const
    {
        // get() is a QML method of the stack, so it is evaluated as a QML expression in the
        // stack's own context with the stack as scope; a non-item or missing result casts to null.
        QQmlExpression get(qmlContext(stack()), stack(), QString("get(%1)").arg(index));
        return qvariant_cast<QQuickItem*>(get.evaluate());
    }
    // Precondition: stack() must be non-null, since it is dereferenced without a check.
    QQuickItem* top() const { return qvariant_cast<QQuickItem*>(stack()->property("currentItem")); }
    // findChild searches the window's QObject tree recursively and returns the first object with
    // that objectName, or null.
    QObject* named(const char* name) const { return window->findChild<QObject*>(name); }

    // Calls the QML menu's itemAt for each index from 0 to count-1 and appends the result even
    // when it is null, so the list length always equals count; a zero count gives an empty list.
    QList<QQuickItem*> menuItems(QObject* menu) const
    {
        QList<QQuickItem*> items;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            // When the call does not succeed, item keeps its nullptr, so callers that dereference
            // entries must know the menu has made them.
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            items << item;
        }
        return items;
    }

    // Opens `menu` and closes it again: a long menu makes its entries then.
    static void openOnce(QObject* menu)
    {
        // The ASSERTs here only return from this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(testsupport::waitUntil([&] { return menu->property("opened").toBool(); }));
        QMetaObject::invokeMethod(menu, "close");
        // The wait is on visible, not opened, because a popup's opened flag drops when closing
        // starts, while visible drops only once it has fully closed.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !menu->property("visible").toBool(); }));
    }

    // The menu bar's entry that opens `menu`.
    QQuickItem* menuTitle(QObject* menu) const
    {
        // With no menu bar, count is 0 and the loop is skipped, so null comes back.
        QObject* bar = named("menuBar");
        const int count = bar ? bar->property("count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            // The bar entry is matched by its menu property pointing at the very same object, not
            // by its caption, so this works in any interface language.
            if (item && qvariant_cast<QObject*>(item->property("menu")) == menu)
                return item;
        }
        return nullptr;
    }
    static QRectF sceneRect(const QQuickItem* item)
    {
        // Maps the item's own bounds into window scene coordinates, so items under different
        // parents, popups included, can be compared directly.
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    static QQuickItem* popupItem(QObject* popup)
    {
        // The parent of a popup's contentItem is taken as the item that draws the whole popup; a
        // popup without content gives null.
        auto* content = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        return content ? content->parentItem() : nullptr;
    }
    // The text item an entry draws its caption with.
    static QQuickItem* drawnText(QQuickItem* root)
    {
        // Depth-first and in child order: the first visible QQuickText with non-empty text wins.
        // Hidden or empty texts are passed over and their children searched instead.
        for (QQuickItem* child : root->childItems()) {
            if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty() && child->isVisible())
                return child;
            if (QQuickItem* found = drawnText(child))
                return found;
        }
        return nullptr;
    }
    // The entry whose text starts with the check mark.
    QQuickItem* checkedEntry(QObject* menu) const
    {
        // Entries the menu has not made yet are null in menuItems, hence the null check; the
        // prefix is the check mark followed by a space.
        for (QQuickItem* item : menuItems(menu))
            if (item && item->property("text").toString().startsWith(QString::fromUtf8("✓ ")))
                return item;
        return nullptr;
    }

    // Linear scan comparing each row's ApiCodeRole with apiCode; gives -1 when no row matches.
    static int languageRow(const LanguageMenuModel& model, const QString& apiCode)
    {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.data(model.index(r), LanguageMenuModel::ApiCodeRole).toString() == apiCode)
                return r;
        return -1;
    }
};

TEST_F(RootViewTest, WindowTakesItsProportions)
{
    EXPECT_EQ(window->title(), "Pelimora");
    // The configurator sets configured once it has applied the window sizing; the size checks
    // below would otherwise see sizes from before it.
    QObject* configurator = named("windowConfigurator");
    ASSERT_TRUE(configurator);
    ASSERT_TRUE(waitUntil([&] { return configurator->property("configured").toBool(); }));
    // The rules hold for the root view; the window adds its menu bar.
    auto* content = qobject_cast<QQuickItem*>(named("contentView"));
    auto* menuBar = qobject_cast<QQuickItem*>(named("menuBar"));
    ASSERT_TRUE(content && menuBar);
    // The bar height is rounded to whole pixels. The configurator's chromeHeight must equal it
    // within half a pixel, since that is the height added to the window for the bar.
    const int bar = qRound(menuBar->height());
    ASSERT_GT(bar, 0);
    EXPECT_NEAR(configurator->property("chromeHeight").toReal(), bar, 0.5);
    // Sizes stay within the screen the test gets (xvfb-run's own is 1280x1024).
    const QSize room = window->screen()->availableGeometry().size();
    // Worked numbers: the default window is 1200 by 810 plus the bar. The later step also needs a
    // width above 1200, so a smaller screen skips the test instead of failing it.
    if (room.width() <= 1200 || room.height() < 810 + bar)
        GTEST_SKIP() << "the window's default size, 1200x" << 810 + bar
                     << ", and a wider one need a larger screen than " << room.width() << "x" << room.height();
    // Sizes are rounded so that fractional layout widths compare as whole pixels.
    auto contentSize = [&] { return QSize(qRound(content->width()), qRound(content->height())); };
    EXPECT_TRUE(waitUntil([&] { return contentSize() == QSize(1200, 810); }))
        << contentSize().width() << "x" << contentSize().height();
    EXPECT_EQ(window->size(), QSize(1200, 810 + bar));
    // The minimum content size, 960x648, keeps the same ratio as 1200x810: 648/960 = 810/1200 =
    // 0.675.
    EXPECT_EQ(window->minimumSize(), QSize(960, 648 + bar));

    // The ratio holds while the window is resized by a side.
    const int wider = std::min(1400, room.width());
    window->resize(wider, window->height());
    EXPECT_TRUE(waitUntil([&] { return contentSize() == QSize(wider, int(std::floor(wider * 0.675))); }))
        << contentSize().width() << "x" << contentSize().height();
    // Resizing only the height makes the width follow: a content height of 729 gives 729/0.675 =
    // 1080 wide.
    window->resize(wider, 729 + bar);
    EXPECT_TRUE(waitUntil([&] { return contentSize() == QSize(1080, 729); }))
        << contentSize().width() << "x" << contentSize().height();

    // A height the screen cannot hold: the window shrinks to the largest
    // size in ratio that the screen holds.
    const int fitting = std::min(room.height() - bar, int(std::floor(room.width() * 0.675)));
    window->resize(wider, room.height() + 300);
    // Content may come out up to 2 pixels under fitting, because rounding and the ratio's floor
    // can each take a pixel.
    EXPECT_TRUE(waitUntil([&] { return window->height() <= room.height() && content->height() > fitting - 2; }))
        << window->width() << "x" << window->height() << " on " << room.width() << "x" << room.height();
    // Whatever size the window settles at, the content height stays within a pixel of
    // floor(width*0.675).
    EXPECT_NEAR(content->height(), std::floor(content->width() * 0.675), 1.0);
}

TEST_F(RootViewTest, StackFollowsTheRouter)
{
    ASSERT_TRUE(stack());
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(top()->objectName(), "screen:home");

    // Home is the stack's root and not part of the router path. So two navigations give a router
    // depth of 2 and a stack depth of 3, and the same offset of one holds throughout these tests.
    router().navigate(AppDestination::search());
    SearchResultParams params;
    params.keyword = "Northern Lights";
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return depth() == 3; }));
    // A QPointer turns null if the item is destroyed, which lets the check after the pop tell
    // whether the same search screen survived.
    QPointer<QQuickItem> search = stackItem(1);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->objectName(), "screen:search");
    EXPECT_EQ(top()->objectName(), "screen:searchResult");
    // pathIndex is the screen's index in the router path: search is 0, searchResult is 1.
    EXPECT_EQ(top()->property("pathIndex").toInt(), 1);
    // The screen's model reads its destination from the router's path.
    auto* results = top()->findChild<SearchResultScreenModel*>();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->params().keyword, "Northern Lights");

    // The page's own back button pops through the router; the screen below
    // is the same one as before.
    QObject* back = top()->findChild<QObject*>("backButton");
    ASSERT_TRUE(back);
    // Invoking a signal through invokeMethod emits it, just as a press of the button would.
    QMetaObject::invokeMethod(back, "clicked");
    // The router changes at once, while the stack follows later, hence the check first and the
    // wait after.
    EXPECT_EQ(router().depth(), 1);
    ASSERT_TRUE(waitUntil([&] { return depth() == 2; }));
    EXPECT_EQ(top(), search.data());

    // Even with one more screen pushed, popToRoot empties the whole path and leaves only home on
    // the stack.
    router().navigate(AppDestination::webBrowser("https://a.example/", "A"));
    router().popToRoot();
    ASSERT_TRUE(waitUntil([&] { return depth() == 1; }));
    EXPECT_EQ(top()->objectName(), "screen:home");
}

TEST_F(RootViewTest, AFullScreenWindowKeepsTheDesktopsSize)
{
    QObject* configurator = named("windowConfigurator");
    ASSERT_TRUE(configurator);
    ASSERT_TRUE(waitUntil([&] { return configurator->property("configured").toBool(); }));
    // The configurator must have finished its first sizing first, so that only the re-run below
    // can change the size.
    window->showFullScreen();
    ASSERT_TRUE(waitUntil([&] { return window->windowStates().testFlag(Qt::WindowFullScreen); }));
    // Gives the full-screen geometry time to settle before its size is recorded.
    QTest::qWait(100);
    const QSize fullScreenSize = window->size();

    // The first configuration runs again (the menu bar changed height): its
    // height correction is not applied to a full-screen window.
    const qreal bar = configurator->property("chromeHeight").toReal();
    // Changing chromeHeight makes the configurator run its sizing again; a full-screen window must
    // keep its size and state through it.
    configurator->setProperty("chromeHeight", bar + 7);
    QTest::qWait(100);
    EXPECT_EQ(window->size(), fullScreenSize);
    EXPECT_TRUE(window->windowStates().testFlag(Qt::WindowFullScreen));
    // Restores the bar height and then the normal window state.
    configurator->setProperty("chromeHeight", bar);
    window->showNormal();
}

TEST_F(RootViewTest, EscapeAndTheMouseBackButtonGoBack)
{
    SearchResultParams params;
    params.keyword = "Northern Lights";
    router().navigate(AppDestination::search());
    router().navigate(AppDestination::searchResult(params));
    ASSERT_TRUE(waitUntil([&] { return depth() == 3; }));

    // The mouse back button at the window's center pops one level: router 2 to 1, stack 3 to 2.
    QTest::mouseClick(window, Qt::BackButton, Qt::NoModifier, QPoint(window->width() / 2, window->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return router().depth() == 1 && depth() == 2; })) << router().depth();

    // Escape reaches the screen when nothing inside takes it.
    top()->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return router().depth() == 0 && depth() == 1; })) << router().depth();

    // On the home page there is nowhere to go back to.
    top()->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    // At the root, neither input pops anything: the router stays at 0 and home stays on top.
    QTest::mouseClick(window, Qt::BackButton, Qt::NoModifier, QPoint(window->width() / 2, window->height() / 2));
    EXPECT_EQ(router().depth(), 0);
    EXPECT_EQ(top()->objectName(), "screen:home");
}

TEST_F(RootViewTest, EveryDestinationShowsItsScreenOrThePlaceholder)
{
    SearchResultParams results;
    results.keyword = "Northern Lights";
    PlayerParams player;
    player.videoTitle = "Episode 3";
    struct Case {
        AppDestination destination;
        const char* screen;
        bool placeholder;
    };
    // None of these destinations expects the placeholder, so the title check below expects no
    // placeholderTitle.
    const Case cases[] = {
        {AppDestination::search(), "screen:search", false},
        {AppDestination::searchResult(results), "screen:searchResult", false},
        {AppDestination::player(player), "screen:player", false},
        {AppDestination::webBrowser("https://a.example/", "A"), "screen:webBrowser", false},
        {AppDestination::nativePlayer({"https://v.example/a.m3u8", "Trailer", 0, false, {}, {}}), "screen:nativePlayer",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // setPath replaces the whole path with this one destination, so the stack is home plus its
        // screen, and pathIndex is 0.
        router().setPath({c.destination});
        ASSERT_TRUE(waitUntil([&] { return depth() == 2 && top()->objectName() == c.screen; }));
        EXPECT_EQ(top()->property("pathIndex").toInt(), 0);
        // Only the placeholder shows a title of its own.
        QObject* title = top()->findChild<QObject*>("placeholderTitle");
        EXPECT_EQ(title != nullptr, c.placeholder);
        if (title) {
            // Should a placeholder appear, its text must be the title RootViewRules gives that
            // destination.
            EXPECT_EQ(title->property("text").toString(), RootViewRules::destinationTitle(c.destination));
        }
    }
}

TEST_F(RootViewTest, EveryPlatformServiceIsInPlace)
{
    // The home page runs without the player module: libmpv is not mapped
    // until the first player asks for an engine.
    const auto mapped = [](const char* library) {
        // /proc/self/maps lists the files mapped into this process; it is a Linux interface. A
        // file that cannot be read counts as not mapped, and the library is matched by substring.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QQuickItem*>("screen:home") != nullptr; }));
    EXPECT_FALSE(mapped("libmpv.so"));
    EXPECT_FALSE(mapped("libpelimora_player"));

    // The player: its QML types, mpv as the engine of a new manager, and the
    // screen-saver inhibit.
    QQmlComponent player(engine.get());
    // Builds a PlayerManager from inline QML text that imports the platform module, with an empty
    // URL as its location.
    player.setData("import Pelimora.Platform\nPlayerManager {}", QUrl());
    // The object create() returns belongs to the caller, so unique_ptr deletes it when the test
    // ends; a null result means the QML failed, and errorString says why.
    std::unique_ptr<QObject> manager(player.create());
    ASSERT_TRUE(manager) << player.errorString().toStdString();
    // The engine comes from the player module, which this program does not
    // link: it is known by its class name.
    const QObject* engineObject = qvariant_cast<QObject*>(manager->property("player"));
    ASSERT_TRUE(engineObject);
    EXPECT_STREQ(engineObject->metaObject()->className(), "MpvEngine");
    // The shared sleep preventer must be the screen-saver inhibitor implementation.
    EXPECT_TRUE(dynamic_cast<ScreenSaverInhibitor*>(&SleepPrevention::shared()));
    // Making the manager is what loaded the library; it was checked as absent above.
    EXPECT_TRUE(mapped("libmpv.so"));

    // A new interface language is reported once it is stored and logged.
    testsupport::LogCapture log;
    LocalizationManager::shared().selectApiCode("de");
    const QStringList lines = log.lines();
    // Both log lines must match exactly, and indexOf gives -1 when one is missing. The report must
    // come directly after the switch line.
    const auto switched = lines.indexOf("[Pelimora][I][APP] 语言切换 → German (API language=de)");
    const auto reported = lines.indexOf("[Pelimora][I][NET] GA4 event: language_change [\"language\": \"de\"]");
    ASSERT_GE(switched, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(reported, switched + 1) << lines.join('\n').toStdString();
}

TEST_F(RootViewTest, ANewLanguageRebuildsTheScreensAndKeepsThePath)
{
    router().navigate(AppDestination::search());
    router().navigate(AppDestination::webBrowser("https://a.example/", "A"));
    ASSERT_TRUE(waitUntil([&] { return depth() == 3; }));
    // QPointers detect the rebuild: both screens must be destroyed, not just hidden.
    QPointer<QQuickItem> home = stackItem(0);
    QPointer<QQuickItem> web = top();
    QObject* content = named("contentView");
    ASSERT_TRUE(content);
    // The attached LayoutMirroring.enabled is read through QQmlProperty in the content view's own
    // context; it is off for left-to-right English.
    QQmlProperty mirrored(content, "LayoutMirroring.enabled", qmlContext(content));
    EXPECT_FALSE(mirrored.read().toBool());

    // English chosen explicitly: the same language, nothing is rebuilt.
    LanguageMenuModel& menu = *composition->context().languageMenu();
    // processEvents lets any queued reaction run before the check that the web screen still
    // exists.
    menu.activate(languageRow(menu, "en"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(web);

    menu.activate(languageRow(menu, "iw"));
    // The stack must be rebuilt at depth 3 with new objects, while the router path of 2 is left as
    // it was.
    ASSERT_TRUE(waitUntil([&] { return web.isNull() && home.isNull() && stack() && depth() == 3; }));
    EXPECT_EQ(router().depth(), 2);
    EXPECT_EQ(top()->objectName(), "screen:webBrowser");
    // The title "A" comes from the webBrowser destination, so the rebuilt screen got the same
    // destination back.
    EXPECT_EQ(top()->property("title").toString(), "A");
    EXPECT_TRUE(mirrored.read().toBool());
    EXPECT_EQ(window->property("locale").value<QLocale>().language(), QLocale::Hebrew);

    // The screen below is a new one as well, made when it comes into view.
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return depth() == 2 && top() && top()->objectName() == "screen:search"; }));
    // Pushing the web screen again gives a top screen made under the current language, whose
    // destruction is awaited next.
    router().navigate(AppDestination::webBrowser("https://a.example/", "A"));
    ASSERT_TRUE(waitUntil([&] { return depth() == 3; }));

    web = top();
    // "tl" maps to Filipino, a left-to-right language, so mirroring turns off again.
    menu.activate(languageRow(menu, "tl"));
    ASSERT_TRUE(waitUntil([&] { return web.isNull() && stack() && depth() == 3; }));
    EXPECT_FALSE(mirrored.read().toBool());
    EXPECT_EQ(window->property("locale").value<QLocale>().language(), QLocale::Filipino);
}

TEST_F(RootViewTest, MenusCarryTheirItems)
{
    QObject* appMenu = named("applicationMenu");
    QObject* languageMenu = named("languageMenu");
    ASSERT_TRUE(appMenu && languageMenu);
    EXPECT_EQ(appMenu->property("title").toString(), "Pelimora");
    EXPECT_EQ(languageMenu->property("title").toString(), "Language");

    QStringList appItems;
    for (QQuickItem* item : menuItems(appMenu))
        appItems << item->property("text").toString();
    // The empty caption is the separator between the update entry and the quit entry.
    EXPECT_EQ(appItems, (QStringList{"About Pelimora", QString::fromUtf8("Check for Updates…"), "", "Quit Pelimora"}));

    // The 71 entries are made when the menu first opens, not with the window.
    EXPECT_EQ(menuItems(languageMenu).size(), 0);
    ASSERT_NO_FATAL_FAILURE(openOnce(languageMenu));
    const QList<QQuickItem*> languages = menuItems(languageMenu);
    ASSERT_EQ(languages.size(), 71);
    // Row 0 is System Default, checked because no language has been chosen yet; row 1 is a
    // separator, and language names start at row 2.
    EXPECT_EQ(languages[0]->property("text").toString(), QString::fromUtf8("✓ System Default"));
    EXPECT_TRUE(QByteArray(languages[1]->metaObject()->className()).contains("MenuSeparator"));
    EXPECT_EQ(languages[2]->property("text").toString(), "Afrikaans");

    QQuickItem* german = nullptr;
    for (QQuickItem* item : languages)
        if (item->property("text").toString() == "German")
            german = item;
    ASSERT_TRUE(german);
    // Emitting triggered chooses German as a click would; the selection shows up later, hence the
    // wait.
    QMetaObject::invokeMethod(german, "triggered");
    ASSERT_TRUE(waitUntil([] { return LocalizationManager::shared().selected().has_value(); }));
    EXPECT_EQ(LocalizationManager::shared().selected()->apiCode, "de");
    QStringList checked;
    for (QQuickItem* item : menuItems(languageMenu))
        if (item->property("text").toString().startsWith(QString::fromUtf8("✓ ")))
            checked << item->property("text").toString();
    // Exactly one entry carries the check mark, German's; System Default lost its mark.
    EXPECT_EQ(checked, QStringList{QString::fromUtf8("✓ German")});
    // The first entry's caption now comes in German, without the check mark.
    EXPECT_EQ(menuItems(languageMenu)[0]->property("text").toString(), "Systemstandard");
}

TEST_F(RootViewTest, UpdateItemFollowsTheUpdaterAndShowsItsAlert)
{
    testsupport::LogCapture log;
    QObject* item = named("checkForUpdatesItem");
    ASSERT_TRUE(item && updater);
    // The item stays disabled until the updater reports it is ready.
    EXPECT_FALSE(item->property("enabled").toBool());

    updater->setReady(true);
    // enabled follows the updater at once, with no wait needed.
    EXPECT_TRUE(item->property("enabled").toBool());
    QMetaObject::invokeMethod(item, "triggered");
    // One trigger asks the updater for exactly one check and writes its log line.
    EXPECT_EQ(updater->checks, 1);
    EXPECT_TRUE(log.lines().contains("[Pelimora][I][APP] 用户手动触发检查更新"));

    QObject* alert = named("updateAlert");
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->property("visible").toBool());
    // An updateAvailable result with a version and a download URL opens the alert.
    emit updater->checkFinished(
        {UpdateCheckResult::Outcome::updateAvailable, true, {"9.0.0", "", QUrl("https://p.example/dl/"), {}}, {}});
    ASSERT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
    EXPECT_EQ(alert->property("title").toString(), "A new version of Pelimora is available");

    QObject* open = alert->findChild<QObject*>("openDownloadPage");
    ASSERT_TRUE(open);
    QMetaObject::invokeMethod(open, "clicked");
    // The opener records the URLs it is asked to open, so the alert's button must pass exactly the
    // download URL.
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://p.example/dl/")});
    EXPECT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));
}

TEST_F(RootViewTest, LanguageMenuKeepsItsDividerThroughGarbageCollection)
{
    QObject* languageMenu = named("languageMenu");
    ASSERT_TRUE(languageMenu);
    // Opening once makes all 71 entries, so the collection below has something it could take.
    ASSERT_NO_FATAL_FAILURE(openOnce(languageMenu));
    ASSERT_EQ(menuItems(languageMenu).size(), 71);
    // Runs the JavaScript collector and flushes deferred deletions twice. The separator at row 1
    // and Afrikaans at row 2 must then still exist.
    for (int round = 0; round < 2; ++round) {
        engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    const QList<QQuickItem*> items = menuItems(languageMenu);
    ASSERT_EQ(items.size(), 71);
    ASSERT_TRUE(items[1]);
    EXPECT_TRUE(QByteArray(items[1]->metaObject()->className()).contains("MenuSeparator"));
    EXPECT_EQ(items[2]->property("text").toString(), "Afrikaans");
}

TEST_F(RootViewTest, UpdateNotesThatLookLikeMarkupLoadNothing)
{
    LocalContentService service;
    ASSERT_TRUE(service.start(0));
    // The notes hold an image tag pointing at the local service. If they were rendered as rich
    // text, the image request would reach the service and be recorded there.
    const QString notes = QString("<img src=\"%1x.png\"> <b>faster</b>").arg(service.baseUrl().toString());
    QObject* alert = named("updateAlert");
    ASSERT_TRUE(alert);
    emit updater->checkFinished(
        {UpdateCheckResult::Outcome::updateAvailable, true, {"9.0.0", "", QUrl("https://p.example/dl/"), notes}, {}});
    ASSERT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
    QObject* message = alert->findChild<QObject*>("updateMessage");
    ASSERT_TRUE(message);
    // The message ends with the notes as given, markup characters included, not stripped or
    // rendered.
    EXPECT_TRUE(message->property("text").toString().endsWith(notes));
    // Gives any image load time to happen before the service's record is read.
    QTest::qWait(300);
    EXPECT_TRUE(service.requestsTo("/x.png").isEmpty());
    EXPECT_EQ(message->property("textFormat").toInt(), 0);  // Text.PlainText

    // Beside the page button the alert offers "Later".
    QStringList captions;
    // Counts as a button any visible child object that has a clicked() signal, and collects its
    // caption.
    for (QObject* button : alert->findChildren<QObject*>())
        if (button->metaObject()->indexOfSignal("clicked()") >= 0 && button->property("visible").toBool())
            captions << button->property("text").toString();
    EXPECT_TRUE(captions.contains("Later")) << captions.join(',').toStdString();
    EXPECT_TRUE(captions.contains("Open Download Page"));
}

// The menus under the pointer, with no sheet over the window: the consent
// was given earlier.
class RootViewMenuTest : public RootViewTest {
protected:
    void SetUp() override
    {
        // Must run before RootViewTest::SetUp opens the window, so that the answer is in place
        // when the window starts.
        storeAnswered(1);
        RootViewTest::SetUp();
    }
};

// In full screen the pointer at the top edge brings the menu bar in over the
// screen, which keeps its place and size; the bar goes once the pointer
// leaves it, or once a menu opened from it closes.
TEST_F(RootViewMenuTest, TheMenuBarBroughtInOverTheFullScreenLiesOverTheScreenAndGoesAgain)
{
    auto* content = qobject_cast<QQuickItem*>(named("contentView"));
    auto* menuBar = qobject_cast<QQuickItem*>(named("menuBar"));
    QObject* viewMenu = named("viewMenu");
    ASSERT_TRUE(content && menuBar && viewMenu);
    QObject* configurator = named("windowConfigurator");
    ASSERT_TRUE(waitUntil([&] { return configurator->property("configured").toBool(); }));
    const int bar = qRound(menuBar->height());
    // Outside full screen, the content starts below the bar.
    EXPECT_NEAR(sceneRect(content).top(), bar, 0.5) << "outside full screen the bar has its own room";

    // F11 is the window's shortcut: the window takes the keyboard first.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F11);
    // In full screen the bar is hidden, and the content takes the window's full height.
    ASSERT_TRUE(waitUntil([&] {
        return window->visibility() == QWindow::FullScreen && !menuBar->isVisible()
            && qRound(content->height()) == window->height();
    })) << int(window->visibility())
        << " " << menuBar->isVisible() << " " << content->height() << " of " << window->height();
    // The content and page rectangles are recorded, so that both passes can check neither moves
    // nor changes size.
    const QRectF screen = sceneRect(content);
    EXPECT_EQ(screen, QRectF(0, 0, window->width(), window->height()));
    const QRectF page = sceneRect(top());
    const QPoint middle(window->width() / 2, window->height() / 2);

    // Two passes: in one the pointer leaves the bar, in the other a menu opened from the bar is
    // closed.
    for (const bool throughAMenu : {false, true}) {
        SCOPED_TRACE(throughAMenu ? "a menu opened and closed" : "the pointer left");
        // Moving to the middle first makes the move to the top edge a real change of position each
        // pass.
        QTest::mouseMove(window, middle);
        QTest::mouseMove(window, QPoint(window->width() / 2, 0));
        ASSERT_TRUE(waitUntil([&] { return menuBar->isVisible() && menuBar->property("hovered").toBool(); }))
            << "the top edge brings the bar";
        // Over the screen, which neither moves nor shrinks.
        EXPECT_EQ(sceneRect(menuBar).top(), 0);
        EXPECT_GT(sceneRect(menuBar).bottom(), screen.top());
        EXPECT_EQ(sceneRect(content), screen);
        EXPECT_EQ(sceneRect(top()), page);
        if (throughAMenu) {
            QQuickItem* title = menuTitle(viewMenu);
            ASSERT_TRUE(title);
            click(title);
            ASSERT_TRUE(waitUntil([&] { return viewMenu->property("opened").toBool(); }));
            // Down onto the open menu: the bar stays while the menu is open.
            const QRectF menu = sceneRect(popupItem(viewMenu));
            // The pointer goes onto the open menu and away again; while the menu is open, the bar
            // must stay.
            QTest::mouseMove(window, menu.center().toPoint());
            QTest::mouseMove(window, middle);
            QTest::qWait(50);
            EXPECT_TRUE(menuBar->isVisible()) << "a menu is open";
            QMetaObject::invokeMethod(viewMenu, "close");
        } else {
            // The pointer enters the bar at half its height and then leaves; leaving is what hides
            // it.
            QTest::mouseMove(window, QPoint(window->width() / 2, bar / 2));
            QTest::mouseMove(window, middle);
        }
        ASSERT_TRUE(waitUntil([&] { return !menuBar->isVisible(); })) << "the bar goes again";
        EXPECT_EQ(sceneRect(content), screen);
        EXPECT_EQ(window->visibility(), QWindow::FullScreen);
    }

    // F11 again leaves full screen, and the bar takes back its own room above the content.
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return window->visibility() != QWindow::FullScreen && menuBar->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return qRound(sceneRect(content).top()) == bar; })) << "its room again";
}

TEST_F(RootViewMenuTest, LanguageMenuOpensBelowItsTitleWithTheCurrentEntryInView)
{
    LanguageMenuModel& model = *composition->context().languageMenu();
    // German is chosen first so that the checked entry lies far from the top of the long list.
    model.activate(languageRow(model, "de"));
    ASSERT_TRUE(waitUntil([] { return LocalizationManager::shared().selected().has_value(); }));
    QObject* configurator = named("windowConfigurator");
    ASSERT_TRUE(configurator);
    ASSERT_TRUE(waitUntil([&] { return configurator->property("configured").toBool(); }));

    // The window as opened, then as small as it goes.
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "smallest window" : "window as opened");
        if (small) {
            // At the minimum size the list cannot show every entry, so it must scroll.
            window->resize(window->minimumSize());
            ASSERT_TRUE(waitUntil([&] { return window->size() == window->minimumSize(); }));
        }
        QObject* menu = named("languageMenu");
        ASSERT_TRUE(menu);
        QQuickItem* title = menuTitle(menu);
        ASSERT_TRUE(title);
        click(title);
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
        QTest::qWait(100);

        // The click that opened it chose nothing.
        ASSERT_TRUE(LocalizationManager::shared().selected().has_value());
        EXPECT_EQ(LocalizationManager::shared().selected()->apiCode, "de");
        // It lies below its title, inside the window, and scrolls.
        QQuickItem* popup = popupItem(menu);
        ASSERT_TRUE(popup);
        const QRectF shown = sceneRect(popup);
        // All position checks allow half a pixel for fractional layout.
        EXPECT_GE(shown.top(), sceneRect(title).bottom() - 0.5);
        EXPECT_LE(shown.bottom(), window->height() + 0.5);
        auto* list = qvariant_cast<QQuickItem*>(menu->property("contentItem"));
        ASSERT_TRUE(list);
        // A content height above the view's height means the list has more than it shows, and it
        // must accept scrolling.
        EXPECT_GT(list->property("contentHeight").toReal(), list->height());
        EXPECT_TRUE(list->property("interactive").toBool());
        // The chosen language is in view.
        QQuickItem* current = checkedEntry(menu);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->property("text").toString(), QString::fromUtf8("✓ German"));
        const QRectF entry = sceneRect(current);
        const QRectF view = sceneRect(list);
        // The checked entry lies wholly inside the list's visible rectangle.
        EXPECT_GE(entry.top(), view.top() - 0.5);
        EXPECT_LE(entry.bottom(), view.bottom() + 0.5);
        saveShot(small ? "language-menu-small-window.png" : "language-menu.png", Qt::BottomLeftCorner);

        // A second click on the title closes it, choosing nothing either.
        click(title);
        ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
        EXPECT_EQ(LocalizationManager::shared().selected()->apiCode, "de");
    }
}

TEST_F(RootViewMenuTest, MenuBarAndMenusFollowTheWritingDirection)
{
    const struct {
        const char* apiCode;
        bool rightToLeft;
        const char* shot;
    } cases[]
        = {{"en", false, "menu-bar-en.png"}, {"ar", true, "menu-bar-ar.png"}, {"zh_CN", false, "menu-bar-zh-Hans.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiCode);
        LocalizationManager::shared().selectApiCode(QString::fromLatin1(c.apiCode));
        QQmlProperty mirrored(named("contentView"), "LayoutMirroring.enabled", qmlContext(named("contentView")));
        // Each language change is applied after the call returns, so the wait is on the mirroring
        // flag reaching this case's value.
        ASSERT_TRUE(waitUntil([&] { return mirrored.read().toBool() == c.rightToLeft; }));
        QObject* appMenu = named("applicationMenu");
        QObject* languageMenu = named("languageMenu");
        ASSERT_TRUE(appMenu && languageMenu);
        QQuickItem* appTitle = menuTitle(appMenu);
        QQuickItem* languageTitle = menuTitle(languageMenu);
        ASSERT_TRUE(appTitle && languageTitle);

        // The first menu stands at the start of the line.
        const QRectF first = sceneRect(appTitle);
        const QRectF second = sceneRect(languageTitle);
        // Right-to-left puts the first title to the right of the second.
        EXPECT_EQ(first.center().x() > second.center().x(), c.rightToLeft);
        if (c.rightToLeft) {
            // The first title lies within a pixel of the window's right edge when mirrored, or of
            // its left edge otherwise.
            EXPECT_NEAR(first.right(), window->width(), 1.0);
        } else {
            EXPECT_NEAR(first.left(), 0, 1.0);
        }

        // The menu opens under its title, aligned with the title's start.
        click(appTitle);
        ASSERT_TRUE(waitUntil([&] { return appMenu->property("opened").toBool(); }));
        QQuickItem* popup = popupItem(appMenu);
        ASSERT_TRUE(popup);
        const QRectF shown = sceneRect(popup);
        if (c.rightToLeft) {
            // The popup edge lines up with the title's start edge within 2 pixels.
            EXPECT_NEAR(shown.right(), first.right(), 2.0);
        } else {
            EXPECT_NEAR(shown.left(), first.left(), 2.0);
        }
        // Each entry's text starts at the entry's start side.
        for (QQuickItem* item : menuItems(appMenu)) {
            // Separators have no text and are skipped.
            if (item->property("text").toString().isEmpty())
                continue;
            SCOPED_TRACE(item->property("text").toString().toStdString());
            EXPECT_EQ(item->property("mirrored").toBool(), c.rightToLeft);
            QQuickItem* text = drawnText(item);
            ASSERT_TRUE(text);
            const QRectF entry = sceneRect(item);
            const QRectF drawn = sceneRect(text);
            if (c.rightToLeft) {
                // The drawn text begins at the entry's start side, inset by the padding on that
                // side.
                EXPECT_NEAR(drawn.right(), entry.right() - item->property("rightPadding").toReal(), 2.0);
            } else {
                EXPECT_NEAR(drawn.left(), entry.left() + item->property("leftPadding").toReal(), 2.0);
            }
        }
        saveShot(c.shot, Qt::BottomLeftCorner);
        click(appTitle);
        ASSERT_TRUE(waitUntil([&] { return !appMenu->property("visible").toBool(); }));

        // The language menu as well, its check mark on the start side.
        click(languageTitle);
        ASSERT_TRUE(waitUntil([&] { return languageMenu->property("opened").toBool(); }));
        QQuickItem* languages = popupItem(languageMenu);
        ASSERT_TRUE(languages);
        // Where the title stands now: the titles before it may have taken
        // their width in this language's font since.
        const QRectF languageNow = sceneRect(languageTitle);
        // The popup lines up with the language title where that title stands after the relayout.
        if (c.rightToLeft) {
            EXPECT_NEAR(sceneRect(languages).right(), languageNow.right(), 2.0);
        } else {
            EXPECT_NEAR(sceneRect(languages).left(), languageNow.left(), 2.0);
        }
        QQuickItem* current = checkedEntry(languageMenu);
        ASSERT_TRUE(current);
        QQuickItem* caption = drawnText(current);
        ASSERT_TRUE(caption);
        const QRectF drawn = sceneRect(caption);
        if (c.rightToLeft) {
            // The checked caption is placed on the start side, like the other entries.
            EXPECT_NEAR(drawn.right(), sceneRect(current).right() - current->property("rightPadding").toReal(), 2.0);
        } else {
            EXPECT_NEAR(drawn.left(), sceneRect(current).left() + current->property("leftPadding").toReal(), 2.0);
        }
        // Shots of the language menu use the same name with a "language-" prefix.
        saveShot(QString("language-") + c.shot, Qt::BottomLeftCorner);
        click(languageTitle);
        ASSERT_TRUE(waitUntil([&] { return !languageMenu->property("visible").toBool(); }));
    }
}

}  // namespace
