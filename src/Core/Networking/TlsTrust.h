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

// trustFromEnvironment() on a worker thread: returns at once, so that the
// start does not wait for the system's store. `nothingTrusted` runs on that
// thread when the variable is set but nothing could be trusted from it. Once
// per process; later calls do nothing.
void trustFromEnvironmentInBackground(std::function<void()> nothingTrusted = {});

// What an https request waits for before it is made, so that it carries the
// extra roots: finished at once when nothing is being read in the
// background. Its result says whether the reading trusted anything (true
// when nothing was asked for). Any thread.
QFuture<bool> whenTrusted();
// Whether `url` has to wait for whenTrusted() (an https address while the
// reading is still under way).
bool mustWaitFor(const QUrl& url);
// Blocks until whenTrusted() is finished: for a thread that cannot wait
// otherwise. Returns its result.
bool waitUntilTrusted();

}  // namespace TlsTrust
