/*
 * Drives the search view model's suggestions against the local content service, with time moved
 * only by the test's manual clock. Each test types through type(), then advances the clock by
 * hand, so a request can go out only once 250 ms have passed since the last keystroke. The tests
 * check that typing pauses before a request and sends the text trimmed, and that blank text clears
 * the list at once. They also check that late or cancelled answers are dropped, that failures
 * leave an empty list, and that the property setters signal only real changes.
 */
#include "SearchTestSupport.h"

#include "Features/Search/SearchViewModel.h"

#include <QSignalSpy>

using namespace search_test;
using namespace std::chrono_literals;

namespace {

// A prompt without a keyword becomes "<absent>" rather than being skipped, so list comparisons
// still catch it.
QStringList keywordsOf(const QList<SearchPromptBean>& prompts)
{
    QStringList out;
    for (const auto& p : prompts)
        out << p.keyword.value_or("<absent>");
    return out;
}

class SearchViewModelTest : public SearchServiceTest {
protected:
    // Sets the query and then starts the pause again on the manual clock, as each keystroke would.
    void type(const QString& text)
    {
        model.setQuery(text);
        model.debouncePrompts();
    }

    // The model reads time from the base fixture's clock, which is built before this member.
    SearchViewModel model{&clock};
};

TEST_F(SearchViewModelTest, BlankTextEmptiesSuggestionsAtOnceAndSendsNothing)
{
    service.addJson(kSuggest, suggestions({"alpha"}));
    type("alp");
    clock.advance(250ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return model.prompts().size() == 1; }));

    // Three kinds of blank text: empty, spaces only, and mixed whitespace. Each must clear the
    // list and leave no task, and the extra 1000 ms shows nothing is sent later. The one request
    // counted at the end is the earlier one for "alp".
    for (const QString blank : {"", "   ", " \n\t\r "}) {
        SCOPED_TRACE(blank.toStdString());
        type(blank);
        EXPECT_TRUE(model.prompts().isEmpty());
        EXPECT_FALSE(model.hasPromptsTask());
        clock.advance(1000ms);
    }
    EXPECT_EQ(service.requestsTo(kSuggest).size(), 1);
}

TEST_F(SearchViewModelTest, OnlyTheTextThatRestedFor250msIsSentTrimmed)
{
    service.addJson(kSuggest, suggestions({"the answer", "other"}));
    type("  w");
    // Timeline: "  w" at 0, "  wo" at 100 and "  wor " at 349. At 598 only 249 ms have passed
    // since the last text, so nothing has gone out yet. The next 1 ms reaches 250 and sends "wor",
    // trimmed.
    clock.advance(100ms);
    type("  wo");
    clock.advance(249ms);
    type("  wor ");
    clock.advance(249ms);
    EXPECT_TRUE(service.requestsTo(kSuggest).isEmpty());
    clock.advance(1ms);
    ASSERT_TRUE(waitForExchanges(kSuggest));
    EXPECT_EQ(sentKeywords(kSuggest), QStringList{"wor"});
    ASSERT_TRUE(testsupport::waitUntil([&] { return !model.prompts().isEmpty(); }));
    // The service's order, nothing filtered here.
    EXPECT_EQ(keywordsOf(model.prompts()), QStringList({"the answer", "other"}));
    // The query itself stays as typed.
    EXPECT_EQ(model.query(), "  wor ");
}

TEST_F(SearchViewModelTest, RequestForAnOutdatedTextIsAborted)
{
    service.addJson(kSuggest, suggestions({"for ab"}));
    // The one-off answer is held for 300 ms, so the request for "a" is still open when "ab" is
    // typed. The request that follows gets the standing "for ab" route.
    serveOnce(kSuggest, suggestions({"for a"}), 300);
    type("a");
    clock.advance(250ms);
    ASSERT_TRUE(service.waitForRequests(1));
    // The second letter arrives while the first request is in flight.
    type("ab");
    // The server seeing the connection close shows that typing "ab" aborted the request for "a".
    ASSERT_TRUE(waitUntilClosed(connectionOfLast(kSuggest)));
    // Any reply already queued is delivered here, before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.prompts().isEmpty()) << "the late answer for 'a' was applied";
    clock.advance(250ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !model.prompts().isEmpty(); }));
    EXPECT_EQ(keywordsOf(model.prompts()), QStringList{"for ab"});
    EXPECT_EQ(sentKeywords(kSuggest), QStringList({"a", "ab"}));
    // Only the answer that was read is logged.
    EXPECT_EQ(log.linesStartingWith("[Pelimora]").size(), 1);
}

TEST_F(SearchViewModelTest, ClearingWhileInFlightEmptiesAndDropsTheLateAnswer)
{
    service.addJson(kSuggest, suggestions({"first"}));
    type("fi");
    clock.advance(250ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !model.prompts().isEmpty(); }));

    serveOnce(kSuggest, suggestions({"late"}), 200);
    type("fir");
    clock.advance(250ms);
    ASSERT_TRUE(service.waitForRequests(2));
    type("");
    EXPECT_TRUE(model.prompts().isEmpty());
    ASSERT_TRUE(waitUntilClosed(connectionOfLast(kSuggest)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.prompts().isEmpty());
}

TEST_F(SearchViewModelTest, FailuresAndAnswersWithoutListGiveAnEmptyList)
{
    struct Case {
        const char* name;
        QByteArray body;
        int status;
    };
    const Case cases[] = {
        {"no list", envelope(QJsonObject{}), 200},
        {"no data", QJsonDocument(QJsonObject{{"code", 1}, {"msg", "bad"}}).toJson(), 200},
        {"server failure", "oops", 500},
        {"undecodable", envelope(QJsonObject{{"list", QJsonArray{QJsonObject{{"keyword", 5}}}}}), 200},
    };
    // Counts every exchange so far, because waitForExchanges counts log lines over the whole test.
    // Each case adds two.
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier text succeeded; the new one's failure must not keep it.
        serveOnce(kSuggest, suggestions({"earlier"}));
        // Each round uses a new text, so every text is a fresh query and really goes out.
        type(QString("ok %1").arg(sent));
        clock.advance(250ms);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !model.prompts().isEmpty(); }));
        ++sent;
        ASSERT_TRUE(waitForExchanges(kSuggest, sent));

        serveOnce(kSuggest, c.body, 0, c.status);
        type(QString("bad %1").arg(sent));
        clock.advance(250ms);
        ++sent;
        ASSERT_TRUE(waitForExchanges(kSuggest, sent));
        // The earlier success must be replaced by an empty list, not kept.
        ASSERT_TRUE(testsupport::waitUntil([&] { return model.prompts().isEmpty(); }));
        EXPECT_FALSE(model.hasPromptsTask());
    }
}

TEST_F(SearchViewModelTest, CancelledTaskLeavesTheListAsItWas)
{
    service.addJson(kSuggest, suggestions({"kept"}));
    type("ke");
    clock.advance(250ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !model.prompts().isEmpty(); }));

    serveOnce(kSuggest, suggestions({"replacement"}), 150);
    type("kee");
    clock.advance(250ms);
    ASSERT_TRUE(service.waitForRequests(2));
    // Cancelling an open request aborts it and leaves the earlier "kept" list as it was.
    model.cancelPromptsTask();
    ASSERT_TRUE(waitUntilClosed(connectionOfLast(kSuggest)));
    QCoreApplication::processEvents();
    EXPECT_EQ(keywordsOf(model.prompts()), QStringList{"kept"});

    // Cancelled during the pause: nothing is sent at all.
    type("keep");
    // This cancel comes before the pause ends, so advancing 500 ms sends nothing and the count
    // stays at 2.
    model.cancelPromptsTask();
    clock.advance(500ms);
    EXPECT_EQ(service.requestsTo(kSuggest).size(), 2);
}

TEST_F(SearchViewModelTest, PropertiesNotifyOnlyOnChange)
{
    QSignalSpy query(&model, &SearchViewModel::queryChanged);
    QSignalSpy history(&model, &SearchViewModel::historyChanged);
    QSignalSpy prompts(&model, &SearchViewModel::promptsChanged);
    model.setQuery("x");
    model.setQuery("x");
    model.setHistory({SearchPromptBean::fromKeyword("a")});
    model.setHistory({SearchPromptBean::fromKeyword("a")});
    // Setting an empty list over an empty list is no change, so no signal.
    model.setPrompts({});
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(prompts.count(), 0);
    // An entry that differs only in a field other than the keyword is a change.
    SearchPromptBean withType = SearchPromptBean::fromKeyword("a");
    withType.mediaType = "tv";
    // This entry differs only in mediaType, so it counts as a change and signals.
    model.setHistory({withType});
    EXPECT_EQ(history.count(), 2);
}

}  // namespace
