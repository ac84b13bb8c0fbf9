// What connections that are not the player's own cost its checking proxy.
// This program opens them from the same process, to 127.0.0.1 only.
//
// First, connections that send the first line of a request and nothing
// more, in rounds of a bounded count: the file descriptors the process
// holds beyond the client sockets themselves and the resident memory it
// gained (the client sockets' share included), then whether a whole request
// still goes through.
//
// Then floods as a page or a local process can make them, each for a few
// seconds: TLS greetings, idle half-heads, heads that trickle in a line at a
// time, and all three at once, every flood connection opened again as soon
// as the proxy closes it. For each: the processor time of the proxy's own
// thread as a share of one core, the connections opened a second, and the
// requests with credentials (one every 50 ms, to a server in this process)
// answered, with their median and worst time.
//
//   bench_proxy_half_open [connections] [seconds]   (default 2000, at most
//   8000; 5 seconds a flood)

#include "Core/Networking/CheckingProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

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

// The proxy's thread, by the name it gives it.
QString proxyThreadStat()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Pelimora proxy")
            return tasks.filePath(tid + QStringLiteral("/stat"));
    }
    return {};
}

// User and system time of a thread, in seconds.
double threadSeconds(const QString& statFile)
{
    QFile stat(statFile);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the name (which may hold blanks) in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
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

void halfOpen(CheckingProxy& proxy, int count)
{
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
}

struct Flooder {
    std::unique_ptr<QTcpSocket> socket;
    QByteArray first;
    bool trickles = false;
};

void flood(CheckingProxy& proxy, const char* name, std::vector<Flooder> flooders, int seconds)
{
    const QUrl url(proxy.proxyUrl(AddressScope::Scope::localMachine));
    const quint16 port = quint16(url.port());
    const QByteArray credentials = (url.userName() + QLatin1Char(':') + url.password()).toLatin1().toBase64();

    QTcpServer upstream;
    upstream.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&upstream, &QTcpServer::newConnection, &upstream, [&upstream] {
        while (QTcpSocket* socket = upstream.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                if (!socket->readAll().isEmpty()) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                    socket->disconnectFromHost();
                }
            });
        }
    });
    const QByteArray request = "GET http://127.0.0.1:" + QByteArray::number(upstream.serverPort())
        + "/ HTTP/1.1\r\nHost: x\r\nProxy-Authorization: Basic " + credentials + "\r\n\r\n";

    struct Asked {
        std::unique_ptr<QTcpSocket> socket;
        QElapsedTimer since;
        QByteArray answer;
    };
    std::vector<Asked> asked;
    std::vector<qint64> answeredMs;
    int refused = 0;
    QByteArray firstRefusal;

    const QString stat = proxyThreadStat();
    const double cpuBefore = threadSeconds(stat);
    QElapsedTimer wall;
    wall.start();
    qint64 nextAsk = 0;
    qint64 opened = 0;
    int round = 0;
    while (wall.elapsed() < seconds * 1000) {
        ++round;
        for (Flooder& f : flooders) {
            if (!f.socket || f.socket->state() == QAbstractSocket::UnconnectedState) {
                f.socket = std::make_unique<QTcpSocket>();
                f.socket->connectToHost(QHostAddress::LocalHost, port);
                f.socket->write(f.first);
                ++opened;
            } else if (f.trickles && round % 10 == 0 && f.socket->state() == QAbstractSocket::ConnectedState) {
                f.socket->write("X-Slow: 1\r\n");
            }
        }
        if (wall.elapsed() >= nextAsk) {
            nextAsk += 50;
            asked.push_back({std::make_unique<QTcpSocket>(), {}, {}});
            asked.back().since.start();
            // As the media layer does: the request right after the connection.
            asked.back().socket->connectToHost(QHostAddress::LocalHost, port);
            if (asked.back().socket->waitForConnected(2000))
                asked.back().socket->write(request);
            asked.back().socket->flush();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (Asked& a : asked) {
            if (!a.socket)
                continue;
            a.answer += a.socket->readAll();
            if (a.socket->state() == QAbstractSocket::UnconnectedState) {
                if (a.answer.startsWith("HTTP/1.1 200") && a.answer.endsWith("ok"))
                    answeredMs.push_back(a.since.elapsed());
                else if (++refused == 1)
                    firstRefusal = a.answer.isEmpty() ? QByteArray("closed without an answer")
                                                      : a.answer.left(a.answer.indexOf('\r'));
                a.socket.reset();
            }
        }
    }
    const double cpu = threadSeconds(stat) - cpuBefore;
    const double elapsed = wall.elapsed() / 1000.0;
    const int waiting
        = int(std::count_if(asked.begin(), asked.end(), [](const Asked& a) { return a.socket != nullptr; }));
    std::sort(answeredMs.begin(), answeredMs.end());
    std::printf("%-34s proxy thread %5.1f %% of a core; %7.0f connections/s; requests: %zu answered "
                "(median %lld ms, worst %lld ms), %d refused, %d unanswered\n",
                name, 100.0 * cpu / elapsed, double(opened) / elapsed, answeredMs.size(),
                answeredMs.empty() ? -1LL : (long long)answeredMs[answeredMs.size() / 2],
                answeredMs.empty() ? -1LL : (long long)answeredMs.back(), refused, waiting);
    if (refused > 0)
        std::printf("%-34s the first refused: %s\n", "", firstRefusal.constData());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = std::min(argc > 1 ? std::atoi(argv[1]) : 2000, 8000);
    const int seconds = std::max(argc > 2 ? std::atoi(argv[2]) : 5, 1);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(count) * 2 + 1024);
    setrlimit(RLIMIT_NOFILE, &limit);

    {
        CheckingProxy proxy;
        halfOpen(proxy, count);
    }

    const QByteArray tls = QByteArray::fromHex("16030100f8010000f40303") + QByteArray(32, '\x5a');
    const QByteArray halfHead = "GET http://127.0.0.1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const auto flooders = [](int n, const QByteArray& first, bool trickles) {
        std::vector<Flooder> out;
        for (int i = 0; i < n; ++i)
            out.push_back({nullptr, first, trickles});
        return out;
    };
    const auto all = [&] {
        std::vector<Flooder> out;
        for (int i = 0; i < 100; ++i) {
            out.push_back({nullptr, tls, false});
            out.push_back({nullptr, halfHead, false});
            out.push_back({nullptr, "G", true});
        }
        return out;
    };
    CheckingProxy proxy;
    flood(proxy, "nothing but the requests", {}, seconds);
    flood(proxy, "TLS greetings (256 at a time)", flooders(256, tls, false), seconds);
    flood(proxy, "idle half-heads (256 at a time)", flooders(256, halfHead, false), seconds);
    flood(proxy, "slow heads (256 at a time)", flooders(256, "G", true), seconds);
    flood(proxy, "all three (100 of each at a time)", all(), seconds);
    return 0;
}
