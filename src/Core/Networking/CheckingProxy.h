#pragma once

#include "Core/Utilities/AddressScope.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QString>
#include <QThread>

#include <array>
#include <chrono>
#include <functional>

class Clock;
class QTcpServer;

// A forward HTTP proxy on 127.0.0.1 for a media layer that resolves names
// and follows redirects on its own. Every request it carries (a plain http
// request in absolute form, or a CONNECT tunnel for https) is checked here
// first: the target's name is resolved, every address it resolves to must
// be no more private than the reach the request was sent with, and the
// connection goes to an address that was checked. So redirects and the
// entries of a playlist are checked hop by hop.
//
// A connection carries one request: what a client sends after it is never
// passed on, and the proxy closes the connection once the answer's end has
// gone through. The answer keeps its own framing (a told length or chunks),
// so a client can tell an answer cut short from a whole one. The proxy's own
// header fields (Proxy-*) never go further than the proxy.
//
// Only requests sent with one of its credentials hold the proxy: bytes that
// cannot begin a request head are closed at once, and connections still
// without a whole request head have a cap of their own, the oldest closed
// first.
//
// The reach travels in the proxy credentials ("<reach>:<token>"); each reach
// has its own token, made afresh for each proxy, so only its owner can use
// it and a token gives no more than its own reach.
class CheckingProxy final : public QObject {
    Q_OBJECT
public:
    using Classifier = std::function<AddressScope::Scope(const QHostAddress&)>;

    // Requests with credentials carried at once; more are answered 503.
    static constexpr int kMaxConnections = 64;
    // Connections without a whole request head yet; a newer one closes the
    // oldest.
    static constexpr int kMaxWaiting = 128;
    // A connection whose request head is not complete by then is closed.
    static constexpr std::chrono::milliseconds kHeadTimeLimit{10000};
    // The reason phrase of the 403 that refuses a request beyond its reach,
    // so a client's log tells it from a server's own 403.
    static constexpr char kRefusalReason[] = "Blocked By Player";

    // Listens at once on a thread of its own; proxyUrl() is empty when no
    // port could be had. Time limits run on `clock` (null: the wall clock).
    explicit CheckingProxy(Clock* clock = nullptr, QObject* parent = nullptr);
    ~CheckingProxy() override;

    // "http://<reach>:<token>@127.0.0.1:<port>", for requests that may
    // reach no further than `reach`.
    QString proxyUrl(AddressScope::Scope reach) const;

    // For tests: a resolver, and how private an address counts. Set before
    // the first request.
    void setResolver(AddressScope::Resolver resolver);
    void setClassifier(Classifier classifier);

    static QByteArray reachName(AddressScope::Scope reach);

    // The targets refused since the last call (the first few), as refused()
    // names them. Recorded before the refusal is answered, so a client that
    // has read the answer finds it here at once.
    QStringList takeRefused();

signals:
    // A request sent with one of this proxy's credentials, before it is
    // checked: a plain request, or a tunnel (whose requests it cannot see).
    void requestChecked(bool tunnel);
    // A request that was refused: the target's host (and port) as asked.
    void refused(const QString& target);

private:
    class Worker;
    QThread m_thread;
    Worker* m_worker = nullptr;
    quint16 m_port = 0;
    std::array<QByteArray, 3> m_tokens;  // by reach
    QMutex m_refusedMutex;
    QStringList m_refused;
};
