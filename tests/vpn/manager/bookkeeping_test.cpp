// Which chain runs which instance in which role, the capacity questions and
// the three ways of stopping, on a backend that only records.

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "manager_fixture.h"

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

// The admission rules of an exit document: the sources its user ids are
// taken from (empty: no rules, any address).
std::vector<std::string> admittedSources(const std::string& text) {
    const boost::json::object document = boost::json::parse(text).as_object();
    std::vector<std::string> sources;
    const boost::json::array& rules = document.at("route").at("rules").as_array();
    for (const boost::json::value& rule : rules) {
        if (!rule.as_object().contains("source_ip_cidr")) continue;
        for (const boost::json::value& cidr : rule.at("source_ip_cidr").as_array())
            sources.emplace_back(cidr.as_string());
    }
    // Whatever the sources, the last rule refuses everyone else.
    if (!sources.empty()) {
        EXPECT_EQ(rules.back().at("action"), "reject") << text;
    }
    return sources;
}

// The shared exit takes its user id only from the addresses its chains come
// from: a chain from a new address replaces the instance with one that
// admits it too (same keys, users and API), a chain that leaves takes its
// address with it unless another chain still comes from there.
TEST_F(ManagerTest, TheSharedExitAdmitsExactlyTheAddressesOfItsChains) {
    const auto fromAddress = [](int chain, const std::string& source) {
        VPNManager::Config config = exitConfig(chain);
        config.singBox.inboundSource = source;
        return config;
    };
    manager->connectAsServer(fromAddress(1, "198.51.100.2"), {true, true});
    ASSERT_EQ(documents().size(), 1u);
    EXPECT_EQ(admittedSources(documents().back()), std::vector<std::string>{"198.51.100.2/32"});
    const auto api = manager->statisticsApi(1);
    ASSERT_TRUE(api);
    const auto inbounds = boost::json::parse(documents().back()).at("inbounds");

    // Another chain through the same proxy: nothing changes.
    manager->connectAsServer(fromAddress(2, "198.51.100.2"), {true, true});
    EXPECT_EQ(documents().size(), 1u);
    EXPECT_TRUE(stopped().empty());

    // A chain from a new address: the instance is replaced.
    manager->connectAsServer(fromAddress(3, "203.0.113.9"), {true, true});
    ASSERT_EQ(documents().size(), 2u);
    EXPECT_EQ(stopped(), std::vector<int>{1});
    EXPECT_EQ(admittedSources(documents().back()),
              (std::vector<std::string>{"198.51.100.2/32", "203.0.113.9/32"}));
    EXPECT_EQ(boost::json::parse(documents().back()).at("inbounds"), inbounds);
    for (const int chain : {1, 2, 3}) {
        ASSERT_TRUE(manager->chainSingBoxConfig(chain)) << chain;
        EXPECT_EQ(manager->chainSingBoxConfig(chain)->instanceId, 2) << chain;
        EXPECT_EQ(manager->statisticsApi(chain)->secret, api->secret) << chain;
        EXPECT_EQ(manager->statisticsApi(chain)->port, api->port) << chain;
    }

    // Its chain ends: its address goes.
    manager->disconnect(3);
    ASSERT_EQ(documents().size(), 3u);
    EXPECT_EQ(stopped(), (std::vector<int>{1, 2}));
    EXPECT_EQ(admittedSources(documents().back()), std::vector<std::string>{"198.51.100.2/32"});
    EXPECT_EQ(manager->chainSingBoxConfig(2)->instanceId, 3);
    // One of two chains from that address ends: it stays.
    manager->disconnect(1);
    EXPECT_EQ(documents().size(), 3u);
    manager->disconnect(2);
    EXPECT_EQ(stopped(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);

    // A chain whose requester's address is unknown: any address, as before.
    manager->connectAsServer(exitConfig(4), {true, true});
    EXPECT_TRUE(admittedSources(documents().back()).empty());
}

TEST_F(ManagerTest, AnExitThatCannotAdmitANewAddressKeepsItsChainsAndRefusesTheNewOne) {
    VPNManager::Config first = exitConfig(1);
    first.singBox.inboundSource = "198.51.100.2";
    manager->connectAsServer(first, {true, true});
    VPNManager::Config second = exitConfig(2);
    second.singBox.inboundSource = "203.0.113.9";
    record->queueStart({false, -1, "refused by the test"});
    manager->connectAsServer(second, {true, true});
    ASSERT_EQ(documents().size(), 3u);
    // The old document came back, admitting the old address only.
    EXPECT_EQ(admittedSources(documents().back()), std::vector<std::string>{"198.51.100.2/32"});
    EXPECT_FALSE(manager->chainSingBoxConfig(2));
    ASSERT_TRUE(manager->chainSingBoxConfig(1));
    EXPECT_EQ(manager->chainSingBoxConfig(1)->instanceId, 2);
    EXPECT_EQ(manager->countRole(WorkingType::SERVER), 1);
    // A later chain from that address gets in once the instance can start.
    second.chainIndex = 3;
    manager->connectAsServer(second, {true, true});
    ASSERT_TRUE(manager->chainSingBoxConfig(3));
    EXPECT_EQ(admittedSources(documents().back()),
              (std::vector<std::string>{"198.51.100.2/32", "203.0.113.9/32"}));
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
