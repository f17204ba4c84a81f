// The stand-in core loaded through the in-process backend, each test in a
// network namespace of its own, so the tunnels' fixed ports are free.

#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/singbox_inprocess_backend.h"
#include "support/run_in_own_netns.h"
#include "support/srs_writer.h"
#include "support/temp_dir.h"
#include "support/tcp_client.h"
#include "support/vpn_documents.h"

namespace {

namespace json = boost::json;
using tarvel::vpn::SingBoxInProcessBackend;
using test_support::Socket;

// As a new instance would bind it: connections of the last one may still
// linger in TIME_WAIT, a listener may not.
bool portFree(std::uint16_t port) {
    // The probe binds but never listens, and it goes when the function returns, so asking does not
    // occupy the port.
    Socket probe(::socket(AF_INET, SOCK_STREAM, 0));
    const int on = 1;
    ::setsockopt(probe.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    return ::bind(probe.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// An echo server on 127.0.0.1:<port> for as long as the object lives.
class EchoServer {
public:
    // Binds and listens before the thread starts, so a client may connect as soon as the object
    // exists, even if accept has not been reached yet.
    explicit EchoServer(std::uint16_t port) : m_server(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        ::setsockopt(m_server.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_server.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_server.fd(), 16);
        // Accepts on a thread of its own, which uses m_server and m_stopping through this and so
        // has to be joined before they go.
        m_thread = std::thread([this] {
            for (;;) {
                Socket client(::accept(m_server.fd(), nullptr, nullptr));
                // A failed accept ends the loop. The flag covers the other case, a client accepted
                // just as the server is being stopped.
                if (!client.valid() || m_stopping) return;
                // Each client gets its own thread, so one slow connection does not hold up the
                // next. The thread owns its socket and captures nothing of the server, which is
                // why it can be detached and may outlive it.
                std::thread([c = std::move(client)] {
                    char buffer[65536];
                    // Ends when the peer closes (0) or on an error (-1). The bytes go back as they
                    // came, so a client gets exactly as many as it sent.
                    for (ssize_t got; (got = ::recv(c.fd(), buffer, sizeof buffer, 0)) > 0;)
                        if (!test_support::send_all(c, buffer, static_cast<std::size_t>(got))) return;
                }).detach();
            }
        });
    }
    // The order matters: the flag is set first, then shutdown wakes the thread blocked in accept,
    // and only then is it joined. Without the shutdown the join could wait forever. The socket
    // itself is closed afterwards, with the members.
    ~EchoServer() {
        m_stopping = true;
        ::shutdown(m_server.fd(), SHUT_RDWR);
        m_thread.join();
    }

private:
    Socket m_server;
    std::atomic<bool> m_stopping{false};
    // Assigned in the constructor's body, when the socket and the flag are already there for the
    // thread to use.
    std::thread m_thread;
};

// Client, relay and exit on loopback: 2080 -> 51800 -> 51900 -> the target.
struct LoopbackChain {
    // The key pairs come first because toRelay and toExit below copy the public halves while they
    // are being initialised.
    test_support::RealityKeys relayKeys = test_support::make_reality_keys();
    test_support::RealityKeys exitKeys = test_support::make_reality_keys();
    std::string secret = test_support::random_hex(16);
    test_support::HopTarget toRelay{"127.0.0.1", 51800, test_support::random_uuid(), "0a1b", "relay.test",
                                    relayKeys.publicKey};
    // The empty short id is one of the two the exit accepts, "" and "99".
    test_support::HopTarget toExit{"127.0.0.1", 51900, test_support::random_uuid(), "", "exit.test", exitKeys.publicKey};

    std::string client() const { return json::serialize(test_support::client_document(52900, secret, 2080, toRelay)); }
    // The relay stands on both sides: it listens with the uuid and short id of toRelay, which the
    // client dials with, and it dials toExit itself. Its private key belongs to the public key the
    // client was given.
    std::string relay() const {
        return json::serialize(test_support::relay_document(
            52901, secret, {51800, toRelay.uuid, {toRelay.shortId}, "relay.test", relayKeys.privateKey}, toExit));
    }
    std::string exit() const {
        return json::serialize(
            test_support::exit_document(53000, secret, {51900, toExit.uuid, {"", "99"}, "exit.test", exitKeys.privateKey}));
    }
};

// Reads a hop's counters through its statistics port. A body that does not parse gives a null
// value and so an empty object, on which the callers' at() throws instead of passing for zero.
json::object totals(std::uint16_t apiPort, const std::string& secret) {
    const auto answer = test_support::http_get(apiPort, "/connections", secret);
    EXPECT_EQ(answer.status, 200) << answer.body;
    boost::system::error_code error;
    json::value parsed = json::parse(answer.body, error);
    return parsed.is_object() ? parsed.as_object() : json::object();
}

// Data goes from the SOCKS or HTTP client through port 2080, the relay and the exit to the echo
// server and back. The ports are probed while all three instances run and again once they are
// stopped. A closed target has to come back along the same path, as SOCKS reply 5 (connection
// refused) or HTTP 502.
TEST(StandinCore, RelaysThroughTwoHopsAndHoldsExactlyTheDeclaredPorts) {
    RUN_IN_OWN_NETNS({
        const LoopbackChain chain;
        EchoServer echo(7000);
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        const auto exit = backend.start(chain.exit());
        const auto relay = backend.start(chain.relay());
        const auto client = backend.start(chain.client());
        ASSERT_TRUE(exit.ok) << exit.error;
        ASSERT_TRUE(relay.ok) << relay.error;
        ASSERT_TRUE(client.ok) << client.error;
        for (const std::uint16_t port : {52900, 2080, 52901, 51800, 53000, 51900}) EXPECT_FALSE(portFree(port)) << port;
        EXPECT_TRUE(portFree(51901)); // the exit's second inbound was removed
        EXPECT_NE(::if_nametoindex("tarvel-test"), 0u); // the client's TUN inbound makes its device

        {
            auto [code, socket] = test_support::socks5_connect(2080, "127.0.0.1", 7000);
            ASSERT_EQ(code, 0);
            EXPECT_TRUE(test_support::echo_round_trip(socket, 300000));
        }
        {
            auto [status, socket] = test_support::http_connect(2080, "127.0.0.1", 7000);
            ASSERT_EQ(status, "HTTP/1.1 200 Connection established");
            EXPECT_TRUE(test_support::echo_round_trip(socket, 5000));
        }
        // Nothing listens on the target: the client learns it from the exit.
        EXPECT_EQ(test_support::socks5_connect(2080, "127.0.0.1", 7001).first, 5);
        EXPECT_EQ(test_support::http_connect(2080, "127.0.0.1", 7001).first, "HTTP/1.1 502 Bad Gateway");

        // Every hop counts the payload both ways, not its handshakes.
        for (const std::uint16_t api : {52900, 52901, 53000}) {
            // The hops notice the closed sockets a little after the client has let go of them, so
            // this waits for their lists of connections to empty, up to 100 times 20 ms or about
            // two seconds. If one never empties, the checks below run all the same.
            for (int i = 0; i < 100; ++i) {
                if (totals(api, chain.secret).at("connections").as_array().empty()) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // Asked for again after the wait, so that the totals include what the last connections
            // carried.
            const json::object report = totals(api, chain.secret);
            // 300000 bytes over SOCKS and 5000 over HTTP make 305000. The echo returns the same
            // bytes, so both directions agree, and the two refused connections to port 7001 add
            // nothing.
            EXPECT_EQ(report.at("uploadTotal").as_int64(), 305000) << api;
            EXPECT_EQ(report.at("downloadTotal").as_int64(), 305000) << api;
            EXPECT_TRUE(report.at("memory").is_int64());
        }

        EXPECT_TRUE(backend.stop(client.instanceId).ok);
        EXPECT_TRUE(backend.stopAll().ok);
        for (const std::uint16_t port : {52900, 2080, 52901, 51800, 53000, 51900}) EXPECT_TRUE(portFree(port)) << port;
    });
}

TEST(StandinCore, AFilterListRefusesTheNamesAndAddressesItListsAtTheMixedInbound) {
    RUN_IN_OWN_NETNS({
        const LoopbackChain chain;
        EchoServer echo(7000);
        test_support::TempDir folder;
        const std::string list = (folder / "filter-ads.srs").string();
        std::ofstream(list, std::ios::binary)
            << test_support::SrsWriter::list({}, {"ads.test", "localhost"}, {"127.0.0.2/32"});
        json::object client = test_support::client_document(52900, chain.secret, 2080, chain.toRelay);
        json::object& route = client["route"].as_object();
        json::array& rules = route["rules"].as_array();
        // As the engine injects a list behind an allowed domain.
        rules.emplace(rules.begin() + 1, json::object{{"domain_suffix", json::array{"localhost"}}, {"outbound", "direct"}});
        rules.emplace(rules.begin() + 2, json::object{{"rule_set", json::array{"filter-ads"}}, {"action", "reject"}});
        route["rule_set"] =
            json::array{json::object{{"tag", "filter-ads"}, {"type", "local"}, {"format", "binary"}, {"path", list}}};

        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        ASSERT_TRUE(backend.start(chain.exit()).ok);
        ASSERT_TRUE(backend.start(chain.relay()).ok);
        const auto started = backend.start(json::serialize(client));
        ASSERT_TRUE(started.ok) << started.error;

        // Refused before any hop is dialled: SOCKS "not allowed", HTTP 403.
        EXPECT_EQ(test_support::socks5_connect(2080, "www.ads.test", 7000).first, 2);
        EXPECT_EQ(test_support::socks5_connect(2080, "ADS.test", 7000).first, 2);
        EXPECT_EQ(test_support::socks5_connect(2080, "127.0.0.2", 7000).first, 2);
        EXPECT_EQ(test_support::http_connect(2080, "www.ads.test", 7000).first, "HTTP/1.1 403 Forbidden");
        // What the list does not name passes; so does a listed name that an
        // earlier rule (the allowed domain's) sends direct.
        for (const std::string host : {"127.0.0.1", "localhost"}) {
            // One host goes unlisted and the other is listed but allowed. All hops share one
            // network namespace, so whichever way the connection takes, it ends at the same echo
            // server.
            auto [code, socket] = test_support::socks5_connect(2080, host, 7000);
            // Has to hold before the socket is used: after a refusal there is no tunnel to echo
            // through.
            ASSERT_EQ(code, 0) << host;
            EXPECT_TRUE(test_support::echo_round_trip(socket, 20000)) << host;
        }
        EXPECT_TRUE(backend.stopAll().ok);
    });
}

// The secret has to match as a whole: none at all, one character too many and one too few are each
// answered with 401. With the right secret an unknown path gives 404, and a query behind the path
// is ignored. The flood sends 64 KiB without ever ending a line and has to find the connection
// closed with no answer.
TEST(StandinCore, TheStatisticsApiWantsTheSecret) {
    RUN_IN_OWN_NETNS({
        const LoopbackChain chain;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        ASSERT_TRUE(backend.start(chain.exit()).ok);
        EXPECT_EQ(test_support::http_get(53000, "/connections", "").status, 401);
        EXPECT_EQ(test_support::http_get(53000, "/connections", chain.secret + "0").status, 401);
        EXPECT_EQ(test_support::http_get(53000, "/connections", chain.secret.substr(1)).status, 401);
        EXPECT_EQ(test_support::http_get(53000, "/traffic", chain.secret).status, 404);
        const auto answer = test_support::http_get(53000, "/connections?x=1", chain.secret);
        EXPECT_EQ(answer.status, 200);
        const json::object report = json::parse(answer.body).as_object();
        for (const char* key : {"downloadTotal", "uploadTotal", "memory", "connections"})
            EXPECT_TRUE(report.contains(key)) << key;
        EXPECT_EQ(report.at("uploadTotal").as_int64(), 0);
        // A head that never ends is cut off rather than buffered.
        Socket flood = test_support::tcp_connect("127.0.0.1", 53000);
        const std::string junk(64 * 1024, 'x');
        test_support::send_all(flood, junk.data(), junk.size());
        EXPECT_EQ(test_support::recv_rest(flood), "");
    });
}

// The second instance uses the very same document, so its ports are taken. Its failed start has to
// clear up only after itself, and the request at the end shows that the first instance kept its
// port and its secret.
TEST(StandinCore, APortInUseIsAFailedStart) {
    RUN_IN_OWN_NETNS({
        const LoopbackChain chain;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        ASSERT_TRUE(backend.start(chain.exit()).ok);
        // A second exit on the same ports cannot bind.
        const auto second = backend.start(chain.exit());
        EXPECT_FALSE(second.ok);
        EXPECT_EQ(second.error, "sing-box did not come up. State: 2");
        // The first still serves.
        EXPECT_EQ(test_support::http_get(53000, "/connections", chain.secret).status, 200);
    });
}

// Six threads share one backend and go through 15 rounds each, 90 starts and stops in all. Every
// thread has its own pair of ports, 22900 to 22905 and 21800 to 21805, so a failure points to the
// shared backend or core and not to two instances wanting one port.
TEST(StandinCore, StartsAndStopsFromManyThreads) {
    RUN_IN_OWN_NETNS({
        const LoopbackChain chain;
        SingBoxInProcessBackend backend(MIRELK_VPN_CORE);
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        // Below the namespace's ephemeral ports (from 32768): a port that is
        // bound again after each stop could otherwise be taken in between
        // as the local end of another thread's request.
        constexpr int kApi = 22900;
        constexpr int kInbound = 21800;
        for (int t = 0; t < 6; ++t) {
            // The loop changes t while the threads run, so it is captured by value. The rest can
            // go by reference because all threads are joined before those variables end.
            threads.emplace_back([&, t] {
                json::object document = test_support::exit_document(
                    kApi + t, chain.secret, {kInbound + t, chain.toExit.uuid, {""}, "exit.test", chain.exitKeys.privateKey});
                // Serialised once and used in every round, so each start binds the ports that the
                // stop before it has to have released.
                const std::string text = json::serialize(document);
                for (int i = 0; i < 15; ++i) {
                    // The steps of a round depend on each other: the request is made only after a
                    // good start, and the stop only after a 200. A round that fails at any step
                    // adds one to the count.
                    const auto started = backend.start(text);
                    if (!started.ok ||
                        test_support::http_get(static_cast<std::uint16_t>(kApi + t), "/connections", chain.secret).status != 200 ||
                        !backend.stop(started.instanceId).ok)
                        ++failures;
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(failures.load(), 0);
        for (int t = 0; t < 6; ++t) EXPECT_TRUE(portFree(static_cast<std::uint16_t>(kInbound + t)));
    });
}

} // namespace
