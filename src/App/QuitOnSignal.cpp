/*
 * Turns the chosen signals into an ordinary quit of the event loop. The handler writes the
 * signal's number as one byte into a socket pair, and a notifier on the other end reads it on the
 * event loop's thread, emits received and quits. The pair and the saved handlers are global, so
 * only an instance made while no pair is open installs anything. Destruction puts the previous
 * handlers back and closes the pair.
 */
#include "App/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] written by the handler, [1] read by the event loop.
int g_pair[2] = {-1, -1};
struct sigaction g_previous[NSIG];

void onSignal(int signal)
{
    // Only async-signal-safe calls here.
    const int saved = errno;
    // The number travels as a single byte, and readSignal turns it back into an int.
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
    errno = saved;
}

}  // namespace

QList<int> QuitOnSignal::defaultSignals()
{
    return {SIGTERM, SIGINT, SIGHUP};
}

QuitOnSignal::QuitOnSignal(const QList<int>& which, QObject* parent)
    : QObject(parent)
{
    // A pair that is already open means another instance holds it. This one then stays
    // uninstalled, with m_notifier null.
    if (g_pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0)
        return;
    // A full socket must never block the handler.
    ::fcntl(g_pair[0], F_SETFL, ::fcntl(g_pair[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::readSignal);
    for (int signal : which) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // The old handler is kept by signal number, so the destructor can restore exactly the
        // signals that were taken.
        if (::sigaction(signal, &action, &g_previous[signal]) == 0)
            m_signals.append(signal);
    }
}

QuitOnSignal::~QuitOnSignal()
{
    if (!m_notifier)
        return;
    for (int signal : std::as_const(m_signals))
        ::sigaction(signal, &g_previous[signal], nullptr);
    delete m_notifier;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    // Resetting to -1 lets a later instance install again.
    g_pair[0] = g_pair[1] = -1;
}

void QuitOnSignal::readSignal()
{
    unsigned char byte = 0;
    if (::read(g_pair[1], &byte, 1) != 1)
        return;
    m_lastSignal = byte;
    emit received(byte);
    // The quit comes after the emit, so listeners see the signal first.
    QCoreApplication::quit();
}
