#include "Core/AdBlock/RegistrableDomain.h"

#include <QHostAddress>

#include <array>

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

QString lookUp(const QString& host)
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

// The domains of the hosts looked up last on this thread: a page's requests
// go to a few hosts over and over, and the suffix list's lookup costs far
// more than a comparison.
class RecentDomains {
public:
    const QString* find(const QString& host) const
    {
        for (std::size_t i = 0; i < kSize; ++i)
            if (m_hosts[i] == host)
                return &m_domains[i];
        return nullptr;
    }
    void add(const QString& host, const QString& domain)
    {
        m_hosts[m_next] = host;
        m_domains[m_next] = domain;
        m_next = (m_next + 1) % kSize;
    }

private:
    static constexpr std::size_t kSize = 32;
    std::array<QString, kSize> m_hosts;
    std::array<QString, kSize> m_domains;
    std::size_t m_next = 0;
};

}  // namespace

QString of(const QString& host)
{
    if (host.isEmpty())
        return host;
    thread_local RecentDomains recent;
    if (const QString* known = recent.find(host))
        return *known;
    QString domain = lookUp(host);
    recent.add(host, domain);
    return domain;
}

void prepare()
{
    suffixList();
}

bool isThirdParty(const QUrl& request, const QUrl& topDocument)
{
    return isThirdParty(hostOf(request), hostOf(topDocument));
}

bool isThirdParty(const QString& requestHost, const QString& documentHost)
{
    if (documentHost.isEmpty() || requestHost == documentHost)
        return false;
    return of(requestHost) != of(documentHost);
}

}  // namespace RegistrableDomain
