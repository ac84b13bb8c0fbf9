#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <chrono>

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

class SystemClock final : public Clock {
public:
    qint64 nowMs() const override;
    ClockTimer* startTimer(std::chrono::milliseconds delay, QObject* parent) override;
};
