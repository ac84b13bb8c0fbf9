/*
 * Tests RateDialogModel's steps from enjoy to rate or contact, the star rating, the two-press post
 * button, opening the site root, storing the main page sheet flag and reset. The fixture sets the
 * API base environment variable and injects a RecordingOpener, so opened addresses are only
 * recorded. play turns a word script into model calls, and each case resets the model first.
 */
#include "Core/App/UrlOpener.h"
#include "Core/Localization/L.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Features/MainPage/RateDialogModel.h"

#include "support/RecordingOpener.h"
#include "support/TempSettings.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Step = RateDialogModel::Step;

using testsupport::RecordingOpener;

class RateDialogModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The API base is read from the environment, and cases change it before each reset.
        qputenv("PELIMORA_API_BASE", "https://maker.example/api/v4/");
        model.setUrlOpener(&opener);
    }
    void TearDown() override { qunsetenv("PELIMORA_API_BASE"); }

    // Plays a script of user actions: "love", "sad", "star:N", "post",
    // "cancel", "return", "escape".
    void play(const QStringList& script)
    {
        // An unknown word fails the test instead of being skipped.
        for (const QString& action : script) {
            if (action == "love")
                model.loveIt();
            else if (action == "sad")
                model.notSatisfied();
            else if (action.startsWith("star:"))
                model.selectStar(action.mid(5).toInt());
            else if (action == "post")
                model.handlePost();
            else if (action == "cancel")
                model.cancel();
            else if (action == "return")
                model.pressReturn();
            else if (action == "escape")
                model.pressEscape();
            else
                FAIL() << "unknown action " << action.toStdString();
        }
    }

    testsupport::TempSettings settings;
    RecordingOpener opener;
    RateDialogModel model;
};

TEST_F(RateDialogModelTest, StepsFollowTheScript)
{
    const QString post = "Post";
    const QString store = "Rate us on the App Store";
    struct Case {
        QStringList script;
        Step step;
        int rating;
        QString title;
        bool ready;
        int dismissals;
        int opened;
    };
    // love goes to rate and sad goes to contact, and return on enjoy acts as love. Post without a
    // star does nothing. A first post below four stars moves to contact, while four or more makes
    // the model ready and shows the store caption. Picking any star afterwards, even the same one,
    // clears ready. A second ready post opens the site and dismisses. cancel dismisses on rate and
    // contact, escape only on contact. Stars outside 1 to 5 are ignored.
    const Case cases[] = {
        {{}, Step::enjoy, 0, post, false, 0, 0},
        {{"love"}, Step::rate, 0, post, false, 0, 0},
        {{"return"}, Step::rate, 0, post, false, 0, 0},
        {{"sad"}, Step::contact, 0, post, false, 0, 0},
        // The post button does nothing until a star is chosen.
        {{"love", "post"}, Step::rate, 0, post, false, 0, 0},
        {{"love", "star:3"}, Step::rate, 3, post, false, 0, 0},
        {{"love", "star:3", "post"}, Step::contact, 3, post, false, 0, 0},
        {{"love", "star:1", "post", "escape"}, Step::contact, 1, post, false, 1, 0},
        {{"love", "star:5", "post"}, Step::rate, 5, store, true, 0, 0},
        {{"love", "star:4", "post"}, Step::rate, 4, store, true, 0, 0},
        {{"love", "star:5", "post", "star:4"}, Step::rate, 4, post, false, 0, 0},
        {{"love", "star:5", "post", "star:5"}, Step::rate, 5, post, false, 0, 0},
        {{"love", "star:5", "post", "star:4", "post"}, Step::rate, 4, store, true, 0, 0},
        {{"love", "star:5", "post", "star:4", "post", "post"}, Step::rate, 4, store, true, 1, 1},
        // Lowering the rating below four after the first press: the next
        // press asks for feedback instead.
        {{"love", "star:5", "post", "star:2", "post"}, Step::contact, 2, post, false, 0, 0},
        {{"love", "cancel"}, Step::rate, 0, post, false, 1, 0},
        {{"sad", "cancel"}, Step::contact, 0, post, false, 1, 0},
        {{"sad", "escape"}, Step::contact, 0, post, false, 1, 0},
        // Keys do their work only on their own steps.
        {{"escape"}, Step::enjoy, 0, post, false, 0, 0},
        {{"love", "escape", "return"}, Step::rate, 0, post, false, 0, 0},
        {{"sad", "return"}, Step::contact, 0, post, false, 0, 0},
        // No way back to the first step, and stars only on the rate step.
        {{"sad", "love", "star:5"}, Step::contact, 0, post, false, 0, 0},
        {{"love", "sad"}, Step::rate, 0, post, false, 0, 0},
        {{"star:5"}, Step::enjoy, 0, post, false, 0, 0},
        {{"love", "star:0", "star:6", "star:-1"}, Step::rate, 0, post, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.join(' ').toStdString());
        model.reset();
        opener.opened.clear();
        QSignalSpy dismissals(&model, &RateDialogModel::dismissRequested);
        play(c.script);
        EXPECT_EQ(model.step(), c.step);
        EXPECT_EQ(model.rating(), c.rating);
        EXPECT_EQ(model.postButtonTitle(), c.title);
        EXPECT_EQ(model.readyToOpenStore(), c.ready);
        // canPost holds exactly when a star is chosen.
        EXPECT_EQ(model.canPost(), c.rating > 0);
        EXPECT_EQ(dismissals.count(), c.dismissals);
        EXPECT_EQ(opener.opened.size(), c.opened);
    }
}

TEST_F(RateDialogModelTest, StarsFillUpToTheRating)
{
    model.loveIt();
    EXPECT_EQ(model.starSymbols(), QStringList({"star", "star", "star", "star", "star"}));
    model.selectStar(3);
    EXPECT_EQ(model.starSymbols(), QStringList({"star.fill", "star.fill", "star.fill", "star", "star"}));
    model.selectStar(5);
    EXPECT_EQ(model.starSymbols(), QStringList(5, "star.fill"));
    model.selectStar(1);
    EXPECT_EQ(model.starSymbols(), QStringList({"star.fill", "star", "star", "star", "star"}));
    EXPECT_EQ(model.stepName(), "rate");
}

// The second post opens the scheme, host and port of the API base, dropping the path, query and
// fragment. A non-web or unreadable base opens nothing, but the sheet still closes.
TEST_F(RateDialogModelTest, SecondPostOpensTheSiteRootAndCloses)
{
    struct Case {
        QByteArray base;
        QList<QUrl> opened;
    };
    const Case cases[] = {
        {"https://maker.example/api/v4/", {QUrl("https://maker.example/")}},
        {"https://maker.example/", {QUrl("https://maker.example/")}},
        {"http://127.0.0.1:8080/base/?q=1#f", {QUrl("http://127.0.0.1:8080/")}},
        // Not a web address: nothing is opened, the sheet still closes.
        {"file:///etc/", {}},
        {"javascript:alert(1)//", {}},
        {"ftp://maker.example/", {}},
        {"not an address", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base.toStdString());
        qputenv("PELIMORA_API_BASE", c.base);
        model.reset();
        opener.opened.clear();
        QSignalSpy dismissals(&model, &RateDialogModel::dismissRequested);
        play({"love", "star:5", "post", "post"});
        EXPECT_EQ(opener.opened, c.opened);
        EXPECT_EQ(dismissals.count(), 1);
    }

    // Without an opener of its own the model uses the application's.
    RecordingOpener shared;
    // Without its own opener the model falls back to the shared one. It is reset to null
    // afterwards so later tests do not record into a dead object.
    UrlOpener::setShared(&shared);
    RateDialogModel plain;
    qputenv("PELIMORA_API_BASE", "https://maker.example/");
    plain.loveIt();
    plain.selectStar(4);
    plain.handlePost();
    plain.handlePost();
    UrlOpener::setShared(nullptr);
    EXPECT_EQ(shared.opened, QList<QUrl>{QUrl("https://maker.example/")});
}

// When shown from a player, an answer on the enjoy step (love, sad or return) stores the flag, and
// the main page sheet is no longer offered. From the main page nothing is stored. Escape and stars
// on enjoy count as no answer.
TEST_F(RateDialogModelTest, AnswerFromAPlayerTurnsTheHomePageSheetOff)
{
    struct Case {
        bool fromPlayer;
        QStringList script;
        bool stillOffered;
    };
    const Case cases[] = {
        {false, {"love"}, true},
        {false, {"sad"}, true},
        {false, {"love", "star:5", "post", "post"}, true},
        {true, {"love"}, false},
        {true, {"sad"}, false},
        {true, {"return"}, false},
        // Nothing answered yet: nothing stored.
        {true, {"escape", "star:3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromPlayer << " " << c.script.join(' ').toStdString());
        // The key is removed so that an absent key means the sheet is still offered.
        PreferencesStore::standard()->remove(UserDefaultsStorage::kShouldShowRateDialogMainPage);
        model.setFromPlayer(c.fromPlayer);
        model.reset();
        play(c.script);
        EXPECT_EQ(UserDefaultsStorage::shouldShowRateDialogMainPage(), c.stillOffered);
        EXPECT_EQ(PreferencesStore::standard()->value(UserDefaultsStorage::kShouldShowRateDialogMainPage).has_value(),
                  !c.stillOffered);
    }
}

TEST_F(RateDialogModelTest, ANewShowingStartsAgainWithLocalisedCaptions)
{
    play({"love", "star:5", "post"});
    QSignalSpy steps(&model, &RateDialogModel::stepChanged);
    // reset goes back to enjoy with no rating, the Post caption and nothing ready, emitting
    // stepChanged once.
    model.reset();
    EXPECT_EQ(model.step(), Step::enjoy);
    EXPECT_EQ(model.rating(), 0);
    EXPECT_EQ(model.postButtonTitle(), "Post");
    EXPECT_FALSE(model.readyToOpenStore());
    EXPECT_EQ(steps.count(), 1);

    for (const auto& [caption, key] : {std::pair{model.ratingTitle(), "rating_title"},
                                       {model.notSatisfiedCaption(), "not_satisfied"},
                                       {model.loveItCaption(), "love_it"},
                                       {model.cancelCaption(), "cancel"}}) {
        // Captions come from the string tables. Being unequal to their keys shows that text exists
        // for them.
        EXPECT_EQ(caption, L::s(key));
        EXPECT_NE(caption, QString(key)) << "no English text for " << key;
    }
}

}  // namespace
