// Which chain runs which instance in which role, the capacity questions and
// the three ways of stopping, on a backend that only records.

#include <set>
#include <string>
#include <thread>
#include <vector>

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
