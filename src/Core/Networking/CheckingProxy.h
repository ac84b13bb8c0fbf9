#pragma once

#include "Core/Utilities/AddressScope.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

class QTcpServer;

// A forward HTTP proxy on 127.0.0.1 for a media layer that resolves names
// and follows redirects on its own. Every request it carries (a plain http
// request in absolute form, or a CONNECT tunnel for https) is checked here
// first: the target's name is resolved, every address it resolves to must
// be no more private than the reach the request was sent with, and the
// connection goes to an address that was checked. So redirects and the
// entries of a playlist are checked hop by hop.
//
// The reach travels in the proxy credentials ("<reach>:<token>"); the token
// is made afresh for each proxy, so only its owner can use it.
class CheckingProxy final : public QObject {
    Q_OBJECT
public:
    using Classifier = std::function<AddressScope::Scope(const QHostAddress&)>;

    // Listens at once on a thread of its own; proxyUrl() is empty when no
    // port could be had.
    explicit CheckingProxy(QObject* parent = nullptr);
    ~CheckingProxy() override;

    // "http://<reach>:<token>@127.0.0.1:<port>", for requests that may
    // reach no further than `reach`.
    QString proxyUrl(AddressScope::Scope reach) const;

    // For tests: a resolver, and how private an address counts. Set before
    // the first request.
    void setResolver(AddressScope::Resolver resolver);
    void setClassifier(Classifier classifier);

    static QByteArray reachName(AddressScope::Scope reach);

signals:
    // A request that was refused: the target's host (and port) as asked.
    void refused(const QString& target);

private:
    class Worker;
    QThread m_thread;
    Worker* m_worker = nullptr;
    quint16 m_port = 0;
    QByteArray m_token;
};
