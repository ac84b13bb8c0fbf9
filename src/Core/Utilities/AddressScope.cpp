#include "Core/Utilities/AddressScope.h"

#include "Core/Utilities/WebAddress.h"

#include <QFuture>
#include <QHostAddress>
#include <QHostInfo>
#include <QPromise>
#include <QStringList>
#include <QCoro/QCoroFuture>

#include <libpsl.h>

#include <algorithm>

namespace AddressScope {

namespace {

// One part of a loose IPv4 address: 0x1f, 017, 42. Empty after "0x" is 0.
std::optional<quint64> ipv4Part(QStringView part)
{
    if (part.isEmpty())
        return std::nullopt;
    int base = 10;
    if (part.size() >= 2 && part[0] == u'0' && (part[1] == u'x' || part[1] == u'X')) {
        base = 16;
        part = part.mid(2);
        if (part.isEmpty())
            return 0;
    } else if (part.size() >= 2 && part[0] == u'0') {
        base = 8;
        part = part.mid(1);
    }
    quint64 value = 0;
    for (QChar c : part) {
        int digit = -1;
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xffffffffULL)
            return std::nullopt;
    }
    return value;
}

Scope ofIpv4(quint32 a)
{
    const auto in
        = [a](quint32 network, int bits) { return bits == 0 || (a >> (32 - bits)) == (network >> (32 - bits)); };
    // 0.0.0.0 reaches the machine itself on the systems we run on.
    if (in(0x7f000000, 8) || in(0x00000000, 8))
        return Scope::localMachine;
    // 100.64/10 is the carrier's shared space: the network next to this one.
    if (in(0x0a000000, 8) || in(0xac100000, 12) || in(0xc0a80000, 16) || in(0xa9fe0000, 16) || in(0x64400000, 10))
        return Scope::privateNetwork;
    return Scope::publicNetwork;
}

Scope ofIpv6(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);  // also ::ffff:a.b.c.d
    if (isV4)
        return ofIpv4(v4);
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    bool leadingZeros = true;  // ::a.b.c.d, the old compatible form, and ::, ::1
    for (int i = 0; i < 12; ++i)
        leadingZeros = leadingZeros && bytes[i] == 0;
    const auto tail = [&bytes] {
        return (quint32(bytes[12]) << 24) | (quint32(bytes[13]) << 16) | (quint32(bytes[14]) << 8) | quint32(bytes[15]);
    };
    if (leadingZeros)
        return tail() <= 1 ? Scope::localMachine : ofIpv4(tail());
    // NAT64 (64:ff9b::/96) reaches the IPv4 address it carries; the local-use
    // prefix 64:ff9b:1::/48 is a translator of this network.
    static constexpr quint8 kNat64[12] = {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto startsWith = [&bytes](int count) {
        for (int i = 0; i < count; ++i)
            if (bytes[i] != kNat64[i])
                return false;
        return true;
    };
    if (startsWith(12))
        return ofIpv4(tail());
    if (startsWith(4) && bytes[4] == 0x00 && bytes[5] == 0x01)
        return std::max(Scope::privateNetwork, ofIpv4(tail()));
    if (address.isLoopback())
        return Scope::localMachine;
    // fc00::/7 unique local, fe80::/10 link-local, fec0::/10 the old site-local.
    if ((bytes[0] & 0xfe) == 0xfc || (bytes[0] == 0xfe && (bytes[1] & 0x80) == 0x80))
        return Scope::privateNetwork;
    return Scope::publicNetwork;
}

// The newest public suffix list the system offers (the package's file when
// present, else the library's own); loaded once, read-only after.
const psl_ctx_t* suffixList()
{
    static const psl_ctx_t* const list = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    return list;
}

// A host as written, without brackets, a trailing dot or capitals.
QString plainHost(const QString& rawHost)
{
    QString host = rawHost.toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host;
}

}  // namespace

std::optional<quint32> looseIpv4(const QString& host)
{
    QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    if (parts.isEmpty() || parts.size() > 4)
        return std::nullopt;
    quint64 value = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto part = ipv4Part(parts[i]);
        if (!part)
            return std::nullopt;
        const bool last = i == parts.size() - 1;
        if (!last) {
            if (*part > 255)
                return std::nullopt;
            value |= *part << (8 * (3 - i));
        } else {
            // The last part fills every byte the others left.
            const int bytesLeft = int(4 - i);
            if (bytesLeft < 4 && *part >= (quint64(1) << (8 * bytesLeft)))
                return std::nullopt;
            value |= *part;
        }
    }
    return quint32(value);
}

Scope ofHost(const QString& rawHost)
{
    QString host = rawHost.toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        return Scope::publicNetwork;
    if (host.contains(QLatin1Char(':'))) {
        // A zone ("fe80::1%eth0") names an interface of this machine's network.
        const qsizetype zone = host.indexOf(QLatin1Char('%'));
        QHostAddress address(zone < 0 ? host : host.left(zone));
        if (address.protocol() != QAbstractSocket::IPv6Protocol)
            return Scope::publicNetwork;
        const Scope scope = ofIpv6(address);
        return zone < 0 ? scope : std::max(scope, Scope::privateNetwork);
    }
    if (const auto v4 = looseIpv4(host))
        return ofIpv4(*v4);
    QString name = host;
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost")))
        return Scope::localMachine;
    return Scope::publicNetwork;
}

Scope ofUrl(const QUrl& url)
{
    return ofHost(url.host(QUrl::FullyDecoded));
}

Scope ofAddress(const QString& address)
{
    return ofUrl(WebAddress::parse(address));
}

bool isLocalName(const QString& rawHost)
{
    const QString host = plainHost(rawHost);
    if (host.isEmpty() || host.contains(QLatin1Char(':')) || looseIpv4(host) || ofHost(host) != Scope::publicNetwork)
        return false;
    // The name as the suffix list writes it (punycode for other scripts); a
    // name that is not a valid one is nobody's.
    const QByteArray ace = QUrl::toAce(host, QUrl::AceTransitionalProcessing);
    if (ace.isEmpty() || ace.startsWith('.') || ace.endsWith('.') || ace.contains(".."))
        return false;
    if (!ace.contains('.')) {
        // A top-level label alone is a site where its country serves one
        // ("ai"); new top-level labels may not (ICANN's 2013 resolution on
        // dotless names), so any other single label is a name of this network.
        const psl_ctx_t* list = suffixList();
        return list && !psl_is_public_suffix2(list, ace.constData(), PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE);
    }
    // Endings that cannot be delegated on the internet. Every other ending is
    // public, whether the machine's suffix list knows it or not: new
    // top-level labels are delegated all the time, and other naming systems
    // (".onion", ".alt", ".i2p", ".bit", ".eth") answer for names far away.
    // The first four are in IANA's special-use domain names registry.
    static constexpr const char* kPrivateEndings[] = {
        "local",  // multicast DNS, RFC 6762
        "localhost",  // RFC 6761 (ofHost already counts it as this machine)
        "test",  // RFC 6761
        "home.arpa",  // home networks, RFC 8375
        "internal",  // kept for private use by ICANN's board (2024)
        "lan",  // routers' default, among the private endings RFC 6762 lists (appendix G)
    };
    for (const char* ending : kPrivateEndings) {
        const QByteArray tail = QByteArray(".") + ending;
        if (ace == ending || ace.endsWith(tail))
            return true;
    }
    return false;
}

Scope reachOfPage(const QString& pageAddress)
{
    const QUrl page = WebAddress::parse(pageAddress);
    if (isLocalName(page.host(QUrl::FullyDecoded)))
        return Scope::localMachine;
    return ofUrl(page);
}

bool mayReport(const QString& pageAddress, const QString& address)
{
    return ofAddress(address) <= reachOfPage(pageAddress);
}

Scope ofHostAddress(const QHostAddress& address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return ofIpv4(address.toIPv4Address());
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return Scope::publicNetwork;
    const Scope scope = ofIpv6(address);
    // A zone names an interface of this machine's network.
    return address.scopeId().isEmpty() ? scope : std::max(scope, Scope::privateNetwork);
}

Resolver systemResolver()
{
    return [](QString host) -> QCoro::Task<QList<QHostAddress>> {
        auto found = std::make_shared<QList<QHostAddress>>();
        auto promise = std::make_shared<QPromise<void>>();
        // A named future: GCC 12 destroys temporaries of a co_await twice.
        QFuture<void> done = promise->future();
        promise->start();
        // The answer comes back on this thread; it is dropped if this waiting
        // ends first.
        QObject context;
        QHostInfo::lookupHost(host, &context, [found, promise](const QHostInfo& info) {
            if (info.error() == QHostInfo::NoError)
                *found = info.addresses();
            promise->finish();
        });
        co_await done;
        co_return *found;
    };
}

QCoro::Task<std::optional<Scope>> reachedBy(QUrl url, Resolver resolver)
{
    QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        co_return std::nullopt;
    // Written as an address: that address is where the request goes.
    if (host.contains(QLatin1Char(':')) || looseIpv4(host))
        co_return ofHost(host);
    const QList<QHostAddress> addresses = co_await resolver(host);
    if (addresses.isEmpty())
        co_return std::nullopt;
    Scope scope = Scope::publicNetwork;
    for (const QHostAddress& address : addresses)
        scope = std::max(scope, ofHostAddress(address));
    co_return scope;
}

}  // namespace AddressScope
