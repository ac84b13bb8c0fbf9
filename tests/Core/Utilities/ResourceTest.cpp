/*
 * Tests Resource, a result that is a success value, an error message with an optional underlying
 * exception, empty or loading, plus loadInto, which awaits a request and passes its outcome to a
 * callback. Time is driven by ManualClock: a coroutine suspended in sleep resumes only once
 * advance moves the clock past its due time, so each test controls exactly when requests finish.
 * The last two tests check that ordering under the manual clock and that the system clock also
 * resumes sleepers.
 */
#include "Core/Utilities/Resource.h"

#include "support/ManualClock.h"
#include "support/CoroutineRunner.h"

#include <QList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using R = Resource<QList<int>>;

TEST(ResourceTest, EqualityRules)
{
    const auto errA = std::make_exception_ptr(std::runtime_error("a"));
    const auto errB = std::make_exception_ptr(std::logic_error("b"));
    struct Case {
        const char* name;
        R lhs;
        R rhs;
        bool equal;
    };
    // Errors compare by message alone, so differing or absent underlying exceptions still count as
    // equal, and an empty success differs from empty.
    const Case cases[] = {
        {"same success", R::success({1, 2}), R::success({1, 2}), true},
        {"other success", R::success({1, 2}), R::success({2, 1}), false},
        {"same message, other errors", R::error("boom", errA), R::error("boom", errB), true},
        {"same message, no error", R::error("boom", errA), R::error("boom"), true},
        {"other message", R::error("boom"), R::error("Boom"), false},
        {"empty", R::empty(), R::empty(), true},
        {"loading", R::loading(), R::loading(), true},
        {"loading vs empty", R::loading(), R::empty(), false},
        {"empty success vs empty", R::success({}), R::empty(), false},
        {"error vs loading", R::error(""), R::loading(), false},
    };
    // Both operand orders are checked so that equality is shown to be symmetric for every case.
    for (const auto& c : cases) {
        EXPECT_EQ(c.lhs == c.rhs, c.equal) << c.name;
        EXPECT_EQ(c.rhs == c.lhs, c.equal) << c.name;
    }
}

TEST(ResourceTest, ErrorKeepsItsUnderlyingValue)
{
    const auto r = R::error("failed", std::make_exception_ptr(std::runtime_error("cause")));
    EXPECT_EQ(r.kind(), R::Case::error);
    EXPECT_EQ(r.message(), "failed");
    // Rethrowing shows the stored exception keeps its own type, not just the message.
    EXPECT_THROW(std::rethrow_exception(r.underlyingError()), std::runtime_error);
    EXPECT_EQ(R::success({3}).valueIf()->first(), 3);
    EXPECT_EQ(R::loading().valueIf(), nullptr);
}

TEST(ResourceTest, MapChangesOnlyASuccessValue)
{
    const auto size = [](QList<int> list) { return list.size(); };
    EXPECT_EQ(R::success({4, 5, 6}).map(size), Resource<qsizetype>::success(3));
    // Non-success states pass through map unchanged; for an error, the message and cause both
    // survive.
    EXPECT_TRUE(R::loading().map(size).isLoading());
    EXPECT_TRUE(R::empty().map(size).isEmpty());
    const auto mapped = R::error("failed", std::make_exception_ptr(std::runtime_error("cause"))).map(size);
    EXPECT_EQ(mapped.message(), "failed");
    EXPECT_THROW(std::rethrow_exception(mapped.underlyingError()), std::runtime_error);
}

// A request that ends with `outcome` once the clock has moved 100 ms.
QCoro::Task<QList<int>> finishLater(Clock* clock, std::function<QList<int>()> outcome)
{
    co_await clock->sleep(std::chrono::milliseconds(100));
    co_return outcome();
}

TEST(ResourceTest, LoadIntoHandsOverOnlyWhatSomebodyStillWaitsFor)
{
    enum class GiveUp { no, ownerGone, cancelled };
    struct Case {
        const char* name;
        std::function<QList<int>()> outcome;
        bool emptyListIsEmpty;
        GiveUp giveUp;
        std::optional<R> expected;  // nullopt: nothing handed over
    };
    const auto value = [] { return QList<int>{1, 2}; };
    const auto none = [] { return QList<int>{}; };
    const Case cases[] = {
        {"value", value, false, GiveUp::no, R::success({1, 2})},
        {"empty value counted as empty", none, true, GiveUp::no, R::empty()},
        {"empty value that counts", none, false, GiveUp::no, R::success({})},
        {"service failure", []() -> QList<int> { throw APIError::requestFailed(503); }, false, GiveUp::no,
         R::error("Request failed with status code: 503")},
        {"transport failure",
         []() -> QList<int> { throw TransportError(QNetworkReply::TimeoutError, "The request timed out."); }, false,
         GiveUp::no, R::error("The request timed out.")},
        {"other exception", []() -> QList<int> { throw std::runtime_error("boom"); }, false, GiveUp::no,
         R::error("boom")},
        {"not an exception", []() -> QList<int> { throw 42; }, false, GiveUp::no, R::error("Unknown error")},
        {"request cancelled", []() -> QList<int> { throw RequestCancelled(); }, false, GiveUp::no, std::nullopt},
        {"owner gone, value", value, false, GiveUp::ownerGone, std::nullopt},
        {"owner gone, failure", []() -> QList<int> { throw std::runtime_error("boom"); }, false, GiveUp::ownerGone,
         std::nullopt},
        {"cancelled, yet answered", value, false, GiveUp::cancelled, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        auto owner = std::make_unique<QObject>();
        QObject scopeHolder;
        auto* scope = new RequestScope(&scopeHolder);
        int calls = 0;
        std::optional<R> handed;
        // An empty list counts as empty only when the case asks for it; otherwise it arrives as
        // success({}).
        std::function<bool(const QList<int>&)> isEmpty
            = [&c](const QList<int>& list) { return c.emptyListIsEmpty && list.isEmpty(); };
        loadInto(
            owner.get(), finishLater(&clock, c.outcome),
            [&](R state) {
                ++calls;
                handed = std::move(state);
            },
            scope->token(), isEmpty);
        // Giving up happens while the request is still suspended in its 100 ms sleep, before it
        // can produce a result.
        if (c.giveUp == GiveUp::ownerGone)
            owner.reset();
        if (c.giveUp == GiveUp::cancelled)
            scope->cancel();
        // Nothing is handed over before the request finishes, not even a loading state.
        EXPECT_EQ(calls, 0);
        clock.advance(std::chrono::milliseconds(100));

        // The callback runs at most once, and never when the owner is gone, the scope was
        // cancelled, or the request threw RequestCancelled.
        EXPECT_EQ(calls, c.expected ? 1 : 0);
        EXPECT_EQ(handed, c.expected);
        // Every error built from a thrown value keeps that value as its underlying error, even the
        // thrown int 42.
        if (handed && handed->isError()) {
            EXPECT_TRUE(handed->underlyingError());
        }
    }
}

QCoro::Task<int> sleepThenReturn(Clock* clock, int ms, QList<int>* order)
{
    co_await clock->sleep(std::chrono::milliseconds(ms));
    order->append(ms);
    co_return ms;
}

TEST(ClockTest, ManualClockWakesSleepersInDueOrder)
{
    ManualClock clock;
    QList<int> order;
    // The slow sleeper is created first, yet the fast one must wake first: waking follows due
    // time, not creation order.
    auto slow = sleepThenReturn(&clock, 1500, &order);
    auto fast = sleepThenReturn(&clock, 300, &order);
    // At 299 ms the 300 ms sleeper is 1 ms short of its due time, so nothing has resumed yet.
    clock.advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(order.isEmpty());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(order, QList<int>{300});
    // The total reaches 2300 ms, past 1500, so the slow sleeper resumes and no timer should remain
    // pending.
    clock.advance(std::chrono::milliseconds(2000));
    EXPECT_EQ(order, (QList<int>{300, 1500}));
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(ClockTest, SystemClockSleepResumes)
{
    QList<int> order;
    // With the real clock, runTask must wait for the actual 5 ms sleep before the task returns its
    // value.
    EXPECT_EQ(testsupport::runTask(sleepThenReturn(Clock::system(), 5, &order)), 5);
    EXPECT_EQ(order, QList<int>{5});
}

}  // namespace
