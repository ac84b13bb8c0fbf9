#pragma once

#include "Core/Networking/APIError.h"
#include "Core/Networking/Cancellation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The loading state of one piece of screen data.
template <typename T>
class Resource {
public:
    enum class Case { success, error, empty, loading };

    static Resource success(T value) { return Resource(Success{std::move(value)}); }
    static Resource error(QString message, std::exception_ptr underlying = nullptr)
    {
        return Resource(Error{std::move(message), std::move(underlying)});
    }
    static Resource empty() { return Resource(Empty{}); }
    static Resource loading() { return Resource(Loading{}); }

    Case kind() const { return static_cast<Case>(m_state.index()); }
    bool isSuccess() const { return kind() == Case::success; }
    bool isError() const { return kind() == Case::error; }
    bool isEmpty() const { return kind() == Case::empty; }
    bool isLoading() const { return kind() == Case::loading; }

    // Only for `success`.
    const T& value() const { return std::get<Success>(m_state).value; }
    const T* valueIf() const
    {
        auto* s = std::get_if<Success>(&m_state);
        return s ? &s->value : nullptr;
    }
    // Only meaningful for `error`; empty otherwise.
    QString message() const
    {
        auto* e = std::get_if<Error>(&m_state);
        return e ? e->message : QString();
    }
    std::exception_ptr underlyingError() const
    {
        auto* e = std::get_if<Error>(&m_state);
        return e ? e->underlying : nullptr;
    }

    // The same case, a success value passed through `f`.
    template <typename F>
    auto map(F&& f) && -> Resource<std::decay_t<std::invoke_result_t<F, T&&>>>
    {
        using U = std::decay_t<std::invoke_result_t<F, T&&>>;
        switch (kind()) {
        case Case::success:
            return Resource<U>::success(std::invoke(std::forward<F>(f), std::move(std::get<Success>(m_state).value)));
        case Case::error: {
            Error& e = std::get<Error>(m_state);
            return Resource<U>::error(std::move(e.message), std::move(e.underlying));
        }
        case Case::empty:
            break;
        case Case::loading:
            return Resource<U>::loading();
        }
        return Resource<U>::empty();
    }

    // Same case; success compares values, error compares only messages.
    friend bool operator==(const Resource& a, const Resource& b)
    {
        if (a.m_state.index() != b.m_state.index())
            return false;
        switch (a.kind()) {
        case Case::success:
            return std::get<Success>(a.m_state).value == std::get<Success>(b.m_state).value;
        case Case::error:
            return std::get<Error>(a.m_state).message == std::get<Error>(b.m_state).message;
        case Case::empty:
        case Case::loading:
            return true;
        }
        return false;
    }

private:
    struct Success {
        T value;
    };
    struct Error {
        QString message;
        std::exception_ptr underlying;
    };
    struct Empty { };
    struct Loading { };

    explicit Resource(std::variant<Success, Error, Empty, Loading> s)
        : m_state(std::move(s))
    { }

    std::variant<Success, Error, Empty, Loading> m_state;
};

// Counts no value as empty.
struct NeverEmpty {
    template <typename T>
    bool operator()(const T&) const
    {
        return false;
    }
};

// Awaits `request` for `owner` and hands its outcome to `apply` as a
// Resource: success with the value (empty when `isEmpty` says so), or error
// with the failure's description and the failure itself. Nothing is handed
// over when the owner has gone meanwhile or the request was cancelled (it
// threw RequestCancelled or `cancel` fired): a load given up is nobody's
// failure. The caller keeps no handle; the load ends by itself.
template <typename T, typename Apply, typename IsEmpty = NeverEmpty>
QCoro::Task<> loadInto(QObject* owner, QCoro::Task<T> request, Apply apply, CancelToken cancel = {},
                       IsEmpty isEmpty = {})
{
    const QPointer<QObject> guard(owner);
    std::optional<Resource<T>> outcome;
    try {
        T value = co_await std::move(request);
        outcome = isEmpty(std::as_const(value)) ? Resource<T>::empty() : Resource<T>::success(std::move(value));
    } catch (const RequestCancelled&) {
        // outcome stays unset
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        outcome = Resource<T>::error(describeError(failure), failure);
    }
    if (!outcome || !guard || cancel.isCancelled())
        co_return;
    apply(std::move(*outcome));
}
