#include "Core/AdBlock/RegistrableDomain.h"

#include <QHostAddress>

#include <libpsl.h>

namespace RegistrableDomain {

namespace {

// The newest list the system offers (the public-suffix package's file when
// present, else the one built into the library); loaded once, read-only after.
const psl_ctx_t* suffixList()
{
    static const psl_ctx_t* const list = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    return list;
}

QString hostOf(const QUrl& url)
{
    return url.host(QUrl::FullyEncoded).toLower();
}

}  // namespace

QString of(const QString& host)
{
    QString name = host.toLower();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty() || QHostAddress(name).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return name;
    if (name.startsWith(QLatin1Char('[')))  // bracketed IPv6 literal
        return name;
    const psl_ctx_t* list = suffixList();
    if (!list)
        return name;
    const QByteArray bytes = name.toUtf8();
    const char* found = psl_registrable_domain(list, bytes.constData());
    if (!found)
        return name;
    return QString::fromUtf8(found);
}

bool isThirdParty(const QUrl& request, const QUrl& topDocument)
{
    const QString documentHost = hostOf(topDocument);
    if (documentHost.isEmpty())
        return false;
    const QString requestHost = hostOf(request);
    if (requestHost == documentHost)
        return false;
    return of(requestHost) != of(documentHost);
}

}  // namespace RegistrableDomain
