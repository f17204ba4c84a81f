#pragma once

// VPN chains of real processes for tests and benchmarks. Each node lives in
// a network namespace of its own, numbered from the public documentation
// ranges, with its own VPN service (console mode, stand-in core), camouflage
// hosts on 127.0.0.1:80 and 127.0.0.2:80, a country file in its data folder,
// and its own data and settings folders. Proxy and exit are the console
// program; the client is the VPN test node, which sends the VPN page's
// handshake. A TCP echo in an "internet" namespace is linked to the exit
// only, so bytes reach it only through the chain.
//
// The includer defines the programs' paths: MIRELK_PROGRAM,
// MIRELK_TEST_VPN_NODE, MIRELK_VPN_CORE, MIRELK_VPN_CORE_DRIVER,
// MIRELK_SERVICE_PROGRAM and MIRELK_SOURCE_DIR. Needs root (namespaces, port
// 80, TUN devices).

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

#include "support/http_head_responder.h"
#include "support/mmdb_writer.h"
#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/node_process.h"
#include "support/own_netns.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"

namespace test_support {

namespace vpn_chain {

namespace fs = std::filesystem;

inline constexpr std::uint16_t kSinkPort = 7000;
inline constexpr std::uint16_t kPeerPort = 7001;
inline constexpr const char* kPassword = "Pw-7391-unique";
inline constexpr const char* kCountry = "Germany";
// Where tunnel instances listen: proxy inbounds 518nn, exit inbounds 51900
// and 51901, statistics 52900..53000.
inline constexpr int kFirstTunnelPort = 51800;
inline constexpr int kLastTunnelPort = 53000;

inline std::string readAll(const fs::path& path) {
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
inline void writeCountries(const fs::path& path) {
    test_support::MmdbWriter writer(4, 24);
    const auto germany = writer.add_value(test_support::MmdbValue::country("DE", kCountry));
    writer.insert_at("198.51.100.0", 24, germany);
    writer.insert_at("203.0.113.0", 24, germany);
    writer.write(path.string());
}

// TCP ports listening in a namespace.
inline std::set<int> listeningPorts(const std::string& ns) {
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

inline std::set<int> tunnelPorts(const std::string& ns) {
    std::set<int> ports;
    for (const int port : listeningPorts(ns))
        if ((port >= kFirstTunnelPort && port <= kLastTunnelPort) || port == 2080) ports.insert(port);
    return ports;
}

// One node's home: folders, VPN service, camouflage hosts and country file.
class VpnHome {
public:
    VpnHome(std::string ns, std::string name) : m_ns(std::move(ns)), m_name(std::move(name)) {}
    // Without a country file of its own the node unpacks the one the
    // program ships.
    void withoutOwnCountries() { m_ownCountries = false; }
    ~VpnHome() {
        if (m_service) m_service->kill_now();
    }

    // Empty when all is up, else what failed.
    std::string start() {
        fs::create_directories(data());
        fs::create_directories(config() / "Velmor Group");
        if (m_ownCountries) writeCountries(data() / "ip-to-country.mmdb");
        // The console's settings: the camouflage hosts and resolvers.
        std::ofstream(config() / "Velmor Group" / "MirelkVpn Console.conf")
            << "[vpn]\ncamouflageHost1=127.0.0.1\ncamouflageHost2=127.0.0.2\nresolver1=198.51.100.250\n"
               "resolver2=198.51.100.251\n";
        if (!startService()) return m_name + ": the VPN service did not start";
        if (!test_support::run_in_netns(m_ns, [&] {
                m_hosts[0] = std::make_unique<test_support::HttpHeadResponder>("127.0.0.1", 80);
                m_hosts[1] = std::make_unique<test_support::HttpHeadResponder>("127.0.0.2", 80);
            }) ||
            !m_hosts[0]->listening() || !m_hosts[1]->listening())
            return m_name + ": the camouflage hosts did not start";
        return {};
    }

    // The service dies as in a crash; its instances with it.
    void killService() {
        if (m_service) m_service->kill_now();
        m_service.reset();
    }
    // A new service listens on the socket at once, as a service manager
    // would restart a crashed one; true once it does.
    bool restartService() {
        killService();
        return startService();
    }
    // The certificate authority the cores trust for DNS over HTTPS: the
    // tests' own.
    static std::string testCa() { return std::string(MIRELK_SOURCE_DIR) + "/tests/support/tls/test_ca.pem"; }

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
    fs::path serviceLog() const { return m_dir / "service.log"; }
    std::string socket() const { return (m_dir / "service.sock").string(); }

private:
    // Each run of the service appends to the same output file.
    bool startService() {
        OutputFile serviceOut(m_dir / "service.out");
        serviceOut.markEnd();
        m_service = std::make_unique<LineProcess>(std::vector<std::string>{
            "sh", "-c",
            "exec ip netns exec \"$0\" env TARVEL_VPN_CORE=\"$1\" SSL_CERT_FILE=\"$6\" \"$2\" --console "
            "--pipe-name \"$3\" --log-file \"$4\" >>\"$5\" 2>&1",
            m_ns, MIRELK_VPN_CORE, MIRELK_SERVICE_PROGRAM, socket(), (m_dir / "service.log").string(),
            serviceOut.path().string(), testCa()});
        return serviceOut.wait("Listening on ", 20000).has_value();
    }

    std::string m_ns;
    std::string m_name;
    bool m_ownCountries = true;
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
    // Nothing reaches a node that is not running.
    void send(const std::string& line) {
        if (m_process) m_process->send(line);
    }
    OutputFile& out() { return m_out; }

private:
    const VpnHome& m_home;
    std::vector<std::string> m_program;
    OutputFile m_out;
    std::unique_ptr<LineProcess> m_process;
};

// The TCP echo behind the exit, listening; null when it did not start.
inline std::unique_ptr<LineProcess> startEcho(const std::string& ns) {
    auto echo = std::make_unique<LineProcess>(std::vector<std::string>{
        "ip", "netns", "exec", ns, MIRELK_VPN_CORE_DRIVER, "--echo", std::to_string(kSinkPort)});
    if (!echo->wait_line("LISTENING", 10000)) return nullptr;
    return echo;
}

// The console program as proxy or exit, logged in with a fresh profile.
inline std::vector<std::string> consoleProgram(const std::vector<std::string>& extra) {
    std::vector<std::string> argv{MIRELK_PROGRAM, "--login",        "node", "--password",
                                  kPassword,      "--registration", "--logs"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

// The VPN test node as a client of its first node, in its home; with
// `page`, the real VPN page drives its connects (--page).
inline constexpr const char* kResolvers = "198.51.100.250,198.51.100.251";

inline std::vector<std::string> clientProgram(const VpnHome& home, const std::string& firstNode,
                                              bool page = false, const std::string& resolvers = kResolvers) {
    std::vector<std::string> argv{MIRELK_TEST_VPN_NODE,  "--data",      home.data().string(),
                                  "--first-node",        firstNode,     "--camouflage",
                                  "127.0.0.1,127.0.0.2", "--resolvers", resolvers};
    if (page) argv.insert(argv.begin() + 1, "--page");
    return argv;
}

// A console node up with its connector's probes done, both hosts reached.
inline std::string startConsole(NodeRun& node, const std::string& what) {
    node.start();
    const auto hosts = node.out().wait("Access Hosts: ", 60000);
    if (!hosts) return what + " did not start:\n" + node.out().text();
    if (hosts->find("true, true") == std::string::npos) return what + ": " + *hosts;
    return {};
}

// A started client up, its probes done and its first node (or, with none
// given, any peer) connected.
inline std::string clientUp(NodeRun& client, const std::string& firstNode) {
    OutputFile& out = client.out();
    if (!out.wait("READY ", 60000) || !out.holds("Access Hosts: true, true", 30000) ||
        !out.wait(firstNode.empty() ? std::string("ACTIVE ") : "ACTIVE " + firstNode + " ", 30000))
        return "the client did not start:\n" + out.text();
    return {};
}

// Asks a started client for a chain as the VPN page does, again after a
// while as its retries do, until it reports the chain up with the exit's
// country. Empty when it did, else what went wrong.
inline std::string askForChain(NodeRun& client, const std::string& route, const std::string& country = kCountry) {
    OutputFile& out = client.out();
    for (int attempt = 0; attempt < 4; ++attempt) {
        client.send("connect " + country + " " + route);
        if (!out.wait("HANDSHAKE ", 10000)) return "the client sent no handshake";
        // Through a proxy the first report names the proxy; the exit's
        // country follows.
        if (auto up = out.wait("VPN_UP ", 15000)) {
            for (int report = 0; report < 2 && up && up->find(country) == std::string::npos; ++report)
                up = out.wait("VPN_UP ", 5000);
            if (!up) return "no report of the exit's country";
            return up->find(country) == std::string::npos ? "a report without the country: " + *up : std::string();
        }
    }
    return "no chain formed";
}

// Asks a started client that runs the VPN page (--page) for a chain: the
// page checks its service, sends the handshake and retries on its own
// schedule (10 s, then every 30 s, the last try for any country) until it
// shows Connected or gives up. Empty when it connected, else what went
// wrong.
inline std::string askThroughPage(NodeRun& client, const std::string& route) {
    OutputFile& out = client.out();
    client.send(std::string("connect ") + kCountry + " " + route);
    // The page gives up 130 s after its first try.
    constexpr int kLimitMs = 150000;
    if (out.wait("PAGE Connected ", kLimitMs)) return {};
    const std::string text = out.text();
    const auto error = text.rfind("PAGE_ERROR ");
    if (error != std::string::npos) return text.substr(error, text.find('\n', error) - error);
    return "the page did not connect";
}

// Bytes sent from the namespace into its client's mixed inbound reach the
// echo behind the exit and come back.
inline bool echoThroughChain(const std::string& ns, const std::string& sinkAddress, std::size_t size) {
    bool passed = false;
    const bool entered = run_in_netns(ns, [&] {
        auto [code, socket] = socks5_connect(2080, sinkAddress, kSinkPort);
        passed = code == 0 && echo_round_trip(socket, size);
    });
    return entered && passed;
}

// Plain TCP copy relays (the core driver's --copy), one per namespace, from
// a port on the first namespace's loopback hop by hop to the echo: the
// yardstick for what the chain carries over the same links.
class CopyRoad {
public:
    static constexpr std::uint16_t kEntryPort = 3080;

    struct Hop {
        std::string ns;
        std::string nextAddress; // where this hop's relay sends on
    };

    // Empty when every relay listens, else what failed.
    std::string start(const std::vector<Hop>& hops) {
        for (std::size_t i = 0; i < hops.size(); ++i) {
            const int listen = kEntryPort + static_cast<int>(i);
            const int next = i + 1 < hops.size() ? listen + 1 : kSinkPort;
            m_relays.push_back(std::make_unique<LineProcess>(std::vector<std::string>{
                "ip", "netns", "exec", hops[i].ns, MIRELK_VPN_CORE_DRIVER, "--copy", std::to_string(listen),
                hops[i].nextAddress, std::to_string(next)}));
            if (!m_relays.back()->wait_line("LISTENING", 10000)) return "a copy relay did not start";
        }
        m_entryNs = hops.empty() ? std::string() : hops.front().ns;
        return {};
    }

    // Bytes through the relays to the echo and back.
    bool echo(std::size_t size) const {
        bool passed = false;
        const bool entered = run_in_netns(m_entryNs, [&] {
            const Socket socket = tcp_connect("127.0.0.1", kEntryPort);
            passed = socket.valid() && echo_round_trip(socket, size);
        });
        return entered && passed;
    }

private:
    std::string m_entryNs;
    std::vector<std::unique_ptr<LineProcess>> m_relays;
};


// Client, proxy (with one), exit and internet namespaces and the programs
// in them. Every step answers with an empty text when it went well, else
// with what failed (and the nodes' output where it helps).
class VpnChainLab {
public:
    // With `secondClient`, another client node beside the first, linked to
    // the exit by a link of its own (so it reaches the exit from another
    // address), its node not started.
    explicit VpnChainLab(bool viaProxy, bool secondClient = false) : m_viaProxy(viaProxy) {
        const int exit = viaProxy ? 2 : 1;
        lab = std::make_unique<NetnsLab>(exit + (secondClient ? 3 : 2), NetnsLab::AddressPlan::Public);
        if (lab->available()) std::tie(clientAddress, clientPeer) = lab->link(0, 1);
        if (lab->available() && viaProxy) std::tie(proxyToExit, exitFromProxy) = lab->link(1, 2);
        if (lab->available()) std::tie(exitToInternet, sinkAddress) = lab->link(exit, exit + 1);
        if (lab->available() && secondClient) std::tie(secondClientAddress, secondClientPeer) = lab->link(exit + 2, exit);
    }

    bool available() const { return lab->available(); }
    std::string unavailable() const { return "network namespaces unavailable: " + lab->error(); }

    // Set before prepare(): the exit has no country file of its own.
    bool exitUsesShippedCountries = false;

    // Namespaces, services, hosts and the sink; the nodes not yet started.
    std::string prepare() {
        const int exit = m_viaProxy ? 2 : 1;
        // A node has one public address, the first a peer reports to it: the
        // proxy's two link addresses are each reachable from the other side
        // (a host route to the proxy itself, so nothing is forwarded).
        if (m_viaProxy &&
            (!run_quietly("ip -n " + lab->ns(0) + " route add " + proxyToExit + "/32 via " + clientPeer) ||
             !run_quietly("ip -n " + lab->ns(2) + " route add " + clientPeer + "/32 via " + proxyToExit)))
            return "host routes to the proxy could not be added";
        sink = startEcho(lab->ns(exit + 1));
        if (!sink) return "the echo did not start";
        peer = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", lab->ns(exit + 1), MIRELK_VPN_CORE_DRIVER, "--peer", std::to_string(kPeerPort)});
        if (!peer->wait_line("LISTENING", 10000)) return "the peer server did not start";
        const char* names[] = {"client", m_viaProxy ? "proxy" : "exit", "exit"};
        for (int i = 0; i <= exit; ++i) {
            homes.push_back(std::make_unique<VpnHome>(lab->ns(i), names[i]));
            if (i == exit && exitUsesShippedCountries) homes.back()->withoutOwnCountries();
            if (std::string failure = homes.back()->start(); !failure.empty()) return failure;
        }
        exitHome = homes.back().get();
        exitNode = std::make_unique<NodeRun>(*exitHome, consoleProgram({}));
        if (m_viaProxy)
            proxyNode = std::make_unique<NodeRun>(
                *homes[1], consoleProgram({"--vpn-mode", "proxy", "--connect-to-node", exitFromProxy}));
        clientNode = std::make_unique<NodeRun>(*homes[0], clientProgram(*homes[0], clientPeer, false, clientResolvers));
        if (!secondClientAddress.empty()) {
            // The exit's address is the one the first client reports: a
            // host route leads the second client there too.
            const std::string ns = lab->ns(exit + 2);
            if (!run_quietly("ip -n " + ns + " route add " + clientPeer + "/32 via " + secondClientPeer))
                return "a host route to the exit could not be added";
            homes.push_back(std::make_unique<VpnHome>(ns, "client2"));
            if (std::string failure = homes.back()->start(); !failure.empty()) return failure;
            secondClientNode =
                std::make_unique<NodeRun>(*homes.back(), clientProgram(*homes.back(), clientPeer, false, clientResolvers));
        }
        return {};
    }

    static std::string startConsole(NodeRun& node, const std::string& what) {
        return vpn_chain::startConsole(node, what);
    }

    // Exit, proxy, then the client connected to its first node.
    std::string startAll() {
        if (std::string failure = startConsole(*exitNode, "the exit"); !failure.empty()) return failure;
        if (proxyNode)
            if (std::string failure = startConsole(*proxyNode, "the proxy"); !failure.empty()) return failure;
        clientNode->start();
        return clientUp(*clientNode, clientPeer);
    }

    // Asks as the VPN page does until the client reports the chain up with
    // the exit's country.
    std::string connect(const std::string& route, const std::string& country = kCountry) {
        const std::string failure = askForChain(*clientNode, route, country);
        return failure.empty() ? failure : failure + "\n" + outputs();
    }

    // Bytes through the client's mixed inbound reach the echo and come back.
    bool bytesPass(std::size_t size) { return echoThroughChain(homes[0]->ns(), sinkAddress, size); }
    // The same echo over the same namespaces and links by plain TCP copy
    // relays, one in each node's namespace (started once).
    std::string startCopyRoad() {
        std::vector<CopyRoad::Hop> hops{{homes[0]->ns(), clientPeer}};
        if (m_viaProxy) hops.push_back({homes[1]->ns(), exitFromProxy});
        hops.push_back({exitHome->ns(), sinkAddress});
        return copyRoad.start(hops);
    }
    // A program in the client's namespace with no proxy settings, through
    // the client's TUN device: its bytes reach the echo and come back, and
    // the sink sees the exit's address. Empty when so, else what failed.
    std::string plainClientThroughChain(std::size_t size) {
        std::string failure;
        const bool entered = run_in_netns(homes[0]->ns(), [&] {
            const Socket socket = tcp_connect(sinkAddress, kSinkPort);
            if (!socket.valid() || !echo_round_trip(socket, size)) {
                failure = "no echo through the device";
                return;
            }
            const Socket asker = tcp_connect(sinkAddress, kPeerPort);
            const std::string seen = asker.valid() ? recv_rest(asker) : std::string("nothing");
            if (seen != exitToInternet) failure = "the sink saw " + seen + ", not the exit's " + exitToInternet;
        });
        return entered ? failure : "the client's namespace could not be entered";
    }
    // The client cannot reach the echo by itself.
    bool sinkUnreachableFromClient() {
        bool unreachable = false;
        const bool entered =
            run_in_netns(homes[0]->ns(), [&] { unreachable = !tcp_connect(sinkAddress, kSinkPort).valid(); });
        return entered && unreachable;
    }

    // Waits until no tunnel instance listens in the homes' namespaces.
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
    bool everyInstanceStops(int limitMs) const {
        std::vector<const VpnHome*> all;
        for (const auto& home : homes) all.push_back(home.get());
        return noTunnelIn(all, limitMs);
    }

    // Every node's output, for failure messages.
    std::string outputs() const {
        std::string text = "client:\n" + clientNode->out().text();
        if (proxyNode) text += "\nproxy:\n" + proxyNode->out().text();
        if (secondClientNode) text += "\nsecond client:\n" + secondClientNode->out().text();
        return text + "\nexit:\n" + exitNode->out().text();
    }

    std::unique_ptr<NetnsLab> lab;
    std::string clientAddress, clientPeer, proxyToExit, exitFromProxy, exitToInternet, sinkAddress;
    std::string secondClientAddress, secondClientPeer;
    std::unique_ptr<LineProcess> sink;
    // Beside the echo: answers each connection with the address it came from.
    std::unique_ptr<LineProcess> peer;
    // The client's resolvers (its DNS-over-HTTPS server is the first).
    std::string clientResolvers = kResolvers;
    CopyRoad copyRoad;
    std::vector<std::unique_ptr<VpnHome>> homes;
    VpnHome* exitHome = nullptr;
    // Nodes end before their homes (declared after them).
    std::unique_ptr<NodeRun> exitNode, proxyNode, clientNode, secondClientNode;

private:
    bool m_viaProxy;
};

// Runs `body(i)` for i in [0, count) on threads of their own, `batch` at a
// time.
template <typename Body>
void inBatches(int count, int batch, Body body) {
    for (int first = 0; first < count; first += batch) {
        std::vector<std::thread> threads;
        for (int i = first; i < std::min(count, first + batch); ++i) threads.emplace_back([&body, i] { body(i); });
        for (std::thread& thread : threads) thread.join();
    }
}

// Many clients of one exit, or of one proxy with an exit behind it, at once:
// every node (the VPN test node with the real VPN page as each client, the
// console as proxy and exit) in a namespace of its own on one Ethernet segment (a bridge in a
// namespace of its own, 203.0.113.0/24), the echo linked to the exit only.
// A node keeps at most five peer connections, so the clients join the node
// network as a tree below the hub (four below it, then two to a parent);
// handshakes travel it, REST calls and tunnels go straight across the
// segment.
class VpnLanLab {
public:
    VpnLanLab(int clients, bool viaProxy) : m_clients(clients), m_viaProxy(viaProxy) {
        lab = std::make_unique<NetnsLab>(exitIndex() + 3, NetnsLab::AddressPlan::Public);
        // The exit's link to the echo first: it is the exit's eth0.
        if (lab->available()) std::tie(exitToInternet, sinkAddress) = lab->link(exitIndex(), exitIndex() + 2);
    }
    ~VpnLanLab() {
        // Every client is asked to end at once; each then ends by itself.
        for (const auto& client : clientNodes)
            if (client) client->send("quit");
        clientNodes.clear();
        keepOutputs();
    }

    bool available() const { return lab->available(); }
    std::string unavailable() const { return "network namespaces unavailable: " + lab->error(); }

    // Node i's address on the segment: exit .1, proxy .2, clients from .10.
    std::string address(int node) const {
        const int host = node == exitIndex() ? 1 : node == m_clients ? 2 : 10 + node;
        return "203.0.113." + std::to_string(host);
    }

    // The segment, the echo, every home and the programs; no node started.
    std::string prepare() {
        const std::string& bridgeNs = lab->ns(exitIndex() + 1);
        if (!run_quietly("ip -n " + bridgeNs + " link add lan type bridge") ||
            !run_quietly("ip -n " + bridgeNs + " link set lan up"))
            return "the segment's bridge could not be made";
        for (int i = 0; i <= exitIndex(); ++i) {
            const std::string& ns = lab->ns(i);
            const std::vector<std::string> steps{
                "ip link add " + ns + "a type veth peer name " + ns + "b",
                "ip link set " + ns + "a netns " + ns,
                "ip link set " + ns + "b netns " + bridgeNs,
                "ip -n " + bridgeNs + " link set " + ns + "b master lan up",
                "ip -n " + ns + " link set " + ns + "a name " + port(i),
                "ip -n " + ns + " addr add " + address(i) + "/24 dev " + port(i),
                "ip -n " + ns + " link set " + port(i) + " up"};
            for (const std::string& step : steps)
                if (!run_quietly(step)) return "the segment could not be joined: " + step;
        }
        if (std::string failure = fixNeighbours(); !failure.empty()) return failure;
        sink = startEcho(lab->ns(exitIndex() + 2));
        if (!sink) return "the echo did not start";
        for (int i = 0; i <= exitIndex(); ++i) {
            const std::string name = i < m_clients                ? "client" + std::to_string(i)
                                     : i == m_clients && m_viaProxy ? "proxy"
                                                                    : "exit";
            homes.push_back(std::make_unique<VpnHome>(lab->ns(i), name));
            if (std::string failure = homes.back()->start(); !failure.empty()) return failure;
        }
        exitNode = std::make_unique<NodeRun>(*homes.back(), consoleProgram({}));
        if (m_viaProxy)
            proxyNode = std::make_unique<NodeRun>(
                home(m_clients), consoleProgram({"--vpn-mode", "proxy", "--connect-to-node", address(exitIndex())}));
        for (int i = 0; i < m_clients; ++i)
            clientNodes.push_back(
                std::make_unique<NodeRun>(home(i), clientProgram(home(i), address(parent(i)), true)));
        return {};
    }

    // The exit and the proxy; empty when both are up, else what failed.
    std::string startHubs() {
        if (std::string failure = startConsole(*exitNode, "the exit"); !failure.empty()) return failure;
        if (proxyNode) return startConsole(*proxyNode, "the proxy");
        return {};
    }

    // Starts the clients `batch` at a time; those up with a peer connected.
    // The first failure, if any, goes to `failure`.
    std::vector<int> startClients(int batch, std::string& failure) {
        std::vector<std::string> failures(static_cast<std::size_t>(m_clients));
        for (int first = 0; first < m_clients; first += batch) {
            const int end = std::min(m_clients, first + batch);
            for (int i = first; i < end; ++i) client(i).start();
            inBatches(end - first, batch, [&](int k) {
                failures[static_cast<std::size_t>(first + k)] = clientUp(client(first + k), {});
            });
        }
        return succeeded(failures, failure);
    }

    // The given clients ask for a chain, `wave` of them at once; those whose
    // chain formed. After each wave a few bytes pass through every chain
    // formed so far, so none reaches its idle limit while later ones form.
    // The first failure, if any, goes to `failure`.
    std::vector<int> connect(const std::vector<int>& some, const std::string& route, int wave, std::string& failure) {
        std::vector<std::string> failures(static_cast<std::size_t>(m_clients), "not asked");
        std::vector<int> busy;
        for (std::size_t first = 0; first < some.size(); first += static_cast<std::size_t>(wave)) {
            const std::size_t end = std::min(some.size(), first + static_cast<std::size_t>(wave));
            // A wave with a client that never connects lasts the page's whole
            // schedule, longer than the idle limit: the chains formed so far
            // get bytes during the wave too.
            std::atomic<bool> waveDone{false};
            std::thread keeper([this, &waveDone, formedSoFar = busy] {
                auto next = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (!waveDone.load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    if (std::chrono::steady_clock::now() < next) continue;
                    echoAll(formedSoFar, 1024);
                    next += std::chrono::seconds(60);
                }
            });
            inBatches(static_cast<int>(end - first), wave, [&](int k) {
                const int i = some[first + static_cast<std::size_t>(k)];
                failures[static_cast<std::size_t>(i)] = askThroughPage(client(i), route);
            });
            waveDone.store(true);
            keeper.join();
            for (std::size_t k = first; k < end; ++k)
                if (failures[static_cast<std::size_t>(some[k])].empty()) busy.push_back(some[k]);
            echoAll(busy, 1024);
        }
        std::vector<std::string> asked;
        for (const int i : some) asked.push_back(failures[static_cast<std::size_t>(i)]);
        std::vector<int> formed;
        for (const int k : succeeded(asked, failure)) formed.push_back(some[static_cast<std::size_t>(k)]);
        return formed;
    }

    // The given clients echo `size` bytes each through their chains, all at
    // once; how many came back whole.
    int echoAll(const std::vector<int>& some, std::size_t size) {
        std::vector<char> passed(some.size(), 0);
        inBatches(static_cast<int>(some.size()), static_cast<int>(some.size()), [&](int k) {
            const int i = some[static_cast<std::size_t>(k)];
            passed[static_cast<std::size_t>(k)] = echoThroughChain(lab->ns(i), sinkAddress, size) ? 1 : 0;
        });
        return static_cast<int>(std::count(passed.begin(), passed.end(), 1));
    }

    VpnHome& home(int i) { return *homes.at(static_cast<std::size_t>(i)); }
    NodeRun& client(int i) { return *clientNodes.at(static_cast<std::size_t>(i)); }

    std::unique_ptr<NetnsLab> lab;
    std::string exitToInternet, sinkAddress;
    std::unique_ptr<LineProcess> sink;
    std::vector<std::unique_ptr<VpnHome>> homes;
    // Nodes end before their homes (declared after them).
    std::unique_ptr<NodeRun> exitNode, proxyNode;
    std::vector<std::unique_ptr<NodeRun>> clientNodes;

private:
    // The segment's port of node i.
    std::string port(int node) const { return node == exitIndex() ? "eth1" : "eth0"; }

    // Every node knows every other node's hardware address for good. The
    // kernel keeps one table of learned neighbours for all namespaces
    // (1024 entries by default); a hundred nodes that all talk to each
    // other overflow it, and then packets, SYNs first, are dropped at
    // random. Permanent entries do not count against that limit.
    std::string fixNeighbours() {
        std::vector<std::string> macs;
        for (int i = 0; i <= exitIndex(); ++i) {
            std::string mac;
            FILE* pipe = ::popen(("ip -n " + lab->ns(i) + " -o link show " + port(i)).c_str(), "r");
            if (pipe) {
                char line[1024];
                while (std::fgets(line, sizeof line, pipe)) {
                    const std::string text(line);
                    const auto at = text.find("link/ether ");
                    if (at != std::string::npos) mac = text.substr(at + 11, 17);
                }
                ::pclose(pipe);
            }
            if (mac.size() != 17) return "no hardware address for " + port(i) + " in " + lab->ns(i);
            macs.push_back(mac);
        }
        const fs::path batch = m_scratch / "neighbours";
        for (int i = 0; i <= exitIndex(); ++i) {
            {
                std::ofstream lines(batch, std::ios::trunc);
                for (int j = 0; j <= exitIndex(); ++j)
                    if (j != i)
                        lines << "neigh replace " << address(j) << " lladdr " << macs[static_cast<std::size_t>(j)]
                              << " dev " << port(i) << " nud permanent\n";
            }
            if (!run_quietly("ip -n " + lab->ns(i) + " -batch " + batch.string()))
                return "the neighbours of " + lab->ns(i) + " could not be set";
        }
        return {};
    }

    // With MIRELK_LAB_KEEP naming a folder, every node's output and its
    // service's log are copied there before the homes go, for reading
    // after a run.
    void keepOutputs() const {
        const char* keep = std::getenv("MIRELK_LAB_KEEP");
        if (!keep || !*keep) return;
        std::error_code ec;
        fs::create_directories(keep, ec);
        for (const auto& home : homes) {
            fs::copy_file(home->output(), fs::path(keep) / (home->name() + ".out"),
                          fs::copy_options::overwrite_existing, ec);
            fs::copy_file(home->serviceLog(), fs::path(keep) / (home->name() + ".service.log"),
                          fs::copy_options::overwrite_existing, ec);
        }
    }

    // The places whose text is empty; the first other text, with that
    // client's output, goes to `failure`.
    std::vector<int> succeeded(const std::vector<std::string>& failures, std::string& failure) {
        std::vector<int> good;
        for (std::size_t i = 0; i < failures.size(); ++i) {
            if (failures[i].empty())
                good.push_back(static_cast<int>(i));
            else if (failure.empty())
                failure = "#" + std::to_string(i) + ": " + failures[i];
        }
        return good;
    }

    // Namespaces: clients 0..n-1, the proxy (if any), the exit, the
    // segment's bridge, the echo.
    int exitIndex() const { return m_viaProxy ? m_clients + 1 : m_clients; }
    // A client's first node: the hub for the first four, else a client up
    // the tree, two to a parent, which leaves each node room for two peers
    // the node network's shared lists bring.
    int parent(int client) const { return client < 4 ? m_clients : client / 2 - 2; }

    int m_clients;
    bool m_viaProxy;
    test_support::TempDir m_scratch;
};

} // namespace vpn_chain

} // namespace test_support
