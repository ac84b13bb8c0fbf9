#include "Core/AdBlock/RegistrableDomain.h"

#include <QHostAddress>

#include <algorithm>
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

// Whether the address parser could take `name` (lower case) for an address:
// an IPv6 one holds ':', an IPv4 one, in every form the parser reads, only
// digits, hex digits, 'x' and dots. Most host names hold another letter and
// skip the parser, whose code costs tens of microseconds when it is cold.
bool mayBeAddress(const QString& name)
{
    if (name.contains(QLatin1Char(':')))
        return true;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'g' && u <= u'z' && u != u'x';
    });
}

QString lookUp(const QString& host)
{
    QString name = host.toLower();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty()
        || (mayBeAddress(name) && QHostAddress(name).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol))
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
    // One lookup too: the process's first one also binds and pages in the
    // lookup's code, tens of microseconds a first request would pay.
    static const bool looked = !lookUp(QStringLiteral("www.example.com")).isEmpty();
    Q_UNUSED(looked);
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
