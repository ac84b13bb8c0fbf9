#include "Core/Networking/TlsTrust.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace TlsTrust {

int trustCertificatesFrom(const QString& file)
{
    const QList<QSslCertificate> extra
        = QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (extra.isEmpty())
        return 0;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Setting the roots turns off loading the system's on demand: list them.
    QList<QSslCertificate> roots = configuration.caCertificates();
    if (roots.isEmpty())
        roots = QSslConfiguration::systemCaCertificates();
    int added = 0;
    for (const QSslCertificate& certificate : extra) {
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

}  // namespace TlsTrust
