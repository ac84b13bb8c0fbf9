#include "Core/Utilities/AddressScope.h"

#include "support/CoroutineRunner.h"

#include <gtest/gtest.h>

using AddressScope::Scope;

namespace {

struct HostCase {
    const char* address;
    Scope scope;
};

// Hosts written the ways a page can write them; each must be read as the
// network layers read it.
TEST(AddressScope, HostsAreReadAsTheEngineReadsThem)
{
    const HostCase cases[] = {
        {"http://127.0.0.1/admin", Scope::localMachine},
        {"http://127.255.1.2:8080/x", Scope::localMachine},
        {"http://2130706433/admin", Scope::localMachine},
        {"http://0x7f.1/admin", Scope::localMachine},
        {"http://0x7F000001/", Scope::localMachine},
        {"http://0177.0.0.1/", Scope::localMachine},
        {"http://127.1/", Scope::localMachine},
        {"http://127.0.0.1./", Scope::localMachine},
        {"http://%31%32%37.0.0.1/", Scope::localMachine},
        {"http://0.0.0.0:8000/", Scope::localMachine},
        {"http://0/", Scope::localMachine},
        {"http://[::1]/a.m3u8", Scope::localMachine},
        {"http://[0:0:0:0:0:0:0:1]/", Scope::localMachine},
        {"http://[::]/", Scope::localMachine},
        {"http://[::ffff:127.0.0.1]/", Scope::localMachine},
        {"http://[::ffff:7f00:1]/", Scope::localMachine},
        {"http://localhost:631/", Scope::localMachine},
        {"http://LOCALHOST./", Scope::localMachine},
        {"http://admin.localhost/", Scope::localMachine},
        {"http://10.0.0.1/", Scope::privateNetwork},
        {"http://10.255.255.255/", Scope::privateNetwork},
        {"http://172.16.0.1/", Scope::privateNetwork},
        {"http://172.31.255.1/", Scope::privateNetwork},
        {"http://192.168.1.1/router", Scope::privateNetwork},
        {"http://3232235777/", Scope::privateNetwork},  // 192.168.1.1
        {"http://0xc0.0xa8.1.1/", Scope::privateNetwork},
        {"http://169.254.169.254/latest/meta-data/", Scope::privateNetwork},
        {"http://[fe80::1]/", Scope::privateNetwork},
        {"http://[fd00::5]/", Scope::privateNetwork},
        {"http://[::ffff:192.168.0.1]/", Scope::privateNetwork},
        // The carrier's shared space is the network next to this one.
        {"http://100.64.0.1/", Scope::privateNetwork},
        {"http://100.127.255.254/", Scope::privateNetwork},
        {"http://100.63.255.255/", Scope::publicNetwork},
        {"http://100.128.0.0/", Scope::publicNetwork},
        // NAT64 counts as the IPv4 address it carries.
        {"http://[64:ff9b::7f00:1]/", Scope::localMachine},
        {"http://[64:ff9b::127.0.0.1]/", Scope::localMachine},
        {"http://[64:ff9b::c0a8:1]/", Scope::privateNetwork},
        {"http://[64:ff9b::808:808]/", Scope::publicNetwork},
        {"http://[64:ff9b:1::7f00:1]/", Scope::localMachine},
        {"http://[64:ff9b:1::808:808]/", Scope::privateNetwork},
        {"http://[64:ff9b:0:0:0:1::808:808]/", Scope::publicNetwork},  // outside both prefixes
        {"https://cdn.example.com/a.m3u8", Scope::publicNetwork},
        {"https://8.8.8.8/", Scope::publicNetwork},
        {"http://172.32.0.1/", Scope::publicNetwork},
        {"http://172.15.255.255/", Scope::publicNetwork},
        {"http://11.0.0.1/", Scope::publicNetwork},
        {"http://0127.0.0.1/", Scope::publicNetwork},  // octal 127 is 87
        {"http://[2001:db8::1]/", Scope::publicNetwork},
        {"http://127.0.0.1.example.com/", Scope::publicNetwork},
        {"http://localhost.example.com/", Scope::publicNetwork},
        {"http://1.2.3.4.5/", Scope::publicNetwork},  // no IPv4 address
        {"http://0x/", Scope::localMachine},  // "0x" alone is 0
        {"not an address", Scope::publicNetwork},
    };
    for (const HostCase& c : cases)
        EXPECT_EQ(AddressScope::ofAddress(QString::fromLatin1(c.address)), c.scope) << c.address;
}

TEST(AddressScope, LooseIpv4FormsFillTheRemainingBytes)
{
    EXPECT_EQ(AddressScope::looseIpv4("1.2.3.4"), 0x01020304u);
    EXPECT_EQ(AddressScope::looseIpv4("1.2.772"), 0x01020304u);
    EXPECT_EQ(AddressScope::looseIpv4("1.131844"), 0x01020304u);
    EXPECT_EQ(AddressScope::looseIpv4("16909060"), 0x01020304u);
    EXPECT_EQ(AddressScope::looseIpv4("4294967295"), 0xffffffffu);
    EXPECT_FALSE(AddressScope::looseIpv4("4294967296"));
    EXPECT_FALSE(AddressScope::looseIpv4("1.2.65536"));
    EXPECT_FALSE(AddressScope::looseIpv4("256.1.1.1"));
    EXPECT_FALSE(AddressScope::looseIpv4("08.1.1.1"));  // 8 is no octal digit
    EXPECT_FALSE(AddressScope::looseIpv4("1..2"));
    EXPECT_FALSE(AddressScope::looseIpv4("example"));
}

// How far a page may reach is read from its host as written: a page opened
// by a name that only this machine or its network answers for (one label, or
// an ending kept from the internet) may reach both; any other name reaches
// neither, wherever it leads, whether the suffix list knows its ending or not.
TEST(AddressScope, APageOpenedByALocalNameReachesThisMachineAndItsNetwork)
{
    const struct {
        const char* page;
        Scope reach;
    } cases[] = {
        {"http://media-box.lan:8096/web/index.html", Scope::localMachine},
        {"http://MEDIA-BOX.LAN./", Scope::localMachine},
        {"http://nas/", Scope::localMachine},
        {"http://nas:32400/web", Scope::localMachine},
        {"http://tv.local/", Scope::localMachine},
        {"http://nas.internal/", Scope::localMachine},
        {"http://nas.test/", Scope::localMachine},
        {"http://router.home.arpa/", Scope::localMachine},
        {"http://home.arpa/", Scope::localMachine},
        {"http://b\u00fccher.lan/", Scope::localMachine},
        {"http://localhost:8790/", Scope::localMachine},
        {"http://127.0.0.1:8790/page.html", Scope::localMachine},
        {"http://192.168.1.20:8096/", Scope::privateNetwork},
        {"http://[fd00::2]/", Scope::privateNetwork},
        // Under a public suffix, whatever the labels before it say.
        {"http://media.example.com/", Scope::publicNetwork},
        {"https://news.example.co.uk/", Scope::publicNetwork},
        {"http://media-box.lan.example.com/", Scope::publicNetwork},
        {"http://router.home.arpa.example.com/", Scope::publicNetwork},
        {"http://myhome.arpa/", Scope::publicNetwork},
        {"http://nas.box/", Scope::publicNetwork},
        // Endings newer than the machine's suffix list are public too.
        {"http://nas.zzqvnew/", Scope::publicNetwork},
        {"http://media-box.local.zzqvnew/", Scope::publicNetwork},
        {"http://nas.local/", Scope::localMachine},
        {"http://nas.corp/", Scope::publicNetwork},
        {"http://\u4f8b\u5b50.\u4e2d\u56fd/", Scope::publicNetwork},
        {"http://xn--fiqs8s/", Scope::publicNetwork},
        // A top-level label alone, as some countries serve one.
        {"http://ai/", Scope::publicNetwork},
        {"http://com./", Scope::publicNetwork},
        // Names other systems answer for, far away.
        {"http://site.onion/", Scope::publicNetwork},
        {"http://site.alt/", Scope::publicNetwork},
        {"http://site.i2p/", Scope::publicNetwork},
        {"http://site.bit/", Scope::publicNetwork},
        {"http://site.eth/", Scope::publicNetwork},
        {"http://relay.exit/", Scope::publicNetwork},
        {"http://site.geek/", Scope::publicNetwork},
        {"http://8.8.8.8/", Scope::publicNetwork},
        {"not an address", Scope::publicNetwork},
        {"", Scope::publicNetwork},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressScope::reachOfPage(QString::fromUtf8(c.page)), c.reach) << c.page;
    // As written, a name is no address of this network: the player judges
    // where it leads when it connects.
    EXPECT_EQ(AddressScope::ofAddress("http://media-box.lan/"), Scope::publicNetwork);
}

// A page may hand on what is no more private than it may reach.
TEST(AddressScope, APageMayReportNothingMorePrivateThanItself)
{
    EXPECT_FALSE(AddressScope::mayReport("https://news.example.com/", "http://127.0.0.1/admin"));
    EXPECT_FALSE(AddressScope::mayReport("https://news.example.com/", "http://192.168.1.1/"));
    EXPECT_FALSE(AddressScope::mayReport(QString(), "http://[::1]/"));
    EXPECT_FALSE(AddressScope::mayReport("http://192.168.1.20/", "http://localhost/x.m3u8"));
    EXPECT_FALSE(AddressScope::mayReport("http://media.example.com:8096/", "http://127.0.0.1:8096/a.m3u8"));
    EXPECT_FALSE(AddressScope::mayReport("http://media.example.com:8096/", "http://[fd00::2]/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("https://news.example.com/", "https://cdn.example.com/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://192.168.1.20/", "http://192.168.1.30/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://192.168.1.20/", "https://cdn.example.com/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://localhost:8790/", "http://127.0.0.1:8790/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://127.0.0.1:8790/", "http://10.1.1.1/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://media-box.lan:8096/", "http://127.0.0.1:8096/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://media-box.lan:8096/", "http://[fd00::2]/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://media-box.lan:8096/", "http://media-box.lan:8096/a.m3u8"));
    EXPECT_TRUE(AddressScope::mayReport("http://nas/", "http://localhost/a.m3u8"));
}

QCoro::Task<QList<QHostAddress>> answerWith(QList<QHostAddress> addresses)
{
    co_return addresses;
}

// A request is judged by where it really goes: a host written as an address
// is that address, a name is every address it resolves to.
TEST(AddressScope, RequestsAreJudgedByTheAddressesTheyReach)
{
    const struct {
        const char* url;
        QStringList resolvesTo;
        std::optional<Scope> reached;
        bool asksResolver;
    } cases[] = {
        {"http://127.0.0.1:8080/a", {"203.0.113.1"}, Scope::localMachine, false},
        {"http://0x7f.1/a", {"203.0.113.1"}, Scope::localMachine, false},
        {"http://[::1]/a", {"203.0.113.1"}, Scope::localMachine, false},
        {"http://[64:ff9b::a00:1]/a", {}, Scope::privateNetwork, false},
        {"https://cdn.example/a.m3u8", {"203.0.113.1", "2001:db8::1"}, Scope::publicNetwork, true},
        {"https://cdn.example/a.m3u8", {"203.0.113.1", "127.0.0.1"}, Scope::localMachine, true},
        {"https://cdn.example/a.m3u8", {"100.100.1.1"}, Scope::privateNetwork, true},
        {"https://cdn.example/a.m3u8", {"64:ff9b::7f00:1"}, Scope::localMachine, true},
        {"https://cdn.example/a.m3u8", {"fe80::1%1"}, Scope::privateNetwork, true},
        {"https://cdn.example/a.m3u8", {}, std::nullopt, true},
        {"http://localhost/a", {"203.0.113.1"}, Scope::publicNetwork, true},
        {"/relative/only", {"203.0.113.1"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        QStringList asked;
        QList<QHostAddress> addresses;
        for (const QString& a : c.resolvesTo)
            addresses.append(QHostAddress(a));
        AddressScope::Resolver resolver = [&asked, addresses](QString host) {
            asked.append(host);
            return answerWith(addresses);
        };
        EXPECT_EQ(testsupport::runTask(AddressScope::reachedBy(QUrl(QString::fromLatin1(c.url)), resolver)), c.reached);
        EXPECT_EQ(!asked.isEmpty(), c.asksResolver) << asked.join(' ').toStdString();
    }
}

TEST(AddressScope, TheSystemResolverFindsThisMachine)
{
    const auto reached
        = testsupport::runTask(AddressScope::reachedBy(QUrl("http://localhost/"), AddressScope::systemResolver()));
    EXPECT_EQ(reached, std::optional<Scope>(Scope::localMachine));
}

}  // namespace
