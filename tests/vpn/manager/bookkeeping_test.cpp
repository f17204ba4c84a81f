// Which chain runs which instance in which role, the capacity questions and
// the three ways of stopping, on a backend that only records.

#include <arpa/inet.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "manager_fixture.h"
#include "rule_set.h"

namespace {

using namespace manager_test;

TEST_F(ManagerTest, UnknownIndexIsSilent) {
    manager->disconnect(42);
    EXPECT_TRUE(capture->messages().empty()) << capture->all();
    EXPECT_TRUE(stopped().empty());
    EXPECT_EQ(stopAllCount(), 0);
}

TEST_F(ManagerTest, TwoExitChainsShareInstanceSeven) {
    record->queueStart({true, 7, ""});
    manager->connectAsServer(exitConfig(1), {true, true});
    manager->connectAsServer(exitConfig(2), {true, true});
    EXPECT_EQ(documents().size(), 1u);
    ASSERT_TRUE(manager->chainSingBoxConfig(1) && manager->chainSingBoxConfig(2));
    EXPECT_EQ(manager->chainSingBoxConfig(1)->instanceId, 7);
    EXPECT_EQ(*manager->chainSingBoxConfig(2), *manager->chainSingBoxConfig(1));
    EXPECT_EQ(manager->workingType(), WorkingType::SERVER);
    EXPECT_EQ(manager->countRole(WorkingType::SERVER), 2);
    EXPECT_EQ(capture->containing("server already exist. Proceed with instanceID:  7").size(), 1u) << capture->all();
    EXPECT_EQ(capture->containing("connect(reuse-server) active roles: proxy=0 server=2 state=SERVER").size(), 1u)
        << capture->all();
    // The shared instance's API is its own, recorded with each chain.
    ASSERT_TRUE(manager->statisticsApi(2));
    EXPECT_EQ(manager->statisticsApi(2)->port, VPNManagerSingBox::kExitApiPort);
    EXPECT_EQ(manager->statisticsApi(2)->secret, manager->statisticsApi(1)->secret);

    capture->clear();
    manager->disconnect(1);
    EXPECT_EQ(capture->containing("Server not stopped, active server connections:  1").size(), 1u) << capture->all();
    EXPECT_TRUE(stopped().empty());
    EXPECT_EQ(manager->workingType(), WorkingType::SERVER);
    EXPECT_EQ(manager->activeChainIndexes(), std::set<int>{2});

    // The chain that started the instance has gone; a new exit chain on its
    // index joins the running instance at once.
    manager->connectAsServer(exitConfig(1), {true, true});
    EXPECT_EQ(manager->chainSingBoxConfig(1)->instanceId, 7);
    manager->disconnect(1);

    manager->disconnect(2);
    EXPECT_EQ(stopped(), std::vector<int>{7});
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_FALSE(manager->statisticsApi(2));
}

// The exit document's admission list: the file its route names for the
// inbounds' user ids, followed by a rule refusing everyone else.
std::string admissionPath(const std::string& text) {
    const boost::json::object document = boost::json::parse(text).as_object();
    const boost::json::object& route = document.at("route").as_object();
    const boost::json::array& rules = route.at("rules").as_array();
    EXPECT_GE(rules.size(), 2u) << text;
    if (rules.size() < 2) return {};
    EXPECT_EQ(rules[rules.size() - 2].at("rule_set"), "exit-admitted") << text;
    EXPECT_EQ(rules.back().at("action"), "reject") << text;
    for (const boost::json::value& set : route.at("rule_set").as_array())
        if (set.at("tag") == "exit-admitted") return std::string(set.at("path").as_string());
    ADD_FAILURE() << "no admission list in " << text;
    return {};
}

// Which of `addresses` the list at `path` admits, as the core reads it.
std::vector<std::string> admittedOf(const std::string& path, const std::vector<std::string>& addresses) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto set =
        tarvel::standin::RuleSet::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(set) << path << " does not read as a rule set";
    std::vector<std::string> admitted;
    for (const std::string& address : addresses) {
        std::array<std::uint8_t, 16> raw{};
        const bool v4 = ::inet_pton(AF_INET, address.c_str(), raw.data()) == 1;
        if (!v4) ::inet_pton(AF_INET6, address.c_str(), raw.data());
        if (set && set->matches({}, {}, std::span<const std::uint8_t>(raw.data(), v4 ? 4 : 16)))
            admitted.push_back(address);
    }
    return admitted;
}

// The shared exit takes its user id only from the addresses its chains come
// from: a chain from a new address is added to the running instance's
// admission list (no new instance, no restart), a chain that leaves takes
// its address with it unless another chain still comes from there.
TEST_F(ManagerTest, TheSharedExitAdmitsExactlyTheAddressesOfItsChains) {
    const std::vector<std::string> probes{"198.51.100.2", "203.0.113.9", "2001:db8::7", "198.51.100.3"};
    const auto fromAddress = [](int chain, const std::string& source) {
        VPNManager::Config config = exitConfig(chain);
        config.singBox.inboundSource = source;
        return config;
    };
    manager->connectAsServer(fromAddress(1, "198.51.100.2"), {true, true});
    ASSERT_EQ(documents().size(), 1u);
    const std::string path = admissionPath(documents().back());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(admittedOf(path, probes), std::vector<std::string>{"198.51.100.2"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another chain through the same proxy: nothing changes.
    manager->connectAsServer(fromAddress(2, "198.51.100.2"), {true, true});
    // Chains from new addresses: the running instance's list grows.
    manager->connectAsServer(fromAddress(3, "203.0.113.9"), {true, true});
    manager->connectAsServer(fromAddress(4, "2001:db8::7"), {true, true});
    EXPECT_EQ(documents().size(), 1u);
    EXPECT_TRUE(stopped().empty());
    EXPECT_EQ(admittedOf(path, probes), (std::vector<std::string>{"198.51.100.2", "203.0.113.9", "2001:db8::7"}));
    for (const int chain : {1, 2, 3, 4}) {
        ASSERT_TRUE(manager->chainSingBoxConfig(chain)) << chain;
        EXPECT_EQ(manager->chainSingBoxConfig(chain)->instanceId, 1) << chain;
    }

    // Its chain ends: its address goes, the instance stays.
    manager->disconnect(3);
    manager->disconnect(4);
    EXPECT_EQ(admittedOf(path, probes), std::vector<std::string>{"198.51.100.2"});
    EXPECT_TRUE(stopped().empty());
    // One of two chains from that address ends: it stays.
    manager->disconnect(1);
    EXPECT_EQ(admittedOf(path, probes), std::vector<std::string>{"198.51.100.2"});
    manager->disconnect(2);
    EXPECT_EQ(stopped(), std::vector<int>{1});
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);

    // A chain whose requester's address is unknown: any address, as before.
    manager->connectAsServer(exitConfig(5), {true, true});
    EXPECT_EQ(admittedOf(admissionPath(documents().back()), probes), probes);
}

TEST_F(ManagerTest, AnExitThatCannotAdmitANewAddressKeepsItsChainsAndRefusesTheNewOne) {
    VPNManager::Config first = exitConfig(1);
    first.singBox.inboundSource = "198.51.100.2";
    manager->connectAsServer(first, {true, true});
    const std::string path = admissionPath(documents().back());
    ASSERT_FALSE(path.empty());
    // Another user could write into the folder now: the list is not written there.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    VPNManager::Config second = exitConfig(2);
    second.singBox.inboundSource = "203.0.113.9";
    manager->connectAsServer(second, {true, true});
    EXPECT_FALSE(manager->chainSingBoxConfig(2));
    ASSERT_TRUE(manager->chainSingBoxConfig(1));
    EXPECT_EQ(manager->countRole(WorkingType::SERVER), 1);
    EXPECT_EQ(admittedOf(path, {"198.51.100.2", "203.0.113.9"}), std::vector<std::string>{"198.51.100.2"});
    // Nor through a link put in the list's place.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::rename(path, path + ".kept");
    std::filesystem::create_symlink(path + ".kept", path);
    second.chainIndex = 3;
    manager->connectAsServer(second, {true, true});
    EXPECT_FALSE(manager->chainSingBoxConfig(3));
    EXPECT_EQ(admittedOf(path + ".kept", {"198.51.100.2", "203.0.113.9"}), std::vector<std::string>{"198.51.100.2"});
    // A later chain from that address gets in once the list can be written.
    std::filesystem::remove(path);
    second.chainIndex = 4;
    manager->connectAsServer(second, {true, true});
    ASSERT_TRUE(manager->chainSingBoxConfig(4));
    EXPECT_EQ(documents().size(), 1u);
    EXPECT_EQ(admittedOf(path, {"198.51.100.2", "203.0.113.9"}), (std::vector<std::string>{"198.51.100.2", "203.0.113.9"}));
}

TEST_F(ManagerTest, FailedProxyStopStopsEverything) {
    manager->connectAsProxy(proxyConfig(1, nextHop.publicKey), {true, false}, {true, false}); // instance 1
    manager->connectAsProxy(proxyConfig(2, nextHop.publicKey), {true, false}, {true, false}); // 2
    manager->connectAsServer(exitConfig(3), {true, true});                                   // 3
    EXPECT_EQ(manager->workingType(), WorkingType::PROXY_SERVER);
    record->queueStop({false, "stop refused by the test"});

    capture->clear();
    manager->disconnect(1);
    EXPECT_EQ(stopped(), std::vector<int>{1});
    EXPECT_EQ(stopAllCount(), 1);
    EXPECT_EQ(capture->containing("failed to stop instanceID:  1 stop refused by the test").size(), 1u)
        << capture->all();
    EXPECT_EQ(capture->containing("Failed to stop gracefully instance:  1").size(), 1u);
    EXPECT_EQ(capture->containing("Failed to stop gracefully, trying force stop all...").size(), 1u);
    EXPECT_FALSE(manager->chainSingBoxConfig(1) || manager->chainSingBoxConfig(2) || manager->chainSingBoxConfig(3));
    EXPECT_EQ(manager->countRole(WorkingType::PROXY) + manager->countRole(WorkingType::SERVER), 0);
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    // disconnectAll keeps the other chains' configurations.
    EXPECT_EQ(manager->activeChainIndexes(), (std::set<int>{2, 3}));
}

TEST_F(ManagerTest, EightProxiesFillTheProxyRole) {
    for (int chain = 0; chain < 8; ++chain) {
        EXPECT_TRUE(manager->canActAsProxy()) << chain;
        manager->connectAsProxy(proxyConfig(chain, nextHop.publicKey), {true, false}, {false, true});
    }
    EXPECT_EQ(manager->countRole(WorkingType::PROXY), 8);
    EXPECT_FALSE(manager->canActAsProxy());
    EXPECT_TRUE(manager->canActAsServer());
    manager->connectAsProxy(proxyConfig(8, nextHop.publicKey), {true, false}, {false, true});
    EXPECT_FALSE(manager->chainSingBoxConfig(8));
    EXPECT_EQ(documents().size(), 8u);
    EXPECT_EQ(manager->workingType(), WorkingType::PROXY);
    manager->connectAsServer(exitConfig(20), {true, false});
    EXPECT_EQ(manager->workingType(), WorkingType::PROXY_SERVER);
}

TEST_F(ManagerTest, ClientRefusesBothRelayRoles) {
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false});
    EXPECT_EQ(manager->workingType(), WorkingType::CLIENT);
    EXPECT_FALSE(manager->canActAsProxy());
    EXPECT_FALSE(manager->canActAsServer());
    manager->connectAsProxy(proxyConfig(4, nextHop.publicKey), {true, false}, {true, false});
    manager->connectAsServer(exitConfig(5), {true, false});
    // A second client while one runs does nothing either.
    manager->connectAsClient(clientConfig(6, nextHop.publicKey), {true, false});
    EXPECT_EQ(manager->activeChainIndexes(), std::set<int>{3});
    EXPECT_EQ(documents().size(), 1u);
}

TEST_F(ManagerTest, DisconnectWithoutIndexAgainstDisconnectAll) {
    manager->connectAsProxy(proxyConfig(1, nextHop.publicKey), {true, false}, {true, false}); // 1
    manager->connectAsServer(exitConfig(2), {true, true});                                   // 2
    manager->connectAsServer(exitConfig(3), {true, true});                                   // shares 2
    capture->clear();
    manager->disconnect();
    // Each instance is stopped once, the shared exit included.
    EXPECT_EQ(stopped(), (std::vector<int>{1, 2}));
    EXPECT_EQ(stopAllCount(), 0);
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    EXPECT_EQ(capture->containing("disconnect(all) active roles: proxy=0 server=0 state=OFF").size(), 1u)
        << capture->all();

    manager->connectAsProxy(proxyConfig(1, nextHop.publicKey), {true, false}, {true, false});
    manager->connectAsServer(exitConfig(2), {true, true});
    EXPECT_TRUE(manager->disconnectAll());
    EXPECT_EQ(stopAllCount(), 1);
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    EXPECT_FALSE(manager->chainSingBoxConfig(1) || manager->chainSingBoxConfig(2));
    EXPECT_EQ(manager->activeChainIndexes(), (std::set<int>{1, 2}));

    // A connect on a leftover index is refused until disconnect(index)
    // clears it, silently.
    EXPECT_THROW(manager->connect(proxyConfig(1, nextHop.publicKey), WorkingType::PROXY, {true, false}, {true, false}),
                 std::runtime_error);
    capture->clear();
    manager->disconnect(1);
    EXPECT_TRUE(capture->messages().empty()) << capture->all();
    EXPECT_EQ(manager->activeChainIndexes(), std::set<int>{2});
    manager->connectAsProxy(proxyConfig(1, nextHop.publicKey), {true, false}, {true, false});
    EXPECT_TRUE(manager->chainSingBoxConfig(1));
}

TEST_F(ManagerTest, DisconnectAllReportsABackendFailure) {
    record->queueStopAll({false, "stopAll refused by the test"});
    EXPECT_FALSE(manager->disconnectAll());
    EXPECT_EQ(capture->containing("disconnectAll, failed to stop all instances: ").size(), 1u) << capture->all();
}

TEST_F(ManagerTest, StopEverythingHoldsNoLockOverTheBackend) {
    // A backend stop that asks the manager back would deadlock if the
    // instances lock were held across it.
    struct AskingBackend final : tarvel::vpn::SingBoxBackend {
        VPNManagerSingBox* manager = nullptr;
        int answered = 0;
        StartResult start(const std::string&) override { return {true, next++, {}}; }
        Result stop(int) override {
            std::thread([this] { answered += manager->countRole(WorkingType::PROXY) + 1; }).join();
            return {true, {}};
        }
        Result stopAll() override { return {true, {}}; }
        int next = 1;
    };
    auto backend = std::make_unique<AskingBackend>();
    AskingBackend* asking = backend.get();
    VPNManagerSingBox other(std::move(backend));
    asking->manager = &other;
    other.setTunnelEndpoints(testEndpoints());
    other.setVpnPermission(VPNPermission::PROXY);
    other.connectAsProxy(proxyConfig(1, nextHop.publicKey), {true, false}, {true, false});
    other.connectAsProxy(proxyConfig(2, nextHop.publicKey), {true, false}, {true, false});
    other.disconnect();
    EXPECT_EQ(asking->answered, 2);
}

} // namespace

// A client chain that ended without the user keeps its instance (its device
// and routes) while the node's roles forget it: the end of every chain
// leaves it; the next client start stops it just before its own start, the
// release stops it, the end of every instance at once forgets it.
TEST_F(ManagerTest, AnEndedClientChainKeepsItsInstanceUntilTheNextClientOrTheRelease) {
    EXPECT_FALSE(manager->holdClient(3)) << "nothing runs";
    manager->connectAsServer(exitConfig(2), {true, true}); // 1
    EXPECT_FALSE(manager->holdClient(2)) << "only a client chain is kept";
    manager->disconnect();
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false}); // 2
    ASSERT_EQ(manager->workingType(), WorkingType::CLIENT);
    EXPECT_TRUE(manager->trafficEndpoint(3).has_value());

    ASSERT_TRUE(manager->holdClient(3));
    EXPECT_TRUE(manager->holdsClient());
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    EXPECT_TRUE(manager->activeChainIndexes().empty());
    EXPECT_FALSE(manager->trafficEndpoint(3).has_value());
    EXPECT_FALSE(manager->probeClientChain(3, 100).has_value()) << "a kept chain is no chain to probe";
    manager->disconnect();
    manager->disconnect(3);
    EXPECT_EQ(stopped(), (std::vector<int>{1})) << "the ends of chains leave the kept instance";
    EXPECT_TRUE(manager->holdsClient());

    // The next client takes the device: the kept instance stops first.
    manager->connectAsClient(clientConfig(4, nextHop.publicKey), {true, false}); // 3
    EXPECT_EQ(stopped(), (std::vector<int>{1, 2}));
    const std::vector<std::string> calls = record->calls();
    EXPECT_EQ(calls.back(), "start");
    EXPECT_EQ(calls[calls.size() - 2], "stop 2");
    EXPECT_FALSE(manager->holdsClient());
    EXPECT_EQ(manager->workingType(), WorkingType::CLIENT);

    ASSERT_TRUE(manager->holdClient(4));
    EXPECT_TRUE(manager->releaseHeldClient());
    EXPECT_EQ(stopped(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(manager->releaseHeldClient());

    manager->connectAsClient(clientConfig(5, nextHop.publicKey), {true, false}); // 4
    ASSERT_TRUE(manager->holdClient(5));
    EXPECT_TRUE(manager->disconnectAll());
    EXPECT_FALSE(manager->holdsClient());
}
