// A chain through the VPN service end to end: client, proxy and exit each in
// a network namespace of its own, each running the service program in
// console mode and a manager driver whose manager talks to that service over
// its socket. The client's tunnel carries filter lists and allowed domains.
// Bytes reach a server beside the exit only through the chain, each hop's
// traffic totals count them, a disconnect stops every instance, and a
// client that dies has its instance stopped by its service.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "singbox_filter_rules.h"
#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/route_get.h"
#include "support/srs_writer.h"
#include "support/node_process.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"
#include "support/vpn_manager_driver.h"

namespace {

namespace json = boost::json;
using test_support::LineProcess;

// Builds a line of three network namespaces, client to proxy to exit, and sends bytes from the
// first to an echo server in the last. Each node runs a service process and a driver process. The
// tests steer the driver with text lines and JSON, and its manager reaches the service over a Unix
// socket. A node must have its service listening before its driver starts, and the chain is
// connected from the exit backwards, because each hop needs the ids and the public key of the one
// ahead. Results are judged from outside, by traffic totals, the route and open ports.
constexpr std::uint16_t kTargetPort = 7000;
// 1 << 18 is 262144 bytes, the amount expected in each direction at every hop.
constexpr std::size_t kBytes = 1 << 18;

bool answersUnixSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no terminator and stops one byte short of the array. The zeroed struct supplies
    // the final null, and a longer path would be cut.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// One node: its service, its manager driver and a folder for their files.
struct Node {
    // Declared first and so destroyed last, after the processes that use files in it.
    test_support::TempDir dir;
    std::unique_ptr<LineProcess> service;
    std::unique_ptr<LineProcess> driver;
    std::string socket() const { return (dir / "service.sock").string(); }
};

// Node 0 is the client, 1 the proxy and 2 the exit. Where namespaces can't be made, the tests are
// skipped.
class ServiceChain : public ::testing::Test {
protected:
    void SetUp() override {
        lab = std::make_unique<test_support::NetnsLab>(3);
        // Each link gives one address per end. proxyFromClient is where the client reaches the
        // proxy, and exitFromProxy is where the proxy reaches the exit. No link joins client and
        // exit. Availability is asked again after each step, so a failed link ends in the skip
        // below.
        if (lab->available()) std::tie(clientAddress, proxyFromClient) = lab->link(0, 1);
        if (lab->available()) std::tie(proxyToExit, exitFromProxy) = lab->link(1, 2);
        if (!lab->available()) GTEST_SKIP() << "network namespaces unavailable: " << lab->error();
    }
    // Also runs after a skip or a failed start, when the pointers may still be null. The driver
    // goes first, so that the service it talks to is still there while it ends.
    void TearDown() override {
        for (Node& node : nodes) {
            node.driver.reset();
            if (node.service) node.service->kill_now();
        }
    }

    // The assertions leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop their test as well.
    void startNode(int i) {
        Node& node = nodes[i];
        // In the shell command below the first argument after the script is $0, so the namespace
        // is $0, the core $1, the program $2, the socket $3 and the log file $4. exec puts the
        // service in the shell's place, so killing the process reaches the service itself.
        const std::string ns = lab->ns(i);
        // The service's log lines (standard error) join its output.
        node.service = std::make_unique<LineProcess>(std::vector<std::string>{
            "sh", "-c",
            "exec ip netns exec \"$0\" env TARVEL_VPN_CORE=\"$1\" \"$2\" --console --pipe-name \"$3\" "
            "--log-file \"$4\" 2>&1",
            ns, MIRELK_VPN_CORE, MIRELK_SERVICE_PROGRAM, node.socket(), (node.dir / "service.log").string()});
        ASSERT_TRUE(node.service->wait_for(
            [](const std::string& line) { return line.find("Listening on ") != std::string::npos; }, 20000))
            << "service " << i << " did not start";
        // The log line alone isn't enough: a real connect must succeed too. A socket with a file
        // path can be reached from another network namespace, so the test connects from its own.
        ASSERT_TRUE(answersUnixSocket(node.socket()));
        // The in-process variable is removed from the environment, and the pipe variable names
        // this node's own socket. The data folder is also per node, so the nodes share no filter
        // files.
        node.driver = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", ns, "env", "-u", "TARVEL_VPN_INPROCESS", "TARVEL_VPN_PIPE=" + node.socket(),
            "XDG_DATA_HOME=" + (node.dir / "data").string(), MIRELK_VPN_MANAGER_DRIVER});
        ASSERT_TRUE(node.driver->wait_line("READY", 10000)) << "driver " << i << " did not start";
        // The endpoints have to be set before any connect, once the driver has said it is ready.
        ASSERT_EQ(ask(i, test_support::driver_endpoints_line()), "OK");
    }

    std::string ask(int node, const std::string& line) { return test_support::driver_ask(*nodes[node].driver, line); }
    std::pair<std::string, json::value> connect(int node, const std::string& command, const json::object& request) {
        return test_support::driver_connect(*nodes[node].driver, command, request);
    }
    std::string publicKey(int node) { return test_support::driver_public_key(*nodes[node].driver); }

    json::value stats(int node, int chain) {
        const std::string answer = ask(node, "stats " + json::serialize(json::object{{"chain", chain}}));
        EXPECT_EQ(answer.rfind("STATS ", 0), 0u) << answer;
        // "STATS " is six characters, and what follows is JSON. A chain without data must still
        // answer in this form, with null after the prefix. Any other answer fails the check above
        // and also gives null.
        return answer.rfind("STATS ", 0) == 0 ? json::parse(answer.substr(6)) : json::value();
    }

    // Sets the client's filters and writes the lists' files where its
    // manager looks for them.
    void clientFilters(const std::vector<std::string>& lists) {
        json::array urls;
        for (const std::string& list : lists) urls.emplace_back(list);
        // The domain is sent with capitals and a trailing space, as a user might type it.
        const std::string answer = ask(0, "filters " + json::serialize(json::object{
                                                           {"lists", urls}, {"domains", json::array{"Bank.Test "}}}));
        ASSERT_EQ(answer.rfind("FOLDER ", 0), 0u) << answer;
        // "FOLDER " is seven characters. The driver names the folder, and it must lie below the
        // data folder given to it at the start.
        const std::string folder = answer.substr(7);
        EXPECT_EQ(folder, (nodes[0].dir / "data" / "Velmor Group" / "MirelkVpn" / "vpn" / "filters").string());
        std::filesystem::create_directories(folder);
        for (const std::string& list : lists)
            std::ofstream(tarvel::vpn::filterRuleSetPath(folder, list), std::ios::binary)
                << test_support::SrsWriter::list({}, {"ads.test"}, {}, 3);
    }

    bool portOpen(int node, const std::string& address, std::uint16_t port) {
        bool open = false;
        // The connect has to run inside the node's namespace, as each namespace has a loopback of
        // its own. If the namespace can't be entered, the check fails and the port counts as
        // closed.
        EXPECT_TRUE(test_support::run_in_netns(lab->ns(node), [&] {
            open = test_support::tcp_connect(address, port).valid();
        }));
        return open;
    }

    std::unique_ptr<test_support::NetnsLab> lab;
    std::string clientAddress, proxyFromClient, proxyToExit, exitFromProxy;
    Node nodes[3];
};

const json::object kGoogle{{"google", true}, {"yandex", false}};

// The inbound ids of the hop ahead become the client's outbound ones. The chain number is written
// into the names: chain 2 gives TARVEL_VPN_2 and 100.102.0.1. It must be a single digit for the
// address to be valid.
json::object clientRequest(int chain, const std::string& proxy, const json::value& proxyPart, const std::string& key) {
    return {{"config",
             {{"chainIndex", chain},
              {"interfaceName", "TARVEL_VPN_" + std::to_string(chain)},
              {"localInterface", "100.10" + std::to_string(chain) + ".0.1"},
              {"singBox",
               {{"outboundAddress", proxy},
                {"outboundPort", 51800},
                {"outboundUuid", proxyPart.at("inboundUuid")},
                {"outboundShortIds", proxyPart.at("inboundShortIds")},
                {"outboundPublicKey", key}}}}},
            {"access", kGoogle}};
}

TEST_F(ServiceChain, AFilteredClientThroughProxyAndExit) {
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(startNode(i));
    LineProcess echo({"ip", "netns", "exec", lab->ns(2), MIRELK_VPN_CORE_DRIVER, "--echo", std::to_string(kTargetPort)});
    ASSERT_TRUE(echo.wait_line("LISTENING", 10000));
    // The permissions come before the connects, as the exit and the proxy take on roles beyond a
    // plain client.
    ASSERT_EQ(ask(2, "permission {\"value\":\"PROXY_SERVER\"}"), "OK");
    ASSERT_EQ(ask(1, "permission {\"value\":\"PROXY\"}"), "OK");

    auto [exitType, exitPart] = connect(2, "server", {{"config", {{"chainIndex", 0}}}, {"access", kGoogle}});
    ASSERT_EQ(exitType, "SERVER");
    // The inbound half, with fresh random ids and port 51800, is what the client will dial. The
    // outbound half repeats what the exit returned, on port 51900.
    const json::object proxyConfig{{"chainIndex", 0},
                                   {"listenPort", "51800"},
                                   {"singBox",
                                    {{"inboundUuid", test_support::random_uuid()},
                                     {"inboundShortIds", json::array{test_support::random_hex(6)}},
                                     {"outboundAddress", exitFromProxy},
                                     {"outboundPort", 51900},
                                     {"outboundUuid", exitPart.at("inboundUuid")},
                                     {"outboundShortIds", exitPart.at("inboundShortIds")},
                                     {"outboundPublicKey", publicKey(2)}}}};
    auto [proxyType, proxyPart] = connect(1, "proxy", {{"config", proxyConfig}, {"requester", kGoogle}, {"next", kGoogle}});
    ASSERT_EQ(proxyType, "PROXY");

    // Two lists (their files in place, so the core accepts the rule sets)
    // and an allowed domain.
    ASSERT_NO_FATAL_FAILURE(clientFilters({"https://lists.test/ads.srs", "https://lists.test/malware.srs.gz"}));
    auto [clientType, clientPart] = connect(0, "client", clientRequest(0, proxyFromClient, proxyPart, publicKey(1)));
    ASSERT_EQ(clientType, "CLIENT");
    ASSERT_TRUE(clientPart.is_object());

    for (int node = 0; node < 3; ++node) {
        const json::value totals = stats(node, 0);
        ASSERT_TRUE(totals.is_object()) << node;
        // Each hop must start from zero, or the exact totals after the transfer would prove
        // nothing.
        EXPECT_EQ(totals.at("uploadTotal"), 0) << node;
        EXPECT_EQ(totals.at("downloadTotal"), 0) << node;
    }
    ASSERT_TRUE(test_support::run_in_netns(lab->ns(0), [&] {
        // The target is the exit's address on the link between proxy and exit, which the client
        // has no link to.
        auto [code, socket] = test_support::socks5_connect(2080, exitFromProxy, kTargetPort);
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(test_support::echo_round_trip(socket, kBytes));
    }));
    // The client's namespace reaches the target by no road of its own: only
    // by the client's TUN device, whose traffic goes through the chain.
    EXPECT_EQ(test_support::route_device(lab->ns(0), exitFromProxy), "TARVEL_VPN_0");
    // Each hop relayed the bytes once each way.
    for (int node = 0; node < 3; ++node) {
        SCOPED_TRACE(node);
        const json::value totals = stats(node, 0);
        ASSERT_TRUE(totals.is_object());
        EXPECT_EQ(totals.at("uploadTotal"), static_cast<std::int64_t>(kBytes));
        EXPECT_EQ(totals.at("downloadTotal"), static_cast<std::int64_t>(kBytes));
    }

    for (int node = 0; node < 3; ++node) {
        auto [type, part] = connect(node, "disconnect", {});
        EXPECT_EQ(type, "OFF") << node;
    }
    // Closed ports show that the instances are gone and not just forgotten by the managers: the
    // client's SOCKS and statistics ports, then the listening ports of the proxy and the exit.
    EXPECT_FALSE(portOpen(0, "127.0.0.1", 2080));
    EXPECT_FALSE(portOpen(0, "127.0.0.1", 52900));
    EXPECT_FALSE(portOpen(1, proxyFromClient, 51800));
    EXPECT_FALSE(portOpen(2, exitFromProxy, 51900));
    EXPECT_FALSE(portOpen(2, "127.0.0.1", 53000));
    // Nothing answers for a stopped chain.
    EXPECT_TRUE(stats(0, 0).is_null());
}

TEST_F(ServiceChain, TheServiceStopsTheInstanceOfAClientThatIsGone) {
    ASSERT_NO_FATAL_FAILURE(startNode(0));
    ASSERT_NO_FATAL_FAILURE(clientFilters({"https://lists.test/ads.srs"}));
    const json::value part{{"inboundUuid", test_support::random_uuid()},
                           {"inboundShortIds", json::array{test_support::random_hex(6)}}};
    // Only node 0 runs, so nothing answers at the proxy's address. The client connect is expected
    // to succeed all the same, as it starts the local instance.
    auto [type, recorded] =
        connect(0, "client", clientRequest(2, proxyFromClient, part, test_support::make_reality_keys().publicKey));
    ASSERT_EQ(type, "CLIENT");
    // The port must be open now, or finding it closed later would show nothing.
    ASSERT_TRUE(portOpen(0, "127.0.0.1", 2080));
    ASSERT_TRUE(stats(0, 2).is_object());

    // Killed without a disconnect, so no stop request reaches the service.
    nodes[0].driver->kill_now();
    bool stopped = false;
    // Polls up to 100 times with 100 ms between tries, about ten seconds of waiting. Both ports
    // must be closed in the same pass; 52902 is the statistics port of chain 2, 52900 + 2.
    for (int i = 0; i < 100 && !stopped; ++i) {
        stopped = !portOpen(0, "127.0.0.1", 2080) && !portOpen(0, "127.0.0.1", 52902);
        if (!stopped) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(stopped) << "the instance of the dead client still runs";
}

} // namespace
