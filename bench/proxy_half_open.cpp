// What connections that never send a request head cost the player's
// checking proxy: this program opens them from the same process, to
// 127.0.0.1 only, in rounds of a bounded count, and reports the file
// descriptors the process holds beyond the client sockets themselves and
// the resident memory it gained (the client sockets' share included), then
// whether a whole request still goes through.
//
//   bench_proxy_half_open [connections]   (default 2000, at most 8000)

#include "Core/Networking/CheckingProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QUrl>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs the event loop until `done` holds or five seconds have passed.
template <typename Pred>
bool spin(Pred done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = std::min(argc > 1 ? std::atoi(argv[1]) : 2000, 8000);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(count) * 2 + 1024);
    setrlimit(RLIMIT_NOFILE, &limit);

    CheckingProxy proxy;
    const QUrl url(proxy.proxyUrl(AddressScope::Scope::localMachine));
    const int fdsBefore = openDescriptors();
    const double rssBefore = residentMiB();

    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, quint16(url.port()));
        clients.back()->write("GET http://127.0.0.1/ HTTP/1.1\r\n");
        if (i % 200 == 199)
            QCoreApplication::processEvents();
    }
    spin([&] {
        int settled = 0;
        for (const auto& c : clients)
            settled += c->state() == QAbstractSocket::ConnectedState || c->state() == QAbstractSocket::UnconnectedState;
        return settled == count;
    });
    int open = 0;
    for (const auto& c : clients)
        open += c->state() == QAbstractSocket::ConnectedState;
    const int closed = count - open;
    // A closed client socket holds no descriptor; an open one holds one.
    const int proxyFds = openDescriptors() - fdsBefore - open;
    // Those the proxy has not taken from the listen queue yet still count as
    // open from the client's side.
    std::printf("%d half-open connections: %d closed by the proxy, %d open from the client's side\n", count, closed,
                open);
    std::printf("descriptors beyond the client sockets: %+d; resident memory: %+.1f MiB\n", proxyFds,
                residentMiB() - rssBefore);

    // A whole request still gets an answer (407: no credentials) once the
    // held ones are gone.
    clients.clear();
    QByteArray answer;
    spin([&] {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
        client.write("GET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        spin([&] { return client.state() == QAbstractSocket::UnconnectedState; });
        answer = client.readAll();
        return !answer.isEmpty();
    });
    std::printf("a request after them: %s\n", answer.left(answer.indexOf('\r')).constData());
    return 0;
}
