#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <memory>

namespace testsupport {

// A server on 127.0.0.1, on a thread of its own, that answers each request
// with the bytes it is given and then ends the connection as told, also in
// ways a sound server would not (a cut, a reset, no answer at all): for
// tests of what a client makes of such answers.
class RawAnswerServer {
public:
    enum class End {
        close,  // the end of the connection, once everything is sent
        reset,  // a reset, once everything is sent
    };
    struct Answer {
        QByteArray bytes;
        End end = End::close;
    };
    // Called on the server's thread with each request head as it came.
    using Handler = std::function<Answer(const QByteArray& requestHead)>;

    explicit RawAnswerServer(Handler handler)
        : m_handler(std::move(handler))
    {
        m_thread.start();
        m_server = new QTcpServer;
        m_server->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_server,
            [this] {
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                    while (QTcpSocket* socket = m_server->nextPendingConnection())
                        serve(socket);
                });
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }

    ~RawAnswerServer()
    {
        QMetaObject::invokeMethod(
            m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    quint16 port() const { return m_port; }
    int requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto head = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            head->append(socket->readAll());
            if (!head->contains("\r\n\r\n") && !head->contains("\n\n"))
                return;
            QObject::disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
            ++m_requests;
            const Answer answer = m_handler(*head);
            socket->write(answer.bytes);
            const auto end = [socket = QPointer<QTcpSocket>(socket), how = answer.end] {
                if (!socket || socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
                    return;
                if (how == End::reset) {
                    const linger now{1, 0};
                    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
                    socket->abort();
                    socket->deleteLater();
                } else {
                    socket->disconnectFromHost();
                }
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, end);
            end();
        });
    }

    Handler m_handler;
    QThread m_thread;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    std::atomic<int> m_requests{0};
};

}  // namespace testsupport
