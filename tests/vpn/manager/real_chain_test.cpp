// A real chain, client -> proxy -> exit, each hop a VPN manager in a network
// namespace of its own, running the stand-in core in-process. Each hop's
// recorded sing-box part is what the next one down the chain is given, as the
// connector hands it on. Bytes reach a server beside the exit only through
// the chain.

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "support/netns.h"
#include "support/netns_thread.h"
#include "support/route_get.h"
#include "support/node_process.h"
#include "support/tcp_client.h"
#include "support/vpn_documents.h"
#include "support/vpn_manager_driver.h"

namespace {

namespace json = boost::json;
using test_support::LineProcess;

constexpr std::uint16_t kTargetPort = 7000;

class ManagerChain : public ::testing::Test {
protected:
    void SetUp() override {
        lab = std::make_unique<test_support::NetnsLab>(3);
        if (lab->available()) std::tie(clientAddress, proxyFromClient) = lab->link(0, 1);
        if (lab->available()) std::tie(proxyToExit, exitFromProxy) = lab->link(1, 2);
        if (!lab->available()) GTEST_SKIP() << "network namespaces unavailable: " << lab->error();
        ::setenv("TARVEL_VPN_INPROCESS", "1", 1);
        ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
        for (int i = 0; i < 3; ++i) {
            drivers[i] = std::make_unique<LineProcess>(
                std::vector<std::string>{"ip", "netns", "exec", lab->ns(i), MIRELK_VPN_MANAGER_DRIVER});
            ASSERT_TRUE(drivers[i]->wait_line("READY", 10000)) << "driver " << i << " did not start";
            ASSERT_EQ(ask(i, test_support::driver_endpoints_line()), "OK");
        }
        ::unsetenv("TARVEL_VPN_INPROCESS");
        echo = std::make_unique<LineProcess>(std::vector<std::string>{
            "ip", "netns", "exec", lab->ns(2), MIRELK_VPN_CORE_DRIVER, "--echo", std::to_string(kTargetPort)});
        ASSERT_TRUE(echo->wait_line("LISTENING", 10000));
    }

    std::string ask(int node, const std::string& line) { return test_support::driver_ask(*drivers[node], line); }
    std::pair<std::string, json::value> connect(int node, const std::string& command, const json::object& request) {
        return test_support::driver_connect(*drivers[node], command, request);
    }
    std::string publicKey(int node) { return test_support::driver_public_key(*drivers[node]); }

    std::unique_ptr<test_support::NetnsLab> lab;
    std::string clientAddress, proxyFromClient, proxyToExit, exitFromProxy;
    std::unique_ptr<LineProcess> drivers[3];
    std::unique_ptr<LineProcess> echo;
};

TEST_F(ManagerChain, BytesPassClientProxyExit) {
    const json::object google{{"google", true}, {"yandex", false}};
    ASSERT_EQ(ask(2, "permission {\"value\":\"PROXY_SERVER\"}"), "OK");
    ASSERT_EQ(ask(1, "permission {\"value\":\"PROXY\"}"), "OK");

    // The exit makes up its own user id and short ids.
    auto [exitType, exitPart] = connect(2, "server", {{"config", {{"chainIndex", 0}}}, {"access", google}});
    ASSERT_EQ(exitType, "SERVER");
    ASSERT_TRUE(exitPart.is_object());
    const std::string exitKey = publicKey(2);

    const std::string proxyUuid = test_support::random_uuid();
    const json::array proxyShortIds{test_support::random_hex(6), test_support::random_hex(6)};
    json::object proxyConfig{
        {"chainIndex", 0},
        {"listenPort", "51800"},
        {"singBox",
         {{"inboundUuid", proxyUuid},
          {"inboundShortIds", proxyShortIds},
          {"outboundAddress", exitFromProxy},
          {"outboundPort", 51900},
          {"outboundUuid", exitPart.at("inboundUuid")},
          {"outboundShortIds", exitPart.at("inboundShortIds")},
          {"outboundPublicKey", exitKey}}}};
    auto [proxyType, proxyPart] =
        connect(1, "proxy", {{"config", proxyConfig}, {"requester", google}, {"next", google}});
    ASSERT_EQ(proxyType, "PROXY");
    ASSERT_TRUE(proxyPart.is_object());
    const std::string proxyKey = publicKey(1);

    json::object clientConfig{{"chainIndex", 0},
                              {"interfaceName", "TARVEL_VPN_0"},
                              {"localInterface", "100.100.0.1"},
                              {"singBox",
                               {{"outboundAddress", proxyFromClient},
                                {"outboundPort", 51800},
                                {"outboundUuid", proxyPart.at("inboundUuid")},
                                {"outboundShortIds", proxyPart.at("inboundShortIds")},
                                {"outboundPublicKey", proxyKey}}}};
    auto [clientType, clientPart] = connect(0, "client", {{"config", clientConfig}, {"access", google}});
    ASSERT_EQ(clientType, "CLIENT");

    ASSERT_TRUE(test_support::run_in_netns(lab->ns(0), [&] {
        auto [code, socket] = test_support::socks5_connect(2080, exitFromProxy, kTargetPort);
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(test_support::echo_round_trip(socket, 1 << 18));
    }));
    // The client's namespace reaches the target by no road of its own: only
    // by the client's TUN device, whose traffic goes through the chain.
    EXPECT_EQ(test_support::route_device(lab->ns(0), exitFromProxy), "TARVEL_VPN_0");

    for (int node = 0; node < 3; ++node) {
        auto [type, part] = connect(node, "disconnect", {});
        EXPECT_EQ(type, "OFF") << node;
    }
    // The ports are free again: the client's mixed port no longer answers.
    ASSERT_TRUE(test_support::run_in_netns(lab->ns(0), [&] {
        EXPECT_FALSE(test_support::tcp_connect("127.0.0.1", 2080).valid());
    }));
}

} // namespace
