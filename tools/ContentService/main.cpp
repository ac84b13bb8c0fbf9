// pelimora-content-service: the local content service as a program, for the
// demo and for tests that start a server process of their own.

#include "ContentService/LocalContentService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected pair of sockets: the signal handler writes to one end and the event loop watches the
// other.
int signalPipe[2] = {-1, -1};

// Writes one byte per signal; if the write fails, that signal is lost, but the handler stays
// async-signal-safe.
void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

bool installSignalHandlers()
{
    // A socket pair is used here instead of a pipe; either end can be read and written.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by SIGINT or SIGTERM resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the signal handlers or a listener cannot be set up, and
// otherwise with the event loop's result.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelimora-content-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local HTTP content service on 127.0.0.1 for tests and the demo."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."), QStringLiteral("N"),
                                        QStringLiteral("0"));
    const QCommandLineOption rootOption(QStringLiteral("root"), QStringLiteral("Folder whose files are served."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption routesOption(QStringLiteral("routes"), QStringLiteral("JSON file of canned answers."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption tlsPortOption(QStringLiteral("tls-port"),
                                           QStringLiteral("Also answer over TLS on this port; 0 picks a free one."),
                                           QStringLiteral("N"));
    const QCommandLineOption tlsCertOption(QStringLiteral("tls-cert"),
                                           QStringLiteral("PEM certificate for --tls-port."), QStringLiteral("FILE"));
    const QCommandLineOption tlsKeyOption(QStringLiteral("tls-key"), QStringLiteral("PEM private key for --tls-port."),
                                          QStringLiteral("FILE"));
    parser.addOption(portOption);
    parser.addOption(rootOption);
    parser.addOption(routesOption);
    parser.addOption(tlsPortOption);
    parser.addOption(tlsCertOption);
    parser.addOption(tlsKeyOption);
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    // The default "0" passes this check and lets the service choose a free port.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }
    uint tlsPort = 0;
    const bool tls = parser.isSet(tlsPortOption);
    if (tls) {
        bool tlsPortOk = false;
        tlsPort = parser.value(tlsPortOption).toUInt(&tlsPortOk);
        // A TLS port alone is not enough: the certificate and the key must both be given too.
        if (!tlsPortOk || tlsPort > 65535 || !parser.isSet(tlsCertOption) || !parser.isSet(tlsKeyOption)) {
            err << "--tls-port needs a port, --tls-cert and --tls-key" << Qt::endl;
            return 2;
        }
    }

    // Root and routes are loaded before listening, so the first request already sees them.
    LocalContentService service;
    if (parser.isSet(rootOption)) {
        const QString root = parser.value(rootOption);
        if (!QDir(root).exists()) {
            err << "root folder does not exist: " << root << Qt::endl;
            return 2;
        }
        service.setRoot(root);
    }
    if (parser.isSet(routesOption)) {
        QString error;
        if (!service.loadRoutesFile(parser.value(routesOption), &error)) {
            err << error << Qt::endl;
            return 2;
        }
    }

    if (!installSignalHandlers()) {
        err << "cannot install signal handlers" << Qt::endl;
        return 1;
    }
    // The notifier turns the byte written by onSignal into a quit of the event loop, outside the
    // signal handler.
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });

    // Query strings are left out of the log: they may carry secrets.
    QObject::connect(&service, &LocalContentService::requestRecorded, &app,
                     [](const ContentService::RecordedRequest& request) {
                         QTextStream log(stderr);
                         log << request.method << ' ' << QString::fromLatin1(request.rawPath) << Qt::endl;
                     });

    // Plain HTTP must start before TLS; if it fails, no TLS listener is tried.
    if (!service.start(static_cast<quint16>(port))) {
        err << "cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    if (tls
        && !service.startTls(parser.value(tlsCertOption), parser.value(tlsKeyOption), static_cast<quint16>(tlsPort))) {
        err << "cannot listen with TLS on 127.0.0.1:" << tlsPort << " (certificate and key usable?)" << Qt::endl;
        return 1;
    }
    // The listening lines go to stdout while the request log goes to stderr, so a parent process
    // can read the base URLs from stdout alone.
    if (tls)
        std::printf("tls listening on %s\n", service.tlsBaseUrl().toString().toUtf8().constData());
    std::printf("listening on %s\n", service.baseUrl().toString().toUtf8().constData());
    // Flushed at once, because stdout is buffered when it is a pipe and a waiting parent would not
    // see the URLs otherwise.
    std::fflush(stdout);

    // Returns after SIGINT or SIGTERM; the service is then stopped before the program exits.
    const int rc = app.exec();
    service.stop();
    return rc;
}
