/*
 * Drives the home screen's dialog coordinator against the test HTTP service and a controllable
 * clock. It covers the consent sheet that follows the privacy-policy outcome, the delayed push of
 * policy documents and the sheet's return, and the one-time rate sheet on the second launch. Each
 * case builds a MainPageScreenModel, lets it appear, waits for the policy request to settle, then
 * compares what MainPageDialogs reports as due (show...) with what is actually up (...Presented).
 * The rate sheet is held back while the consent sheet may still come or while another screen
 * covers home, and its owed state is static, so it survives a rebuilt screen.
 */
#include "MainPageTestSupport.h"

#include "Core/Localization/LocalizationManager.h"
#include "Features/MainPage/MainPageScreenModel.h"
#include "Navigation/AppRouter.h"

#include <QSignalSpy>

#include <memory>

using namespace mainpage_test;
using namespace std::chrono_literals;

namespace {

using DocType = MainPageViewModel::PrivacyDocType;

// Adds a screen, a router and localization on top of the service, clock and settings from
// MainPageServiceTest.
class MainPageDialogsTest : public MainPageServiceTest {
protected:
    void SetUp() override
    {
        MainPageServiceTest::SetUp();
        // The owed rate sheet is static state kept across screens, so it is forgotten here to keep
        // one test from leaking into the next.
        MainPageDialogs::forgetOwedRateSheet();
        localization = std::make_unique<LocalizationManager>();
    }
    void TearDown() override
    {
        // The screen goes first, since it was handed raw pointers to the localization, clock and
        // router.
        screen.reset();
        localization.reset();
        MainPageServiceTest::TearDown();
    }

    // Builds a fresh screen on each call, replacing any earlier one; calling it again stands for a
    // rebuilt home page. Logged events are dropped.
    void makeScreen()
    {
        MainPageScreenModel::Dependencies deps;
        deps.clock = &clock;
        deps.localization = localization.get();
        deps.logEvent = [](const QString&, const QVariantMap&) {};
        screen = std::make_unique<MainPageScreenModel>(std::move(deps));
        screen->setRouter(&router);
    }

    MainPageDialogs& dialogs() { return *screen->dialogs(); }

    // A stored policy record with the given ttVersion and whether the user has answered.
    static PrivacyInfo info(std::optional<qint64> tt, bool answered)
    {
        PrivacyInfo i;
        i.ttVersion = tt;
        i.ppUrl = "https://maker.example/pp";
        i.hasUpdatedPrivacy = answered;
        return i;
    }

    // The screen appears and the policy outcome is awaited; a service that
    // keeps quiet is outwaited by the timer once the request has arrived.
    void appearAndSettlePolicy(bool serviceAnswers = true)
    {
        // Counting earlier requests lets the wait below notice only the request this appearance
        // sends, which matters when a test appears more than once.
        const int before = service.requestsTo(kPolicy).size();
        screen->appear();
        if (!serviceAnswers) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return service.requestsTo(kPolicy).size() > before; }));
            // Moving the test clock by the full timeout fires the policy timer without any real
            // waiting.
            clock.advance(MainPageViewModel::kPrivacyTimeout);
        }
        ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->viewModel()->privacyState().isEmpty(); }));
    }

    // Sets the stored open count and, only where given, the two rate-sheet flags; a flag left
    // absent keeps its stored value.
    void setLaunch(qint64 count, std::optional<bool> shown = std::nullopt, std::optional<bool> offered = std::nullopt)
    {
        UserDefaultsStorage::setOpenCount(count);
        if (shown)
            UserDefaultsStorage::setHasShownRateDialog(*shown);
        if (offered)
            UserDefaultsStorage::setShouldShowRateDialogMainPage(*offered);
    }

    static void storeAnswered() { UserDefaultsStorage::savePrivacyInfo(info(1, true)); }

    std::unique_ptr<LocalizationManager> localization;
    AppRouter router;
    std::unique_ptr<MainPageScreenModel> screen;
};

TEST_F(MainPageDialogsTest, ConsentSheetComesWithThePolicyOutcomeWhileUnanswered)
{
    using Broken = ContentService::Route::BrokenBody;
    struct Case {
        const char* name;
        std::optional<PrivacyInfo> stored;
        QJsonObject served;
        int status;
        Broken broken;
        bool shown;
        bool forceRefused;
    };
    const QJsonObject v1{{"ttVersion", 1}};
    const QJsonObject v2{{"ttVersion", 2}};
    // The sheet shows whenever no answer for the served version is stored. A failed or timed-out
    // request still shows it when nothing answered is stored, but with sharing refused. A stored
    // answer for the same version keeps it away even when the request fails.
    const Case cases[] = {
        {"first launch, answer", std::nullopt, v1, 200, Broken::None, true, false},
        {"first launch, failure", std::nullopt, v1, 500, Broken::None, true, true},
        {"first launch, time-out", std::nullopt, v1, 200, Broken::NeverAnswer, true, true},
        {"same versions answered", info(1, true), v1, 200, Broken::None, false, false},
        {"new version", info(1, true), v2, 200, Broken::None, true, false},
        {"same versions unanswered", info(1, false), v1, 200, Broken::None, true, false},
        {"answered, failure", info(1, true), v1, 500, Broken::None, false, true},
        {"answered, time-out", info(1, true), v1, 200, Broken::NeverAnswer, false, true},
        {"unanswered, failure", info(1, false), v1, 500, Broken::None, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesStore::standard()->remove(UserDefaultsStorage::kPrivacyInfo);
        if (c.stored)
            UserDefaultsStorage::savePrivacyInfo(*c.stored);
        service.clearRoutes();
        servePolicy(c.served, {.status = c.status, .broken = c.broken});
        AppInfo::setIpLocation("US");
        makeScreen();

        // Not for the state present when the screen is first shown.
        EXPECT_FALSE(dialogs().showPrivacyDialog());
        appearAndSettlePolicy(c.broken == Broken::None);
        EXPECT_EQ(dialogs().showPrivacyDialog(), c.shown);
        if (c.shown) {
            EXPECT_EQ(dialogs().privacyDialog()->forceRefused(), c.forceRefused);
            // Refused configuration: sharing starts off even in the US.
            EXPECT_EQ(dialogs().privacyDialog()->isReportChecked(), !c.forceRefused);
        }
        // The next row starts against a freshly started service, and the environment variable
        // carries its new address.
        service.stop();
        ASSERT_TRUE(service.start(0));
        qputenv("PELIMORA_API_BASE", service.baseUrl().toString().toUtf8());
    }
}

TEST_F(MainPageDialogsTest, EitherAnswerStoresItAndClosesForGood)
{
    // Both answers close the sheet and store the record as answered with the served version; only
    // the accepted flag differs between them.
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        PreferencesStore::standard()->remove(UserDefaultsStorage::kPrivacyInfo);
        service.clearRoutes();
        servePolicy(QJsonObject{{"ttVersion", 3}, {"ppVersion", 4}});
        makeScreen();
        appearAndSettlePolicy();
        ASSERT_TRUE(dialogs().showPrivacyDialog());

        dialogs().privacyDialog()->setReportChecked(accept);
        dialogs().privacyDialog()->confirm();
        EXPECT_FALSE(dialogs().showPrivacyDialog());
        EXPECT_EQ(PreferencesStore::standard()->boolean(UserDefaultsStorage::kPrivacyAccepted), accept);
        const std::optional<PrivacyInfo> stored = UserDefaultsStorage::getPrivacyInfo();
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->hasUpdatedPrivacy);
        EXPECT_EQ(stored->ttVersion, std::optional<std::int64_t>(3));
        EXPECT_FALSE(MainPageDialogs::consentNeeded());

        // Back from another screen: nothing is pending, no sheet.
        router.navigate(AppDestination::search());
        router.pop();
        EXPECT_FALSE(dialogs().showPrivacyDialog());
    }
}

TEST_F(MainPageDialogsTest, DocumentIsPushedAfterTheSheetGoesAndTheSheetComesBackAtHome)
{
    servePolicy(QJsonObject{{"ttVersion", 1}, {"ppUrl", "https://maker.example/privacy.html"}, {"ipLocation", "US"}});
    makeScreen();
    appearAndSettlePolicy();
    ASSERT_TRUE(dialogs().showPrivacyDialog());
    // Counts changes from here on: one when the sheet hides for the document, one when it returns
    // at home.
    QSignalSpy shows(&dialogs(), &MainPageDialogs::showPrivacyDialogChanged);

    dialogs().privacyDialog()->setReportChecked(false);
    // The sheet hides at once and its reshow is marked pending, but the browser page is pushed
    // only after kDocumentPushDelay, which the clock steps below show to be 350 ms.
    dialogs().privacyDialog()->openDocument(1);  // privacy policy
    EXPECT_FALSE(dialogs().showPrivacyDialog());
    EXPECT_TRUE(dialogs().pendingPrivacyReshow());
    EXPECT_EQ(router.depth(), 0);
    clock.advance(349ms);
    EXPECT_EQ(router.depth(), 0);
    clock.advance(1ms);
    ASSERT_EQ(router.depth(), 1);
    EXPECT_EQ(router.path()[0], AppDestination::webBrowser("https://maker.example/privacy.html", "Pelimora"));

    // However deep the user goes, only the way back home brings it back.
    router.navigate(AppDestination::search());
    router.pop();
    EXPECT_FALSE(dialogs().showPrivacyDialog());
    EXPECT_TRUE(dialogs().pendingPrivacyReshow());
    router.popToRoot();
    EXPECT_FALSE(dialogs().pendingPrivacyReshow());
    EXPECT_TRUE(dialogs().showPrivacyDialog());
    // A new showing: the checkbox starts again from its rule.
    EXPECT_TRUE(dialogs().privacyDialog()->isReportChecked());
    EXPECT_EQ(shows.count(), 2);

    // The terms, then straight back: the sheet returns again.
    dialogs().privacyDialog()->openDocument(0);
    clock.advance(MainPageDialogs::kDocumentPushDelay);
    ASSERT_EQ(router.depth(), 1);
    // Index 0 opens the URL the view model gives for the terms document.
    EXPECT_EQ(router.path()[0].webBrowserParams()->url, MainPageViewModel::privacyUrl(DocType::terms));
    // A single pop returns to root here, since the document is the only screen pushed.
    router.pop();
    EXPECT_TRUE(dialogs().showPrivacyDialog());

    // Answered elsewhere meanwhile: the way back home shows nothing.
    dialogs().privacyDialog()->openDocument(2);
    clock.advance(MainPageDialogs::kDocumentPushDelay);
    ASSERT_EQ(router.depth(), 1);
    screen->viewModel()->confirmPrivacyPolicy(true);
    router.pop();
    EXPECT_FALSE(dialogs().pendingPrivacyReshow());
    EXPECT_FALSE(dialogs().showPrivacyDialog());
}

TEST_F(MainPageDialogsTest, DocumentPushIsCancelledWhenTheHomePageGoes)
{
    servePolicy(QJsonObject{{"ttVersion", 1}});
    makeScreen();
    appearAndSettlePolicy();
    ASSERT_TRUE(dialogs().showPrivacyDialog());
    dialogs().privacyDialog()->openDocument(0);
    // The pending document push is the clock's only timer at this point.
    EXPECT_EQ(clock.pendingTimers(), 1);

    // Destroying the screen must cancel that timer, so moving past the delay pushes nothing and
    // leaves no timer behind.
    screen.reset();
    clock.advance(1s);
    EXPECT_EQ(router.depth(), 0);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(MainPageDialogsTest, RateSheetComesOnceOnTheSecondLaunch)
{
    struct Case {
        const char* name;
        qint64 openCount;
        std::optional<bool> shown;
        std::optional<bool> offered;
        bool due;
    };
    // The sheet is due only when the open count is exactly 2, it has not been shown before, and
    // the main-page offer is not stored as false. Flags stored as false and true behave as if
    // absent.
    const Case cases[] = {
        {"first launch", 1, {}, {}, false},
        {"second launch", 2, {}, {}, true},
        {"third launch", 3, {}, {}, false},
        {"never counted", 0, {}, {}, false},
        {"shown before", 2, true, {}, false},
        {"turned off from a player", 2, {}, false, false},
        {"flags stored as false/true", 2, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesStore::standard()->remove(UserDefaultsStorage::kHasShownRateDialog);
        PreferencesStore::standard()->remove(UserDefaultsStorage::kShouldShowRateDialogMainPage);
        storeAnswered();
        service.clearRoutes();
        servePolicy(QJsonObject{{"ttVersion", 1}});
        setLaunch(c.openCount, c.shown, c.offered);
        makeScreen();

        // The flag is stored before the sheet is asked for.
        bool storedFirst = false;
        // The slot runs when show changes, so it records whether the shown flag was already stored
        // at that moment.
        QObject::connect(&dialogs(), &MainPageDialogs::showRateDialogChanged,
                         [&] { storedFirst = UserDefaultsStorage::hasShownRateDialog(); });
        appearAndSettlePolicy();
        EXPECT_EQ(dialogs().showRateDialog(), c.due);
        EXPECT_EQ(dialogs().rateDialogPresented(), c.due);
        EXPECT_FALSE(dialogs().showPrivacyDialog());
        if (c.due) {
            EXPECT_TRUE(storedFirst);
            EXPECT_TRUE(UserDefaultsStorage::hasShownRateDialog());
            // Its dismissal closes it; later appearances find the flag set.
            dialogs().rateDialog()->loveIt();
            dialogs().rateDialog()->cancel();
            EXPECT_FALSE(dialogs().showRateDialog());
            EXPECT_FALSE(dialogs().rateDialogPresented());
            screen->appear();
            EXPECT_FALSE(dialogs().showRateDialog());
        } else {
            // When the sheet is not due, the shown flag stays as stored, false if it was never
            // set.
            EXPECT_EQ(UserDefaultsStorage::hasShownRateDialog(), c.shown.value_or(false));
        }
    }

    // Never again, also on a later launch that reads 2 again.
    settings.relaunch();
    // On the new launch the count reads 2 again, but the shown flag stored by the loop keeps the
    // sheet from being due.
    setLaunch(2);
    makeScreen();
    appearAndSettlePolicy();
    EXPECT_FALSE(dialogs().showRateDialog());
}

TEST_F(MainPageDialogsTest, RateSheetWaitsUntilTheConsentSheetHasClosed)
{
    // Second launch, consent never given: both are due on the first
    // appearance. The policy answer is held back at first.
    servePolicy(QJsonObject{{"ttVersion", 1}}, {.broken = ContentService::Route::BrokenBody::NeverAnswer});
    setLaunch(2);
    makeScreen();
    screen->appear();
    // Whether the sheet is due depends on launch data alone, without the policy answer, so show is
    // true right away.
    EXPECT_TRUE(dialogs().showRateDialog());
    EXPECT_TRUE(UserDefaultsStorage::hasShownRateDialog());
    // The consent sheet may still come: the rate sheet waits for the outcome.
    EXPECT_FALSE(dialogs().rateDialogPresented());

    // The held-back request times out into an error state, and with nothing answered the consent
    // sheet shows.
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    ASSERT_TRUE(screen->viewModel()->privacyState().isError());
    EXPECT_TRUE(dialogs().showPrivacyDialog());
    EXPECT_FALSE(dialogs().rateDialogPresented());

    // A document in between: still waiting, also at the document and on the
    // way back, since the consent sheet returns.
    dialogs().privacyDialog()->openDocument(0);
    EXPECT_FALSE(dialogs().rateDialogPresented());
    clock.advance(MainPageDialogs::kDocumentPushDelay);
    ASSERT_EQ(router.depth(), 1);
    EXPECT_FALSE(dialogs().rateDialogPresented());
    router.pop();
    EXPECT_TRUE(dialogs().showPrivacyDialog());
    EXPECT_FALSE(dialogs().rateDialogPresented());

    QSignalSpy presented(&dialogs(), &MainPageDialogs::rateDialogPresentedChanged);
    // Answering the consent sheet is what releases the rate sheet: it appears at its first step,
    // and presented changes exactly once.
    dialogs().privacyDialog()->confirm();
    EXPECT_FALSE(dialogs().showPrivacyDialog());
    EXPECT_TRUE(dialogs().rateDialogPresented());
    EXPECT_EQ(presented.count(), 1);
    EXPECT_EQ(dialogs().rateDialog()->step(), RateDialogModel::Step::enjoy);

    // notSatisfied and then Escape dismiss it, and both flags drop.
    dialogs().rateDialog()->notSatisfied();
    dialogs().rateDialog()->pressEscape();
    EXPECT_FALSE(dialogs().showRateDialog());
    EXPECT_FALSE(dialogs().rateDialogPresented());
}

TEST_F(MainPageDialogsTest, WaitingRateSheetSurvivesARebuiltHomePage)
{
    servePolicy(QJsonObject{{"ttVersion", 1}}, {.broken = ContentService::Route::BrokenBody::NeverAnswer});
    setLaunch(2);
    makeScreen();
    screen->appear();
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    ASSERT_TRUE(dialogs().showPrivacyDialog());
    ASSERT_FALSE(dialogs().rateDialogPresented());

    // A language change rebuilds the home page while the consent sheet is up.
    makeScreen();
    screen->appear();
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    ASSERT_TRUE(dialogs().showPrivacyDialog());
    EXPECT_TRUE(dialogs().showRateDialog());
    dialogs().privacyDialog()->confirm();
    EXPECT_TRUE(dialogs().rateDialogPresented());

    // Once dismissed it is not owed any more, and the stored flag keeps it away.
    dialogs().rateDialog()->notSatisfied();
    dialogs().rateDialog()->pressEscape();
    EXPECT_FALSE(MainPageDialogs::rateSheetOwed());
    makeScreen();
    screen->appear();
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    EXPECT_FALSE(dialogs().showRateDialog());
}

TEST_F(MainPageDialogsTest, DueRateSheetWaitsWhileAnotherScreenCoversTheHomePage)
{
    // Consent is already stored as answered, so only the rate sheet is in play.
    storeAnswered();
    servePolicy(QJsonObject{{"ttVersion", 1}}, {.broken = ContentService::Route::BrokenBody::NeverAnswer});
    setLaunch(2);
    makeScreen();
    screen->appear();
    // Another screen is pushed before the policy times out, so when the outcome arrives the sheet
    // is due but cannot be presented.
    router.navigate(AppDestination::search());
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    ASSERT_FALSE(screen->viewModel()->privacyState().isEmpty());
    EXPECT_FALSE(dialogs().showPrivacyDialog());
    EXPECT_TRUE(dialogs().showRateDialog());
    EXPECT_FALSE(dialogs().rateDialogPresented());

    // Popping back to home presents it without a further appearance.
    router.pop();
    EXPECT_TRUE(dialogs().rateDialogPresented());
}

TEST_F(MainPageDialogsTest, DueConsentSheetWaitsWhileAnotherScreenCoversTheHomePage)
{
    // The policy outcome comes while the user is on the search screen.
    servePolicy(QJsonObject{{"ttVersion", 1}}, {.broken = ContentService::Route::BrokenBody::NeverAnswer});
    // A first launch, so no rate sheet competes with the consent sheet.
    setLaunch(1);
    makeScreen();
    screen->appear();
    router.navigate(AppDestination::search());
    QSignalSpy presented(&dialogs(), &MainPageDialogs::privacyDialogPresentedChanged);
    clock.advance(MainPageViewModel::kPrivacyTimeout);
    ASSERT_FALSE(screen->viewModel()->privacyState().isEmpty());
    EXPECT_TRUE(dialogs().showPrivacyDialog());
    EXPECT_FALSE(dialogs().privacyDialogPresented());
    SearchResultParams params;
    params.keyword = "dune";
    // Going deeper and then back part of the way still leaves home covered, so nothing is
    // presented and the spy stays at zero.
    router.navigate(AppDestination::searchResult(params));
    router.pop();
    EXPECT_FALSE(dialogs().privacyDialogPresented());
    EXPECT_EQ(presented.count(), 0);

    // Back home it comes up.
    router.popToRoot();
    EXPECT_TRUE(dialogs().privacyDialogPresented());
    EXPECT_EQ(presented.count(), 1);

    // A document takes it down until the way back; the answer closes it.
    dialogs().privacyDialog()->openDocument(0);
    // Presented drops as soon as the document is chosen, before the delayed push.
    EXPECT_FALSE(dialogs().privacyDialogPresented());
    clock.advance(MainPageDialogs::kDocumentPushDelay);
    ASSERT_EQ(router.depth(), 1);
    EXPECT_FALSE(dialogs().privacyDialogPresented());
    router.pop();
    EXPECT_TRUE(dialogs().privacyDialogPresented());
    dialogs().privacyDialog()->confirm();
    EXPECT_FALSE(dialogs().privacyDialogPresented());
    EXPECT_FALSE(dialogs().showPrivacyDialog());
}

}  // namespace
