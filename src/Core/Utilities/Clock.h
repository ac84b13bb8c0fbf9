#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

// A one-shot timer handed out by a Clock. It fires `fired()` once; deleting it
// cancels it.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void fired();
};

// Time source for every timing rule (debounce, races, periodic updates), so
// tests can drive time by hand instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01 UTC.
    virtual qint64 nowMs() const = 0;

    // Starts a one-shot timer owned by `parent` (may be null; the caller then
    // owns it).
    virtual ClockTimer* startTimer(std::chrono::milliseconds delay, QObject* parent) = 0;

    // Suspends the calling coroutine for `delay`.
    QCoro::Task<> sleep(std::chrono::milliseconds delay);

    // The wall clock with real Qt timers.
    static Clock* system();
};

// A restartable one-shot on a Clock, for timers a model starts again and
// again (hiding controls, a toast): start() replaces a pending shot, cancel()
// drops it, and both may be called from the shot's own action. The timer is a
// child of `owner`, and the action runs only while the owner lives.
class ClockSingleShot {
public:
    explicit ClockSingleShot(QObject* owner)
        : m_owner(owner)
    { }
    ClockSingleShot(const ClockSingleShot&) = delete;
    ClockSingleShot& operator=(const ClockSingleShot&) = delete;

    void start(Clock* clock, std::chrono::milliseconds delay, std::function<void()> action);
    void cancel();
    bool isActive() const { return !m_timer.isNull(); }

private:
    QObject* m_owner;
    QPointer<ClockTimer> m_timer;
};

class SystemClock final : public Clock {
public:
    qint64 nowMs() const override;
    ClockTimer* startTimer(std::chrono::milliseconds delay, QObject* parent) override;
};
