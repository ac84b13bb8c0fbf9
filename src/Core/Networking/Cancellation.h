#pragma once

#include <QObject>
#include <QPointer>

class RequestScope;

// What a request watches to learn that nobody wants its answer any more: its
// scope was cancelled after the token was taken, or the scope is gone. A
// default token never cancels.
class CancelToken {
public:
    CancelToken() = default;

    bool isCancelled() const;
    // The scope to watch; null for a default token and once the scope is gone.
    RequestScope* scope() const { return m_scope.data(); }

private:
    friend class RequestScope;
    CancelToken(RequestScope* scope, quint64 generation)
        : m_scope(scope)
        , m_generation(generation)
        , m_bound(true)
    { }

    QPointer<RequestScope> m_scope;
    quint64 m_generation = 0;
    bool m_bound = false;
};

// Cuts short the requests started under it. An owner keeps one per flow and
// parents it to itself: cancel() ends the requests started so far when a
// newer one supersedes them, and the owner's destruction ends them all.
// Main thread only.
class RequestScope final : public QObject {
    Q_OBJECT
public:
    explicit RequestScope(QObject* owner)
        : QObject(owner)
    { }

    // For the next request; cancel() ends it, later tokens are unaffected.
    CancelToken token() { return CancelToken(this, m_generation); }
    // Ends every request started with a token taken before this call.
    void cancel();

signals:
    void cancelled();

private:
    friend class CancelToken;
    quint64 m_generation = 0;
};
