// The local filter tunnel: its preconditions and failures, its document
// beside the client tunnel's, its bookkeeping, and a run on the stand-in
// core in-process.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core_config.h"
#include "engine/singbox_inprocess_backend.h"
#include "singbox_filter_rules.h"
#include "support/echo_server.h"
#include "support/srs_writer.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "vpn/manager/manager_fixture.h"

namespace {

using namespace manager_test;
namespace json = boost::json;

// The manager with its count of chain configurations in view.
class LocalManager : public VPNManagerSingBox {
public:
    using VPNManagerSingBox::VPNManagerSingBox;
    using VPNManager::chainConfigCount;
};

// Holds a loopback port the way another program would.
class PortHolder {
public:
    // Takes the port by binding and listening on 127.0.0.1. Failure isn't reported here, so a test
    // has to assert held() before it relies on the port being busy. The port stays taken until the
    // destructor closes the socket.
    explicit PortHolder(std::uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_held = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(m_fd, 1) == 0;
    }
    ~PortHolder() { ::close(m_fd); }
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// Writes a small rule set at the path filterRuleSetPath gives for this list address, so that a
// document naming that path finds a real file.
std::string srsFile(const std::string& folder, const std::string& address) {
    const std::string path = tarvel::vpn::filterRuleSetPath(folder, address);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when the path is returned.
    std::ofstream(path, std::ios::binary) << test_support::SrsWriter::list({}, {"ads.test"});
    return path;
}

// Runs a manager on a recording backend, so the tests can read the documents it was handed and the
// calls it got without any core running. The filter state is shared by the process and is set
// through the store functions, past the checks of the setters.
class LocalTunnel : public ::testing::Test {
protected:
    void SetUp() override {
        record = std::make_shared<test_support::RecordingBackend>();
        manager = std::make_unique<LocalManager>(share(record));
        manager->setTunnelEndpoints(testEndpoints());
        // Made last, so lines logged while the manager is built don't enter the counts.
        capture = std::make_unique<test_support::QtMessageCapture>();
    }
    void TearDown() override {
        // Goes before the manager, so the capture has ended by the time the manager is destroyed.
        capture.reset();
        manager.reset();
        tarvel::vpn::storeAllowedDomains({});
        tarvel::vpn::storeDnsProvider({});
        tarvel::vpn::storeFilterLists({}, {});
    }
    // Sets two lists with their files in the temporary folder, and one allowed domain. It has to
    // run before a connect whose document should carry the filters.
    void useFilters() {
        const std::vector<std::string> lists{"https://lists.test/ads.srs", "https://lists.test/malware.srs"};
        for (const std::string& list : lists) srsFile(folder.path().string(), list);
        tarvel::vpn::storeFilterLists(lists, folder.path().string());
        tarvel::vpn::storeAllowedDomains({"bank.test"});
    }
    // Parses the newest recorded document. With none recorded it gives an empty object, on which a
    // later at() throws instead of reading stale data.
    json::object lastDocument() const {
        const auto documents = record->configs();
        return documents.empty() ? json::object() : json::parse(documents.back()).as_object();
    }
    std::size_t starts() const { return record->configs().size(); }

    std::shared_ptr<test_support::RecordingBackend> record;
    std::unique_ptr<LocalManager> manager;
    std::unique_ptr<test_support::QtMessageCapture> capture;
    test_support::TempDir folder;
};

TEST_F(LocalTunnel, RefusedBesideAClientChainWithoutTouchingItsPort) {
    // The client runs as chain 4, so its statistics port differs from the 52999 that the holder
    // takes next.
    manager->connectAsClient(clientConfig(4, test_support::make_reality_keys().publicKey), {true, false});
    ASSERT_EQ(manager->workingType(), WorkingType::CLIENT);
    const PortHolder holder(52999);
    ASSERT_TRUE(holder.held());
    // Drops the lines of the client's connect, so that any message left belongs to the refused
    // call.
    capture->clear();
    EXPECT_FALSE(manager->connectLocal({true, false}));
    // A look at the port would have waited for it and said so.
    EXPECT_TRUE(capture->messages().empty()) << capture->all();
    // The one document is the client's own.
    EXPECT_EQ(starts(), 1u);
    EXPECT_FALSE(manager->chainSingBoxConfig(99).has_value());
}

TEST_F(LocalTunnel, ItsDocumentBesideTheClientTunnels) {
    useFilters();
    manager->connectAsClient(clientConfig(3, test_support::make_reality_keys().publicKey), {true, false});
    ASSERT_EQ(manager->workingType(), WorkingType::CLIENT);
    // Copied now because lastDocument() returns the newest document, which is the local tunnel's
    // after the next connect. The client must also be disconnected first, as connectLocal is
    // refused beside a running client chain.
    json::object client = lastDocument();
    manager->disconnect();
    ASSERT_TRUE(manager->connectLocal({true, false})) << capture->all();
    json::object local = lastDocument();

    const json::object& api = local.at("experimental").at("clash_api").as_object();
    // The statistics port follows the chain number: 52900 + 99 = 52999.
    EXPECT_EQ(api.at("external_controller"), "127.0.0.1:52999");
    ASSERT_TRUE(manager->statisticsApi(99).has_value());
    EXPECT_EQ(manager->statisticsApi(99)->port, 52999);
    EXPECT_EQ(api.at("secret"), manager->statisticsApi(99)->secret.c_str());
    EXPECT_EQ(api.at("secret").as_string().size(), 32u);

    const json::object& tun = local.at("inbounds").at(1).as_object();
    EXPECT_EQ(tun.at("interface_name"), "TARVEL_LOCAL");
    EXPECT_EQ(tun.at("address"), json::parse(R"(["172.19.99.1/28","fdfe:dcba:9876::1/126"])"));
    EXPECT_EQ(local.at("outbounds").at(0), json::parse(R"({"tag":"proxy","type":"direct"})"));
    EXPECT_EQ(local.at("outbounds").at(1), json::parse(R"({"tag":"direct","type":"direct"})"));
    const json::object& main = local.at("dns").at("servers").at(0).as_object();
    // The main resolver is given as an address here, so no other resolver is needed to look up its
    // name, and its queries aren't sent through a named outbound.
    EXPECT_FALSE(main.contains("detour"));
    EXPECT_FALSE(main.contains("domain_resolver"));
    EXPECT_EQ(main.at("server"), "10.213.250.1");

    // Everything else is the client tunnel's, the filter rules included.
    for (json::object* document : {&client, &local}) {
        // The differences checked above are removed or set to the same value in both documents, so
        // the comparison below covers all the rest. Only the first tun address is blanked: the
        // second one must be equal in both. Erasing a key that is absent, such as the local
        // document's detour, does nothing.
        document->at("experimental").at("clash_api").as_object().erase("secret");
        document->at("experimental").at("clash_api").as_object()["external_controller"] = "";
        document->at("inbounds").at(1).as_object()["interface_name"] = "";
        document->at("inbounds").at(1).at("address").as_array().at(0) = "";
        document->at("outbounds").as_array().at(0) = nullptr;
        document->at("dns").at("servers").at(0).as_object().erase("detour");
    }
    EXPECT_EQ(client, local) << json::serialize(client) << "\n" << json::serialize(local);
    // Two documents that both lacked the rule sets would compare equal too, so their presence is
    // checked separately.
    EXPECT_TRUE(local.at("route").as_object().contains("rule_set"));

    // It passes the stand-in core's document check (the rule-set files exist).
    tarvel::standin::CoreConfig checked;
    // The recorded text is checked, not the object edited above.
    EXPECT_EQ(tarvel::standin::validateConfig(record->configs().back(), checked), 0);
    EXPECT_EQ(manager->chainConfigCount(), 0u);
}

TEST_F(LocalTunnel, ResolversAndTheDnsOverHttpsProvider) {
    struct Case {
        AccessHost access;
        std::string doh;
        std::string main;
        std::string plain;
    };
    const Case cases[] = {
        {{true, false}, "", "10.213.250.1", "10.213.250.1"},
        {{false, true}, "", "10.213.250.2", "10.213.250.2"},
        {{false, false}, "", "10.213.250.2", "10.213.250.2"},
        {{true, false}, "dns.provider.test", "dns.provider.test", "10.213.250.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        tarvel::vpn::storeDnsProvider({c.doh, "10.213.250.77"});
        ASSERT_TRUE(manager->connectLocal(c.access)) << capture->all();
        const json::array servers = lastDocument().at("dns").at("servers").as_array();
        EXPECT_EQ(servers.at(0).at("server"), c.main.c_str());
        EXPECT_FALSE(servers.at(0).as_object().contains("detour"));
        if (c.doh.empty()) EXPECT_FALSE(servers.at(0).as_object().contains("domain_resolver"));
        else EXPECT_EQ(servers.at(0).at("domain_resolver"), "dns-resolver");
        EXPECT_EQ(servers.at(1).at("server"), c.plain.c_str());
        // Without this the next round's connectLocal would be refused, since the tunnel counts as
        // a running client.
        manager->disconnect(99);
        ASSERT_EQ(manager->workingType(), WorkingType::OFF);
    }
}

TEST_F(LocalTunnel, BookkeepingAndTheLoggedRoles) {
    useFilters();
    ASSERT_TRUE(manager->connectLocal({true, false}));
    EXPECT_EQ(manager->workingType(), WorkingType::CLIENT);
    EXPECT_EQ(capture->containing("VPNManagerSingBox::connectLocal active roles: proxy=0 server=0 state=CLIENT").size(),
              1u)
        << capture->all();
    EXPECT_EQ(capture->containing("VPNManagerSingBox::connectLocal, starting the filter-only tunnel, 2 filter lists")
                  .size(),
              1u)
        << capture->all();
    const auto local = manager->chainSingBoxConfig(99);
    ASSERT_TRUE(local.has_value());
    // All fields but the instance id keep their defaults, so the comparison also shows that
    // nothing else is recorded for this chain.
    VPNManager::SingBoxConfig expected;
    expected.instanceId = 1;
    EXPECT_EQ(*local, expected);
    EXPECT_EQ(manager->countRole(WorkingType::CLIENT), 1);
    // The tunnel counts as a client role but adds no chain configuration, so the two counts differ
    // on purpose.
    EXPECT_EQ(manager->chainConfigCount(), 0u);

    // Nothing else starts beside it.
    manager->setVpnPermission(VPNPermission::PROXY_SERVER);
    EXPECT_FALSE(manager->connectLocal({true, false}));
    // The permission was raised to PROXY_SERVER first, so these refusals come from the running
    // tunnel and not from a missing permission.
    EXPECT_FALSE(manager->canActAsProxy());
    EXPECT_FALSE(manager->canActAsServer());
    manager->connectAsClient(clientConfig(2, test_support::make_reality_keys().publicKey), {true, false});
    // The client connect's result isn't looked at. That no second document reached the backend
    // shows it started nothing.
    EXPECT_EQ(starts(), 1u);

    // It ends like any chain, and can run again.
    manager->disconnect(99);
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    // The 1 is the instance id recorded for chain 99 above.
    EXPECT_EQ(record->calls().back(), "stop 1");
    EXPECT_FALSE(manager->chainSingBoxConfig(99).has_value());
    EXPECT_FALSE(manager->statisticsApi(99).has_value());
    EXPECT_TRUE(manager->connectLocal({true, false}));
}

TEST_F(LocalTunnel, WithoutFiltersOnlyAnEmptyDnsRulesArray) {
    ASSERT_TRUE(manager->connectLocal({true, false}));
    const json::object document = lastDocument();
    EXPECT_FALSE(document.at("route").as_object().contains("rule_set"));
    // The key must be there with an empty array: at() would throw if it were left out.
    EXPECT_EQ(document.at("dns").at("rules"), json::array());
    EXPECT_EQ(document.at("route").at("rules").as_array().size(), 5u);
    EXPECT_EQ(capture->containing("starting the filter-only tunnel, 0 filter lists").size(), 1u);
}

TEST_F(LocalTunnel, FailuresRecordNothing) {
    // No resolver configured (the shipped endpoints are empty).
    manager->setTunnelEndpoints({});
    // Both access flags are on, so the refusal comes from the empty endpoints and not from the
    // choice of access.
    EXPECT_FALSE(manager->connectLocal({true, true}));
    EXPECT_EQ(capture->containing("VPNManagerSingBox::connectLocal, cannot connect, no DNS resolver configured").size(),
              1u)
        << capture->all();
    // The missing resolver is found before the backend is asked to start.
    EXPECT_EQ(starts(), 0u);

    // The backend refuses.
    manager->setTunnelEndpoints(testEndpoints());
    // Makes the next start fail with this text, which has to reappear in the manager's log line.
    record->queueStart({false, -1, "core refused the document"});
    EXPECT_FALSE(manager->connectLocal({true, false}));
    EXPECT_EQ(capture->containing("VPNManagerSingBox::connectLocal, failed: core refused the document").size(), 1u)
        << capture->all();

    // No backend.
    LocalManager bare(std::unique_ptr<tarvel::vpn::SingBoxBackend>{});
    // The endpoints are set so that a missing resolver can't be the cause of the refusal.
    bare.setTunnelEndpoints(testEndpoints());
    EXPECT_FALSE(bare.connectLocal({true, false}));
    EXPECT_EQ(capture->containing("VPNManagerSingBox::connectLocal, sing-box backend is not initialized").size(), 1u);

    // Both managers must look as if no connect had been tried: no role, no chain 99 and no
    // statistics access.
    for (LocalManager* m : {manager.get(), &bare}) {
        EXPECT_EQ(m->workingType(), WorkingType::OFF);
        EXPECT_FALSE(m->chainSingBoxConfig(99).has_value());
        EXPECT_FALSE(m->statisticsApi(99).has_value());
        EXPECT_EQ(m->countRole(WorkingType::CLIENT), 0);
    }
}

TEST_F(LocalTunnel, WaitsForItsStatisticsPort) {
    const PortHolder holder(52999);
    ASSERT_TRUE(holder.held());
    // The holder keeps the port for the whole test, so the wait can't succeed. The connect must
    // end in failure without handing the backend a document.
    EXPECT_FALSE(manager->connectLocal({true, false}));
    EXPECT_EQ(capture->containing("VPNManagerSingBox::connectLocal, clash api port still busy: 52999").size(), 1u)
        << capture->all();
    EXPECT_EQ(starts(), 0u);
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
}

TEST(LocalTunnelOnTheStandIn, FiltersApplyAndBytesGoStraightOut) {
    // The binary runs in a namespace of its own only as root; the fixed
    // ports of the host's loopback are not the test's to take.
    if (::geteuid() != 0) GTEST_SKIP() << "needs a network namespace of its own (root)";
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
    test_support::TempDir folder;
    const std::vector<std::string> lists{"https://lists.test/ads.srs", "https://lists.test/ads.srs.gz"};
    // Only the first list gets its file written here, yet the connect below is expected to succeed
    // with both lists stored.
    srsFile(folder.path().string(), lists.front());
    tarvel::vpn::storeFilterLists(lists, folder.path().string());
    tarvel::vpn::storeAllowedDomains({"bank.test"});
    {
        // The inner block ends the manager's life before the filter state and the core variable
        // are reset below.
        VPNManagerSingBox manager(std::make_unique<tarvel::vpn::SingBoxInProcessBackend>());
        manager.setTunnelEndpoints(testEndpoints());
        ASSERT_TRUE(manager.connectLocal({true, false}));

        const auto before = manager.getSignBoxActiveData(99);
        ASSERT_TRUE(before.has_value());
        // Zero totals before the transfer allow exact byte counts after it.
        EXPECT_EQ(before->downloadTotal, 0);
        EXPECT_EQ(before->uploadTotal, 0);

        test_support::EchoServer echo;
        // 2080 is the tunnel's local SOCKS5 port. A code of 0 is the protocol's reply for success.
        auto [code, socket] = test_support::socks5_connect(2080, "127.0.0.1", echo.port());
        ASSERT_EQ(code, 0);
        constexpr std::size_t kBytes = 100000;
        // The echo returns what it gets, so 100000 bytes count once as upload and once as
        // download.
        EXPECT_TRUE(test_support::echo_round_trip(socket, kBytes));
        const auto after = manager.getSignBoxActiveData(99);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->uploadTotal, static_cast<std::int64_t>(kBytes));
        EXPECT_EQ(after->downloadTotal, static_cast<std::int64_t>(kBytes));
        EXPECT_GE(after->memory, 0);

        manager.disconnect(99);
        EXPECT_EQ(manager.workingType(), WorkingType::OFF);
        EXPECT_FALSE(test_support::tcp_connect("127.0.0.1", 2080).valid());
    }
    // This test has no fixture, so it empties the shared filter state itself.
    tarvel::vpn::storeFilterLists({}, {});
    tarvel::vpn::storeAllowedDomains({});
    ::unsetenv("TARVEL_VPN_CORE");
}

} // namespace
