#pragma once

#include "Core/Utilities/Clock.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

// A clock that moves only when the test says so. Timers fire in due order as
// time is advanced past them; queued events are processed after each one so
// the coroutines they resume get to run.
class ManualClock final : public Clock {
public:
    explicit ManualClock(qint64 startMs = 1'700'000'000'000)
        : m_now(startMs)
    { }

    qint64 nowMs() const override { return m_now; }

    ClockTimer* startTimer(std::chrono::milliseconds delay, QObject* parent) override
    {
        auto* timer = new ClockTimer(parent);
        m_pending.push_back({m_now + delay.count(), m_seq++, QPointer<ClockTimer>(timer)});
        return timer;
    }

    void advance(std::chrono::milliseconds by)
    {
        const qint64 target = m_now + by.count();
        for (;;) {
            QCoreApplication::processEvents();
            auto next = nextDue(target);
            if (next == m_pending.end())
                break;
            m_now = next->due;
            QPointer<ClockTimer> timer = next->timer;
            m_pending.erase(next);
            if (timer)
                emit timer->fired();
        }
        m_now = target;
        QCoreApplication::processEvents();
    }

    // Timers still waiting (cancelled ones excluded).
    int pendingTimers() const
    {
        int n = 0;
        for (const auto& p : m_pending)
            n += p.timer ? 1 : 0;
        return n;
    }

private:
    struct Pending {
        qint64 due;
        quint64 seq;
        QPointer<ClockTimer> timer;
    };

    std::vector<Pending>::iterator nextDue(qint64 limit)
    {
        auto best = m_pending.end();
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (!it->timer || it->due > limit)
                continue;
            if (best == m_pending.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                best = it;
        }
        return best;
    }

    qint64 m_now;
    quint64 m_seq = 0;
    std::vector<Pending> m_pending;
};
