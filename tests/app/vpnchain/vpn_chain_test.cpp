// VPN chains between real processes (tests/support/vpn_chain_lab.h): the
// console program as proxy and exit, the VPN test node as client, each node
// with its own VPN service in a namespace of its own. Chains form from a
// broadcast handshake, carry bytes to an echo only the exit reaches, end on
// the client's disconnect, come back after proxy and exit were killed, and
// an exit whose client vanished keeps nothing once its idle limit passed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "chunk_sealer.h"
#include "core_config.h"
#include "hello.h"
#include "support/netns_thread.h"
#include "support/own_netns.h"
#include "support/rest_flood.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/vpn_chain_lab.h"
#include "support/vpn_documents.h"

namespace {

using test_support::vpn_chain::readAll;
using test_support::vpn_chain::tunnelPorts;
using test_support::vpn_chain::VpnChainLab;
using test_support::vpn_chain::VpnHome;

class VpnChain : public ::testing::Test {
protected:
    void build(bool viaProxy, bool secondClient = false) {
        chain = std::make_unique<VpnChainLab>(viaProxy, secondClient);
        if (!chain->available()) GTEST_SKIP() << chain->unavailable();
        const std::string failure = chain->prepare();
        ASSERT_TRUE(failure.empty()) << failure;
        const std::string started = chain->startAll();
        ASSERT_TRUE(started.empty()) << started;
        // Before any chain, the client's namespace has no road to the sink.
        EXPECT_TRUE(chain->sinkUnreachableFromClient());
    }
    void connect(const std::string& route) {
        const std::string failure = chain->connect(route);
        ASSERT_TRUE(failure.empty()) << failure;
    }
    VpnHome& home(int node) { return *chain->homes.at(static_cast<std::size_t>(node)); }

    // Bytes the client cannot send by itself (see build) pass through the
    // chain: by its mixed inbound, and from a program with no proxy
    // settings by its TUN device.
    void carriesBytes() {
        EXPECT_TRUE(chain->bytesPass(1 << 18));
        const std::string plain = chain->plainClientThroughChain(1 << 16);
        EXPECT_TRUE(plain.empty()) << plain << "\n" << chain->outputs();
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

// The uuid of the last handshake a client sent.
std::string lastHandshake(const std::string& output) {
    const auto at = output.rfind("HANDSHAKE ");
    if (at == std::string::npos) return {};
    const auto begin = at + std::string("HANDSHAKE ").size();
    return output.substr(begin, output.find('\n', begin) - begin);
}

// The TCP payload of every IPv4 packet in and out of one interface of a
// namespace, in the order seen, as an observer on that link reads it.
class LinkRecorder {
public:
    LinkRecorder(const std::string& ns, const std::string& interface) {
        test_support::run_in_netns(ns, [&] {
            m_socket = test_support::Socket(::socket(AF_PACKET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, htons(ETH_P_IP)));
            sockaddr_ll at{};
            at.sll_family = AF_PACKET;
            at.sll_protocol = htons(ETH_P_IP);
            at.sll_ifindex = static_cast<int>(::if_nametoindex(interface.c_str()));
            m_bound = m_socket.valid() && at.sll_ifindex != 0 &&
                      ::bind(m_socket.fd(), reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
        });
        if (m_bound) m_reader = std::thread([this] { read(); });
    }
    ~LinkRecorder() {
        m_stop = true;
        if (m_reader.joinable()) m_reader.join();
    }
    bool bound() const { return m_bound; }
    std::string payload() {
        std::lock_guard lock(m_mutex);
        return m_payload;
    }

private:
    void read() {
        unsigned char packet[65536];
        while (!m_stop) {
            pollfd fd{m_socket.fd(), POLLIN, 0};
            if (::poll(&fd, 1, 50) <= 0) continue;
            for (ssize_t got; (got = ::recv(m_socket.fd(), packet, sizeof packet, 0)) > 0;) {
                const std::size_t size = static_cast<std::size_t>(got);
                if (size < 20 || packet[9] != IPPROTO_TCP) continue;
                const std::size_t ip = (packet[0] & 0x0fu) * 4u;
                if (size < ip + 20) continue;
                const std::size_t tcp = (packet[ip + 12] >> 4) * 4u;
                if (size <= ip + tcp) continue;
                std::lock_guard lock(m_mutex);
                m_payload.append(reinterpret_cast<const char*>(packet + ip + tcp), size - ip - tcp);
            }
        }
    }

    test_support::Socket m_socket;
    bool m_bound = false;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_payload; // guarded by m_mutex
    std::thread m_reader;
};

// The user ids a client keeps for its chain's first hop (its recovery
// store), other than the chain's own uuid, which every handshake shows.
std::set<std::string> hopUserIds(const VpnHome& client, const std::string& chainUuid) {
    const std::string store = readAll(client.config() / "mirelk" / "vpnnet.conf");
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(store.begin(), store.end(), uuid); it != std::sregex_iterator(); ++it)
        if (it->str() != chainUuid) found.insert(it->str());
    return found;
}

class DirectChain : public VpnChain {
protected:
    void SetUp() override { build(false); }
};

class ProxyChain : public VpnChain {
protected:
    void SetUp() override { build(true); }
};

class TwoClientsDirectChain : public VpnChain {
protected:
    void SetUp() override { build(false, true); }
};

} // namespace

TEST_F(DirectChain, FormsCarriesBytesAndEndsOnTheClientsDisconnect) {
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    // The chain names its exit: the address the client dials, for the
    // page's route.
    EXPECT_TRUE(chain->clientNode->out().holds("VPN_UP " + chain->clientPeer + " ", 5000)) << chain->outputs();
    EXPECT_FALSE(tunnelPorts(chain->exitHome->ns()).empty());
    carriesBytes();
    ASSERT_NO_FATAL_FAILURE(clientDisconnects());
    EXPECT_TRUE(chain->exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 10000)) << chain->outputs();
}

// What an observer of the client's link records while the chain forms holds
// the exit's hop credentials nowhere: the client holds them, the wire does
// not, so nobody given the captured answer can ride the hop.
TEST_F(DirectChain, TheHopsUserIdNeverCrossesTheLinkReadable) {
    LinkRecorder link(home(0).ns(), "eth0");
    ASSERT_TRUE(link.bound());
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    const std::string chainUuid = lastHandshake(chain->clientNode->out().text());
    ASSERT_FALSE(chainUuid.empty()) << chain->outputs();
    EXPECT_TRUE(chain->bytesPass(1 << 12));
    const std::string wire = link.payload();
    // The channel itself was seen: the answer's envelope is on the wire.
    ASSERT_NE(wire.find("\"vpn_command\":\"CONNECTION\""), std::string::npos);
    ASSERT_NE(wire.find(chainUuid), std::string::npos);
    std::set<std::string> users = hopUserIds(home(0), chainUuid);
    for (int i = 0; i < 100 && users.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        users = hopUserIds(home(0), chainUuid);
    }
    ASSERT_FALSE(users.empty()) << readAll(home(0).config() / "mirelk" / "vpnnet.conf");
    for (const std::string& user : users) EXPECT_EQ(wire.find(user), std::string::npos) << user;
    EXPECT_NE(wire.find("\"sealed_access\""), std::string::npos);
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

// A text of the client's recovery store: the first match of `pattern`'s
// group, quotes in the store escaped or not.
std::string storeField(const VpnHome& client, const std::string& pattern) {
    const std::string store = readAll(client.config() / "mirelk" / "vpnnet.conf");
    std::smatch match;
    return std::regex_search(store, match, std::regex(pattern)) ? match[1].str() : std::string();
}

std::int64_t unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The hop as a client core holding these credentials sees it.
std::optional<tarvel::standin::Outbound> hopOutbound(const test_support::HopTarget& hop) {
    tarvel::standin::CoreConfig config;
    if (tarvel::standin::validateConfig(boost::json::serialize(test_support::client_document(52999, "0123456789abcdef0123456789abcdef", 2081, hop)),
                                        config) != 0 ||
        config.outbounds.empty())
        return std::nullopt;
    return config.outbounds.front();
}

// Whether the hop at address:port answers a fresh hello made with the
// credentials the client holds, sent from a socket of namespace `ns`.
bool hopAnswers(const std::string& ns, const std::string& address, int port, const test_support::HopTarget& hop,
                const std::string& sink) {
    const std::optional<tarvel::standin::Outbound> outbound = hopOutbound(hop);
    if (!outbound) return false;
    bool answered = false;
    test_support::run_in_netns(ns, [&] {
        tarvel::standin::ClientHandshake handshake;
        const std::vector<std::uint8_t> hello =
            handshake.hello(*outbound, sink, test_support::vpn_chain::kSinkPort, unixNow());
        const test_support::Socket socket = test_support::tcp_connect(address, static_cast<std::uint16_t>(port));
        if (!socket.valid() || !test_support::send_all(socket, hello.data(), hello.size())) return;
        char first[32];
        answered = test_support::recv_all(socket, first, sizeof first);
    });
    return answered;
}

// Given everything the proxy's CONNECTION answer held (the client's copy),
// a host elsewhere on the path is still refused: the hop takes its user id
// only from the client's address, where the same credentials work.
TEST_F(ProxyChain, TheProxysCredentialsOpenNothingFromAnotherAddress) {
    ASSERT_NO_FATAL_FAILURE(connect("proxy"));
    const std::string index = storeField(home(0), R"(chainIndex\\?"?:(\d+))");
    test_support::HopTarget hop{chain->clientPeer, 0,
                                storeField(home(0), R"(nextSingUuid\\?":\\?"([0-9a-f-]{36}))"),
                                storeField(home(0), R"(nextShortIds\\?":\[\\?"([0-9a-f]+))"), "",
                                storeField(home(0), R"(nextPublicKey\\?":\\?"([A-Za-z0-9_-]{43}))")};
    ASSERT_FALSE(index.empty() || hop.uuid.empty() || hop.shortId.empty() || hop.publicKey.empty())
        << readAll(home(0).config() / "mirelk" / "vpnnet.conf");
    const int port = 51800 + std::stoi(index);
    hop.port = port;
    // The server name the proxy expects is one of the two camouflage hosts.
    bool fromClient = false;
    for (const char* name : {"127.0.0.1", "127.0.0.2"}) {
        hop.serverName = name;
        if ((fromClient = hopAnswers(home(0).ns(), chain->clientPeer, port, hop, chain->sinkAddress))) break;
    }
    ASSERT_TRUE(fromClient) << chain->outputs();
    // The exit's namespace reaches the proxy by a host route, from another
    // address.
    EXPECT_FALSE(hopAnswers(chain->exitHome->ns(), chain->clientPeer, port, hop, chain->sinkAddress)) << chain->outputs();
    carriesBytes();
}

// The credentials of its first hop a client keeps (its recovery store),
// that hop being at `server`; port and server name still open.
test_support::HopTarget storedHop(const VpnHome& client, const std::string& server) {
    return {server,
            0,
            storeField(client, R"(nextSingUuid\\?":\\?"([0-9a-f-]{36}))"),
            storeField(client, R"(nextShortIds\\?":\[\\?"([0-9a-f]+))"),
            "",
            storeField(client, R"(nextPublicKey\\?":\\?"([A-Za-z0-9_-]{43}))")};
}

// Sets the exit's port and server name, which follow the camouflage host it
// took, to the pair its hop answers from namespace `ns`; false when none.
bool findExitHop(const std::string& ns, test_support::HopTarget& hop, const std::string& sink) {
    for (const int port : {51900, 51901}) {
        for (const char* name : {"127.0.0.1", "127.0.0.2"}) {
            hop.port = static_cast<std::uint16_t>(port);
            hop.serverName = name;
            if (hopAnswers(ns, hop.server, port, hop, sink)) return true;
        }
    }
    return false;
}

// The same for an exit: given what its CONNECTION answer held (the client's
// copy), a host on its other side is refused; the client, whose address the
// chain reaches the exit from, is answered, and its chain carries bytes.
TEST_F(DirectChain, TheExitsCredentialsOpenNothingFromAnotherAddress) {
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    test_support::HopTarget hop = storedHop(home(0), chain->clientPeer);
    ASSERT_FALSE(hop.uuid.empty() || hop.shortId.empty() || hop.publicKey.empty())
        << readAll(home(0).config() / "mirelk" / "vpnnet.conf");
    ASSERT_TRUE(findExitHop(home(0).ns(), hop, chain->sinkAddress)) << chain->outputs();
    // The sink's namespace, the exit's other neighbour, reaches its port too.
    EXPECT_FALSE(hopAnswers(chain->lab->ns(2), chain->exitToInternet, hop.port, hop, chain->sinkAddress))
        << chain->outputs();
    carriesBytes();
}

// A second client joining the shared exit from another address, and
// leaving it, leaves the first chain's open connection flowing: the exit
// admits the new address without starting anew, and the newcomer's chain
// carries bytes at once.
TEST_F(TwoClientsDirectChain, AnotherChainJoiningAndLeavingTheExitCutsNoOpenConnection) {
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    test_support::Socket stream;
    const auto flows = [&] {
        bool passed = false;
        const bool entered = test_support::run_in_netns(home(0).ns(), [&] {
            if (!stream.valid()) {
                auto [code, socket] = test_support::socks5_connect(2080, chain->sinkAddress, test_support::vpn_chain::kSinkPort);
                if (code != 0) return;
                stream = std::move(socket);
            }
            passed = test_support::echo_round_trip(stream, 1 << 14);
        });
        return entered && passed;
    };
    ASSERT_TRUE(flows()) << chain->outputs();

    chain->exitNode->out().markEnd();
    chain->secondClientNode->start();
    const std::string up = test_support::vpn_chain::clientUp(*chain->secondClientNode, chain->clientPeer);
    ASSERT_TRUE(up.empty()) << up;
    const std::string joined = test_support::vpn_chain::askForChain(*chain->secondClientNode, "direct");
    ASSERT_TRUE(joined.empty()) << joined << "\n" << chain->outputs();
    EXPECT_TRUE(chain->exitNode->out().wait("the server admits 2 addresses", 10000).has_value()) << chain->outputs();
    EXPECT_TRUE(flows()) << "the first chain's connection after the join\n" << chain->outputs();
    // The newcomer's address is admitted without waiting for anything.
    EXPECT_TRUE(test_support::vpn_chain::echoThroughChain(home(2).ns(), chain->sinkAddress, 1 << 14))
        << chain->outputs();

    chain->exitNode->out().markEnd();
    chain->secondClientNode->send("disconnect");
    ASSERT_TRUE(chain->secondClientNode->out().wait("SHUTDOWN", 10000)) << chain->outputs();
    EXPECT_TRUE(chain->exitNode->out().wait("the server admits 1 addresses", 15000).has_value()) << chain->outputs();
    EXPECT_TRUE(flows()) << "the first chain's connection after the leave\n" << chain->outputs();
    carriesBytes();
}

// Valid hellos of one hop's user, sent as fast as they go by a few threads
// in a namespace whose address the hop admits that user from, until the
// flood ends: fresh ones, whose links it closes once answered or, told to,
// keeps open and idle, as a holder of the credentials can at no cost to
// itself; and after each, a hello it sent before, again.
class HelloFlood {
public:
    HelloFlood(std::string address, std::uint16_t port, tarvel::standin::Outbound hop, std::string target)
        : m_address(std::move(address)), m_port(port), m_hop(std::move(hop)), m_target(std::move(target)) {}
    ~HelloFlood() { end(); }

    // Threads made in the namespace stay in it.
    bool begin(const std::string& ns, int threads) {
        return test_support::run_in_netns(ns, [&] {
            for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { send(); });
        });
    }
    // From now on the threads keep the links their fresh hellos opened, up
    // to more in all than an instance serves at once; until then each is
    // closed once answered.
    void hold() { m_kept = 160; }
    void end() {
        m_stop = true;
        for (std::thread& thread : m_threads) thread.join();
        m_threads.clear();
    }

    std::atomic<int> freshSent{0}, freshAnswered{0}, replaysSent{0}, replaysAnswered{0};

private:

    void send() {
        std::deque<test_support::Socket> kept;
        std::vector<std::uint8_t> sent;
        while (!m_stop) {
            tarvel::standin::ClientHandshake handshake;
            const std::vector<std::uint8_t> hello =
                handshake.hello(m_hop, m_target, test_support::vpn_chain::kSinkPort, unixNow());
            test_support::Socket link = test_support::tcp_connect(m_address, m_port);
            ++freshSent;
            tarvel::standin::Key ephemeral{};
            tarvel::standin::SessionKeys keys;
            if (link.valid() && test_support::send_all(link, hello.data(), hello.size()) &&
                test_support::recv_all(link, ephemeral.data(), ephemeral.size()) && handshake.finish(ephemeral, keys)) {
                ++freshAnswered;
                // The stream's header, and then nothing: the link is relayed
                // and held.
                tarvel::standin::ChunkSealer sealer;
                const auto header = sealer.start(keys.clientToHop);
                test_support::send_all(link, header.data(), header.size());
                kept.push_back(std::move(link));
                if (kept.size() > m_kept.load()) kept.pop_front();
            }
            if (sent.empty()) {
                sent = hello;
                continue;
            }
            const test_support::Socket again = test_support::tcp_connect(m_address, m_port);
            ++replaysSent;
            char answer = 0;
            if (again.valid() && test_support::send_all(again, sent.data(), sent.size()) &&
                ::recv(again.fd(), &answer, 1, 0) > 0)
                ++replaysAnswered;
        }
    }

    std::string m_address;
    std::uint16_t m_port;
    tarvel::standin::Outbound m_hop;
    std::string m_target;
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_kept{0}; // links each thread keeps
    std::vector<std::thread> m_threads;
};

// A second chain's client turned hostile: with its own valid credentials,
// from the address the exit admits them from, it floods the exit's inbound
// with fresh hellos and replays, first closing each link once answered,
// then holding the links open. Meanwhile the first chain's open connection
// echoes every round (each within its sockets' 10 s limit), in each phase a
// new connection of the first client opens and carries bytes, and the exit
// writes each kind of refusal at most about one line a second, the lines
// saying how many more it refused.
TEST_F(TwoClientsDirectChain, AnotherChainsFloodOfHellosLeavesTheFirstChainCarryingBytes) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kPhase = std::chrono::seconds(8);
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    test_support::Socket stream;
    ASSERT_TRUE(test_support::run_in_netns(home(0).ns(), [&] {
        auto [code, socket] = test_support::socks5_connect(2080, chain->sinkAddress, test_support::vpn_chain::kSinkPort);
        if (code == 0) stream = std::move(socket);
    }));
    ASSERT_TRUE(stream.valid() && test_support::echo_round_trip(stream, 1 << 14)) << chain->outputs();

    chain->secondClientNode->start();
    const std::string up = test_support::vpn_chain::clientUp(*chain->secondClientNode, chain->clientPeer);
    ASSERT_TRUE(up.empty()) << up;
    const std::string joined = test_support::vpn_chain::askForChain(*chain->secondClientNode, "direct");
    ASSERT_TRUE(joined.empty()) << joined << "\n" << chain->outputs();
    test_support::HopTarget hop = storedHop(home(2), chain->clientPeer);
    ASSERT_FALSE(hop.uuid.empty() || hop.shortId.empty() || hop.publicKey.empty())
        << readAll(home(2).config() / "mirelk" / "vpnnet.conf");
    ASSERT_TRUE(findExitHop(home(2).ns(), hop, chain->sinkAddress)) << chain->outputs();
    const std::optional<tarvel::standin::Outbound> outbound = hopOutbound(hop);
    ASSERT_TRUE(outbound.has_value());

    const std::size_t logMark = chain->exitHome->serviceOutput().size();
    HelloFlood flood(chain->clientPeer, static_cast<std::uint16_t>(hop.port), *outbound, chain->sinkAddress);
    int rounds = 0;
    int echoed = 0;
    const auto began = Clock::now();
    ASSERT_TRUE(flood.begin(home(2).ns(), 8));
    // One phase of the flood: the open connection echoes every round; half
    // way through, a new connection is asked for.
    const auto phase = [&](const char* name) {
        const auto start = Clock::now();
        bool opened = false;
        bool asked = false;
        while (Clock::now() - start < kPhase) {
            ++rounds;
            if (test_support::echo_round_trip(stream, 1 << 14)) ++echoed;
            if (!asked && Clock::now() - start >= kPhase / 2) {
                asked = true;
                opened = test_support::vpn_chain::echoThroughChain(home(0).ns(), chain->sinkAddress, 1 << 14);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(opened) << "a new connection of the first client while the flood " << name << "\n"
                            << chain->outputs();
    };
    phase("closes its links");
    const int answeredClosing = flood.freshAnswered.load();
    flood.hold();
    phase("holds its links");
    flood.end();
    const auto lasted = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count();

    // It was a flood: hundreds of fresh hellos answered, a hundred links
    // and more held, every replay refused.
    EXPECT_GT(answeredClosing, 200) << flood.freshSent.load();
    EXPECT_GE(flood.freshAnswered.load() - answeredClosing, 100) << flood.freshSent.load();
    EXPECT_GT(flood.replaysSent.load(), 200);
    EXPECT_EQ(flood.replaysAnswered.load(), 0);
    EXPECT_EQ(echoed, rounds) << "the first chain's open connection under the flood\n" << chain->outputs();

    const std::string log = chain->exitHome->serviceOutput().substr(logMark);
    static const std::regex refusal(
        R"(tarvel-vpn-core: inbound [^:]+: (refused [^(]*?)(?: \((\d+) more refusals since the last line\))?$)");
    struct Kind {
        int lines = 0;
        long long more = 0;
    };
    std::map<std::string, Kind> kinds;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, refusal)) continue;
        Kind& kind = kinds[match[1].str()];
        ++kind.lines;
        if (match[2].matched) kind.more += std::stoll(match[2].str());
    }
    long long told = 0;
    for (const auto& [name, kind] : kinds) {
        EXPECT_LE(kind.lines, lasted + 2) << name << "\n" << log;
        told += kind.lines + kind.more;
    }
    const Kind replays = kinds["refused a hello: replayed hello"];
    EXPECT_GE(replays.lines, 2) << log;
    EXPECT_GT(replays.more, 0) << log;
    EXPECT_LE(told, flood.replaysSent.load() + flood.freshSent.load() - flood.freshAnswered.load()) << log;

    // The flood over, the chain goes on as before.
    EXPECT_TRUE(test_support::echo_round_trip(stream, 1 << 14));
    carriesBytes();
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

// A client that vanishes without a DISCONNECT (killed) leaves its exit
// idle: the exit ends the worker in the pass that sees 150 s without
// traffic, and three idle limits after the last bytes it keeps nothing: no
// worker polled, no instance, no saved chain, the handshake's cache entry
// dropped. A new client then gets the same chain index, so the same ports.
TEST_F(DirectChain, AnExitWhoseClientVanishedKeepsNothingAfterThreeIdleLimits) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kIdleLimit = std::chrono::seconds(150);
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    const std::string handshake = lastHandshake(chain->clientNode->out().text());
    ASSERT_FALSE(handshake.empty());
    ASSERT_TRUE(chain->bytesPass(1 << 16));
    const auto lastBytes = Clock::now();
    const std::string exitNs = chain->exitHome->ns();
    const std::set<int> exitPorts = tunnelPorts(exitNs);
    ASSERT_FALSE(exitPorts.empty());
    const std::filesystem::path exitStore = chain->exitHome->config() / "mirelk" / "vpnnet.conf";
    EXPECT_NE(readAll(exitStore).find("workers"), std::string::npos) << readAll(exitStore);
    chain->clientNode->kill();

    auto& exit = chain->exitNode->out();
    exit.markEnd();
    const auto idle = exit.wait("[Vpn] Checker: vpn shutdown. VPN index: ", 3 * 150 * 1000);
    const auto endedAfter = Clock::now() - lastBytes;
    ASSERT_TRUE(idle) << exit.text();
    EXPECT_GE(endedAfter, kIdleLimit - std::chrono::seconds(2));
    const auto removed = exit.wait("[VPN][STATE] SERVER disconnected.", 10000);
    ASSERT_TRUE(removed) << exit.text();
    EXPECT_NE(removed->find("activeProxy=0, activeServer=0"), std::string::npos) << *removed;
    const std::size_t removedAt = exit.text().size();
    EXPECT_TRUE(VpnChainLab::noTunnelIn({chain->exitHome}, 15000));

    std::this_thread::sleep_until(lastBytes + 3 * kIdleLimit);
    const std::string since = exit.text().substr(removedAt);
    EXPECT_EQ(since.find("[Vpn] VPN number: "), std::string::npos) << "a worker is still polled:\n" << since;
    EXPECT_EQ(since.find("[Vpn] Checker: "), std::string::npos) << since;
    EXPECT_NE(exit.text().find("[VPN] DELETED vpnHandhakeCacheInProccess " + handshake), std::string::npos);
    EXPECT_TRUE(tunnelPorts(exitNs).empty());
    EXPECT_EQ(readAll(exitStore).find("workers"), std::string::npos) << readAll(exitStore);
    EXPECT_EQ(readAll(exitStore).find("reality_key_pairs"), std::string::npos) << readAll(exitStore);

    // A new client (its own saved chain gone) in the same place.
    std::filesystem::remove(home(0).config() / "mirelk" / "vpnnet.conf");
    chain->clientNode->out().markEnd();
    chain->clientNode->start();
    const std::string up = test_support::vpn_chain::clientUp(*chain->clientNode, chain->clientPeer);
    ASSERT_TRUE(up.empty()) << up;
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    EXPECT_EQ(tunnelPorts(exitNs), exitPorts);
    // The new chain carries bytes (its first ones may need a moment under load).
    bool carried = false;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!carried && Clock::now() < deadline) {
        carried = chain->bytesPass(1 << 16);
        if (!carried) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(carried) << chain->outputs();
}

namespace {

// How the strangers' addresses spread: `networks` /24 networks of
// `perNetwork` addresses each.
struct StrangerPlan {
    int networks;
    int perNetwork;
};

void PrintTo(const StrangerPlan& plan, std::ostream* out) {
    *out << plan.networks << " networks of " << plan.perNetwork;
}

// A host on the exit's far side: a namespace of its own linked to the exit
// only, holding the plan's addresses (10.77.n.h) and routed to the exit's
// public address, which routes them back. Gone with the object.
class StrangerHost {
public:
    StrangerHost(const std::string& exitNs, const std::string& exitAddress, const StrangerPlan& plan)
        : m_ns("mk" + std::to_string(::getpid() % 1000000) + "st") {
        const std::string outer = m_ns + "a";
        const std::string inner = m_ns + "b";
        const std::vector<std::string> steps{"ip netns add " + m_ns,
                                             "ip -n " + m_ns + " link set lo up",
                                             "ip link add " + outer + " type veth peer name " + inner,
                                             "ip link set " + outer + " netns " + exitNs,
                                             "ip link set " + inner + " netns " + m_ns,
                                             "ip -n " + exitNs + " link set " + outer + " name strangers",
                                             "ip -n " + exitNs + " addr add 10.76.0.1/30 dev strangers",
                                             "ip -n " + exitNs + " link set strangers up",
                                             "ip -n " + m_ns + " link set " + inner + " name eth0",
                                             "ip -n " + m_ns + " addr add 10.76.0.2/30 dev eth0",
                                             "ip -n " + m_ns + " link set eth0 up",
                                             "ip -n " + exitNs + " route add 10.77.0.0/16 via 10.76.0.2",
                                             "ip -n " + m_ns + " route add " + exitAddress + "/32 via 10.76.0.1"};
        for (const std::string& step : steps) {
            if (!test_support::run_quietly(step)) {
                m_error = "the strangers' host could not be made: " + step;
                return;
            }
            if (m_made.empty()) m_made = m_ns;
        }
        const std::filesystem::path batch = m_scratch.path() / "addresses";
        {
            std::ofstream lines(batch);
            for (int n = 0; n < plan.networks; ++n)
                for (int h = 1; h <= plan.perNetwork; ++h) {
                    const std::string address = "10.77." + std::to_string(n) + "." + std::to_string(h);
                    lines << "addr add " << address << "/32 dev eth0\n";
                    addresses.push_back(address);
                }
        }
        if (!test_support::run_quietly("ip -n " + m_ns + " -batch " + batch.string()))
            m_error = "the strangers' addresses could not be added";
    }
    ~StrangerHost() {
        if (!m_made.empty()) test_support::run_quietly("ip netns del " + m_made);
    }
    StrangerHost(const StrangerHost&) = delete;
    StrangerHost& operator=(const StrangerHost&) = delete;

    const std::string& ns() const { return m_ns; }
    const std::string& error() const { return m_error; }
    std::vector<std::string> addresses;

private:
    std::string m_ns;
    std::string m_made; // the namespace, once it exists
    std::string m_error;
    test_support::TempDir m_scratch;
};

constexpr std::uint16_t kRestPort = 12345;

// One request from namespace `ns` at a REST port, as a peer sends one:
// milliseconds until the whole answer, a 200, was in; else what went wrong,
// when nothing came within 15 s (longer than a stranger holds a slot) or
// the answer was another.
struct RestAnswer {
    std::optional<long long> took;
    std::string failure;
};

RestAnswer timedRestRequest(const std::string& ns, const std::string& address) {
    RestAnswer result{std::nullopt, "the namespace could not be entered"};
    test_support::run_in_netns(ns, [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        };
        const test_support::Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!socket.valid()) {
            result.failure = "no socket";
            return;
        }
        timeval limit{15, 0};
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(kRestPort);
        ::inet_pton(AF_INET, address.c_str(), &to.sin_addr);
        if (::connect(socket.fd(), reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            result.failure = "connect failed after " + std::to_string(elapsed()) + " ms: " + std::strerror(errno);
            return;
        }
        const std::string body = R"({"probe":1})";
        const std::string request = "POST / HTTP/1.1\r\nHost: " + address + "\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (!test_support::send_all(socket, request.data(), request.size())) {
            result.failure = "the request could not be sent: " + std::string(std::strerror(errno));
            return;
        }
        std::string answer;
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::recv(socket.fd(), chunk, sizeof chunk, 0)) > 0)
            answer.append(chunk, static_cast<std::size_t>(got));
        if (answer.rfind("HTTP/1.1 200 ", 0) != 0) {
            result.failure = "after " + std::to_string(elapsed()) + " ms " +
                             (got < 0 ? std::string(std::strerror(errno)) : std::string("closed")) + " with \"" +
                             answer.substr(0, answer.find('\r')) + "\"";
            return;
        }
        result.took = elapsed();
    });
    return result;
}

class DirectChainBesideStrangers : public VpnChain, public ::testing::WithParamInterface<StrangerPlan> {
protected:
    void SetUp() override { build(false); }
};

} // namespace

// From a host beyond the exit, strangers with many addresses in several
// /24 networks flood the exit's REST port: connections held idle, requests
// that trickle a byte now and then and never end, connects that leave at
// once, each reopened as soon as the exit closes it. Meanwhile the client,
// one of the exit's connected peers, asks for a chain as the VPN page does:
// it forms, carries bytes and ends on the client's disconnect. The exit
// logs the strangers it closed, a line a second at most, naming strangers
// only; the client's own requests at the port, sent four times a second
// until it disconnects, are each answered, none waiting anywhere near the
// read limit a stranger's slot would take to come free; and no trickling
// connection lives much beyond that limit.
TEST_P(DirectChainBesideStrangers, AChainFormsCarriesBytesAndEndsWhileStrangersFloodTheExitsRestPort) {
    using Clock = std::chrono::steady_clock;
    const StrangerPlan plan = GetParam();
    const int addressCount = plan.networks * plan.perNetwork;
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    const rlim_t wanted = static_cast<rlim_t>(addressCount) * 12 + 2048;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = std::min(files.rlim_max, wanted);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    }
    if (files.rlim_cur < wanted) GTEST_SKIP() << "needs room for " << wanted << " open files";

    // The client's requests at the port with nobody else there.
    long long alone = 0;
    for (int i = 0; i < 5; ++i) {
        const RestAnswer answer = timedRestRequest(home(0).ns(), chain->clientPeer);
        ASSERT_TRUE(answer.took.has_value()) << answer.failure << "\n" << chain->outputs();
        alone = std::max(alone, *answer.took);
    }

    StrangerHost strangers(chain->exitHome->ns(), chain->clientPeer, plan);
    ASSERT_TRUE(strangers.error().empty()) << strangers.error();
    auto& exitOut = chain->exitNode->out();
    const std::size_t logMark = exitOut.text().size();
    exitOut.markEnd();
    test_support::RestFlood flood(strangers.ns(), strangers.addresses, chain->clientPeer, kRestPort);
    const auto began = Clock::now();
    ASSERT_TRUE(flood.start());

    std::mutex probesMutex;
    std::vector<long long> beside;       // guarded by probesMutex
    std::vector<std::string> unanswered; // guarded by probesMutex
    std::atomic<bool> probing{true};
    std::thread prober([&] {
        while (probing) {
            const RestAnswer answer = timedRestRequest(home(0).ns(), chain->clientPeer);
            const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count();
            std::lock_guard lock(probesMutex);
            if (answer.took)
                beside.push_back(*answer.took);
            else
                unanswered.push_back(std::to_string(at) + " ms into the flood: " + answer.failure);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    });
    struct Joined {
        std::atomic<bool>& probing;
        std::thread& prober;
        ~Joined() {
            probing = false;
            if (prober.joinable()) prober.join();
        }
    } joined{probing, prober};

    // The strangers have met their budgets, and held what they were given a
    // while, before the client asks.
    EXPECT_TRUE(exitOut.wait("over their share", 15000).has_value()) << exitOut.text().substr(logMark);
    std::this_thread::sleep_until(began + std::chrono::seconds(3));
    auto& client = chain->clientNode->out();
    const std::size_t clientMark = client.text().size();
    const auto asked = Clock::now();
    ASSERT_NO_FATAL_FAILURE(connect("direct"));
    const auto formedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
    const std::string clientSince = client.text().substr(clientMark);
    int handshakes = 0;
    for (auto at = clientSince.find("HANDSHAKE "); at != std::string::npos; at = clientSince.find("HANDSHAKE ", at + 1))
        ++handshakes;
    carriesBytes();
    // The client's disconnect restarts its peer sockets, and for those
    // seconds it is no connected peer of the exit but one more stranger:
    // its requests are measured until then.
    probing = false;
    prober.join();
    ASSERT_NO_FATAL_FAILURE(clientDisconnects());
    // Long enough that a trickling connection whose bytes renewed the read
    // limit would outlive it twice.
    std::this_thread::sleep_until(began + std::chrono::seconds(25));
    flood.stop();
    const auto lasted = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count();

    static const std::regex refusal(R"(Closed (\d+) connections of addresses over their share \(last: ([^)]+)\))");
    int lines = 0;
    long long closed = 0;
    std::set<std::string> named;
    std::string aboutClient; // the exit's lines naming the client's address
    {
        const std::string log = exitOut.text().substr(logMark);
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.find(chain->clientAddress) != std::string::npos) aboutClient += line + "\n";
            std::smatch match;
            if (!std::regex_search(line, match, refusal)) continue;
            ++lines;
            closed += std::stoll(match[1].str());
            named.insert(match[2].str());
        }
    }
    std::lock_guard lock(probesMutex);
    const long long worst = beside.empty() ? 0 : *std::max_element(beside.begin(), beside.end());
    std::vector<long long> sorted = beside;
    std::sort(sorted.begin(), sorted.end());
    const long long median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    std::cout << "[ FIGURES  ] " << addressCount << " stranger addresses in " << plan.networks
              << " networks for " << lasted << " s: " << flood.attempts.load() << " connects, "
              << flood.connected.load() << " taken by the system, " << flood.closedByNode.load()
              << " held ones ended by the exit, at most " << flood.mostHeld.load()
              << " held at once; the exit logged " << closed << " closed in " << lines << " lines; the longest "
              << "trickling connection lived " << flood.longestTrickleMs.load() << " ms\n"
              << "[ FIGURES  ] the client's requests at the port: alone at most " << alone << " ms; beside "
              << "the strangers " << beside.size() << " answered, median " << median << " ms, at most " << worst
              << " ms, " << unanswered.size() << " unanswered; the chain formed " << formedMs << " ms after it was "
              << "asked for, with " << handshakes << " handshake(s)\n";

    EXPECT_GE(lines, 2);
    EXPECT_LE(lines, lasted + 2);
    EXPECT_GT(closed, 100);
    for (const std::string& address : named) EXPECT_EQ(address.rfind("10.77.", 0), 0u) << address;
    EXPECT_EQ(named.count(chain->clientAddress), 0u);
    for (const std::string& failure : unanswered)
        ADD_FAILURE() << "a request of the client: " << failure << "\nthe exit on the client:\n" << aboutClient;
    EXPECT_GE(beside.size(), 10u);
    // Well inside the 10 s read limit after which a stranger's slot would
    // come free.
    EXPECT_LT(worst, 5000);
    // The read limit counts from accept, whatever bytes trickle in.
    EXPECT_LT(flood.longestTrickleMs.load(), 20000);
    EXPECT_GT(flood.closedByNode.load(), static_cast<std::uint64_t>(addressCount));
}

INSTANTIATE_TEST_SUITE_P(Strangers, DirectChainBesideStrangers,
                         ::testing::Values(StrangerPlan{5, 2}, StrangerPlan{64, 4}),
                         [](const ::testing::TestParamInfo<StrangerPlan>& plan) {
                             return std::to_string(plan.param.networks * plan.param.perNetwork) + "AddressesIn" +
                                    std::to_string(plan.param.networks) + "Networks";
                         });
