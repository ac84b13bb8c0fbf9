#pragma once

#include "Navigation/PageReach.h"

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// How private the host of an address is, read as the network layers read it:
// a host that is all numbers (2130706433, 0x7f.1, 0177.0.0.1, "127.1.") is an
// IPv4 address in the loose form the web engine and the system resolver
// accept, an IPv6 address may carry an IPv4 one inside it, and "localhost"
// names the machine itself. Names are not resolved here; reachedBy() judges
// a request by the addresses its host name resolves to.
//
// A page may hand the player only addresses that are no more private than
// the page may reach: a public page must not make the player reach the
// machine or the local network for it. A page opened by a name that no site
// on the internet can own (a home server's "media-box.lan") may reach both.
namespace AddressScope {

// An address's scope is the reach a page needs to report it: one value.
using Scope = PageReach;
// IPv4 inside IPv6 (::ffff:a.b.c.d, ::a.b.c.d, NAT64's 64:ff9b::a.b.c.d)
// counts as the IPv4 address it stands for.

// The IPv4 address `host` stands for, when it is written as one in any of
// the loose forms (one to four parts, each decimal, octal with a leading 0 or
// hexadecimal with 0x, the last part filling the remaining bytes, one
// trailing dot allowed).
std::optional<quint32> looseIpv4(const QString& host);

Scope ofHost(const QString& host);
// The scope of the address's host; an address without one counts as public.
Scope ofUrl(const QUrl& url);
Scope ofAddress(const QString& address);

// Whether `host` is a name that only this machine or its network answers
// for, which no site on the internet can own: one label that is no top-level
// label of the public suffix list ("nas"), or a name under an ending kept
// from the internet ("tv.local", "pi.test", "router.home.arpa",
// "nas.internal", "media-box.lan"). Every other name may be a public one,
// known to the list or not, and is not; nor are addresses and "localhost".
bool isLocalName(const QString& host);

// How far a page at `pageAddress` may reach, read from its host as written
// (nothing is resolved): its host's scope, and for a page opened by a local
// name this machine and its network, where such a name may lead (a line of
// the hosts file, the router's names, mDNS).
Scope reachOfPage(const QString& pageAddress);

// Whether a page at `pageAddress` may report `address`: it is no more
// private than the page may reach.
bool mayReport(const QString& pageAddress, const QString& address);

Scope ofHostAddress(const QHostAddress& address);

// The addresses a host name resolves to; empty when it resolves to none.
using Resolver = std::function<QCoro::Task<QList<QHostAddress>>(QString host)>;
// The system's resolver, through the cache the network layer looks in when
// it connects right after.
Resolver systemResolver();

// The scope a request to `url` really reaches: its host's own address when
// the host is written as one, else the most private of the addresses its
// name resolves to (the connection may go to any of them); nothing when the
// name resolves to none or the address has no host.
QCoro::Task<std::optional<Scope>> reachedBy(QUrl url, Resolver resolver);

}  // namespace AddressScope
