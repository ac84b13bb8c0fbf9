#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace testsupport {

struct CoroutineTimeout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {
template <typename T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
};
template <>
struct Outcome<void> {
    bool done = false;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> out, QEventLoop* loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
    if (loop)
        loop->quit();
}
}  // namespace detail

// Runs `task` on the current thread's event loop until it completes, and
// returns its value or rethrows its exception. Throws CoroutineTimeout when it
// has not finished within `limit`; the unfinished coroutine is then left alive
// on purpose, since destroying a suspended frame that a reply will resume
// would crash the rest of the test run.
template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    auto out = std::make_shared<detail::Outcome<T>>();
    auto loop = std::make_unique<QEventLoop>();
    auto* driver = new QCoro::Task<>(detail::drive<T>(std::move(task), out, loop.get()));
    if (!out->done) {
        QTimer::singleShot(limit, loop.get(), &QEventLoop::quit);
        loop->exec();
    }
    if (!out->done) {
        loop.release();  // the suspended driver still points at it
        throw CoroutineTimeout("coroutine did not finish in time");
    }
    delete driver;
    if (out->error)
        std::rethrow_exception(out->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*out->value);
}

// Processes events until `predicate` holds or `limit` passes; returns whether
// it holds.
template <typename Pred>
bool waitUntil(Pred predicate, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (predicate())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (!predicate())
        loop.exec();
    return predicate();
}

}  // namespace testsupport
