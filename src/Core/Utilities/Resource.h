#pragma once

#include <QString>

#include <exception>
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
    struct Empty {};
    struct Loading {};

    explicit Resource(std::variant<Success, Error, Empty, Loading> s) : m_state(std::move(s)) {}

    std::variant<Success, Error, Empty, Loading> m_state;
};
