#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

#include <functional>

// Certificates the process trusts besides the system's: how a test or demo
// process trusts its local TLS service. Certificate checks stay on; only the
// set of trusted roots grows.
namespace TlsTrust {

// The environment variable naming a PEM file of extra roots.
inline constexpr auto kExtraCertificatesVariable = "PELIMORA_EXTRA_CA_CERTS";

// Adds every PEM certificate in `file` to the roots of the default TLS
// configuration (keeping the system's). Returns how many were added; 0 when
// the file is missing or holds none. Reads the system's store: slow.
int trustCertificatesFrom(const QString& file);

// trustCertificatesFrom() on the file the environment names, if any. Returns
// false when the variable is set but nothing could be trusted from it.
bool trustFromEnvironment();

// trustFromEnvironment(), put off until the first https request needs it and
// then run on a worker thread: the start does not read the system's store.
// Notes the file the environment names and returns at once. `nothingTrusted`
// runs on the worker thread when nothing could be trusted from the file.
// Once per process; later calls do nothing.
void trustFromEnvironmentWhenNeeded(std::function<void()> nothingTrusted = {});

// What an https request waits for before it is made, so that it carries the
// extra roots: starts the reading on a worker thread on the first call;
// finished at once when nothing is to be read. Its result says whether the
// reading trusted anything (true when nothing was asked for). Any thread.
QFuture<bool> whenTrusted();
// Whether a request to `url` has to wait for whenTrusted() first: an https
// address while the extra roots are not yet read.
bool mustWaitFor(const QUrl& url);
// Blocks until whenTrusted() is finished: for a thread other than the main
// one that cannot wait otherwise. Returns its result.
bool waitUntilTrusted();

}  // namespace TlsTrust
