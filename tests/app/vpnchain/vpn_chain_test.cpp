// VPN chains between real processes. Each node lives in a network namespace
// of its own, numbered from the public documentation ranges, with its own
// VPN service (console mode, stand-in core), camouflage hosts on 127.0.0.1:80
// and 127.0.0.2:80, a country file in its data folder, and its own data and
// settings folders. Proxy and exit are the console program; the client is
// the VPN test node, which sends the VPN page's handshake. A TCP echo in an
// "internet" namespace is linked to the exit only, so bytes reach it only
// through the chain.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/http_head_responder.h"
#include "support/mmdb_writer.h"
#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/node_process.h"
#include "support/own_netns.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::LineProcess;
using test_support::NetnsLab;

constexpr std::uint16_t kSinkPort = 7000;
constexpr const char* kPassword = "Pw-7391-unique";
constexpr const char* kCountry = "Germany";
// Where tunnel instances listen: proxy inbounds 518nn, exit inbounds 51900
// and 51901, statistics 52900..53000.
constexpr int kFirstTunnelPort = 51800;
constexpr int kLastTunnelPort = 53000;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a process writes into its output file, read as it grows.
class OutputFile {
public:
    explicit OutputFile(fs::path path) : m_path(std::move(path)) {}

    const fs::path& path() const { return m_path; }
    std::string text() const { return readAll(m_path); }

    // The first whole line after the mark holding `needle`; the mark moves
    // past it. Nothing when the time runs out.
    std::optional<std::string> wait(const std::string& needle, int limitMs = 60000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            const std::string content = text();
            const auto at = content.find(needle, m_mark);
            if (at != std::string::npos) {
                const auto end = content.find('\n', at);
                if (end != std::string::npos) {
                    const auto begin = content.rfind('\n', at);
                    m_mark = end + 1;
                    return content.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin + 1));
                }
            }
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    void markEnd() { m_mark = text().size(); }
    // Waits until the output holds `needle` anywhere, the mark aside.
    bool holds(const std::string& needle, int limitMs) {
        const std::size_t mark = std::exchange(m_mark, 0);
        const bool found = wait(needle, limitMs).has_value();
        m_mark = std::max(mark, m_mark);
        return found;
    }

private:
    fs::path m_path;
    std::size_t m_mark = 0;
};

// A country file that places both documentation ranges in one country.
void writeCountries(const fs::path& path) {
    test_support::MmdbWriter writer(4, 24);
    const auto germany = writer.add_value(test_support::MmdbValue::country("DE", kCountry));
    writer.insert_at("198.51.100.0", 24, germany);
    writer.insert_at("203.0.113.0", 24, germany);
    writer.write(path.string());
}

// TCP ports listening in a namespace.
std::set<int> listeningPorts(const std::string& ns) {
    std::set<int> ports;
    FILE* pipe = ::popen(("ip netns exec " + ns + " ss -Hltn 2>/dev/null").c_str(), "r");
    if (!pipe) return ports;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string state, receive, send, local;
        fields >> state >> receive >> send >> local;
        const auto colon = local.rfind(':');
        if (colon != std::string::npos) ports.insert(std::atoi(local.c_str() + colon + 1));
    }
    ::pclose(pipe);
    return ports;
}

std::set<int> tunnelPorts(const std::string& ns) {
    std::set<int> ports;
    for (const int port : listeningPorts(ns))
        if ((port >= kFirstTunnelPort && port <= kLastTunnelPort) || port == 2080) ports.insert(port);
    return ports;
}

// One node's home: folders, VPN service, camouflage hosts and country file.
class VpnHome {
public:
    VpnHome(std::string ns, std::string name) : m_ns(std::move(ns)), m_name(std::move(name)) {}
    ~VpnHome() {
        if (m_service) m_service->kill_now();
    }

    // Empty when all is up, else what failed.
    std::string start() {
        fs::create_directories(data());
        fs::create_directories(config() / "Velmor Group");
        writeCountries(data() / "ip-to-country.mmdb");
        // The console's settings: the camouflage hosts and resolvers.
        std::ofstream(config() / "Velmor Group" / "MirelkVpn Console.conf")
            << "[vpn]\ncamouflageHost1=127.0.0.1\ncamouflageHost2=127.0.0.2\nresolver1=198.51.100.250\n"
               "resolver2=198.51.100.251\n";
        OutputFile serviceOut(m_dir / "service.out");
        m_service = std::make_unique<LineProcess>(std::vector<std::string>{
            "sh", "-c",
            "exec ip netns exec \"$0\" env TARVEL_VPN_CORE=\"$1\" \"$2\" --console --pipe-name \"$3\" "
            "--log-file \"$4\" >\"$5\" 2>&1",
            m_ns, MIRELK_VPN_CORE, MIRELK_SERVICE_PROGRAM, socket(), (m_dir / "service.log").string(),
            serviceOut.path().string()});
        if (!serviceOut.wait("Listening on ", 20000)) return m_name + ": the VPN service did not start";
        if (!test_support::run_in_netns(m_ns, [&] {
                m_hosts[0] = std::make_unique<test_support::HttpHeadResponder>("127.0.0.1", 80);
                m_hosts[1] = std::make_unique<test_support::HttpHeadResponder>("127.0.0.2", 80);
            }) ||
            !m_hosts[0]->listening() || !m_hosts[1]->listening())
            return m_name + ": the camouflage hosts did not start";
        return {};
    }

    // The command line that runs `program` in the namespace with this
    // home's environment, its output appended to the node's file.
    std::vector<std::string> command(const std::vector<std::string>& program) const {
        std::vector<std::string> argv{"ip",
                                      "netns",
                                      "exec",
                                      m_ns,
                                      "env",
                                      "TARVEL_DATA_ROOT=" + root().string(),
                                      "XDG_CONFIG_HOME=" + config().string(),
                                      "XDG_DATA_HOME=" + (m_dir / "share").string(),
                                      "HOME=" + m_dir.path().string(),
                                      "MIRELK_AVAILABLE_DISK_BYTES=107374182400",
                                      "TARVEL_VPN_PIPE=" + socket(),
                                      std::string("TARVEL_VPN_CORE=") + MIRELK_VPN_CORE,
                                      "sh",
                                      "-c",
                                      "exec \"$0\" \"$@\" >>'" + output().string() + "' 2>&1"};
        argv.insert(argv.end(), program.begin(), program.end());
        return argv;
    }

    const std::string& ns() const { return m_ns; }
    const std::string& name() const { return m_name; }
    fs::path root() const { return m_dir / "root"; }
    fs::path data() const { return root() / "public-data"; }
    fs::path config() const { return m_dir / "config"; }
    fs::path output() const { return m_dir / (m_name + ".out"); }
    std::string serviceOutput() const { return readAll(m_dir / "service.out"); }
    std::string socket() const { return (m_dir / "service.sock").string(); }

private:
    std::string m_ns;
    std::string m_name;
    test_support::TempDir m_dir;
    std::unique_ptr<LineProcess> m_service;
    std::unique_ptr<test_support::HttpHeadResponder> m_hosts[2];
};

// A node program in its home, its output read from its file.
class NodeRun {
public:
    NodeRun(const VpnHome& home, std::vector<std::string> program)
        : m_home(home), m_program(std::move(program)), m_out(home.output()) {}

    void start() { m_process = std::make_unique<LineProcess>(m_home.command(m_program)); }
    // As a crash would.
    void kill() {
        if (m_process) m_process->kill_now();
        m_process.reset();
    }
    void send(const std::string& line) { m_process->send(line); }
    OutputFile& out() { return m_out; }

private:
    const VpnHome& m_home;
    std::vector<std::string> m_program;
    OutputFile m_out;
    std::unique_ptr<LineProcess> m_process;
};

class VpnChain : public ::testing::Test {
protected:
    // 0 client, 1 proxy (with one), then the exit and the internet.
    void build(bool viaProxy) {
        const int exit = viaProxy ? 2 : 1;
        lab = std::make_unique<NetnsLab>(exit + 2, NetnsLab::AddressPlan::Public);
        if (lab->available()) std::tie(clientAddress, clientPeer) = lab->link(0, 1);
        if (lab->available() && viaProxy) std::tie(proxyToExit, exitFromProxy) = lab->link(1, 2);
        if (lab->available()) std::tie(exitToInternet, sinkAddress) = lab->link(exit, exit + 1);
        if (!lab->available()) GTEST_SKIP() << "network namespaces unavailable: " << lab->error();
        // A node has one public address, the first a peer reports to it: the
        // proxy's two link addresses are each reachable from the other side
        // (a host route to the proxy itself, so nothing is forwarded).
        if (viaProxy) {
            ASSERT_TRUE(test_support::run_quietly("ip -n " + lab->ns(0) + " route add " + proxyToExit + "/32 via " +
                                                  clientPeer));
            ASSERT_TRUE(test_support::run_quietly("ip -n " + lab->ns(2) + " route add " + clientPeer + "/32 via " +
                                                  proxyToExit));
        }

        sink = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", lab->ns(exit + 1), MIRELK_VPN_CORE_DRIVER, "--echo", std::to_string(kSinkPort)});
        ASSERT_TRUE(sink->wait_line("LISTENING", 10000));

        const char* names[] = {"client", viaProxy ? "proxy" : "exit", "exit"};
        for (int i = 0; i <= exit; ++i) {
            homes.push_back(std::make_unique<VpnHome>(lab->ns(i), names[i]));
            const std::string failure = homes.back()->start();
            ASSERT_TRUE(failure.empty()) << failure;
        }
        exitHome = homes.back().get();

        exitNode = std::make_unique<NodeRun>(*exitHome, console({}));
        if (viaProxy)
            proxyNode = std::make_unique<NodeRun>(*homes[1],
                                                  console({"--vpn-mode", "proxy", "--connect-to-node", exitFromProxy}));
        clientNode = std::make_unique<NodeRun>(
            *homes[0], std::vector<std::string>{MIRELK_TEST_VPN_NODE, "--data", homes[0]->data().string(),
                                                "--first-node", clientPeer, "--camouflage", "127.0.0.1,127.0.0.2",
                                                "--resolvers", "198.51.100.250,198.51.100.251"});
    }

    static std::vector<std::string> console(const std::vector<std::string>& extra) {
        std::vector<std::string> argv{MIRELK_PROGRAM, "--login", "node", "--password", kPassword, "--registration",
                                      "--logs"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return argv;
    }

    // A console node up with its connector's probes done.
    void startConsole(NodeRun& node, const std::string& what) {
        node.start();
        const auto hosts = node.out().wait("Access Hosts: ", 60000);
        ASSERT_TRUE(hosts) << what << " did not start:\n" << node.out().text();
        EXPECT_NE(hosts->find("true, true"), std::string::npos) << *hosts;
    }

    void startAll() {
        ASSERT_NO_FATAL_FAILURE(startConsole(*exitNode, "the exit"));
        if (proxyNode) {
            ASSERT_NO_FATAL_FAILURE(startConsole(*proxyNode, "the proxy"));
        }
        clientNode->start();
        ASSERT_TRUE(clientNode->out().wait("READY ", 60000)) << clientNode->out().text();
        ASSERT_TRUE(clientNode->out().holds("Access Hosts: true, true", 30000)) << clientNode->out().text();
        ASSERT_TRUE(clientNode->out().wait("ACTIVE " + clientPeer + " ", 30000)) << clientNode->out().text();
    }

    // Asks as the VPN page does, again after a while as its retries do,
    // until the client reports the chain up.
    void connect(const std::string& route) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            clientNode->send(std::string("connect ") + kCountry + " " + route);
            ASSERT_TRUE(clientNode->out().wait("HANDSHAKE ", 10000));
            // Through a proxy the first report names the proxy; the exit's
            // country follows.
            if (auto up = clientNode->out().wait("VPN_UP ", 15000)) {
                for (int report = 0; report < 2 && up && up->find(kCountry) == std::string::npos; ++report)
                    up = clientNode->out().wait("VPN_UP ", 5000);
                ASSERT_TRUE(up.has_value()) << "no report of the exit's country";
                EXPECT_NE(up->find(kCountry), std::string::npos) << *up;
                return;
            }
        }
        FAIL() << "no chain formed\nclient:\n"
               << clientNode->out().text() << "\nexit:\n"
               << exitNode->out().text() << (proxyNode ? "\nproxy:\n" + proxyNode->out().text() : std::string());
    }

    // Bytes through the client's mixed inbound reach the echo and come back;
    // the client cannot reach it by itself.
    bool bytesPass(std::size_t size) {
        bool passed = false;
        EXPECT_TRUE(test_support::run_in_netns(homes[0]->ns(), [&] {
            auto [code, socket] = test_support::socks5_connect(2080, sinkAddress, kSinkPort);
            passed = code == 0 && test_support::echo_round_trip(socket, size);
            EXPECT_FALSE(test_support::tcp_connect(sinkAddress, kSinkPort).valid());
        }));
        return passed;
    }

    // Waits until no tunnel instance listens in any node's namespace.
    bool everyInstanceStops(int limitMs) {
        std::vector<const VpnHome*> all;
        for (const auto& home : homes) all.push_back(home.get());
        return noTunnelIn(all, limitMs);
    }
    static bool noTunnelIn(const std::vector<const VpnHome*>& some, int limitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            bool none = true;
            for (const VpnHome* home : some) none = none && tunnelPorts(home->ns()).empty();
            if (none) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    std::unique_ptr<NetnsLab> lab;
    std::string clientAddress, clientPeer, proxyToExit, exitFromProxy, exitToInternet, sinkAddress;
    std::unique_ptr<LineProcess> sink;
    std::vector<std::unique_ptr<VpnHome>> homes;
    VpnHome* exitHome = nullptr;
    // Nodes end before their homes (declared after them).
    std::unique_ptr<NodeRun> exitNode, proxyNode, clientNode;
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
    ASSERT_NO_FATAL_FAILURE(startAll());
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    EXPECT_FALSE(tunnelPorts(exitHome->ns()).empty());
    EXPECT_TRUE(bytesPass(1 << 18));

    clientNode->send("disconnect");
    ASSERT_TRUE(clientNode->out().wait("DISCONNECT_SENT ", 10000)) << clientNode->out().text();
    EXPECT_TRUE(clientNode->out().wait("SHUTDOWN", 10000));
    EXPECT_TRUE(everyInstanceStops(15000)) << "exit:\n" << exitNode->out().text();
    EXPECT_TRUE(exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 10000)) << exitNode->out().text();
}

TEST_F(ProxyChain, FormsCarriesBytesAndTheDisconnectTravelsToTheExit) {
    ASSERT_NO_FATAL_FAILURE(startAll());
    ASSERT_NO_FATAL_FAILURE(connect("proxy"));
    EXPECT_FALSE(tunnelPorts(homes[1]->ns()).empty());
    EXPECT_FALSE(tunnelPorts(exitHome->ns()).empty());
    EXPECT_TRUE(bytesPass(1 << 18));

    clientNode->send("disconnect");
    ASSERT_TRUE(clientNode->out().wait("DISCONNECT_SENT ", 10000)) << clientNode->out().text();
    EXPECT_TRUE(everyInstanceStops(15000)) << "proxy:\n"
                                           << proxyNode->out().text() << "\nexit:\n"
                                           << exitNode->out().text();
    EXPECT_TRUE(proxyNode->out().holds("[VPN][STATE] PROXY disconnected.", 10000));
    EXPECT_TRUE(exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 10000));
}

TEST_F(ProxyChain, ProxyAndExitKilledMidTransferComeBackWithTheirWorkers) {
    ASSERT_NO_FATAL_FAILURE(startAll());
    ASSERT_NO_FATAL_FAILURE(connect("proxy"));
    ASSERT_TRUE(bytesPass(1 << 16));
    const std::set<int> proxyPorts = tunnelPorts(homes[1]->ns());
    const std::set<int> exitPorts = tunnelPorts(exitHome->ns());

    // A transfer under way when both die.
    bool brokeOff = false;
    ASSERT_TRUE(test_support::run_in_netns(homes[0]->ns(), [&] {
        auto [code, socket] = test_support::socks5_connect(2080, sinkAddress, kSinkPort);
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(test_support::echo_round_trip(socket, 1 << 14));
        exitNode->kill();
        proxyNode->kill();
        // Each service stops the instances of an owner that died.
        EXPECT_TRUE(noTunnelIn({homes[1].get(), exitHome}, 15000));
        brokeOff = !test_support::echo_round_trip(socket, 1 << 14);
    }));
    EXPECT_TRUE(brokeOff);

    exitNode->out().markEnd();
    proxyNode->out().markEnd();
    ASSERT_NO_FATAL_FAILURE(startConsole(*exitNode, "the restarted exit"));
    EXPECT_TRUE(exitNode->out().wait("[VPN][RECOVERY] SERVER worker restored successfully", 30000))
        << exitNode->out().text() << "\nexit's service:\n" << exitHome->serviceOutput();
    ASSERT_NO_FATAL_FAILURE(startConsole(*proxyNode, "the restarted proxy"));
    EXPECT_TRUE(proxyNode->out().wait("[VPN][RECOVERY] PROXY worker restored successfully", 30000))
        << proxyNode->out().text();

    // The client, which never restarted, gets through again with what it
    // was given: the hops came back with their keys and ports.
    bool again = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!again && std::chrono::steady_clock::now() < deadline) {
        again = bytesPass(1 << 16);
        if (!again) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(again) << "proxy:\n" << proxyNode->out().text() << "\nexit:\n" << exitNode->out().text();
    EXPECT_EQ(tunnelPorts(homes[1]->ns()), proxyPorts);
    EXPECT_EQ(tunnelPorts(exitHome->ns()), exitPorts);
}
