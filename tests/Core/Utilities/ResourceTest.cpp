#include "Core/Utilities/Resource.h"

#include "support/ManualClock.h"
#include "support/CoroutineRunner.h"

#include <QList>
#include <gtest/gtest.h>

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
    EXPECT_THROW(std::rethrow_exception(r.underlyingError()), std::runtime_error);
    EXPECT_EQ(R::success({3}).valueIf()->first(), 3);
    EXPECT_EQ(R::loading().valueIf(), nullptr);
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
    auto slow = sleepThenReturn(&clock, 1500, &order);
    auto fast = sleepThenReturn(&clock, 300, &order);
    clock.advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(order.isEmpty());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(order, QList<int>{300});
    clock.advance(std::chrono::milliseconds(2000));
    EXPECT_EQ(order, (QList<int>{300, 1500}));
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(ClockTest, SystemClockSleepResumes)
{
    QList<int> order;
    EXPECT_EQ(testsupport::runTask(sleepThenReturn(Clock::system(), 5, &order)), 5);
    EXPECT_EQ(order, QList<int>{5});
}

}  // namespace
