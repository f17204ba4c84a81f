// The VPN page controller end to end: the VPN test node runs the real page
// (--page) as a client of a proxy and an exit of real console nodes, each in
// a namespace of its own. The page asks for "Germany" through a proxy, shows
// the exit's address once connected, counts the session's bytes while they
// flow, and its disconnect leaves no tunnel instance on any node.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/vpn_chain_lab.h"

namespace {

using test_support::vpn_chain::NodeRun;
using test_support::vpn_chain::VpnChainLab;

struct PageLine {
    std::string status, address, country;
    long long download = -1;
    long long upload = -1;
};

PageLine parsePage(const std::string& line) {
    std::istringstream in(line.substr(line.find("PAGE ")));
    std::string tag;
    PageLine page;
    in >> tag >> page.status >> page.address >> page.country >> page.download >> page.upload;
    return page;
}

} // namespace

TEST(VpnPageChain, GermanyViaAProxyConnectsShowsTheExitCountsBytesAndDisconnectsEverywhere) {
    VpnChainLab chain(true);
    if (!chain.available()) GTEST_SKIP() << chain.unavailable();
    const std::string failure = chain.prepare();
    ASSERT_TRUE(failure.empty()) << failure;
    // The same client, with the real page controller driving it.
    chain.clientNode = std::make_unique<NodeRun>(
        *chain.homes[0], std::vector<std::string>{MIRELK_TEST_VPN_NODE, "--page", "--data", chain.homes[0]->data().string(),
                                                  "--first-node", chain.clientPeer, "--camouflage", "127.0.0.1,127.0.0.2",
                                                  "--resolvers", "198.51.100.250,198.51.100.251"});
    const std::string started = chain.startAll();
    ASSERT_TRUE(started.empty()) << started;
    auto& out = chain.clientNode->out();

    // The page retries by itself (10 s, then 30 s) until the chain is up.
    chain.clientNode->send(std::string("connect ") + test_support::vpn_chain::kCountry + " proxy");
    const auto shown = out.wait("EXIT_SHOWN ", 150000);
    ASSERT_TRUE(shown) << chain.outputs();
    const std::string exitAddress = shown->substr(shown->find("EXIT_SHOWN ") + 11);
    EXPECT_NE(exitAddress, chain.clientPeer) << "the proxy's address is not the exit's";
    EXPECT_TRUE(out.holds("VPN_UP " + exitAddress + " " + test_support::vpn_chain::kCountry, 5000)) << out.text();
    ASSERT_TRUE(out.holds("PAGE Connected " + exitAddress + " Germany", 5000)) << out.text();

    // Bytes through the chain show in the session's download total (the
    // worker thread asks the tunnel every 10 s, the page every second).
    ASSERT_TRUE(chain.bytesPass(1 << 18));
    long long first = -1;
    for (auto line = out.wait("PAGE Connected ", 40000); line; line = out.wait("PAGE Connected ", 40000)) {
        first = parsePage(*line).download;
        if (first > 0) break;
    }
    ASSERT_GT(first, 0) << out.text();
    ASSERT_TRUE(chain.bytesPass(1 << 20));
    long long later = first;
    for (auto line = out.wait("PAGE Connected ", 40000); line; line = out.wait("PAGE Connected ", 40000)) {
        later = parsePage(*line).download;
        if (later > first) break;
    }
    EXPECT_GT(later, first + (1 << 19)) << out.text();

    chain.clientNode->send("disconnect");
    ASSERT_TRUE(out.wait("PAGE NotConnected ", 15000)) << out.text();
    EXPECT_TRUE(out.holds("Send shutdownAll", 5000));
    EXPECT_TRUE(chain.proxyNode->out().holds("[VPN][STATE] PROXY disconnected.", 15000)) << chain.outputs();
    EXPECT_TRUE(chain.exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 15000)) << chain.outputs();
    EXPECT_TRUE(chain.everyInstanceStops(20000)) << chain.outputs();
}
