// The home page's consent and rate sheets on screen: when they come up, their
// steps under the mouse and the keyboard, and what their answers leave
// behind. Screenshots of every step are kept.
#include "App/AppComposition.h"
#include "Core/App/LiveStartupServices.h"
#include "Core/App/UrlOpener.h"
#include "Core/Localization/L.h"
#include "Core/Localization/LocalizationManager.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Updates/SoftwareUpdater.h"
#include "Features/MainPage/MainPageScreenModel.h"
#include "ContentService/LocalContentService.h"
#include "Navigation/AppRouter.h"

#include "support/CoroutineRunner.h"
#include "support/Envelope.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/ServicePaths.h"
#include "support/TempSettings.h"
#include "support/gui/AppWindowTest.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::waitUntil;

using testsupport::kChannelAll;
using testsupport::kChannelNext;
using testsupport::kPolicy;

using testsupport::envelope;

class MainPageDialogsViewTest : public guitest::AppWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        QJsonArray movies;
        for (int i = 1; i <= 8; ++i)
            movies.append(QJsonObject{{"channelCode", "movie"}, {"spotId", i}, {"title", QString("Movie %1").arg(i)}});
        ASSERT_TRUE(service.addJson(kChannelAll,
                                    envelope(QJsonArray{QJsonObject{{"channelCode", "movie"}, {"list", movies}}})));
    }

    // Starts the application as launch number `launch`, the service
    // answering the policy request with `policy`.
    void launch(int launch, const QJsonObject& policy)
    {
        ASSERT_TRUE(service.addJson(kPolicy, envelope(policy)));
        UserDefaultsStorage::setOpenCount(launch - 1);  // the start-up counts this one
        ASSERT_NO_FATAL_FAILURE(openWindow());
        // The sheets' keys are the window's shortcuts: they need it active.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QQuickItem* home() const { return window->findChild<QQuickItem*>("screen:home"); }

    QObject* popup(const char* name) const { return home() ? home()->findChild<QObject*>(name) : nullptr; }
    QObject* privacyDialog() const { return popup("privacyDialog"); }
    QObject* rateDialog() const { return popup("rateDialog"); }
    static bool isOpen(QObject* popup) { return popup && popup->property("opened").toBool(); }
    static bool isClosed(QObject* popup) { return popup && !popup->property("visible").toBool(); }

    static QQuickItem* inside(QObject* popup, const QString& name)
    {
        return popup ? findItem(qvariant_cast<QQuickItem*>(popup->property("contentItem")), name) : nullptr;
    }
    // A visible item with this name inside the popup (each rate step has its
    // own buttons).
    static QQuickItem* shown(QObject* popup, const QString& name)
    {
        QQuickItem* item = inside(popup, name);
        return item && item->isVisible() ? item : nullptr;
    }

    void key(Qt::Key k)
    {
        QTest::keyClick(window, k);
        QCoreApplication::processEvents();
    }

    void saveShot(const QString& name) { AppWindowTest::saveShot(name, Qt::BottomRightCorner); }

    QStringList starSymbols() const
    {
        QStringList symbols;
        for (int star = 1; star <= 5; ++star) {
            QQuickItem* button = inside(rateDialog(), QString("star:%1").arg(star));
            symbols << (button ? button->property("modelData").toString() : QString("<none>"));
        }
        return symbols;
    }
};

TEST_F(MainPageDialogsViewTest, ConsentSheetOnFirstLaunchComesBackAfterADocument)
{
    launch(1, QJsonObject{{"ttVersion", 1}, {"ppUrl", base + "policy/privacy.html"}, {"ipLocation", "US"}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()); }));
    QObject* dialog = privacyDialog();
    QQuickItem* box = inside(dialog, "reportCheckBox");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->property("checked").toBool());  // zone US
    EXPECT_FALSE(isOpen(rateDialog()));

    // Its texts: the fixed English ones and the three localised links.
    EXPECT_EQ(inside(dialog, "privacyTitle")->property("text").toString(), "Welcome to Pelimora");
    QQuickItem* intro = inside(dialog, "privacyIntroduction");
    ASSERT_TRUE(intro);
    EXPECT_GT(intro->property("lineCount").toInt(), 1);
    EXPECT_FALSE(intro->property("truncated").toBool());
    EXPECT_EQ(box->property("text").toString(), "Help improve Pelimora by sharing anonymous usage data");
    EXPECT_FALSE(box->property("contentItem").value<QObject*>()->property("truncated").toBool());
    const char* keys[] = {"terms_conditions", "privacy_policy", "uxp"};
    for (int i = 0; i < 3; ++i) {
        QQuickItem* link = inside(dialog, QString("privacyDocument:%1").arg(i));
        ASSERT_TRUE(link) << i;
        EXPECT_EQ(link->property("modelData").toMap().value("caption").toString(), L::s(keys[i]));
    }
    QQuickItem* getStarted = inside(dialog, "getStartedButton");
    ASSERT_TRUE(getStarted);
    EXPECT_EQ(getStarted->property("text").toString(), L::s("get_started"));
    EXPECT_NEAR(dialog->property("width").toReal(), 460, 0.5);
    saveShot("privacy-1-shown.png");

    // Neither a key nor a click beside it closes the sheet, nor does the
    // page under it take the click.
    key(Qt::Key_Escape);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(80, 300));
    QTest::qWait(100);
    EXPECT_TRUE(isOpen(dialog));
    EXPECT_EQ(router().depth(), 0);

    click(box);
    ASSERT_TRUE(waitUntil([&] { return !box->property("checked").toBool(); }));
    saveShot("privacy-2-unchecked.png");

    // The privacy policy: the sheet goes, then the browser comes.
    click(inside(dialog, "privacyDocument:1"));
    ASSERT_TRUE(waitUntil([&] { return isClosed(dialog); }));
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1; }));
    EXPECT_EQ(router().path()[0], AppDestination::webBrowser(base + "policy/privacy.html", "Pelimora"));
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 2 && !stack()->property("busy").toBool(); }));
    EXPECT_FALSE(isOpen(dialog));
    saveShot("privacy-3-document.png");

    // Back home: the sheet again, its checkbox from the rule.
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return isOpen(dialog); }));
    EXPECT_TRUE(box->property("checked").toBool());
    saveShot("privacy-4-back.png");

    // Return presses get-started: the answer is stored and the sheet goes.
    click(box);
    ASSERT_TRUE(waitUntil([&] { return !box->property("checked").toBool(); }));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return isClosed(dialog); }));
    const std::optional<PrivacyInfo> stored = UserDefaultsStorage::getPrivacyInfo();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->hasUpdatedPrivacy);
    EXPECT_FALSE(PreferencesStore::standard()->boolean(UserDefaultsStorage::kPrivacyAccepted));
    EXPECT_TRUE(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted).has_value());
    saveShot("privacy-5-answered.png");
    // First launch: no rate sheet.
    EXPECT_FALSE(isOpen(rateDialog()));
}

TEST_F(MainPageDialogsViewTest, RateSheetStarsLeadToTheSiteInTwoPresses)
{
    storeAnswered(1);
    launch(2, QJsonObject{{"ttVersion", 1}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(rateDialog()); }));
    QObject* dialog = rateDialog();
    EXPECT_TRUE(UserDefaultsStorage::hasShownRateDialog());
    EXPECT_FALSE(isOpen(privacyDialog()));
    EXPECT_NEAR(dialog->property("width").toReal(), 420, 0.5);
    ASSERT_TRUE(shown(dialog, "loveItButton"));
    EXPECT_EQ(shown(dialog, "loveItButton")->property("text").toString(), L::s("love_it"));
    EXPECT_EQ(shown(dialog, "notSatisfiedButton")->property("text").toString(), L::s("not_satisfied"));
    saveShot("rate-1-enjoy.png");

    // Return presses "love it".
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shown(dialog, "postButton") != nullptr; }));
    QQuickItem* post = shown(dialog, "postButton");
    EXPECT_FALSE(post->isEnabled());
    EXPECT_EQ(post->property("text").toString(), "Post");
    EXPECT_EQ(starSymbols(), QStringList(5, "star"));
    saveShot("rate-2-no-stars.png");

    click(inside(dialog, "star:5"));
    ASSERT_TRUE(waitUntil([&] { return post->isEnabled(); }));
    EXPECT_EQ(starSymbols(), QStringList(5, "star.fill"));
    click(post);
    ASSERT_TRUE(waitUntil([&] { return post->property("text").toString() == "Rate us on the App Store"; }));
    EXPECT_TRUE(isOpen(dialog));
    saveShot("rate-3-ready.png");

    // Another star resets the button; two presses open the site root.
    click(inside(dialog, "star:4"));
    ASSERT_TRUE(waitUntil([&] { return post->property("text").toString() == "Post"; }));
    EXPECT_EQ(starSymbols(), QStringList({"star.fill", "star.fill", "star.fill", "star.fill", "star"}));
    saveShot("rate-4-four-stars.png");
    click(post);
    ASSERT_TRUE(waitUntil([&] { return post->property("text").toString() == "Rate us on the App Store"; }));
    EXPECT_TRUE(opener.opened.isEmpty());
    click(post);
    ASSERT_TRUE(waitUntil([&] { return isClosed(dialog); }));
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(base)});
    EXPECT_EQ(router().depth(), 0);
    saveShot("rate-5-closed.png");

    // A later appearance in this launch does not bring it back.
    router().navigate(AppDestination::search());
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 2 && !stack()->property("busy").toBool(); }));
    router().pop();
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 1 && !stack()->property("busy").toBool(); }));
    QTest::qWait(100);
    EXPECT_FALSE(isOpen(dialog));
}

TEST_F(MainPageDialogsViewTest, RateSheetFewStarsAndNotSatisfiedPointToFeedback)
{
    storeAnswered(1);
    launch(2, QJsonObject{{"ttVersion", 1}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(rateDialog()); }));
    QObject* dialog = rateDialog();

    click(shown(dialog, "loveItButton"));
    ASSERT_TRUE(waitUntil([&] { return shown(dialog, "postButton") != nullptr; }));
    click(inside(dialog, "star:3"));
    ASSERT_TRUE(waitUntil([&] { return starSymbols()[2] == "star.fill"; }));
    EXPECT_EQ(starSymbols(), QStringList({"star.fill", "star.fill", "star.fill", "star", "star"}));
    saveShot("rate-6-three-stars.png");
    // Escape is not the rate step's key.
    key(Qt::Key_Escape);
    EXPECT_TRUE(isOpen(dialog));

    click(shown(dialog, "postButton"));
    ASSERT_TRUE(waitUntil([&] { return shown(dialog, "contactMessage") != nullptr; }));
    // The whole message, wrapped to the sheet's width.
    QQuickItem* message = shown(dialog, "contactMessage");
    EXPECT_TRUE(waitUntil([&] { return message->property("lineCount").toInt() > 1; }));
    EXPECT_FALSE(message->property("truncated").toBool());
    EXPECT_LE(message->width(), 420 - 2 * 32);
    saveShot("rate-7-contact.png");

    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return isClosed(dialog); }));
    EXPECT_TRUE(opener.opened.isEmpty());
    // Answered on the home page: the permission is left as it was.
    EXPECT_TRUE(UserDefaultsStorage::shouldShowRateDialogMainPage());
}

TEST_F(MainPageDialogsViewTest, BothDueTheRateSheetWaitsForTheConsentSheet)
{
    launch(2, QJsonObject{{"ttVersion", 2}, {"ipLocation", "DE"}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()); }));
    QObject* consent = privacyDialog();
    // Sharing starts off in Germany.
    EXPECT_FALSE(inside(consent, "reportCheckBox")->property("checked").toBool());
    QTest::qWait(200);
    EXPECT_FALSE(isOpen(rateDialog()));
    EXPECT_TRUE(UserDefaultsStorage::hasShownRateDialog());
    saveShot("both-1-consent-first.png");

    click(inside(consent, "getStartedButton"));
    ASSERT_TRUE(waitUntil([&] { return isClosed(consent) && isOpen(rateDialog()); }));
    EXPECT_TRUE(shown(rateDialog(), "loveItButton"));
    saveShot("both-2-rate-after.png");

    click(shown(rateDialog(), "notSatisfiedButton"));
    ASSERT_TRUE(waitUntil([&] { return shown(rateDialog(), "contactCancelButton") != nullptr; }));
    click(shown(rateDialog(), "contactCancelButton"));
    ASSERT_TRUE(waitUntil([&] { return isClosed(rateDialog()); }));
    EXPECT_FALSE(isOpen(consent));
}

TEST_F(MainPageDialogsViewTest, ARebuildUnderAnotherScreenLeavesTheHomePageHidden)
{
    // Both sheets due on this launch: nothing stored, second launch.
    launch(2, QJsonObject{{"ttVersion", 1}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()); }));
    click(inside(privacyDialog(), "getStartedButton"));
    ASSERT_TRUE(waitUntil([&] { return isOpen(rateDialog()); }));
    click(shown(rateDialog(), "notSatisfiedButton"));
    ASSERT_TRUE(waitUntil([&] { return shown(rateDialog(), "contactCancelButton") != nullptr; }));
    click(shown(rateDialog(), "contactCancelButton"));
    ASSERT_TRUE(waitUntil([&] { return isClosed(rateDialog()); }));
    // From now on a shown home page would fetch its channels and ask again.
    UserDefaultsStorage::setHasShownRateDialog(false);
    PreferencesStore::standard()->remove(UserDefaultsStorage::kPrivacyInfo);

    router().navigate(AppDestination::search());
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 2 && !stack()->property("busy").toBool(); }));
    testsupport::LogCapture log;
    const int channelLoads = service.requestsTo(kChannelAll).size();
    const int policyLoads = service.requestsTo(kPolicy).size();
    auto homeShown = [&] { return log.lines().filter("GA4 event: screen_view").filter("main_page").size(); };

    // A new language rebuilds the stack: the search screen is on top again.
    QPointer<QObject> oldStack = stack();
    LocalizationManager::shared().selectApiCode("de");
    ASSERT_TRUE(waitUntil([&] { return oldStack.isNull() && stack() && stack()->property("depth").toInt() == 2; }));
    auto top = [&] { return qvariant_cast<QQuickItem*>(stack()->property("currentItem")); };
    ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == "screen:search"; }));

    // The top entry replaced: results over the same home page.
    SearchResultParams params;
    params.keyword = "Northern Lights";
    router().setPath({AppDestination::searchResult(params)});
    ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == "screen:searchResult"; }));
    QTest::qWait(300);

    EXPECT_EQ(stack()->property("depth").toInt(), 2);
    EXPECT_EQ(service.requestsTo(kChannelAll).size(), channelLoads);
    EXPECT_EQ(service.requestsTo(kPolicy).size(), policyLoads);
    EXPECT_EQ(homeShown(), 0);
    EXPECT_FALSE(isOpen(privacyDialog()));
    EXPECT_FALSE(isOpen(rateDialog()));
    EXPECT_FALSE(UserDefaultsStorage::hasShownRateDialog());

    // Back home, the page acts as shown.
    router().popToRoot();
    ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kChannelAll).size() == channelLoads + 1; }));
    EXPECT_TRUE(waitUntil([&] { return homeShown() == 1; }));
}

TEST_F(MainPageDialogsViewTest, ReturnGoesToTheTopmostSheet)
{
    launch(1, QJsonObject{{"ttVersion", 1}, {"ipLocation", "US"}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()); }));
    QObject* consent = privacyDialog();
    QObject* alert = window->findChild<QObject*>("updateAlert");
    ASSERT_TRUE(alert && updater);

    // The update alert comes up over the consent sheet.
    emit updater->checkFinished(
        {UpdateCheckResult::Outcome::updateAvailable, true, {"9.0.0", "", QUrl("https://p.example/dl/"), {}}, {}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(alert); }));
    saveShot("sheets-1-alert-over-consent.png");

    // Return is the alert's: its default button opens the download page,
    // and the consent sheet stays unanswered.
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return isClosed(alert); }));
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://p.example/dl/")});
    EXPECT_TRUE(isOpen(consent));
    const std::optional<PrivacyInfo> before = UserDefaultsStorage::getPrivacyInfo();
    EXPECT_FALSE(before && before->hasUpdatedPrivacy);
    EXPECT_FALSE(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted).has_value());
    saveShot("sheets-2-alert-closed.png");

    // With the alert gone, Return is the consent sheet's again.
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return isClosed(consent); }));
    const std::optional<PrivacyInfo> stored = UserDefaultsStorage::getPrivacyInfo();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->hasUpdatedPrivacy);
    EXPECT_TRUE(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted).has_value());
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(MainPageDialogsViewTest, TheGridPagesAfterAReturnWithTheConsentSheet)
{
    QJsonArray page;
    for (int i = 0; i < 5; ++i)
        page.append(QJsonObject{{"channelCode", "movie"}, {"spotId", 100 + i}, {"title", QString("More %1").arg(i)}});
    ASSERT_TRUE(service.addJson(kChannelNext, envelope(QJsonObject{{"list", page}})));
    launch(1, QJsonObject{{"ttVersion", 1}, {"ppUrl", base + "policy/privacy.html"}, {"ipLocation", "US"}});
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()); }));
    auto grid = [&] { return findItem(home(), "cardGrid"); };
    auto count = [&] { return grid() ? grid()->property("count").toInt() : -1; };
    // Two rows of cards fill the view: their cells ask for the next page.
    ASSERT_TRUE(waitUntil([&] { return count() == 13; })) << count();

    // A policy document, then back to the home page and the sheet.
    click(inside(privacyDialog(), "privacyDocument:1"));
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 1; }));
    ASSERT_TRUE(
        waitUntil([&] { return stack()->property("depth").toInt() == 2 && !stack()->property("busy").toBool(); }));
    const int pagesBefore = service.requestsTo(kChannelNext).size();
    router().pop();
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()); }));

    // The channels load again, and the grid asks for its next page again.
    EXPECT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() > pagesBefore && count() == 13; }))
        << count() << " cards, " << service.requestsTo(kChannelNext).size() - pagesBefore << " page requests";
    saveShot("privacy-6-grid-paged-after-return.png");
    // Scrolled to the end, it asks once more.
    const int pagesAfter = service.requestsTo(kChannelNext).size();
    ASSERT_TRUE(grid());
    QMetaObject::invokeMethod(grid(), "positionViewAtEnd");
    EXPECT_TRUE(waitUntil([&] { return service.requestsTo(kChannelNext).size() > pagesAfter; }));
}

// The home page's race for the policy runs on a clock the test moves.
class MainPageLatePolicyTest : public MainPageDialogsViewTest {
protected:
    void SetUp() override
    {
        MainPageDialogsViewTest::SetUp();
        MainPageScreenModel::setDefaultClock(&clock);
    }
    void TearDown() override
    {
        MainPageDialogsViewTest::TearDown();
        MainPageScreenModel::setDefaultClock(nullptr);
    }

    MainPageDialogs* dialogs() const
    {
        auto* model = home() ? qvariant_cast<MainPageScreenModel*>(home()->property("screenModel")) : nullptr;
        return model ? model->dialogs() : nullptr;
    }
    QQuickItem* top() const { return qvariant_cast<QQuickItem*>(stack()->property("currentItem")); }

    ManualClock clock;
};

TEST_F(MainPageLatePolicyTest, ConsentDueOverTheSearchScreenWaitsForTheHomePage)
{
    // The service keeps the policy request open: its outcome is the race's
    // time-out, when the test moves the clock.
    ContentService::Route quiet;
    quiet.path = kPolicy;
    quiet.brokenBody = ContentService::Route::BrokenBody::NeverAnswer;
    ASSERT_TRUE(service.addRoute(quiet));
    UserDefaultsStorage::setOpenCount(0);
    ASSERT_NO_FATAL_FAILURE(openWindow());
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(waitUntil([&] { return service.requestsTo(kPolicy).size() == 1; }));

    // On the search screen when the outcome comes: the sheet is due, not up.
    click(findItem(home(), "searchButton"));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        field = top() && top()->objectName() == "screen:search" ? findItem(top(), "searchField") : nullptr;
        return field && field->hasActiveFocus() && !stack()->property("busy").toBool();
    }));
    ASSERT_TRUE(dialogs());
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    ASSERT_TRUE(waitUntil([&] { return dialogs()->showPrivacyDialog(); }));
    EXPECT_FALSE(isOpen(privacyDialog()));
    EXPECT_TRUE(field->hasActiveFocus());
    saveShot("privacy-7-due-over-search.png");

    // Return is the search's: the results come and no answer is stored.
    for (const char c : {'d', 'u', 'n', 'e'})
        QTest::keyClick(window, c);
    ASSERT_TRUE(waitUntil([&] { return field->property("text").toString() == "dune"; }));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return router().depth() == 2; }));
    ASSERT_TRUE(router().path()[1].searchResultParams());
    EXPECT_EQ(router().path()[1].searchResultParams()->keyword, "dune");
    EXPECT_FALSE(isOpen(privacyDialog()));
    EXPECT_FALSE(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted).has_value());
    EXPECT_TRUE(MainPageDialogs::consentNeeded());

    // Back on the home page the sheet is up over the dimmed page, and takes
    // the Return.
    router().popToRoot();
    ASSERT_TRUE(waitUntil([&] { return isOpen(privacyDialog()) && !stack()->property("busy").toBool(); }));
    QQuickItem* page = findItem(home(), "pageContent");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(findItem(home(), "sheetDimmer")->isVisible());
    saveShot("privacy-8-up-at-home.png");
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return isClosed(privacyDialog()); }));
    EXPECT_TRUE(PreferencesStore::standard()->value(UserDefaultsStorage::kPrivacyAccepted).has_value());
    EXPECT_FALSE(MainPageDialogs::consentNeeded());
    EXPECT_TRUE(waitUntil([&] { return page->isEnabled(); }));
}

}  // namespace
