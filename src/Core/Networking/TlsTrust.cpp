/*
 * Extends the default TLS configuration's trusted roots with PEM certificates from the file the
 * environment names, either at once or lazily on a worker thread. trustFromEnvironmentWhenNeeded()
 * only records the file and callback under the mutex. The first whenTrusted() call starts one
 * QtConcurrent task, and later calls share its future. mustWaitFor() tells https requests whether
 * that future is still outstanding, and waitUntilTrusted() blocks on it for threads that cannot
 * wait otherwise.
 */
#include "Core/Networking/TlsTrust.h"

#include <QList>
#include <QMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtConcurrent/QtConcurrentRun>

namespace TlsTrust {

namespace {

// Guards every g_ variable below, and each function that reads them holds it across its whole
// check-and-set.
QMutex g_mutex;
// Set once, by trustFromEnvironmentWhenNeeded().
bool g_configured = false;
QString g_file;
std::function<void()> g_nothingTrusted;
// The reading, once the first request asked for it.
QFuture<bool> g_pending;
// Set with the task's start, so later calls return the same g_pending instead of reading the file
// again.
bool g_started = false;

}  // namespace

int trustCertificatesFrom(const QString& file)
{
    const QList<QSslCertificate> extra
        = QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (extra.isEmpty())
        return 0;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Setting the roots turns off loading the system's on demand: list them.
    QList<QSslCertificate> roots = configuration.caCertificates();
    // Empty when nothing has loaded the system roots yet; fetching them here means the extra roots
    // are added to the system's rather than replacing them.
    if (roots.isEmpty())
        roots = QSslConfiguration::systemCaCertificates();
    int added = 0;
    for (const QSslCertificate& certificate : extra) {
        // Null and already trusted certificates are skipped, so a second call with the same file
        // adds 0.
        if (certificate.isNull() || roots.contains(certificate))
            continue;
        roots.append(certificate);
        ++added;
    }
    configuration.setCaCertificates(roots);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return added;
}

bool trustFromEnvironment()
{
    if (!qEnvironmentVariableIsSet(kExtraCertificatesVariable))
        return true;
    const QString file = qEnvironmentVariable(kExtraCertificatesVariable);
    return !file.isEmpty() && trustCertificatesFrom(file) > 0;
}

void trustFromEnvironmentWhenNeeded(std::function<void()> nothingTrusted)
{
    QMutexLocker lock(&g_mutex);
    if (g_configured || !qEnvironmentVariableIsSet(kExtraCertificatesVariable))
        return;
    g_configured = true;
    g_file = qEnvironmentVariable(kExtraCertificatesVariable);
    g_nothingTrusted = std::move(nothingTrusted);
}

QFuture<bool> whenTrusted()
{
    QMutexLocker lock(&g_mutex);
    if (!g_configured)
        return QtFuture::makeReadyFuture(true);
    if (!g_started) {
        g_started = true;
        // The lambda takes copies of the file and callback, so the worker never touches the
        // globals or the mutex.
        g_pending = QtConcurrent::run([file = g_file, nothingTrusted = g_nothingTrusted] {
            const bool trusted = !file.isEmpty() && trustCertificatesFrom(file) > 0;
            if (!trusted && nothingTrusted)
                nothingTrusted();
            return trusted;
        });
    }
    return g_pending;
}

bool mustWaitFor(const QUrl& url)
{
    if (url.scheme() != QLatin1String("https"))
        return false;
    QMutexLocker lock(&g_mutex);
    // A request waits while reading is configured and the task has not yet started or not yet
    // finished; a finished task means no wait, even when its result is false.
    return g_configured && !(g_started && g_pending.isFinished());
}

bool waitUntilTrusted()
{
    QFuture<bool> pending = whenTrusted();
    pending.waitForFinished();
    return pending.result();
}

}  // namespace TlsTrust
