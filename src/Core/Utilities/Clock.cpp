/*
 * Provides the wall clock and two helpers that use only Clock::startTimer(), so a test clock can
 * stand in. sleep() awaits one timer's fired() signal, and ClockSingleShot keeps at most one
 * pending timer under its owner.
 */
#include "Core/Utilities/Clock.h"

#include <QDateTime>
#include <memory>

QCoro::Task<> Clock::sleep(std::chrono::milliseconds delay)
{
    std::unique_ptr<ClockTimer> timer(startTimer(delay, nullptr));
    co_await qCoro(timer.get(), &ClockTimer::fired);
}

Clock* Clock::system()
{
    static SystemClock clock;
    return &clock;
}

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

ClockTimer* SystemClock::startTimer(std::chrono::milliseconds delay, QObject* parent)
{
    auto* timer = new ClockTimer(parent);
    auto* qtimer = new QTimer(timer);
    qtimer->setSingleShot(true);
    qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer, &QTimer::timeout, timer, &ClockTimer::fired);
    qtimer->start(delay);
    return timer;
}

void ClockSingleShot::start(Clock* clock, std::chrono::milliseconds delay, std::function<void()> action)
{
    cancel();
    ClockTimer* timer = clock->startTimer(delay, m_owner);
    m_timer = timer;
    // With the owner as context, the action is dropped once the owner dies. m_timer is cleared
    // before action() runs, so the action may call start() or cancel().
    QObject::connect(timer, &ClockTimer::fired, m_owner, [this, timer, action = std::move(action)] {
        if (m_timer != timer)
            return;
        m_timer = nullptr;
        // Deleted later: this runs inside the timer's own signal.
        timer->deleteLater();
        action();
    });
}

void ClockSingleShot::cancel()
{
    if (m_timer) {
        m_timer->disconnect();
        m_timer->deleteLater();
    }
    m_timer = nullptr;
}
