// A chain of stand-in cores across network namespaces, each run by the core
// driver through the in-process backend: a client, a relay, an exit and a
// target server, linked in a line, none forwarding. Bytes reach the target
// only through the chain.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/node_process.h"
#include "support/route_get.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"

namespace {

namespace json = boost::json;
using test_support::HopInbound;
using test_support::HopTarget;
using test_support::LineProcess;

constexpr std::uint16_t kTargetPort = 7000;

// Nodes are numbered along the line: 0 client, 1 relay, 2 exit, 3 target. SetUp brings up the
// whole working chain, so a test begins with traffic able to flow.
class VpnChain : public ::testing::Test {
protected:
    void SetUp() override {
        // A link can make the lab unavailable, so availability is asked again before the next one,
        // and any failure ends in a skip with the lab's error. link(a, b) gives a's address first
        // and b's second; relayFromClient is thus the address at which the client reaches the
        // relay.
        lab = std::make_unique<test_support::NetnsLab>(4);
        if (lab->available()) std::tie(clientAddress, relayFromClient) = lab->link(0, 1);
        if (lab->available()) std::tie(relayToExit, exitFromRelay) = lab->link(1, 2);
        if (lab->available()) std::tie(exitToTarget, target) = lab->link(2, 3);
        if (!lab->available()) GTEST_SKIP() << "network namespaces unavailable: " << lab->error();
        ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
        for (int i = 0; i < 3; ++i) {
            drivers[i] = driver(i, {});
            // No command is sent before READY. A fatal failure in SetUp also keeps the test body
            // from running.
            ASSERT_TRUE(drivers[i]->wait_line("READY", 10000)) << "driver " << i << " did not start";
        }
        echo = driver(3, {"--echo", std::to_string(kTargetPort)});
        ASSERT_TRUE(echo->wait_line("LISTENING", 10000));

        // toRelay and toExit must be filled before the documents are built, since relayInbound and
        // exitInbound read their ids from them. That way both ends of a hop agree.
        toRelay = {relayFromClient, 51800, test_support::random_uuid(), "a1b2c3d4", "relay.test", relayKeys.publicKey};
        toExit = {exitFromRelay, 51900, test_support::random_uuid(), "5e9f07ab", "exit.test", exitKeys.publicKey};
        // The relay and the client can both use API port 52900 because a namespace has its own set
        // of ports.
        ASSERT_TRUE(start(1, test_support::relay_document(52900, secret, relayInbound(51800), toExit)));
        ASSERT_TRUE(start(2, test_support::exit_document(53000, secret, exitInbound())));
        ASSERT_TRUE(start(0, test_support::client_document(52900, secret, 2080, toRelay)));
    }

    // The port is a parameter because further relays are started beside the first one. Two short
    // ids are accepted here, the client's and "00"; the private key is the partner of the public
    // key in toRelay.
    HopInbound relayInbound(int port) const {
        return {port, toRelay.uuid, {toRelay.shortId, "00"}, "relay.test", relayKeys.privateKey};
    }
    HopInbound exitInbound() const {
        return {51900, toExit.uuid, {toExit.shortId}, "exit.test", exitKeys.privateKey};
    }

    // driver(3, {"--echo", "7000"}) runs the driver program inside node 3's namespace with those
    // two arguments appended. With no arguments it takes commands such as "start <path>".
    std::unique_ptr<LineProcess> driver(int node, std::vector<std::string> arguments) {
        std::vector<std::string> argv = {"ip", "netns", "exec", lab->ns(node), MIRELK_VPN_CORE_DRIVER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return std::make_unique<LineProcess>(argv);
    }

    // Starts a document on a node's driver; the documents hold private keys,
    // so they lie in the test's own 0700 folder.
    bool start(int node, const json::object& document) {
        // The counter gives doc0.json, doc1.json and so on, so a later start never overwrites an
        // earlier document.
        const std::string path = (folder / ("doc" + std::to_string(documents++) + ".json")).string();
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before the driver hears of its path.
        std::ofstream(path) << json::serialize(document);
        drivers[node]->send("start " + path);
        // Waiting for either answer lets a FAILED line end the wait at once instead of running
        // into the 20 second limit.
        const auto line = drivers[node]->wait_for(
            [](const std::string& l) { return l.rfind("STARTED ", 0) == 0 || l.rfind("FAILED ", 0) == 0; }, 20000);
        EXPECT_TRUE(line && line->rfind("STARTED ", 0) == 0) << (line ? *line : "no answer");
        // The EXPECT above records the driver's answer; the returned value lets the caller ASSERT
        // and stop there.
        return line && line->rfind("STARTED ", 0) == 0;
    }

    // Runs on a thread inside the node's namespace.
    template <typename Body>
    void at(int node, Body body) {
        // A failed ASSERT leaves just this function, or the body if it lies there, so the calling
        // test goes on.
        ASSERT_TRUE(test_support::run_in_netns(lab->ns(node), body));
    }

    // Gives an empty object when the answer is not a JSON object, so callers must check for a key
    // before they read it.
    json::object totals(int node, std::uint16_t apiPort) {
        json::object report;
        at(node, [&] {
            const auto answer = test_support::http_get(apiPort, "/connections", secret);
            EXPECT_EQ(answer.status, 200);
            // With an error code parse does not throw; a bad body leaves a null value, which the
            // next check passes over.
            boost::system::error_code error;
            const json::value parsed = json::parse(answer.body, error);
            if (parsed.is_object()) report = parsed.as_object();
        });
        return report;
    }

    // Declared before the processes and so destroyed after them: the namespaces outlast what runs
    // inside.
    std::unique_ptr<test_support::NetnsLab> lab;
    std::string clientAddress, relayFromClient, relayToExit, exitFromRelay, exitToTarget, target;
    // Indexed by node number; node 3 runs the echo server instead.
    std::unique_ptr<LineProcess> drivers[3];
    std::unique_ptr<LineProcess> echo;
    test_support::TempDir folder;
    int documents = 0;
    test_support::RealityKeys relayKeys = test_support::make_reality_keys();
    test_support::RealityKeys exitKeys = test_support::make_reality_keys();
    // Shared by the instances' APIs; totals() has to send it.
    std::string secret = test_support::random_hex(16);
    HopTarget toRelay, toExit;
};

TEST_F(VpnChain, BytesComeBackThroughTheChainAndEveryHopCountsThem) {
    // The two transfers add up to 1048576 + 100000 = 1148576 bytes, the sum expected at the three
    // hops in both directions.
    constexpr std::size_t kSocks = 1 << 20, kHttp = 100000;
    at(0, [&] {
        // SOCKS5 and HTTP CONNECT both go to port 2080, one inbound that speaks the two protocols.
        auto [code, socket] = test_support::socks5_connect(2080, target, kTargetPort);
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(test_support::echo_round_trip(socket, kSocks));
        auto [status, tunnel] = test_support::http_connect(2080, target, kTargetPort);
        ASSERT_EQ(status, "HTTP/1.1 200 Connection established");
        EXPECT_TRUE(test_support::echo_round_trip(tunnel, kHttp));
    });
    // The client's namespace has no road of its own to the target: only the
    // client's TUN device, whose traffic goes through the chain.
    EXPECT_EQ(test_support::route_device(lab->ns(0), target), "tarvel-test");
    const struct {
        int node;
        std::uint16_t api;
    } hops[] = {{0, 52900}, {1, 52900}, {2, 53000}};
    for (const auto& hop : hops) {
        json::object report;
        // Polls until no connection is open, so that the totals are read after the transfers have
        // ended. The pauses add up to 2 seconds; after that the last report is compared as it is.
        for (int i = 0; i < 100; ++i) {
            report = totals(hop.node, hop.api);
            if (report.contains("connections") && report.at("connections").as_array().empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Must be an ASSERT: at() below throws on a missing key.
        ASSERT_TRUE(report.contains("uploadTotal")) << hop.node;
        EXPECT_EQ(report.at("uploadTotal").as_int64(), static_cast<std::int64_t>(kSocks + kHttp)) << hop.node;
        EXPECT_EQ(report.at("downloadTotal").as_int64(), static_cast<std::int64_t>(kSocks + kHttp)) << hop.node;
        at(hop.node, [&] {
            // A missing secret and a wrong one are both turned away, so the totals above were
            // given for the right one.
            EXPECT_EQ(test_support::http_get(hop.api, "/connections", "").status, 401);
            EXPECT_EQ(test_support::http_get(hop.api, "/connections", "wrong").status, 401);
        });
    }
}

// A wrong user id, short id, server name or key is refused by the hop it was
// meant for, which logs why; the client sees a failed connect.
TEST_F(VpnChain, WrongValuesAreRefusedAtTheirHop) {
    // A freshly made pair that no hop holds, so its public key is well formed but wrong.
    const test_support::RealityKeys stranger = test_support::make_reality_keys();
    // edit is a plain function pointer, which a lambda with captures cannot become; the stranger's
    // key is therefore passed in.
    const struct Case {
        const char* what;
        void (*edit)(HopTarget&, const std::string& strangerKey);
        const char* reason;
    } cases[] = {
        {"user id", [](HopTarget& t, const std::string&) { t.uuid = test_support::random_uuid(); }, "unknown user id"},
        {"short id", [](HopTarget& t, const std::string&) { t.shortId = "ffff"; }, "unknown short id"},
        {"server name", [](HopTarget& t, const std::string&) { t.serverName = "other.test"; }, "wrong server name"},
        {"key", [](HopTarget& t, const std::string& key) { t.publicKey = key; }, "wrong key"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Instances from earlier rounds are not stopped, so ports and device names must differ
        // from round to round. The client side takes two of each: n = 3 gives mixed ports 2096 and
        // 2097, API ports 52916 and 52917, and devices tarvel-w6 and tarvel-w7.
        const int n = index++;
        const std::uint16_t relayPort = static_cast<std::uint16_t>(51810 + n);
        const std::uint16_t mixed = static_cast<std::uint16_t>(2090 + 2 * n);
        const std::uint16_t throughBadRelay = static_cast<std::uint16_t>(mixed + 1);

        // At the relay: a client with the wrong value.
        HopTarget wrongRelay = toRelay;
        c.edit(wrongRelay, stranger.publicKey);
        ASSERT_TRUE(start(0, test_support::client_document(52910 + 2 * n, secret, mixed, wrongRelay,
                                                           "tarvel-w" + std::to_string(2 * n))));
        // At the exit: a second relay, reached rightly, with the wrong value
        // towards the exit.
        HopTarget wrongExit = toExit;
        c.edit(wrongExit, stranger.publicKey);
        // The inbound keeps the right values and just the exit target is wrong, so the client's
        // hello passes here and the refusal falls to the exit.
        ASSERT_TRUE(start(1, test_support::relay_document(52910 + n, secret, relayInbound(relayPort), wrongExit)));
        // The good relay target with another port, which leads to the relay started just above.
        HopTarget toBadRelay = toRelay;
        toBadRelay.port = relayPort;
        ASSERT_TRUE(start(0, test_support::client_document(52911 + 2 * n, secret, throughBadRelay, toBadRelay,
                                                           "tarvel-w" + std::to_string(2 * n + 1))));

        at(0, [&] {
            // 5 is the SOCKS5 reply for a refused connection.
            EXPECT_EQ(test_support::socks5_connect(mixed, target, kTargetPort).first, 5) << c.what;
            EXPECT_EQ(test_support::socks5_connect(throughBadRelay, target, kTargetPort).first, 5) << c.what;
        });
        const std::string line = std::string("refused a hello: ") + c.reason;
        const auto contains = [&](const std::string& l) { return l.find(line) != std::string::npos; };
        // Driver 1 answers for the client's wrong value and driver 2 for the second relay's, so
        // the same reason has to turn up in both logs.
        EXPECT_TRUE(drivers[1]->wait_for(contains, 10000)) << "relay did not refuse the " << c.what;
        EXPECT_TRUE(drivers[2]->wait_for(contains, 10000)) << "exit did not refuse the " << c.what;
    }
    // The right chain still works afterwards.
    at(0, [&] {
        // Port 2080 belongs to the client from SetUp, whose process, like the relay's and the
        // exit's, also handled the refused attempts.
        auto [code, socket] = test_support::socks5_connect(2080, target, kTargetPort);
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(test_support::echo_round_trip(socket, 1000));
    });
}

} // namespace
