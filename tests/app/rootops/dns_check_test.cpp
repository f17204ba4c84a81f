// The DNS server check and the tunnel options of the root controller. The
// probes go to responders of the test on port 53 of 127.0.0.1 and ::1 in
// the process's own network namespace; host names resolve through an
// /etc/hosts the test mounts in its own mount namespace.

#include <sys/mount.h>

#include <chrono>
#include <fstream>
#include <utility>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/vpnpage/dns_probe.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "app/rootops/ops_harness.h"
#include "singbox_filter_rules.h"
#include "support/temp_dir.h"

namespace {

using ops_test::OpsRun;

// Checks what the controller reports for a DNS server address, then how it stores tunnel options
// and applies VPN modes. A Responder on port 53 plays the server, check() passes one address to
// the controller and waits for its signal, and the test compares the outcome, the time taken and
// the queries counted. Responders work from the test's own event loop, so a reply goes out while
// check() spins it. They share one port, so one must be gone before the next can bind.
enum class Answer { Reply, ErrorReply, Silent, WrongId, FromOtherPort, NoResponseBit };

// Answers every query on port 53 of its address as told, and counts them.
class Responder {
public:
    // Both sockets are bound here: m_socket to port 53, and m_other to a port the system picks,
    // for replies from the wrong source. A failed bind of port 53 shows in bound and throws
    // nothing.
    Responder(const QHostAddress& address, Answer answer) : m_answer(answer) {
        bound = m_socket.bind(address, 53);
        m_other.bind(address, 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] { onQuery(); });
    }
    bool bound = false;
    int queries = 0;
    QByteArray last;

private:
    void onQuery() {
        while (m_socket.hasPendingDatagrams()) {
            QHostAddress from;
            quint16 port = 0;
            QByteArray query(static_cast<qsizetype>(m_socket.pendingDatagramSize()), '\0');
            query.truncate(m_socket.readDatagram(query.data(), query.size(), &from, &port));
            ++queries;
            last = query;
            QByteArray reply = query;
            // The query comes back with its flags changed: 0x81 sets the top bit, which marks a
            // response, and 0x80 leaves the low four bits, the result code, at 0. ErrorReply puts
            // 2 there.
            reply[2] = static_cast<char>(0x81);
            reply[3] = static_cast<char>(0x80);
            switch (m_answer) {
            // Here continue goes on with the while loop, so a silent responder has counted the
            // query but sends nothing.
            case Answer::Silent: continue;
            case Answer::ErrorReply: reply[3] = static_cast<char>(0x82); break; // SERVFAIL
            case Answer::WrongId: reply[0] = 0x12; break;
            case Answer::NoResponseBit: reply[2] = 0x01; break;
            default: break;
            }
            (m_answer == Answer::FromOtherPort ? m_other : m_socket).writeDatagram(reply, from, port);
        }
    }
    Answer m_answer;
    QUdpSocket m_socket;
    QUdpSocket m_other;
};

// Replaces a file of /etc for this mount namespace.
bool mountOver(const char* target, const std::string& content, const test_support::TempDir& dir, const char* name) {
    const std::string path = (dir.path() / name).string();
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before the mount.
    std::ofstream(path) << content;
    // A bind mount leaves the target file itself unchanged, but needs it to exist and, outside a
    // private mount namespace, would cover it for the whole machine.
    return ::mount(path.c_str(), target, nullptr, MS_BIND, nullptr) == 0;
}

// The result of one check, and how long it took.
std::pair<bool, qint64> check(TarvelController& c, const QString& address) {
    QSignalSpy results(&c, &TarvelController::dnsCheckResult);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "checkDnsServer", Q_ARG(QString, address)));
    // Nothing arrives within the call itself.
    EXPECT_EQ(results.size(), 0);
    EXPECT_TRUE(root_test::spinUntil([&] { return results.size() == 1; }, 10000));
    if (results.size() != 1) return {false, clock.elapsed()};
    EXPECT_EQ(results.at(0).at(0).toString(), address);
    return {results.at(0).at(1).toBool(), clock.elapsed()};
}

TEST(RootDns, ProbeQueryIsTheStandardOne) {
    const QByteArray& query = DnsProbe::query();
    ASSERT_EQ(query.size(), 29);
    EXPECT_EQ(query.left(12), QByteArray::fromHex("abcd01000001000000000000"));
    EXPECT_EQ(query.mid(12), QByteArray::fromHex("076578616d706c6503636f6d0000010001"));
}

TEST(RootDns, ChecksAgainstResponders) {
    if (!g_ownNamespaces) GTEST_SKIP() << "needs root for a network and mount namespace of its own";
    const test_support::TempDir etc;
    ASSERT_TRUE(mountOver("/etc/hosts", "127.0.0.1 resolver.probe.test\n::1 v6only.probe.test\n", etc, "hosts"));
    ASSERT_TRUE(mountOver("/etc/resolv.conf", "nameserver 127.0.0.1\n", etc, "resolv.conf"));
    OpsRun run;
    TarvelController& c = run.controller();

    {
        Responder v4(QHostAddress::LocalHost, Answer::Reply);
        Responder v6(QHostAddress::LocalHostIPv6, Answer::Reply);
        ASSERT_TRUE(v4.bound && v6.bound);
        // Refused forms: no datagram leaves.
        for (const char* refused : {"1.2.3", "10.0.0.300", "999", "bad host", "-x.test", "single", "a.b.c.1"}) {
            SCOPED_TRACE(refused);
            const auto [reachable, ms] = check(c, refused);
            EXPECT_FALSE(reachable);
            // An unanswered probe takes at least 2.9 seconds, so a result within one second comes
            // from the form check and not from a timeout.
            EXPECT_LT(ms, 1000);
        }
        // Queries are counted from the event loop, so pending socket events are handled before the
        // counts are compared with 0.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(v4.queries, 0);
        EXPECT_EQ(v6.queries, 0);

        EXPECT_TRUE(check(c, "127.0.0.1").first);
        EXPECT_EQ(v4.last, DnsProbe::query());
        EXPECT_TRUE(check(c, "::1").first);
        EXPECT_EQ(v6.queries, 1);
        EXPECT_TRUE(check(c, "resolver.probe.test").first);
        EXPECT_EQ(v4.queries, 2);
        // The lookup of this name may itself reach v4 as the name server, so its count is not
        // compared afterwards.
        EXPECT_FALSE(check(c, "unknown.probe.test").first);
    }
    {
        Responder failing(QHostAddress::LocalHost, Answer::ErrorReply);
        EXPECT_TRUE(check(c, "127.0.0.1").first) << "an error reply still shows a server";
    }
    for (const Answer answer : {Answer::Silent, Answer::WrongId, Answer::FromOtherPort, Answer::NoResponseBit}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Responder odd(QHostAddress::LocalHost, answer);
        const auto [reachable, ms] = check(c, "127.0.0.1");
        EXPECT_FALSE(reachable);
        // A wrong reply must not end the check early: the probe goes on waiting, as with no reply,
        // for close to three seconds. The single query also shows that nothing is sent again.
        EXPECT_GE(ms, 2900);
        EXPECT_EQ(odd.queries, 1);
    }
}

TEST(RootDns, ProvidersDomainsAppsAndModes) {
    OpsRun run;
    TarvelController& c = run.controller();
    struct Provider {
        const char* doh;
        const char* plain;
        const char* storedDoh;
        const char* storedPlain;
    };
    for (const Provider& row : {Provider{"dns.example.test", "", "dns.example.test", ""},
                                Provider{"https://dns.example.test/dns-query", "9.9.9.9", "", "9.9.9.9"},
                                Provider{"2001:db8::1", "bad value", "2001:db8::1", ""}}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&c, "setDnsProvider", Q_ARG(QString, row.doh), Q_ARG(QString, row.plain)));
        EXPECT_EQ(tarvel::vpn::dnsProvider(), std::make_pair(std::string(row.storedDoh), std::string(row.storedPlain)));
    }

    ASSERT_TRUE(QMetaObject::invokeMethod(
        &c, "setAllowedDomains",
        Q_ARG(QStringList, (QStringList{"  Bank.Example.TEST ", "intranet", "-bad.test", "bank.example.test"}))));
    // Four entries go in and two come out: names are trimmed and lowercased, the single label and
    // the leading hyphen are dropped, and duplicates stay.
    EXPECT_EQ(tarvel::vpn::allowedDomains(), (std::vector<std::string>{"bank.example.test", "bank.example.test"}));
    // The rule the settings page asks before it lists a site.
    for (const auto& [text, allowed] : {std::pair{" Bank.Example.TEST ", true}, std::pair{"intranet", false},
                                        std::pair{"https://bank.example.test", false}}) {
        // Starts as the wrong answer, so a call that returns nothing fails the comparison.
        bool answer = !allowed;
        ASSERT_TRUE(QMetaObject::invokeMethod(&c, "isAllowedDomain", Q_RETURN_ARG(bool, answer),
                                              Q_ARG(QString, QString::fromLatin1(text))));
        EXPECT_EQ(answer, allowed) << text;
    }

    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "setExcludedApps", Q_ARG(QStringList, (QStringList{" a.b ", "c"}))));
    EXPECT_EQ(TarvelController::excludedApps(), (std::vector<std::string>{" a.b ", "c"}));

    QSignalSpy apps(&c, &TarvelController::installedAppsReady);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "requestInstalledApps"));
    ASSERT_TRUE(root_test::spinUntil([&] { return apps.size() == 1; }));
    EXPECT_TRUE(apps.at(0).at(0).toList().isEmpty());
}

TEST(RootDns, VpnModeBeforeTheSetUpIsKept) {
    root_test::ControllerRun run;
    TarvelController& c = run.controller();
    // Modes asked before the set-up are kept for the connector; an unknown
    // one is the client role.
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "changeVpnMode", Q_ARG(int, 2)));
    // The set-up may already be done by now, and then no mode need be pending, so the pending
    // value is checked just before it.
    if (!c.nodeInitialised()) {
        ASSERT_TRUE(c.pendingVpnMode().has_value());
        EXPECT_EQ(*c.pendingVpnMode(), 2);
    }
    ASSERT_TRUE(run.waitInitialised());
    VPNConnectorManager* connector = c.vpnConnector()->manager();
    ASSERT_TRUE(root_test::spinUntil([&] { return connector->vpnManager() != nullptr; }));
    EXPECT_EQ(connector->vpnManager()->vpnPermission(), tarvel::vpn::VPNPermission::PROXY_SERVER);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "changeVpnMode", Q_ARG(int, 1)));
    // With a manager in place the mode takes effect within the call: 1 gives PROXY, and the
    // unknown 7 gives CLIENT.
    EXPECT_EQ(connector->vpnManager()->vpnPermission(), tarvel::vpn::VPNPermission::PROXY);
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "changeVpnMode", Q_ARG(int, 7)));
    EXPECT_EQ(connector->vpnManager()->vpnPermission(), tarvel::vpn::VPNPermission::CLIENT);
}

} // namespace
