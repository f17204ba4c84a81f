// VPN chains between real processes (tests/support/vpn_chain_lab.h): the
// console program as proxy and exit, the VPN test node as client, each node
// with its own VPN service in a namespace of its own. Chains form from a
// broadcast handshake, carry bytes to an echo only the exit reaches, end on
// the client's disconnect, and come back after proxy and exit were killed.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/vpn_chain_lab.h"

namespace {

using test_support::vpn_chain::tunnelPorts;
using test_support::vpn_chain::VpnChainLab;
using test_support::vpn_chain::VpnHome;

class VpnChain : public ::testing::Test {
protected:
    void build(bool viaProxy) {
        chain = std::make_unique<VpnChainLab>(viaProxy);
        if (!chain->available()) GTEST_SKIP() << chain->unavailable();
        const std::string failure = chain->prepare();
        ASSERT_TRUE(failure.empty()) << failure;
        const std::string started = chain->startAll();
        ASSERT_TRUE(started.empty()) << started;
    }
    void connect(const std::string& route) {
        const std::string failure = chain->connect(route);
        ASSERT_TRUE(failure.empty()) << failure;
    }
    VpnHome& home(int node) { return *chain->homes.at(static_cast<std::size_t>(node)); }

    // Bytes the client cannot send by itself pass through the chain.
    void carriesBytes() {
        EXPECT_TRUE(chain->bytesPass(1 << 18));
        EXPECT_TRUE(chain->sinkUnreachableFromClient());
    }
    // The client's disconnect ends every instance along the chain.
    void clientDisconnects() {
        auto& client = chain->clientNode->out();
        chain->clientNode->send("disconnect");
        ASSERT_TRUE(client.wait("DISCONNECT_SENT ", 10000)) << client.text();
        EXPECT_TRUE(client.wait("SHUTDOWN", 10000));
        EXPECT_TRUE(chain->everyInstanceStops(15000)) << chain->outputs();
    }

    std::unique_ptr<VpnChainLab> chain;
};

class DirectChain : public VpnChain {
protected:
    void SetUp() override { build(false); }
};

class ProxyChain : public VpnChain {
protected:
    void SetUp() override { build(true); }
};

} // namespace

TEST_F(DirectChain, FormsCarriesBytesAndEndsOnTheClientsDisconnect) {
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    EXPECT_FALSE(tunnelPorts(chain->exitHome->ns()).empty());
    carriesBytes();
    ASSERT_NO_FATAL_FAILURE(clientDisconnects());
    EXPECT_TRUE(chain->exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 10000)) << chain->outputs();
}

TEST_F(ProxyChain, FormsCarriesBytesAndTheDisconnectTravelsToTheExit) {
    ASSERT_NO_FATAL_FAILURE(connect("proxy"));
    EXPECT_FALSE(tunnelPorts(home(1).ns()).empty());
    EXPECT_FALSE(tunnelPorts(chain->exitHome->ns()).empty());
    carriesBytes();
    ASSERT_NO_FATAL_FAILURE(clientDisconnects());
    EXPECT_TRUE(chain->proxyNode->out().holds("[VPN][STATE] PROXY disconnected.", 10000)) << chain->outputs();
    EXPECT_TRUE(chain->exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 10000)) << chain->outputs();
}

TEST_F(ProxyChain, ProxyAndExitKilledMidTransferComeBackWithTheirWorkers) {
    ASSERT_NO_FATAL_FAILURE(connect("proxy"));
    ASSERT_TRUE(chain->bytesPass(1 << 16));
    const std::set<int> proxyPorts = tunnelPorts(home(1).ns());
    const std::set<int> exitPorts = tunnelPorts(chain->exitHome->ns());

    // A transfer under way when both die.
    bool brokeOff = false;
    ASSERT_TRUE(test_support::run_in_netns(home(0).ns(), [&] {
        auto [code, socket] = test_support::socks5_connect(2080, chain->sinkAddress, test_support::vpn_chain::kSinkPort);
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(test_support::echo_round_trip(socket, 1 << 14));
        chain->exitNode->kill();
        chain->proxyNode->kill();
        // Each service stops the instances of an owner that died.
        EXPECT_TRUE(VpnChainLab::noTunnelIn({&home(1), chain->exitHome}, 15000));
        brokeOff = !test_support::echo_round_trip(socket, 1 << 14);
    }));
    EXPECT_TRUE(brokeOff);

    auto& exit = chain->exitNode->out();
    auto& proxy = chain->proxyNode->out();
    exit.markEnd();
    proxy.markEnd();
    std::string started = VpnChainLab::startConsole(*chain->exitNode, "the restarted exit");
    ASSERT_TRUE(started.empty()) << started;
    EXPECT_TRUE(exit.wait("[VPN][RECOVERY] SERVER worker restored successfully", 30000))
        << exit.text() << "\nexit's service:\n"
        << chain->exitHome->serviceOutput();
    started = VpnChainLab::startConsole(*chain->proxyNode, "the restarted proxy");
    ASSERT_TRUE(started.empty()) << started;
    EXPECT_TRUE(proxy.wait("[VPN][RECOVERY] PROXY worker restored successfully", 30000)) << proxy.text();

    // The client, which never restarted, gets through again with what it
    // was given: the hops came back with their keys and ports.
    bool again = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!again && std::chrono::steady_clock::now() < deadline) {
        again = chain->bytesPass(1 << 16);
        if (!again) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(again) << chain->outputs();
    EXPECT_EQ(tunnelPorts(home(1).ns()), proxyPorts);
    EXPECT_EQ(tunnelPorts(chain->exitHome->ns()), exitPorts);
}
