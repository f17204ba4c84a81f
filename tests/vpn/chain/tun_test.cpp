// The client's TUN inbound in network namespaces: a client whose device
// routes its namespace's IPv4 traffic, an exit with a DNS-over-HTTPS
// responder on its own loopback, and an "internet" with the target servers,
// linked in a line, none forwarding. The client's namespace keeps a default
// route towards the exit, the road traffic took before the device: nothing
// may leave by it.

#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/ip.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "SRC/vpnpage/filter_list_downloads.h"
#include "singbox_filter_rules.h"

#include "support/build_paths.h"
#include "support/dns_query.h"
#include "support/http_test_server.h"
#include "support/netns.h"
#include "support/packet_capture.h"
#include "support/netns_thread.h"
#include "support/node_process.h"
#include "support/srs_writer.h"
#include "support/tcp_client.h"
#include "support/temp_dir.h"
#include "support/tls_client_hello.h"
#include "support/vpn_documents.h"

namespace {

namespace json = boost::json;
using test_support::HopInbound;
using test_support::HopTarget;
using test_support::LineProcess;

constexpr std::uint16_t kEchoPort = 7000;
constexpr std::uint16_t kPeerPort = 7001;
constexpr std::uint16_t kDohPort = 8443;
constexpr const char* kDevice = "tarvel-test";
// Any address: the device answers DNS for all of them.
constexpr const char* kResolver = "10.213.250.53";

std::string commandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    ::pclose(pipe);
    return text;
}

bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 250; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

class TunInbound : public ::testing::Test {
protected:
    void SetUp() override {
        lab = std::make_unique<test_support::NetnsLab>(3);
        if (lab->available()) std::tie(clientAddress, exitFromClient) = lab->link(0, 1);
        if (lab->available()) std::tie(exitToInternet, target) = lab->link(1, 2);
        if (!lab->available()) GTEST_SKIP() << "network namespaces unavailable: " << lab->error();
        if (commandOutput("ip netns exec " + lab->ns(0) + " sh -c 'test -c /dev/net/tun && echo yes'").find("yes") ==
            std::string::npos)
            GTEST_SKIP() << "no /dev/net/tun";
        // The road the namespace's traffic took before the device.
        ASSERT_EQ(std::system(("ip -n " + lab->ns(0) + " route add default via " + exitFromClient).c_str()), 0);
        before = routes();
        ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
        drivers[0] = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", lab->ns(0), "env", std::string("SSL_CERT_FILE=") + MIRELK_SOURCE_DIR +
            "/tests/support/tls/test_ca.pem", MIRELK_VPN_CORE_DRIVER});
        drivers[1] = driver(1, {});
        for (auto& d : drivers) ASSERT_TRUE(d->wait_line("READY", 10000));
        echo = driver(2, {"--echo", std::to_string(kEchoPort)});
        peer = driver(2, {"--peer", std::to_string(kPeerPort)});
        ASSERT_TRUE(echo->wait_line("LISTENING", 10000));
        ASSERT_TRUE(peer->wait_line("LISTENING", 10000));
        const std::string tls = std::string(MIRELK_SOURCE_DIR) + "/tests/support/tls/";
        doh = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", lab->ns(1), MIRELK_TEST_PYTHON, std::string(MIRELK_SOURCE_DIR) + "/tests/support/doh_responder.py",
            "127.0.0.1", std::to_string(kDohPort), tls + "server.pem", tls + "server.key", "sink.test=" + target});
        ASSERT_TRUE(doh->wait_line("LISTENING", 10000));

        toExit = {exitFromClient, 51900, test_support::random_uuid(), "5e9f07ab", "exit.test", exitKeys.publicKey};
        exitId = start(1, test_support::exit_document(53000, secret, {51900, toExit.uuid, {toExit.shortId}, "exit.test",
                                                                      exitKeys.privateKey}));
        ASSERT_FALSE(exitId.empty());
    }

    // The client: mixed and TUN inbounds, DNS over HTTPS to the exit's
    // loopback through the proxy outbound.
    json::object clientDocument() const {
        json::object document = test_support::client_document(52900, secret, 2080, toExit, kDevice);
        json::object& main = document["dns"].as_object()["servers"].as_array()[0].as_object();
        main["server"] = "127.0.0.1";
        main["server_port"] = kDohPort;
        return document;
    }

    std::unique_ptr<LineProcess> driver(int node, std::vector<std::string> arguments) {
        std::vector<std::string> argv = {"ip", "netns", "exec", lab->ns(node), MIRELK_VPN_CORE_DRIVER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return std::make_unique<LineProcess>(argv);
    }

    // The instance's id, or empty.
    std::string start(int node, const json::object& document) {
        const std::string path = (folder / ("doc" + std::to_string(documents++) + ".json")).string();
        std::ofstream(path) << json::serialize(document);
        drivers[node]->send("start " + path);
        const auto line = drivers[node]->wait_for(
            [](const std::string& l) { return l.rfind("STARTED ", 0) == 0 || l.rfind("FAILED ", 0) == 0; }, 20000);
        EXPECT_TRUE(line && line->rfind("STARTED ", 0) == 0) << (line ? *line : "no answer");
        return line && line->rfind("STARTED ", 0) == 0 ? line->substr(8) : std::string();
    }

    bool stop(int node, const std::string& id) {
        drivers[node]->send("stop " + id);
        return drivers[node]->wait_line("STOPPED " + id, 20000).has_value();
    }

    template <typename Body>
    void at(int node, Body body) {
        ASSERT_TRUE(test_support::run_in_netns(lab->ns(node), body));
    }

    // The client namespace's routes and devices, both families.
    std::string routes() const {
        const std::string ns = lab->ns(0);
        return commandOutput("ip -n " + ns + " -4 route show table all; ip -n " + ns + " -6 route show table all | grep -v \"fe80::.* dev eth\"; ip -n " +
                             ns + " -o link show | cut -d: -f2");
    }

    json::object totals() {
        json::object report;
        at(0, [&] {
            const auto answer = test_support::http_get(52900, "/connections", secret);
            boost::system::error_code error;
            const json::value parsed = json::parse(answer.body, error);
            if (parsed.is_object()) report = parsed.as_object();
        });
        return report;
    }

    std::int64_t dropped(const char* reason) {
        const json::object report = totals();
        if (!report.contains("dropped")) return -1;
        return report.at("dropped").as_object().at(reason).as_int64();
    }

    std::unique_ptr<test_support::NetnsLab> lab;
    std::string clientAddress, exitFromClient, exitToInternet, target;
    std::unique_ptr<LineProcess> drivers[2];
    std::unique_ptr<LineProcess> echo, peer, doh;
    test_support::TempDir folder;
    int documents = 0;
    test_support::RealityKeys exitKeys = test_support::make_reality_keys();
    std::string secret = test_support::random_hex(16);
    HopTarget toExit;
    std::string exitId;
    std::string before;
};

TEST_F(TunInbound, PlainProgramsReachTheTargetThroughTheChainAndNamesResolveThroughIt) {
    const std::string id = start(0, clientDocument());
    ASSERT_FALSE(id.empty());
    const std::string ns = lab->ns(0);
    // The device the document names, up, with its address and MTU, and the
    // two halves of the IPv4 space through it.
    const std::string link = commandOutput("ip -n " + ns + " -o link show " + kDevice);
    EXPECT_NE(link.find("mtu 9000"), std::string::npos) << link;
    EXPECT_NE(link.find(",UP"), std::string::npos) << link;
    EXPECT_NE(commandOutput("ip -n " + ns + " -4 addr show " + kDevice).find("172.19.0.1/28"), std::string::npos);
    const std::string table = commandOutput("ip -n " + ns + " -4 route show");
    EXPECT_NE(table.find(std::string("0.0.0.0/1 dev ") + kDevice), std::string::npos) << table;
    EXPECT_NE(table.find(std::string("128.0.0.0/1 dev ") + kDevice), std::string::npos) << table;

    constexpr std::size_t kBytes = 1 << 20;
    std::unique_ptr<test_support::PacketCapture> oldRoad;
    at(0, [&] {
        oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
        ASSERT_TRUE(oldRoad->bound());
    });
    at(0, [&] {
        // No proxy settings: the program just connects.
        const test_support::Socket socket = test_support::tcp_connect(target, kEchoPort);
        ASSERT_TRUE(socket.valid());
        EXPECT_TRUE(test_support::echo_round_trip(socket, kBytes));
        // The target sees the exit.
        const test_support::Socket asker = test_support::tcp_connect(target, kPeerPort);
        ASSERT_TRUE(asker.valid());
        EXPECT_EQ(test_support::recv_rest(asker), exitToInternet);
        // A name, through the chain to the exit's resolver.
        const auto reply = test_support::dns_ask(kResolver, "sink.test", 1);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->rcode, 0);
        ASSERT_EQ(reply->addresses.size(), 1u);
        EXPECT_EQ(reply->addresses[0], target);
        // IPv4 only: no AAAA records, answered at once.
        const auto six = test_support::dns_ask(kResolver, "sink.test", 28);
        ASSERT_TRUE(six.has_value());
        EXPECT_EQ(six->rcode, 0);
        EXPECT_EQ(six->answers, 0);
    });
    EXPECT_TRUE(doh->wait_line("QUERY sink.test 1", 5000).has_value());
    // Only the hop itself went out by the old road.
    at(0, [&] {
        EXPECT_GT(oldRoad->sentTo(exitFromClient), 0);
        EXPECT_EQ(oldRoad->sentTo(target), 0);
        EXPECT_EQ(oldRoad->sentTo(kResolver), 0);
    });
    // The device's bytes are in the totals.
    json::object report;
    ASSERT_TRUE(eventually([&] {
        report = totals();
        return report.contains("connections") && report.at("connections").as_array().empty();
    })) << json::serialize(report);
    EXPECT_GE(report.at("uploadTotal").as_int64(), static_cast<std::int64_t>(kBytes));
    EXPECT_GE(report.at("downloadTotal").as_int64(), static_cast<std::int64_t>(kBytes));
    EXPECT_TRUE(stop(0, id));
}

// The local filter tunnel: the same device and DNS, every connection out by
// its direct outbound, past the device by the namespace's old route.
TEST_F(TunInbound, TheLocalFilterTunnelLeavesDirectlyByTheOldRoute) {
    constexpr const char* kBeyond = "10.77.0.1"; // the exit's, by the old default route only
    ASSERT_EQ(std::system(("ip -n " + lab->ns(1) + " addr add " + kBeyond + "/32 dev lo").c_str()), 0);
    const auto server = driver(1, {"--peer", std::to_string(kPeerPort)});
    ASSERT_TRUE(server->wait_line("LISTENING", 10000));
    const std::string tls = std::string(MIRELK_SOURCE_DIR) + "/tests/support/tls/";
    LineProcess localDoh(std::vector<std::string>{
        "ip", "netns", "exec", lab->ns(0), MIRELK_TEST_PYTHON, std::string(MIRELK_SOURCE_DIR) + "/tests/support/doh_responder.py",
        "127.0.0.1", std::to_string(kDohPort), tls + "server.pem", tls + "server.key", std::string("local.test=") + kBeyond});
    ASSERT_TRUE(localDoh.wait_line("LISTENING", 10000));

    // As the manager builds it: no detour for DNS, "proxy" a direct outbound.
    json::object document = clientDocument();
    test_support::set_api(document, 52999, secret);
    json::object& main = document["dns"].as_object()["servers"].as_array()[0].as_object();
    main.erase("detour");
    json::object& tun = document["inbounds"].as_array()[1].as_object();
    tun["interface_name"] = "TARVEL_LOCAL";
    tun["address"].as_array()[0] = "172.19.99.1/28";
    document["outbounds"].as_array()[0] = json::object{{"tag", "proxy"}, {"type", "direct"}};
    const std::string id = start(0, document);
    ASSERT_FALSE(id.empty());
    EXPECT_NE(commandOutput("ip -n " + lab->ns(0) + " route get " + kBeyond).find("dev TARVEL_LOCAL"),
              std::string::npos);
    at(0, [&] {
        const auto reply = test_support::dns_ask(kResolver, "local.test", 1);
        ASSERT_TRUE(reply.has_value());
        ASSERT_EQ(reply->addresses.size(), 1u);
        EXPECT_EQ(reply->addresses[0], kBeyond);
        const test_support::Socket asker = test_support::tcp_connect(kBeyond, kPeerPort);
        ASSERT_TRUE(asker.valid());
        // Straight from the client's own address: no hop on the way.
        EXPECT_EQ(test_support::recv_rest(asker), clientAddress);
    });
    EXPECT_TRUE(localDoh.wait_line("QUERY local.test 1", 5000).has_value());
    json::object report;
    at(0, [&] {
        const auto answer = test_support::http_get(52999, "/connections", secret);
        boost::system::error_code error;
        const json::value parsed = json::parse(answer.body, error);
        if (parsed.is_object()) report = parsed.as_object();
    });
    ASSERT_TRUE(report.contains("downloadTotal")) << json::serialize(report);
    EXPECT_GT(report.at("downloadTotal").as_int64(), 0);
    EXPECT_TRUE(stop(0, id));
}

// The local tunnel's DNS-over-HTTPS server by name: its domain resolver
// (plain DNS, past the device) finds it, never the system's resolver, whose
// queries would come back through the device itself.
TEST_F(TunInbound, TheLocalTunnelFindsItsResolverByItsDomainResolver) {
    constexpr const char* kBeyond = "10.77.0.1"; // the exit's, by the old default route only
    ASSERT_EQ(std::system(("ip -n " + lab->ns(1) + " addr add " + kBeyond + "/32 dev lo").c_str()), 0);
    const std::string script = std::string(MIRELK_SOURCE_DIR) + "/tests/support/doh_responder.py";
    LineProcess plain(std::vector<std::string>{"ip", "netns", "exec", lab->ns(1), MIRELK_TEST_PYTHON, script, "--udp",
                                               kBeyond, "53", "localhost=127.0.0.1"});
    ASSERT_TRUE(plain.wait_line("LISTENING", 10000));
    const std::string tls = std::string(MIRELK_SOURCE_DIR) + "/tests/support/tls/";
    LineProcess localDoh(std::vector<std::string>{"ip", "netns", "exec", lab->ns(0), MIRELK_TEST_PYTHON, script,
                                                  "127.0.0.1", std::to_string(kDohPort), tls + "server.pem",
                                                  tls + "server.key", std::string("local.test=") + kBeyond});
    ASSERT_TRUE(localDoh.wait_line("LISTENING", 10000));

    json::object document = clientDocument();
    json::array& servers = document["dns"].as_object()["servers"].as_array();
    json::object& main = servers[0].as_object();
    main.erase("detour");
    main["server"] = "localhost"; // the name the tests' certificate holds
    main["domain_resolver"] = "dns-resolver";
    servers[1].as_object()["server"] = kBeyond;
    json::object& tun = document["inbounds"].as_array()[1].as_object();
    tun["interface_name"] = "TARVEL_LOCAL";
    tun["address"].as_array()[0] = "172.19.99.1/28";
    document["outbounds"].as_array()[0] = json::object{{"tag", "proxy"}, {"type", "direct"}};
    const std::string id = start(0, document);
    ASSERT_FALSE(id.empty());
    at(0, [&] {
        const auto reply = test_support::dns_ask(kResolver, "local.test", 1);
        ASSERT_TRUE(reply.has_value());
        ASSERT_EQ(reply->addresses.size(), 1u);
        EXPECT_EQ(reply->addresses[0], kBeyond);
    });
    EXPECT_TRUE(plain.wait_line("QUERY localhost 1", 5000).has_value());
    EXPECT_TRUE(localDoh.wait_line("QUERY local.test 1", 5000).has_value());
    EXPECT_TRUE(stop(0, id));
}

// A domain rule applies to the device's connections by the name their first
// bytes give (TLS server name, HTTP Host): the allowed domains leave directly.
TEST_F(TunInbound, SniffedNamesChooseTheOutboundOfTheDomainRules) {
    constexpr const char* kBeyond = "10.77.0.1"; // the exit's; by the old default route too
    ASSERT_EQ(std::system(("ip -n " + lab->ns(1) + " addr add " + kBeyond + "/32 dev lo").c_str()), 0);
    const auto server = driver(1, {"--peer", std::to_string(kPeerPort)});
    ASSERT_TRUE(server->wait_line("LISTENING", 10000));
    json::object document = clientDocument();
    json::array& rules = document["route"].as_object()["rules"].as_array();
    rules.insert(rules.begin() + 1, json::object{{"domain_suffix", json::array{"direct.test"}}, {"outbound", "direct"}});
    const std::string id = start(0, document);
    ASSERT_FALSE(id.empty());
    const auto hello = test_support::tls_client_hello("www.direct.test");
    const std::string http = "GET / HTTP/1.1\r\nHost: direct.test\r\n\r\n";
    const std::string other = "GET / HTTP/1.1\r\nHost: other.test\r\n\r\n";
    const struct Case {
        const char* what;
        std::string first;
        std::string seen; // the address the server sees
    } cases[] = {
        {"TLS to an allowed domain", std::string(hello.begin(), hello.end()), clientAddress},
        {"HTTP to an allowed domain", http, clientAddress},
        {"HTTP elsewhere", other, kBeyond}, // the exit, from its own address
    };
    for (const Case& c : cases) {
        at(0, [&] {
            const test_support::Socket socket = test_support::tcp_connect(kBeyond, kPeerPort);
            ASSERT_TRUE(socket.valid()) << c.what;
            ASSERT_TRUE(test_support::send_all(socket, c.first.data(), c.first.size())) << c.what;
            EXPECT_EQ(test_support::recv_rest(socket), c.seen) << c.what;
        });
    }
    EXPECT_TRUE(stop(0, id));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A filter list the client downloads from the tests' HTTPS filter host, as
// the application does, and the engine puts into the client's document: what
// the list names is refused through the device (by address, by sniffed name,
// and its DNS answers come back empty) and at the mixed inbound, while the
// rest goes through the chain.
TEST_F(TunInbound, ADownloadedFilterListIsRefusedThroughTheDeviceAndTheMixedInbound) {
    constexpr const char* kListed = "10.77.0.1"; // the exit's, a server there
    ASSERT_EQ(std::system(("ip -n " + lab->ns(1) + " addr add " + kListed + "/32 dev lo").c_str()), 0);
    const auto listedServer = driver(1, {"--peer", std::to_string(kPeerPort)});
    ASSERT_TRUE(listedServer->wait_line("LISTENING", 10000));

    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    int argc = 1;
    char name[] = "test_vpn_chain";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const QString tls = QString(MIRELK_SOURCE_DIR) + "/tests/support/tls/";
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificates(QSslCertificate::fromData(fileBytes(tls + "test_ca.pem")));
    QSslConfiguration::setDefaultConfiguration(trusted);
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(QSslCertificate(fileBytes(tls + "server.pem")));
    serving.setPrivateKey(QSslKey(fileBytes(tls + "server.key"), QSsl::Rsa));
    http_test::Server host(serving);
    ASSERT_TRUE(host.listening());
    const std::string list = test_support::SrsWriter::list({}, {"ads.test"}, {std::string(kListed) + "/32"});
    host.handler = [&list](const http_test::Request& request) {
        if (request.path != "/ads.srs") return http_test::Response::of(404, "none");
        return http_test::Response::of(200, QByteArray::fromStdString(list), "application/octet-stream");
    };
    const QString url = host.base() + "/ads.srs";
    FilterListDownloads downloads;
    bool finished = false, saved = false;
    downloads.download({url}, true, [&](bool changed) {
        finished = true;
        saved = changed;
    });
    for (int i = 0; i < 1000 && !finished; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(finished && saved) << "the list was not downloaded";
    const std::string folderPath = FilterListDownloads::folder().toStdString();
    ASSERT_EQ(fileBytes(FilterListDownloads::ruleSetPath(url)).toStdString(), list);

    json::object document = clientDocument();
    tarvel::vpn::injectFilterRuleSets(document, {url.toStdString()}, folderPath, {});
    ASSERT_TRUE(document.at("route").as_object().contains("rule_set")) << json::serialize(document);
    const std::string id = start(0, document);
    ASSERT_FALSE(id.empty());

    const std::string listedHost = "GET / HTTP/1.1\r\nHost: www.ads.test\r\n\r\n";
    const std::string otherHost = "GET / HTTP/1.1\r\nHost: news.test\r\n\r\n";
    const struct Case {
        const char* what;
        std::string address;
        std::string first;
        std::string seen; // what the server says back: empty when refused
    } cases[] = {
        {"a listed address", kListed, otherHost, ""},
        {"a listed name, sniffed", target, listedHost, ""},
        {"neither", target, otherHost, exitToInternet},
    };
    for (const Case& c : cases) {
        at(0, [&] {
            const test_support::Socket socket = test_support::tcp_connect(c.address, kPeerPort);
            // The device takes every connection; a refused one is reset.
            if (!socket.valid()) {
                EXPECT_TRUE(c.seen.empty()) << c.what;
                return;
            }
            test_support::send_all(socket, c.first.data(), c.first.size());
            EXPECT_EQ(test_support::recv_rest(socket), c.seen) << c.what;
        });
    }
    at(0, [&] {
        const auto refused = test_support::dns_ask(kResolver, "www.ads.test", 1);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->rcode, 0);
        EXPECT_EQ(refused->answers, 0);
        const auto answered = test_support::dns_ask(kResolver, "sink.test", 1);
        ASSERT_TRUE(answered.has_value());
        ASSERT_EQ(answered->addresses.size(), 1u);
        EXPECT_EQ(answered->addresses[0], target);

        EXPECT_EQ(test_support::socks5_connect(2080, "www.ads.test", kEchoPort).first, 2);
        EXPECT_EQ(test_support::socks5_connect(2080, kListed, kPeerPort).first, 2);
        auto [code, socket] = test_support::socks5_connect(2080, target, kEchoPort);
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(test_support::echo_round_trip(socket, 100000));
    });
    EXPECT_TRUE(doh->wait_line("QUERY sink.test 1", 5000).has_value());
    // The refused name never left the machine.
    EXPECT_FALSE(doh->wait_for([](const std::string& line) { return line.find("ads.test") != std::string::npos; }, 0));
    EXPECT_TRUE(stop(0, id));
    ::unsetenv("XDG_DATA_HOME");
}

// Other UDP, what the route rejects and IPv6 go nowhere, each counted.
TEST_F(TunInbound, OtherUdpRejectedRangesAndIpv6AreDroppedAndCounted) {
    const std::string id = start(0, clientDocument());
    ASSERT_FALSE(id.empty());
    std::unique_ptr<test_support::PacketCapture> oldRoad;
    at(0, [&] {
        oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
        ASSERT_TRUE(oldRoad->bound());
    });
    const auto sendUdp = [](int family, const std::string& address, std::uint16_t port) {
        test_support::Socket socket(::socket(family, SOCK_DGRAM, 0));
        sockaddr_storage to{};
        socklen_t size = 0;
        if (family == AF_INET) {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&to);
            v4->sin_family = AF_INET;
            v4->sin_port = htons(port);
            ::inet_pton(AF_INET, address.c_str(), &v4->sin_addr);
            size = sizeof *v4;
        } else {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&to);
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(port);
            ::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr);
            size = sizeof *v6;
        }
        const char datagram[] = "hello";
        return ::sendto(socket.fd(), datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&to), size) ==
               static_cast<ssize_t>(sizeof datagram);
    };
    const struct Case {
        const char* what;
        int family;
        std::string address;
        std::uint16_t port;
        const char* reason;
    } cases[] = {
        {"UDP to the target", AF_INET, target, 9999, "udp"},
        {"NetBIOS", AF_INET, target, 137, "rejected"},
        {"multicast", AF_INET, "239.1.2.3", 9999, "rejected"},
        {"IPv6", AF_INET6, "2001:db8::1", 9999, "ipv6"},
    };
    for (const Case& c : cases) {
        const std::int64_t was = dropped(c.reason);
        ASSERT_GE(was, 0) << json::serialize(totals());
        at(0, [&] { EXPECT_TRUE(sendUdp(c.family, c.address, c.port)) << c.what << ": " << std::strerror(errno); });
        EXPECT_TRUE(eventually([&] { return dropped(c.reason) == was + 1; })) << c.what << json::serialize(totals());
    }
    at(0, [&] { EXPECT_EQ(oldRoad->sentTo(target), 0); });
    EXPECT_TRUE(stop(0, id));
}

// With the chain gone and the client still up, a program gets no answer
// and nothing leaves by the old default route.
TEST_F(TunInbound, NothingLeaksByTheOldRouteWhenTheChainIsDown) {
    const std::string id = start(0, clientDocument());
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(stop(1, exitId));
    std::unique_ptr<test_support::PacketCapture> oldRoad;
    at(0, [&] {
        oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
        ASSERT_TRUE(oldRoad->bound());
    });
    at(0, [&] {
        const test_support::Socket socket = test_support::tcp_connect(target, kEchoPort);
        EXPECT_FALSE(socket.valid() && test_support::echo_round_trip(socket, 1000));
        EXPECT_FALSE(test_support::dns_ask(kResolver, "sink.test", 1).has_value());
    });
    // The instance is still up and answers its API.
    EXPECT_TRUE(totals().contains("uploadTotal"));
    at(0, [&] {
        EXPECT_GT(oldRoad->sentTo(exitFromClient), 0); // the core still tries its hop
        EXPECT_EQ(oldRoad->sentTo(target), 0);
        EXPECT_EQ(oldRoad->sentTo(kResolver), 0);
    });
    EXPECT_TRUE(stop(0, id));
}

// A watch on the old road started while a program's connections stream
// through the device sees none of their packets, whenever it starts: what
// it counts left by the old road, so a leak case cannot blame the device's
// traffic on it.
TEST_F(TunInbound, AWatchOnTheOldRoadStartedMidStreamCountsNothingOfTheDevicesTraffic) {
    const std::string id = start(0, clientDocument());
    ASSERT_FALSE(id.empty());
    std::atomic<bool> done{false};
    std::atomic<bool> broken{false};
    std::atomic<int> rounds{0};
    // Short connections: handshakes, data and closes all the time.
    std::thread stream([&] {
        const bool entered = test_support::run_in_netns(lab->ns(0), [&] {
            while (!done) {
                const test_support::Socket socket = test_support::tcp_connect(target, kEchoPort);
                if (!socket.valid() || !test_support::echo_round_trip(socket, 1 << 12)) {
                    broken = true;
                    return;
                }
                ++rounds;
            }
        });
        if (!entered) broken = true;
    });
    ASSERT_TRUE(eventually([&] { return rounds > 0 || broken; }));
    for (int watch = 0; watch < 200 && !broken && !HasFailure(); ++watch) {
        std::unique_ptr<test_support::PacketCapture> oldRoad;
        at(0, [&] {
            oldRoad = std::make_unique<test_support::PacketCapture>("eth0");
            ASSERT_TRUE(oldRoad->bound());
        });
        if (!oldRoad) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::vector<test_support::PacketCapture::Event> events{{"this look"}};
        EXPECT_EQ(oldRoad->sentTo(target), 0) << "watch " << watch << ", after " << rounds
                                              << " round trips through the device, sent to the target by the old "
                                                 "road:\n"
                                              << oldRoad->describeSentTo(target, events);
    }
    done = true;
    stream.join();
    EXPECT_FALSE(broken) << "the stream through the device broke after " << rounds << " round trips";
    EXPECT_TRUE(stop(0, id));
}

// The routes and the device go with the instance, and with the process
// when it is killed.
TEST_F(TunInbound, TheNamespaceRoutesComeBackAfterStopAndAfterAKill) {
    for (const bool kill : {false, true}) {
        const std::string id = start(0, clientDocument());
        ASSERT_FALSE(id.empty());
        EXPECT_NE(routes(), before);
        if (kill) {
            drivers[0]->kill_now();
        } else {
            ASSERT_TRUE(stop(0, id));
        }
        EXPECT_TRUE(eventually([&] { return routes() == before; })) << (kill ? "after a kill" : "after stop") << "\n"
                                                                   << before << "\n---\n" << routes();
    }
}

// A device taken away under a running instance ends its reading: the core
// does not spin on a read that fails at once, and stop still puts the
// routes back.
TEST_F(TunInbound, ADeviceTakenAwayEndsItsReadingWithoutSpinning) {
    const std::string id = start(0, clientDocument());
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(std::system(("ip -n " + lab->ns(0) + " link del " + kDevice).c_str()), 0);
    // The core runs inside the driver process; its CPU time over two
    // seconds, from the kernel's own count.
    const auto cpuTicks = [&] {
        std::ifstream stat("/proc/" + std::to_string(drivers[0]->pid()) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i == 14 || i == 15) ticks += std::stoll(field); // utime and stime
        return ticks;
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long long ticksBefore = cpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long long used = cpuTicks() - ticksBefore;
    // A spinning read takes a whole core; an idle core next to nothing.
    EXPECT_LT(used, ::sysconf(_SC_CLK_TCK) / 2) << "ticks used in 2 s: " << used;
    EXPECT_TRUE(stop(0, id));
    EXPECT_TRUE(eventually([&] { return routes() == before; })) << before << "\n---\n" << routes();
}

} // namespace
