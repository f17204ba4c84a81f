// The node's outside contacts follow the program's settings alone: the real
// console program in a network namespace of the test's own, on a home LAN
// with a gateway of the test's, and a geo-IP service on the namespace's
// loopback. Without the settings neither is contacted.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include "core/network/fake_gateway.h"
#include "support/http_test_server.h"
#include "support/isolated.h"
#include "support/own_netns.h"
#include "support/pty_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLan = "192.168.77.20";
constexpr quint16 kSsdpPort = 1900;

std::string logs_of(const fs::path& data) {
    std::string text;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data / "logs", ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream part;
        part << in.rdbuf();
        text += part.str();
    }
    return text;
}

// Runs the event loop (the test's servers answer in it) and drains the
// node's terminal until `done` holds or the bound passes.
bool serve_until(test_support::PtyProcess& node, const std::function<bool()>& done, int limit_ms = 90000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limit_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        (void)node.wait_for("\x01never\x01", std::chrono::milliseconds(20));
        if (done()) return true;
    }
    return false;
}

// The router's calls in their order, for a failure's message.
std::string called(const gateway_test::FakeGateway& gateway) {
    QStringList names;
    for (const QString& action : gateway.actions()) names << action;
    return names.join(QStringLiteral(", ")).toStdString();
}

struct Case {
    const char* name;
    bool configured;
};

void settings_decide_the_outside_contacts(const Case& c) {
    ASSERT_TRUE(test_support::enter_own_netns());
    ASSERT_TRUE(test_support::run_quietly("ip link add eth0 type veth peer name gw0 && ip link set gw0 up && "
                                          "ip link set eth0 up && ip addr add 192.168.77.20/24 dev eth0 && "
                                          "ip addr add 192.168.77.1/32 dev lo"));
    int argc = 1;
    char name[] = "console_outside_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    http_test::Server geo;
    ASSERT_TRUE(geo.listening());
    geo.handler = [](const http_test::Request&) {
        return http_test::Response::of(200, R"({"query":"203.0.113.44","country":"The Netherlands"})",
                                       "application/json");
    };
    gateway_test::FakeGateway gateway(QHostAddress("192.168.77.1"), 5000);
    ASSERT_TRUE(gateway.ready());

    const test_support::TempDir dir;
    const fs::path data = dir / "root" / "public-data";
    if (c.configured) {
        fs::create_directories(dir / "config" / "Velmor Group");
        std::ofstream(dir / "config" / "Velmor Group" / "MirelkVpn Console.conf")
            << "[network]\ngeoIpPrimary=" << geo.base().toStdString() << "\nupnp=true\n";
    }
    const std::map<std::string, std::string> environment{{"TARVEL_DATA_ROOT", (dir / "root").string()},
                                                         {"XDG_CONFIG_HOME", (dir / "config").string()},
                                                         {"XDG_DATA_HOME", (dir / "share").string()},
                                                         {"HOME", dir.path().string()},
                                                         {"MIRELK_AVAILABLE_DISK_BYTES", "107374182400"}};
    test_support::PtyProcess node(MIRELK_PROGRAM, {"--login", "a", "--password", "Pw-7391-unique"}, environment);
    ASSERT_TRUE(node.started());

    // The node has looked its country up once it says which it is.
    ASSERT_TRUE(serve_until(node, [&] { return logs_of(data).find("[Network] The node's country: ") != std::string::npos; }))
        << node.output();
    const std::string expected = c.configured ? "[Network] The node's country: Netherlands"
                                              : "[Network] The node's country: Security";
    EXPECT_NE(logs_of(data).find(expected), std::string::npos) << logs_of(data);
    EXPECT_EQ(geo.requests.size(), c.configured ? 1u : 0u);

    if (c.configured) {
        // The router is answered until the node has mapped its port there.
        ASSERT_TRUE(serve_until(node, [&] {
            gateway.send_ssdp(QHostAddress(QString::fromLatin1(kLan)), kSsdpPort, gateway.location());
            return gateway.last("AddPortMapping") != nullptr;
        })) << logs_of(data);
        EXPECT_NE(gateway.last("AddPortMapping")->body().indexOf("<NewInternalClient>192.168.77.20</NewInternalClient>"), -1);
        // Its exchange with the router is over once no call has come for a
        // while (each is answered at once). Ended with a request in flight,
        // the program may leave that request's objects to the end of the
        // process: Qt's HTTP thread can end before it takes the abort.
        std::size_t calls = gateway.calls.size();
        QElapsedTimer quiet;
        quiet.start();
        ASSERT_TRUE(serve_until(node, [&] {
            if (gateway.calls.size() != calls) {
                calls = gateway.calls.size();
                quiet.restart();
            }
            return quiet.elapsed() >= 3000;
        })) << "the node kept calling the router: " << called(gateway);
    } else {
        ASSERT_TRUE(serve_until(node, [&] {
            return logs_of(data).find("[NetworkManager] UPnP port mapping is switched off") != std::string::npos;
        })) << logs_of(data);
        gateway.send_ssdp(QHostAddress(QString::fromLatin1(kLan)), kSsdpPort, gateway.location());
        // Nothing listens for the router: its datagram goes nowhere.
        EXPECT_TRUE(gateway.calls.empty());
    }
    // Ended as a user ends it, once it takes commands.
    ASSERT_TRUE(serve_until(node, [&] { return node.output().find("> ") != std::string::npos; })) << node.output();
    node.type("\x03");
    EXPECT_EQ(node.wait_exit(), 0) << node.output();
}

} // namespace

TEST(ConsoleOutside, GeoIpAndPortMappingFollowTheSettings) {
    const std::string unavailable = test_support::own_netns_unavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    for (const Case& c : {Case{"configured", true}, Case{"not configured", false}}) {
        SCOPED_TRACE(c.name);
        RUN_ISOLATED(settings_decide_the_outside_contacts(c));
    }
}

// --help names the settings, so a user learns how to switch them on.
TEST(ConsoleOutside, HelpNamesTheSettings) {
    const test_support::TempDir dir;
    test_support::PtyProcess help(MIRELK_PROGRAM, {"--help"},
                                  {{"XDG_CONFIG_HOME", (dir / "config").string()}, {"HOME", dir.path().string()},
                                   {"TARVEL_DATA_ROOT", (dir / "root").string()}});
    ASSERT_TRUE(help.started());
    EXPECT_EQ(help.wait_exit(), 0);
    for (const char* key : {"network/geoIpPrimary", "network/geoIpSecondary", "network/upnp"})
        EXPECT_NE(help.output().find(key), std::string::npos) << help.output();
}
