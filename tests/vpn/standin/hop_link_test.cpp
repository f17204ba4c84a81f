// The link between two hops of the stand-in core as an attacker on it sees
// it: an observer that reads the wire, one that changes a byte, one that
// sends a recorded hello again, and a hop that lacks the private key. Each
// test runs real instances through the in-process backend in a network
// namespace of its own; a tap on loopback stands between client and relay.

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <sodium.h>

#include "chunk_opener.h"
#include "chunk_sealer.h"
#include "core_config.h"
#include "engine/singbox_inprocess_backend.h"
#include "hello.h"
#include "instance.h"
#include "support/run_in_own_netns.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"

namespace {

namespace json = boost::json;
using tarvel::vpn::SingBoxInProcessBackend;
using test_support::Socket;

constexpr std::uint16_t kTargetPort = 7000;
constexpr std::uint16_t kRelayPort = 51800;
constexpr std::uint16_t kTapPort = 51810;
// The wire test looks for literal pieces of these two strings, so a change here needs the matching
// pieces changed there. Otherwise the search would pass while looking for text that was never
// sent.
const std::string kPayload = "user secret: password=hunter2";
const std::string kRequest = "GET /account?token=abc HTTP/1.1\r\n\r\n";

// A failed bind or listen gives an empty Socket instead of an error, which Server::listening()
// reports through valid().
Socket listenOn(std::uint16_t port) {
    Socket server(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Lets bind succeed while connections of an earlier listener on the same port still linger in
    // TIME_WAIT.
    const int on = 1;
    ::setsockopt(server.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(server.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server.fd(), 16) != 0)
        return {};
    return server;
}

// Waits, with a generous bound, for a condition another thread makes true.
bool eventually(const std::function<bool()>& condition) {
    // 500 rounds of 20 ms bound the wait at about ten seconds, plus the time the condition itself
    // takes.
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One more look after the last sleep, so a condition that came true during those 20 ms still
    // counts.
    return condition();
}

// A TCP server on 127.0.0.1 that hands each connection to `serve` on a
// thread of its own, for as long as the object lives.
class Server {
public:
    using Serve = std::function<void(const Socket&)>;
    Server(std::uint16_t port, Serve serve) : m_listener(listenOn(port)), m_serve(std::move(serve)) {
        // The thread starts in the body, not in the initialiser list: m_accepting is declared
        // ahead of m_mutex, m_sockets and m_threads, so a thread started there could use them
        // before they exist.
        m_accepting = std::thread([this] {
            for (;;) {
                Socket client(::accept(m_listener.fd(), nullptr, nullptr));
                // Two ways out: accept fails, which is what shutting down the listener brings
                // about, or a connection slips in after m_stopping was set and is dropped
                // unserved.
                if (!client.valid() || m_stopping) return;
                std::lock_guard lock(m_mutex);
                // The serving thread and m_sockets share the socket, so it stays open after
                // `serve` returns, until the Server goes. A peer therefore sees no end of stream
                // unless the callback shuts its side down itself, as Tap and the impostor do.
                auto socket = std::make_shared<Socket>(std::move(client));
                m_sockets.push_back(socket);
                // The socket is listed before its thread starts, so the destructor finds a socket
                // to shut down for each thread it has to join.
                m_threads.emplace_back([this, socket] { m_serve(*socket); });
            }
        });
    }
    // The order matters. The flag and the shutdown end the accept loop, and joining it means no
    // socket or thread can be added afterwards. Shutting the client sockets down then wakes
    // serving threads blocked in recv, so that their joins return. The joins run with m_mutex
    // held, so a `serve` callback must not need this mutex; the callbacks here lock a mutex of
    // their owner instead.
    ~Server() {
        m_stopping = true;
        ::shutdown(m_listener.fd(), SHUT_RDWR);
        m_accepting.join();
        std::lock_guard lock(m_mutex);
        // Shut down but not closed: the descriptor number stays taken while a serving thread may
        // still be using it.
        for (const auto& socket : m_sockets) ::shutdown(socket->fd(), SHUT_RDWR);
        for (std::thread& thread : m_threads) thread.join();
    }
    // The accepting and serving threads hold `this`, so the object must stay where it was built.
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    bool listening() const { return m_listener.valid(); }

private:
    Socket m_listener;
    Serve m_serve;
    std::atomic<bool> m_stopping{false};
    std::thread m_accepting;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Socket>> m_sockets; // guarded by m_mutex
    std::vector<std::thread> m_threads;             // guarded by m_mutex
};

// The target: echoes what it reads and keeps a copy.
class RecordingEcho {
public:
    RecordingEcho()
        : m_server(kTargetPort, [this](const Socket& client) {
              // Counted on accept, before a byte is read, so a test can tell that a hop dialled
              // the target even if nothing was delivered.
              ++m_connections;
              char buffer[16384];
              for (ssize_t got; (got = ::recv(client.fd(), buffer, sizeof buffer, 0)) > 0;) {
                  {
                      // The copy is stored before the echo goes out. A test that has read its echo
                      // can therefore compare received() at once, without waiting.
                      std::lock_guard lock(m_mutex);
                      m_received.append(buffer, static_cast<std::size_t>(got));
                  }
                  if (!test_support::send_all(client, buffer, static_cast<std::size_t>(got))) return;
              }
          }) {}
    int connections() const { return m_connections; }
    std::string received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    std::atomic<int> m_connections{0};
    std::mutex m_mutex;
    std::string m_received; // guarded by m_mutex
    // Declared last, so it is built after the counter, mutex and string its threads use, and
    // destroyed, with its threads joined, before them.
    Server m_server;
};

// Forwards each connection on kTapPort to the relay and keeps both
// directions' bytes; may flip one byte of one direction.
class Tap {
public:
    struct Flip {
        bool towardsHop = true;
        std::size_t at = 0; // offset in that direction of each connection
    };

    explicit Tap(std::optional<Flip> flip = std::nullopt)
        : m_flip(flip), m_server(kTapPort, [this](const Socket& client) { forward(client); }) {}

    std::vector<std::string> towardsHop() { return copy(m_towardsHop); }
    // Joins the recorded streams end to end, those towards the hop first. Each stream is one
    // string however many reads it took, so a secret split between two recv calls is still found.
    std::string wire() {
        std::lock_guard lock(m_mutex);
        std::string all;
        for (const auto& bytes : m_towardsHop) all += bytes;
        for (const auto& bytes : m_towardsClient) all += bytes;
        return all;
    }

private:
    std::vector<std::string> copy(const std::vector<std::string>& from) {
        // The caller passes the member by reference without the lock; its elements are read only
        // from here on, while forwarding threads may be appending.
        std::lock_guard lock(m_mutex);
        return from;
    }

    void forward(const Socket& client) {
        Socket hop = test_support::tcp_connect("127.0.0.1", kRelayPort);
        // With no relay to reach, nothing is recorded, so the number of entries is the number of
        // connections that got through to the hop.
        if (!hop.valid()) return;
        std::size_t index = 0;
        {
            std::lock_guard lock(m_mutex);
            // Both vectors grow together under one lock, so a single index names the connection in
            // either. The copying threads keep the index and not a reference, since a later
            // connection may make the vectors reallocate and move the strings.
            index = m_towardsHop.size();
            m_towardsHop.emplace_back();
            m_towardsClient.emplace_back();
        }
        // This thread borrows `hop`, `client` and `index` from the enclosing call, which is why it
        // is joined before forward() returns.
        std::thread back([&] { copyBytes(hop, client, false, index); });
        copyBytes(client, hop, true, index);
        back.join();
    }

    void copyBytes(const Socket& from, const Socket& to, bool towardsHop, std::size_t index) {
        char buffer[16384];
        std::size_t offset = 0;
        for (ssize_t got; (got = ::recv(from.fd(), buffer, sizeof buffer, 0)) > 0;) {
            const auto size = static_cast<std::size_t>(got);
            // `at` counts from the start of the stream, not of this read. With at = 100 and reads
            // of 60 bytes, the first covers 0 to 59 and is left alone; the second covers 60 to
            // 119, so buffer[40] is changed. The XOR flips one bit, so the byte is sure to differ.
            if (m_flip && m_flip->towardsHop == towardsHop && m_flip->at >= offset && m_flip->at < offset + size)
                buffer[m_flip->at - offset] ^= 0x20;
            {
                // Recorded after the flip and before the send: the record holds the bytes as the
                // receiver gets them, and holds them by the time the receiver can react.
                std::lock_guard lock(m_mutex);
                (towardsHop ? m_towardsHop : m_towardsClient)[index].append(buffer, size);
            }
            offset += size;
            // A failed send leaves by the same road as the end of the stream: the shutdown below
            // passes the end on to `to`, while the opposite direction can still run out.
            if (!test_support::send_all(to, buffer, size)) break;
        }
        ::shutdown(to.fd(), SHUT_WR);
    }

    std::optional<Flip> m_flip;
    std::mutex m_mutex;
    std::vector<std::string> m_towardsHop;    // guarded by m_mutex; one per connection
    std::vector<std::string> m_towardsClient; // guarded by m_mutex
    Server m_server;
};

// Standard error of this process, sent to a file for the object's life.
class StderrCapture {
public:
    StderrCapture() : m_saved(::dup(2)) {
        // Text still buffered from before goes to the old standard error, not into the capture.
        std::fflush(stderr);
        // Descriptor 2 belongs to the whole process, so lines written by instances running in it
        // land here too. O_APPEND puts each write at the end of the file, even with several
        // threads writing.
        const int file = ::open((m_folder / "stderr").c_str(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
        ::dup2(file, 2);
        ::close(file);
    }
    ~StderrCapture() {
        // Flushed while descriptor 2 still points at the file, so captured text does not spill
        // into the restored standard error.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Opens the file anew on each call and so sees what has been written up to now, while the
    // capture goes on.
    std::string text() const {
        std::ifstream in(m_folder / "stderr");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Lines holding `needle`.
    int count(const std::string& needle) const {
        std::istringstream lines(text());
        int found = 0;
        // The comparison adds 1 or 0, so a line holding the needle twice counts once.
        for (std::string line; std::getline(lines, line);) found += line.find(needle) != std::string::npos;
        return found;
    }
    // Lines come from other threads, possibly after the client has seen its connection close,
    // hence the wait. It is satisfied by `times` or more; tests that need an exact number call
    // count() afterwards.
    bool waitFor(const std::string& needle, int times = 1) const {
        return eventually([&] { return count(needle) >= times; });
    }

private:
    test_support::TempDir m_folder;
    int m_saved;
};

// Client -> tap -> relay -> exit -> the target on 127.0.0.1:7000, with
// long short ids so that a chance match on the wire is out of the question.
struct TappedChain {
    // The key pairs stand ahead of the two HopTargets, whose initialisers read the public halves.
    // Members are initialised in the order of declaration, so moving the keys down would break
    // that.
    test_support::RealityKeys relayKeys = test_support::make_reality_keys();
    test_support::RealityKeys exitKeys = test_support::make_reality_keys();
    std::string secret = test_support::random_hex(16);
    // The client is told the tap's port, while relay() listens on kRelayPort with the same user id
    // and short id. That difference is what puts the tap in the path; a test that starts this
    // whole chain needs a Tap running.
    test_support::HopTarget toRelay{"127.0.0.1", kTapPort, test_support::random_uuid(), test_support::random_hex(8),
                                    "relay.test", relayKeys.publicKey};
    test_support::HopTarget toExit{"127.0.0.1", 51900, test_support::random_uuid(), test_support::random_hex(8),
                                   "exit.test", exitKeys.publicKey};

    std::string client() const { return json::serialize(test_support::client_document(52900, secret, 2080, toRelay)); }
    std::string relay() const {
        return json::serialize(test_support::relay_document(
            52901, secret, {kRelayPort, toRelay.uuid, {toRelay.shortId}, "relay.test", relayKeys.privateKey}, toExit));
    }
    std::string exit() const {
        return json::serialize(test_support::exit_document(
            53000, secret, {51900, toExit.uuid, {toExit.shortId}, "exit.test", exitKeys.privateKey}));
    }
    // The client's outbound towards the relay, as the core reads it.
    tarvel::standin::Outbound clientOutbound() const {
        // EXPECT_EQ does not stop the function, so a configuration without outbounds yields an
        // empty Outbound instead of a read past the end of the vector.
        tarvel::standin::CoreConfig config;
        EXPECT_EQ(tarvel::standin::validateConfig(client(), config), 0);
        return config.outbounds.empty() ? tarvel::standin::Outbound() : config.outbounds.front();
    }

    void start(SingBoxInProcessBackend& backend) const {
        // Started from the far end towards the client, so that each instance comes up after the
        // hop it dials.
        for (const std::string& document : {exit(), relay(), client()}) {
            const auto started = backend.start(document);
            ASSERT_TRUE(started.ok) << started.error;
        }
    }
};

// Gives the 16 bytes behind a textual id: 36 characters lose their four dashes, and the 32 hex
// digits left make 16 bytes. The tests search for this form as well, since an id sent in binary
// would escape a search for its text.
std::string rawUuid(const std::string& text) {
    std::string hex = text;
    std::erase(hex, '-');
    std::string raw(16, '\0');
    ::sodium_hex2bin(reinterpret_cast<unsigned char*>(raw.data()), raw.size(), hex.data(), hex.size(), nullptr,
                     nullptr, nullptr);
    return raw;
}

std::string rawHex(const std::string& hex) {
    // Two digits make a byte, so 16 digits give 8 bytes.
    std::string raw(hex.size() / 2, '\0');
    ::sodium_hex2bin(reinterpret_cast<unsigned char*>(raw.data()), raw.size(), hex.data(), hex.size(), nullptr,
                     nullptr, nullptr);
    return raw;
}

// Sends `text` through a tunnel and reads the echo of it.
std::string throughTunnel(const Socket& socket, const std::string& text) {
    // Failure to send and failure to read the whole echo both come back as an empty string, which
    // cannot equal the non-empty texts the tests pass in.
    if (!test_support::send_all(socket, text.data(), text.size())) return {};
    std::string back(text.size(), '\0');
    return test_support::recv_all(socket, back.data(), back.size()) ? back : std::string();
}

// A connection to 127.0.0.1:<port> from the loopback address `from`.
Socket connectFrom(const char* from, std::uint16_t port) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A hop that stays silent makes a read fail after ten seconds instead of hanging the test.
    timeval limit{10, 0};
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::bind(socket.fd(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(socket.fd(), reinterpret_cast<sockaddr*>(&target), sizeof target) != 0)
        return {};
    return socket;
}

// Whether the peer has closed the socket, without waiting.
bool closedByPeer(const Socket& socket) {
    pollfd entry{socket.fd(), POLLIN, 0};
    char byte = 0;
    // An ended or reset connection polls as readable, and recv then returns 0 or an error. If the
    // peer had sent data, this would take one byte of it and report false, so it suits sockets on
    // which no data is expected.
    return ::poll(&entry, 1, 0) == 1 && ::recv(socket.fd(), &byte, 1, MSG_DONTWAIT) <= 0;
}

// The hop's answer to a hello made here: whether it says "connected" under
// keys only the hop could derive.
bool answeredConnected(const Socket& socket, tarvel::standin::ClientHandshake& client) {
    using namespace tarvel::standin;
    // The layout read here: 32 bytes of the hop's ephemeral key, the stream header, two bytes that
    // are skipped, then one status byte with its seal. Exactly this much is read, so a hop that
    // closes early gives false.
    std::array<std::uint8_t, 32 + kChunkHeaderSize + 2 + 1 + kChunkSealBytes> answer{};
    if (!test_support::recv_all(socket, answer.data(), answer.size())) return false;
    Key hopEphemeral{};
    std::copy_n(answer.begin(), 32, hopEphemeral.begin());
    SessionKeys keys;
    ChunkOpener opener;
    const std::span<const std::uint8_t> bytes(answer);
    std::vector<std::uint8_t> status;
    // Starts as true, so the check at the end passes only if open() has really cleared it.
    bool final = true;
    // The order is needed: finish() derives the session keys, start() takes the hop-to-client key
    // and the header, and only then can open() check and decrypt the status.
    return client.finish(hopEphemeral, keys) && opener.start(keys.hopToClient, bytes.subspan<32, kChunkHeaderSize>()) &&
           opener.open(bytes.subspan(32 + kChunkHeaderSize + 2), status, final) &&
           status == std::vector<std::uint8_t>{kHelloConnected} && !final;
}

TEST(StandinHopLink, TheWireBetweenHopsHoldsNoPayloadTargetOrIds) {
    RUN_IN_OWN_NETNS({
        const TappedChain chain;
        RecordingEcho target;
        Tap tap;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        chain.start(backend);
        {
            auto [code, socket] = test_support::socks5_connect(2080, "localhost", kTargetPort);
            ASSERT_EQ(code, 0);
            EXPECT_EQ(throughTunnel(socket, kPayload), kPayload);
        }
        {
            auto [status, socket] = test_support::http_connect(2080, "127.0.0.1", kTargetPort);
            ASSERT_EQ(status, "HTTP/1.1 200 Connection established");
            EXPECT_EQ(throughTunnel(socket, kRequest), kRequest);
        }
        EXPECT_EQ(target.received(), kPayload + kRequest);
        ASSERT_TRUE(eventually([&] { return tap.towardsHop().size() == 2; }));
        const std::string wire = tap.wire();
        EXPECT_GT(wire.size(), 2 * tarvel::standin::kHelloSize);
        const struct {
            // Shown when a search hits, so the failure tells which item leaked.
            const char* what;
            std::string bytes;
        } secrets[] = {
            {"payload", kPayload},
            {"password", "hunter2"},
            {"token", "token=abc"},
            {"target name", "localhost"},
            {"target address", "127.0.0.1"},
            {"relay user id", chain.toRelay.uuid},
            {"relay user id, raw", rawUuid(chain.toRelay.uuid)},
            {"exit user id", chain.toExit.uuid},
            {"exit user id, raw", rawUuid(chain.toExit.uuid)},
            {"relay short id", chain.toRelay.shortId},
            {"relay short id, raw", rawHex(chain.toRelay.shortId)},
            {"exit short id, raw", rawHex(chain.toExit.shortId)},
            {"relay server name", "relay.test"},
            {"exit server name", "exit.test"},
        };
        for (const auto& secret : secrets) EXPECT_EQ(wire.find(secret.bytes), std::string::npos) << secret.what;
    });
}

// The log counts trace as follows. Two replays give one line and one counted refusal, and the two
// hellos with wrong times do the same for their own reason: two lines so far. After 1.1 seconds a
// third replay is logged with "1 more", which makes three. The numbers hold only if refusals for
// one reason follow each other within a second.
TEST(StandinHopLink, ARecordedOrStaleHelloIsRefusedAndDialsNothing) {
    RUN_IN_OWN_NETNS({
        const TappedChain chain;
        RecordingEcho target;
        Tap tap;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        chain.start(backend);
        {
            auto [code, socket] = test_support::socks5_connect(2080, "127.0.0.1", kTargetPort);
            ASSERT_EQ(code, 0);
            EXPECT_EQ(throughTunnel(socket, kPayload), kPayload);
        }
        ASSERT_EQ(target.connections(), 1);
        const std::vector<std::string> recorded = tap.towardsHop();
        ASSERT_EQ(recorded.size(), 1u);
        ASSERT_GE(recorded[0].size(), tarvel::standin::kHelloSize);
        const std::string hello = recorded[0].substr(0, tarvel::standin::kHelloSize);

        StderrCapture errors;
        // Sent again from a fresh socket: closed without a byte.
        for (int i = 0; i < 2; ++i) {
            // Goes straight to the relay's port, past the tap.
            Socket replay = test_support::tcp_connect("127.0.0.1", kRelayPort);
            ASSERT_TRUE(test_support::send_all(replay, hello.data(), hello.size()));
            EXPECT_EQ(test_support::recv_rest(replay), "");
        }
        EXPECT_TRUE(errors.waitFor("refused a hello: replayed hello")) << errors.text();

        // Hellos made now for the right hop, but with times out of range.
        const tarvel::standin::Outbound hop = chain.clientOutbound();
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        for (const std::int64_t skew : {-90, 90}) {
            // A new handshake for each skew, so the hello has not been seen before and the time
            // alone is left as a reason to refuse it.
            tarvel::standin::ClientHandshake client;
            const std::vector<std::uint8_t> stale = client.hello(hop, "127.0.0.1", kTargetPort, now + skew);
            Socket socket = test_support::tcp_connect("127.0.0.1", kRelayPort);
            ASSERT_TRUE(test_support::send_all(socket, stale.data(), stale.size()));
            EXPECT_EQ(test_support::recv_rest(socket), "") << skew;
        }
        EXPECT_TRUE(errors.waitFor("refused a hello: time out of range")) << errors.text();
        EXPECT_EQ(target.connections(), 1);
        // One line a second for each reason: the second of each is counted
        // in the line of the next one a second later.
        EXPECT_EQ(errors.count("refused a hello"), 2) << errors.text();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        {
            Socket replay = test_support::tcp_connect("127.0.0.1", kRelayPort);
            ASSERT_TRUE(test_support::send_all(replay, hello.data(), hello.size()));
            EXPECT_EQ(test_support::recv_rest(replay), "");
        }
        EXPECT_TRUE(errors.waitFor("refused a hello: replayed hello (1 more refusals since the last line)"))
            << errors.text();
        EXPECT_EQ(errors.count("refused a hello"), 3) << errors.text();
        // The same handshake with the time right is answered by the hop,
        // under keys only it could derive.
        tarvel::standin::ClientHandshake client;
        const std::vector<std::uint8_t> fresh = client.hello(hop, "127.0.0.1", kTargetPort, now);
        Socket socket = test_support::tcp_connect("127.0.0.1", kRelayPort);
        ASSERT_TRUE(test_support::send_all(socket, fresh.data(), fresh.size()));
        EXPECT_TRUE(answeredConnected(socket, client));
        EXPECT_TRUE(eventually([&] { return target.connections() == 2; }));
    });
}

// Only the exit runs, and the test takes the relay's place: it dials port 51900 itself and builds
// its hello from the outbound in the relay's own document, which carries the ids and public key
// the exit expects.
TEST(StandinHopLink, HalfOpenConnectionsFromOneAddressDoNotLockOthersOut) {
    RUN_IN_OWN_NETNS({
        const TappedChain chain;
        RecordingEcho target;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        ASSERT_TRUE(backend.start(chain.exit()).ok);
        // More stalled hellos from one address than the instance has slots.
        std::vector<Socket> stalled;
        for (int i = 0; i < 540; ++i) {
            stalled.push_back(connectFrom("127.0.0.1", 51900));
            ASSERT_TRUE(stalled.back().valid()) << i;
            // Four bytes do not complete a hello, so the hop has to keep the connection waiting
            // for the rest.
            ASSERT_TRUE(test_support::send_all(stalled.back(), "TVC1", 4));
        }
        // Beyond its share the address is turned away at once.
        const auto closed = [&] {
            // Counting again on each poll is harmless: a closed socket goes on returning 0 or an
            // error, so it is counted every time.
            return std::count_if(stalled.begin(), stalled.end(), [](const Socket& s) { return closedByPeer(s); });
        };
        ASSERT_TRUE(eventually([&] { return closed() == 540 - tarvel::standin::Instance::kMaxHelloingPerAddress; })) << closed();

        // Another address still gets its hello answered.
        tarvel::standin::CoreConfig relay;
        ASSERT_EQ(tarvel::standin::validateConfig(chain.relay(), relay), 0);
        tarvel::standin::ClientHandshake client;
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        const std::vector<std::uint8_t> hello = client.hello(relay.outbounds.front(), "127.0.0.1", kTargetPort, now);
        Socket other = connectFrom("127.0.0.2", 51900);
        ASSERT_TRUE(other.valid());
        ASSERT_TRUE(test_support::send_all(other, hello.data(), hello.size()));
        EXPECT_TRUE(answeredConnected(other, client));
    });
}

// Links that one address opens with valid hellos and then holds idle take
// only its share of the instance: beyond it the address is turned away at
// once (and told of in a line), and another address is still answered.
TEST(StandinHopLink, LinksOneAddressOpensAndHoldsLeaveAnotherAddressRoom) {
    using namespace tarvel::standin;
    RUN_IN_OWN_NETNS({
        const TappedChain chain;
        RecordingEcho target;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        ASSERT_TRUE(backend.start(chain.exit()).ok);
        CoreConfig relay;
        ASSERT_EQ(validateConfig(chain.relay(), relay), 0);
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        StderrCapture errors;
        // As many links as the instance has slots, each relayed and idle.
        std::vector<Socket> held;
        int answered = 0;
        for (int i = 0; i < Instance::kMaxConnections; ++i) {
            // A new handshake for each link, since the same hello sent twice would be refused as a
            // replay and not for the address's share.
            ClientHandshake client;
            const std::vector<std::uint8_t> hello = client.hello(relay.outbounds.front(), "127.0.0.1", kTargetPort, now);
            Socket link = connectFrom("127.0.0.1", 51900);
            ASSERT_TRUE(link.valid()) << i;
            // Past the share the hop closes at once, which may show as a failed send here or as a
            // failed read of its key below. Either way the link is skipped without failing the
            // test, and `answered` is checked after the loop.
            if (!test_support::send_all(link, hello.data(), hello.size())) continue;
            Key hopEphemeral{};
            SessionKeys keys;
            if (!test_support::recv_all(link, hopEphemeral.data(), hopEphemeral.size()) ||
                !client.finish(hopEphemeral, keys))
                continue;
            ++answered;
            // The header opens the client's chunk stream and no chunk follows, which leaves the
            // link established but idle.
            ChunkSealer sealer;
            const auto header = sealer.start(keys.clientToHop);
            ASSERT_TRUE(test_support::send_all(link, header.data(), header.size()));
            // Kept open in `held`; a socket left to go out of scope would end the link and give
            // its place back.
            held.push_back(std::move(link));
        }
        EXPECT_EQ(answered, Instance::kMaxLinksPerAddress);
        EXPECT_TRUE(errors.waitFor("refused a link: its address holds its share of the links")) << errors.text();
        EXPECT_TRUE(eventually([&] { return target.connections() == Instance::kMaxLinksPerAddress; }))
            << target.connections();

        ClientHandshake client;
        const std::vector<std::uint8_t> hello = client.hello(relay.outbounds.front(), "127.0.0.1", kTargetPort, now);
        Socket other = connectFrom("127.0.0.2", 51900);
        ASSERT_TRUE(other.valid());
        ASSERT_TRUE(test_support::send_all(other, hello.data(), hello.size()));
        EXPECT_TRUE(answeredConnected(other, client));
        // The address gets its room back as its links end.
        held.clear();
        ClientHandshake again;
        const std::vector<std::uint8_t> later = again.hello(relay.outbounds.front(), "127.0.0.1", kTargetPort, now);
        EXPECT_TRUE(eventually([&] {
            // The hop learns of the closed links some time after held.clear(), so connecting is
            // tried until an answer comes. Each try sends the same hello, which can succeed later
            // only if a link refused for the share did not enter that hello in the replay window.
            const Socket link = connectFrom("127.0.0.1", 51900);
            return link.valid() && test_support::send_all(link, later.data(), later.size()) &&
                   answeredConnected(link, again);
        }));
    });
}

// A hop whose route admits its user from one address: the same valid
// hello from any other address is refused before it counts in the replay
// window, and the admitted address is still answered.
TEST(StandinHopLink, AUserIdIsTakenOnlyFromTheAddressTheRouteAdmits) {
    RUN_IN_OWN_NETNS({
        const TappedChain chain;
        RecordingEcho target;
        json::object exit = json::parse(chain.exit()).as_object();
        const json::value tag = exit.at("inbounds").as_array().at(0).at("tag");
        exit["route"] = json::object{
            {"rules", json::array{json::object{{"inbound", json::array{tag}},
                                               {"source_ip_cidr", json::array{"127.0.0.2/32"}},
                                               {"action", "route"},
                                               {"outbound", "direct"}},
                                  json::object{{"inbound", json::array{tag}}, {"action", "reject"}}}}};
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        ASSERT_TRUE(backend.start(json::serialize(exit)).ok);
        tarvel::standin::CoreConfig relay;
        ASSERT_EQ(tarvel::standin::validateConfig(chain.relay(), relay), 0);
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        StderrCapture errors;
        for (const char* stranger : {"127.0.0.1", "127.0.0.3"}) {
            SCOPED_TRACE(stranger);
            tarvel::standin::ClientHandshake client;
            // Made anew for each stranger, so a refusal cannot come from the replay check.
            const std::vector<std::uint8_t> hello = client.hello(relay.outbounds.front(), "127.0.0.1", kTargetPort, now);
            Socket socket = connectFrom(stranger, 51900);
            ASSERT_TRUE(socket.valid());
            ASSERT_TRUE(test_support::send_all(socket, hello.data(), hello.size()));
            EXPECT_EQ(test_support::recv_rest(socket), "");
        }
        EXPECT_TRUE(errors.waitFor("refused a hello: user id not admitted from this address")) << errors.text();
        EXPECT_EQ(target.connections(), 0);
        tarvel::standin::ClientHandshake client;
        const std::vector<std::uint8_t> hello = client.hello(relay.outbounds.front(), "127.0.0.1", kTargetPort, now);
        Socket admitted = connectFrom("127.0.0.2", 51900);
        ASSERT_TRUE(admitted.valid());
        ASSERT_TRUE(test_support::send_all(admitted, hello.data(), hello.size()));
        EXPECT_TRUE(answeredConnected(admitted, client));
        EXPECT_TRUE(eventually([&] { return target.connections() == 1; }));
    });
}

TEST(StandinHopLink, AChangedChunkClosesTheConnectionAndIsNeverDelivered) {
    using tarvel::standin::kChunkHeaderSize;
    using tarvel::standin::kHelloSize;
    // Into the first payload chunk of each direction: after the client's
    // hello and stream header, or after the hop's key, header and status.
    const struct {
        const char* what;
        // Towards the hop, the hello and stream header are passed, then two bytes ahead of the
        // sealed part, and 5 more reach its sixth byte. Towards the client, the 32-byte key and
        // the header are followed by the status chunk of 2 + 1 + 17 bytes, and 2 + 5 then lands at
        // the same place in the next chunk. The second offset depends on a seal of 17 bytes.
        Tap::Flip flip;
        // Names the end that has to notice: the relay's inbound for a change on the way to it, the
        // client's outbound for one on the way back.
        const char* line;
        // True for the way back, where the payload reached the target intact and only its echo was
        // changed.
        bool targetGetsPayload;
    } cases[] = {
        {"towards the hop", {true, kHelloSize + kChunkHeaderSize + 2 + 5}, "inbound vless-in-1", false},
        {"towards the client", {false, 32 + kChunkHeaderSize + 2 + 1 + 17 + 2 + 5}, "outbound proxy", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A namespace for each case, because both cases use the same fixed ports.
        RUN_IN_OWN_NETNS({
            const TappedChain chain;
            RecordingEcho target;
            Tap tap(c.flip);
            SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
            chain.start(backend);
            StderrCapture errors;
            auto [code, socket] = test_support::socks5_connect(2080, "127.0.0.1", kTargetPort);
            ASSERT_EQ(code, 0);
            ASSERT_TRUE(test_support::send_all(socket, kPayload.data(), kPayload.size()));
            // No echo comes back: the tunnel is cut.
            EXPECT_EQ(test_support::recv_rest(socket), "");
            EXPECT_TRUE(errors.waitFor("a hop chunk did not authenticate; closed")) << errors.text();
            EXPECT_EQ(errors.count("did not authenticate"), 1) << errors.text();
            EXPECT_NE(errors.text().find(c.line), std::string::npos) << errors.text();
            if (c.targetGetsPayload) EXPECT_TRUE(eventually([&] { return target.received() == kPayload; }));
            else EXPECT_EQ(target.received(), "");
        });
    }
}

// Only the client instance runs; relay and exit are not started. It is asked once over SOCKS,
// which must report code 5, and once over HTTP, which must give 502. The HTTP request travels in
// the same send as the CONNECT, so the client may already hold payload when it turns the answer
// down, and that payload must not go out.
TEST(StandinHopLink, AHopWithoutThePrivateKeyLearnsNothingAndIsRefused) {
    const struct {
        const char* what;
        // The first answer is shorter than the 32-byte key. The second has room for key, header
        // and a status chunk, so it gets past the length and has to fail on authentication.
        std::string answer;
        const char* line;
    } cases[] = {
        {"one byte", std::string(1, '\0'), "the hop gave no answer"},
        {"an answer of the right size",
         std::string(32 + tarvel::standin::kChunkHeaderSize + 2, '\x07') + std::string(1 + 17, '\0'),
         "the hop's answer did not authenticate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RUN_IN_OWN_NETNS({
            const TappedChain chain;
            RecordingEcho target;
            std::mutex mutex;
            std::string heard;
            // Holds the relay's port and public key, not its private key.
            Server impostor(kTapPort, [&](const Socket& client) {
                std::string hello(tarvel::standin::kHelloSize, '\0');
                if (!test_support::recv_all(client, hello.data(), hello.size())) return;
                test_support::send_all(client, c.answer.data(), c.answer.size());
                ::shutdown(client.fd(), SHUT_WR);
                // Reads until the client closes, so whatever it sent after receiving the answer
                // ends up in `heard` and would break the size check below.
                const std::string rest = test_support::recv_rest(client);
                // `mutex` and `heard` are declared ahead of the impostor, whose destructor joins
                // these threads, so both outlive them.
                std::lock_guard lock(mutex);
                heard += hello + rest;
            });
            ASSERT_TRUE(impostor.listening());
            SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
            const auto started = backend.start(chain.client());
            ASSERT_TRUE(started.ok) << started.error;
            StderrCapture errors;

            EXPECT_EQ(test_support::socks5_connect(2080, "127.0.0.1", kTargetPort).first, 5);
            // An HTTP client that sends its request right after CONNECT.
            Socket http = test_support::tcp_connect("127.0.0.1", 2080);
            const std::string connect = "CONNECT localhost:7000 HTTP/1.1\r\nHost: localhost:7000\r\n\r\n" + kRequest;
            ASSERT_TRUE(test_support::send_all(http, connect.data(), connect.size()));
            EXPECT_EQ(test_support::recv_rest(http).substr(0, 24), "HTTP/1.1 502 Bad Gateway");
            // Two refusals within a second: one line, the other counted.
            EXPECT_TRUE(errors.waitFor(c.line)) << errors.text();

            // The client sent its hellos and, refusing the answers, nothing more.
            EXPECT_TRUE(eventually([&] {
                // Locked anew on each poll, so the impostor's threads can append in between. A
                // connection adds its bytes in one piece after it has ended, which lets the exact
                // comparison that follows catch a surplus byte.
                std::lock_guard lock(mutex);
                return heard.size() >= 2 * tarvel::standin::kHelloSize;
            }));
            std::lock_guard lock(mutex);
            EXPECT_EQ(heard.size(), 2 * tarvel::standin::kHelloSize);
            for (const std::string& secret : {std::string("token=abc"), std::string("localhost"),
                                              std::string("127.0.0.1"), chain.toRelay.uuid, rawUuid(chain.toRelay.uuid),
                                              rawHex(chain.toRelay.shortId), std::string("relay.test")})
                EXPECT_EQ(heard.find(secret), std::string::npos) << secret;
            EXPECT_EQ(target.connections(), 0);
        });
    }
}

} // namespace
