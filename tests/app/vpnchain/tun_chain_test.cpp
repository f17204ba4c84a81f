// "Connected" routes the client's machine through the chain: the client's
// namespace in a chain of real processes (tests/support/vpn_chain_lab.h),
// with a default route of its own towards its first node (which forwards
// nothing), the road its traffic took before the chain. A program there with
// no proxy settings reaches the sink through the client's TUN device and the
// chain, and names resolve through the chain at a DNS-over-HTTPS responder
// on the exit's loopback. With the chain gone, nothing leaves by the old
// road; after a disconnect, and after the client's service is killed (or
// started again at once), the namespace's routes are what they were. With the real VPN page, an exit
// that dies shows as "not connected" with its reason within 10 s, while the
// chain's device keeps dropping what it cannot carry until the disconnect.

#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/dns_query.h"
#include "support/packet_capture.h"
#include "support/vpn_chain_lab.h"

namespace {

using test_support::LineProcess;
using test_support::vpn_chain::VpnChainLab;

constexpr const char* kName = "sink.test";

std::string commandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    ::pclose(pipe);
    return text;
}

bool eventually(const std::function<bool()>& condition, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

class TunChain : public ::testing::Test {
protected:
    // The real VPN page drives the client.
    virtual bool withPage() const { return false; }

    void SetUp() override {
        chain = std::make_unique<VpnChainLab>(false);
        if (!chain->available()) GTEST_SKIP() << chain->unavailable();
        // The client's DNS-over-HTTPS server: 127.0.0.1, where the exit
        // reaches its own responder (the tests' certificate names it).
        chain->clientResolvers = "127.0.0.1,127.0.0.2";
        const std::string failure = chain->prepare();
        ASSERT_TRUE(failure.empty()) << failure;
        if (withPage())
            chain->clientNode = std::make_unique<test_support::vpn_chain::NodeRun>(
                *chain->homes[0], test_support::vpn_chain::clientProgram(*chain->homes[0], chain->clientPeer, true,
                                                                         chain->clientResolvers));
        const std::string tls = std::string(MIRELK_SOURCE_DIR) + "/tests/support/tls/";
        doh = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", chain->exitHome->ns(), MIRELK_TEST_PYTHON,
            std::string(MIRELK_SOURCE_DIR) + "/tests/support/doh_responder.py", "127.0.0.1", "443", tls + "server.pem",
            tls + "server.key", std::string(kName) + "=" + chain->sinkAddress});
        ASSERT_TRUE(doh->wait_line("LISTENING", 10000));
        ASSERT_EQ(std::system(("ip -n " + clientNs() + " route add default via " + chain->clientPeer).c_str()), 0);
        before = routes();
        const std::string started = chain->startAll();
        ASSERT_TRUE(started.empty()) << started;
        ASSERT_TRUE(chain->sinkUnreachableFromClient());
        const std::string connected = withPage() ? test_support::vpn_chain::askThroughPage(*chain->clientNode, "direct")
                                                 : chain->connect("direct");
        ASSERT_TRUE(connected.empty()) << connected << "\n" << chain->outputs();
        events.push_back({"the chain connected"});
    }

    const std::string& clientNs() const { return chain->homes[0]->ns(); }

    std::string routes() const {
        return commandOutput("ip -n " + clientNs() + " -4 route show table all; ip -n " + clientNs() +
                             " -6 route show table all | grep -v \"fe80::.* dev eth\"; ip -n " + clientNs() + " -o link show | cut -d: -f2");
    }
    std::string tunDevices() const { return commandOutput("ip -n " + clientNs() + " -o link show type tun"); }
    // What went to `destination` by the old road, placed against the case's
    // events.
    std::string sentByTheOldRoad(test_support::PacketCapture& oldRoad, const std::string& destination) const {
        return "sent to " + destination + " by the old road:\n" + oldRoad.describeSentTo(destination, events);
    }

    std::unique_ptr<VpnChainLab> chain;
    std::unique_ptr<LineProcess> doh;
    std::string before;
    std::vector<test_support::PacketCapture::Event> events;
};

TEST_F(TunChain, ConnectedSendsPlainProgramsAndNamesThroughTheChainAndTheDisconnectRestoresTheRoutes) {
    EXPECT_NE(tunDevices(), "");
    EXPECT_NE(routes(), before);
    std::unique_ptr<test_support::PacketCapture> oldRoad;
    ASSERT_TRUE(test_support::run_in_netns(clientNs(), [&] {
        oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
    }));
    ASSERT_TRUE(oldRoad->bound());
    const std::string plain = chain->plainClientThroughChain(1 << 20);
    EXPECT_TRUE(plain.empty()) << plain << "\n" << chain->outputs();
    std::optional<test_support::DnsReply> reply;
    ASSERT_TRUE(test_support::run_in_netns(clientNs(), [&] { reply = test_support::dns_ask("198.51.100.250", kName, 1); }));
    ASSERT_TRUE(reply.has_value()) << chain->homes[0]->serviceOutput();
    ASSERT_EQ(reply->addresses.size(), 1u);
    EXPECT_EQ(reply->addresses[0], chain->sinkAddress);
    EXPECT_TRUE(doh->wait_line(std::string("QUERY ") + kName + " 1", 5000).has_value());
    EXPECT_EQ(oldRoad->sentTo(chain->sinkAddress), 0) << sentByTheOldRoad(*oldRoad, chain->sinkAddress);
    EXPECT_GT(oldRoad->sent(), 0); // the hop itself

    auto& client = chain->clientNode->out();
    chain->clientNode->send("disconnect");
    ASSERT_TRUE(client.wait("DISCONNECT_SENT ", 10000)) << client.text();
    EXPECT_TRUE(eventually([&] { return routes() == before; }, 15000)) << before << "\n---\n" << routes();
}

TEST_F(TunChain, WithTheChainDownNothingLeaksAndAKilledServiceTakesItsRoutes) {
    // The exit dies; its service ends its instances. The client still
    // holds its chain.
    events.push_back({"the exit's death"});
    chain->exitNode->kill();
    ASSERT_TRUE(VpnChainLab::noTunnelIn({chain->exitHome}, 15000));
    EXPECT_NE(tunDevices(), "");
    EXPECT_FALSE(test_support::vpn_chain::tunnelPorts(clientNs()).empty());
    std::unique_ptr<test_support::PacketCapture> oldRoad;
    bool answered = true;
    std::optional<test_support::DnsReply> reply;
    ASSERT_TRUE(test_support::run_in_netns(clientNs(), [&] {
        oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
        events.push_back({"the case's connect to the sink"});
        const test_support::Socket socket = test_support::tcp_connect(chain->sinkAddress, test_support::vpn_chain::kSinkPort);
        answered = socket.valid() && test_support::echo_round_trip(socket, 1000);
        events.push_back({"the case's question to the resolver"});
        reply = test_support::dns_ask("198.51.100.250", kName, 1);
    }));
    ASSERT_TRUE(oldRoad->bound());
    EXPECT_FALSE(answered);
    EXPECT_FALSE(reply.has_value());
    EXPECT_EQ(oldRoad->sentTo(chain->sinkAddress), 0) << sentByTheOldRoad(*oldRoad, chain->sinkAddress);
    EXPECT_EQ(oldRoad->sentTo("198.51.100.250"), 0) << sentByTheOldRoad(*oldRoad, "198.51.100.250");
    EXPECT_GT(oldRoad->sent(), 0); // the client still tries its hop

    // Without a page the connector's checks end the session themselves,
    // keeping the device.
    auto& client = chain->clientNode->out();
    ASSERT_TRUE(client.holds("no longer carries traffic", 15000)) << client.text();
    chain->clientNode->send("status");
    EXPECT_TRUE(client.wait("HELD 1", 5000)) << client.text();
    EXPECT_NE(tunDevices(), "");
    bool leaked = true;
    events.push_back({"the case's connect after the hold"});
    ASSERT_TRUE(test_support::run_in_netns(clientNs(), [&] {
        const test_support::Socket socket = test_support::tcp_connect(chain->sinkAddress, test_support::vpn_chain::kSinkPort);
        leaked = socket.valid() && test_support::echo_round_trip(socket, 1000);
    }));
    EXPECT_FALSE(leaked);
    EXPECT_EQ(oldRoad->sentTo(chain->sinkAddress), 0) << sentByTheOldRoad(*oldRoad, chain->sinkAddress);

    chain->homes[0]->killService();
    EXPECT_TRUE(eventually([&] { return routes() == before; }, 15000)) << before << "\n---\n" << routes();
}

class TunChainWithPage : public TunChain {
protected:
    bool withPage() const override { return true; }
};

TEST_F(TunChainWithPage, ADeadExitShowsNotConnectedWithItsReasonWithinTenSecondsAndNothingLeaksUntilTheDisconnect) {
    auto& client = chain->clientNode->out();
    // Watched from the start: nothing goes to the sink by the old road
    // while connected either.
    std::unique_ptr<test_support::PacketCapture> oldRoad;
    ASSERT_TRUE(test_support::run_in_netns(clientNs(), [&] {
        oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
    }));
    ASSERT_TRUE(oldRoad->bound());
    events.push_back({"the plain program's start"});
    const std::string plain = chain->plainClientThroughChain(1 << 16);
    events.push_back({"the plain program's end"});
    ASSERT_TRUE(plain.empty()) << plain << "\n" << chain->outputs();

    client.markEnd();
    const auto killed = std::chrono::steady_clock::now();
    events.push_back({"the exit's death"});
    chain->exitNode->kill();
    // The kill returns once the process is reaped: on a loaded machine that
    // can be a while, counted in the time below.
    const auto reaped = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed);
    const auto shown = client.wait("PAGE NotConnected ", 10000);
    events.push_back({"\"not connected\" read from the page"});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed);
    ASSERT_TRUE(shown.has_value()) << "expected \"not connected\" within 10 s of the exit's death (reaped after "
                                   << reaped.count() << " ms)\n"
                                   << client.text();
    EXPECT_LE(took.count(), 10000) << "the exit was reaped " << reaped.count() << " ms after its kill";
    RecordProperty("not_connected_after_ms", static_cast<int>(took.count()));
    std::cout << "[ NOTE     ] shown as not connected " << took.count() << " ms after the exit's death (reaped after "
              << reaped.count() << " ms)\n";
    EXPECT_TRUE(client.holds("PAGE_ERROR The VPN connection was lost: its chain no longer reaches the internet. Your "
                             "traffic stays blocked until you connect again or disconnect.",
                             2000))
        << client.text();

    // The device stays and drops what it cannot carry: nothing to the sink
    // or the resolver by the old road.
    EXPECT_NE(tunDevices(), "");
    EXPECT_NE(routes(), before);
    bool answered = true;
    std::optional<test_support::DnsReply> reply;
    ASSERT_TRUE(test_support::run_in_netns(clientNs(), [&] {
        events.push_back({"the case's connect to the sink"});
        const test_support::Socket socket = test_support::tcp_connect(chain->sinkAddress, test_support::vpn_chain::kSinkPort);
        answered = socket.valid() && test_support::echo_round_trip(socket, 1000);
        events.push_back({"the case's question to the resolver"});
        reply = test_support::dns_ask("198.51.100.250", kName, 1);
    }));
    EXPECT_FALSE(answered);
    EXPECT_FALSE(reply.has_value());
    EXPECT_EQ(oldRoad->sentTo(chain->sinkAddress), 0) << sentByTheOldRoad(*oldRoad, chain->sinkAddress);
    EXPECT_EQ(oldRoad->sentTo("198.51.100.250"), 0) << sentByTheOldRoad(*oldRoad, "198.51.100.250");
    chain->clientNode->send("status");
    EXPECT_TRUE(client.wait("HELD 1", 5000)) << client.text();

    // The user's disconnect gives the routes back.
    chain->clientNode->send("disconnect");
    EXPECT_TRUE(eventually([&] { return routes() == before; }, 15000)) << before << "\n---\n" << routes();
    chain->clientNode->send("status");
    EXPECT_TRUE(client.wait("HELD 0", 5000)) << client.text();
}

// The client's own service dies: its device goes with it (the kernel's
// doing), and within 10 s the page says the protection is off.
TEST_F(TunChainWithPage, AServiceThatDiesShowsNotConnectedWithItsReasonWithinTenSeconds) {
    auto& client = chain->clientNode->out();
    client.markEnd();
    const auto killed = std::chrono::steady_clock::now();
    chain->homes[0]->killService();
    const auto shown = client.wait("PAGE NotConnected ", 10000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed);
    ASSERT_TRUE(shown.has_value()) << "expected \"not connected\" within 10 s of the service's death\n" << client.text();
    EXPECT_LE(took.count(), 10000);
    std::cout << "[ NOTE     ] shown as not connected " << took.count() << " ms after the service's death\n";
    EXPECT_TRUE(client.holds("PAGE_ERROR The VPN connection was lost: the VPN service stopped. Your traffic is not "
                             "protected until you connect again.",
                             2000))
        << client.text();
    EXPECT_TRUE(eventually([&] { return routes() == before; }, 15000)) << before << "\n---\n" << routes();
    chain->clientNode->send("status");
    EXPECT_TRUE(client.wait("HELD 0", 5000)) << client.text();
}

// A service restarted at once (a new one listens before the chain's next
// probe) holds none of the chain's instances: that too is the end of the
// chain, shown as the service's stop, and nothing of the chain stays, on
// the new service either.
TEST_F(TunChainWithPage, AServiceRestartedAtOnceShowsNotConnectedWithItsReasonAndKeepsNothingOfTheChain) {
    auto& client = chain->clientNode->out();
    client.markEnd();
    const auto killed = std::chrono::steady_clock::now();
    ASSERT_TRUE(chain->homes[0]->restartService()) << chain->homes[0]->serviceOutput();
    const auto restarted = std::chrono::steady_clock::now();
    std::cout << "[ NOTE     ] the new service listened "
              << std::chrono::duration_cast<std::chrono::milliseconds>(restarted - killed).count()
              << " ms after the old one's death\n";
    ASSERT_TRUE(client.wait("PAGE NotConnected ", 10000).has_value())
        << "expected \"not connected\" within 10 s of the service's restart\n"
        << client.text();
    EXPECT_TRUE(client.holds("PAGE_ERROR The VPN connection was lost: the VPN service stopped. Your traffic is not "
                             "protected until you connect again.",
                             2000))
        << client.text();
    EXPECT_TRUE(eventually([&] { return routes() == before; }, 15000)) << before << "\n---\n" << routes();
    EXPECT_EQ(tunDevices(), "");
    EXPECT_TRUE(test_support::vpn_chain::tunnelPorts(clientNs()).empty());
    chain->clientNode->send("status");
    const auto status = client.wait("STATUS ", 5000);
    ASSERT_TRUE(status.has_value()) << client.text();
    EXPECT_TRUE(status->ends_with(" 0 -")) << *status;
    EXPECT_TRUE(client.wait("HELD 0", 5000)) << client.text();
}

} // namespace
