#pragma once

#include <QString>

// Certificates the process trusts besides the system's: how a test or demo
// process trusts its local TLS service. Certificate checks stay on; only the
// set of trusted roots grows.
namespace TlsTrust {

// The environment variable naming a PEM file of extra roots.
inline constexpr auto kExtraCertificatesVariable = "PELIMORA_EXTRA_CA_CERTS";

// Adds every PEM certificate in `file` to the roots of the default TLS
// configuration (keeping the system's). Returns how many were added; 0 when
// the file is missing or holds none.
int trustCertificatesFrom(const QString& file);

// trustCertificatesFrom() on the file the environment names, if any. Returns
// false when the variable is set but nothing could be trusted from it.
bool trustFromEnvironment();

}  // namespace TlsTrust
