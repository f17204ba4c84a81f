// The VPN page controller end to end: the VPN test node runs the real page
// (--page) as a client of a proxy and an exit of real console nodes, each in
// a namespace of its own. The page asks for "Germany" through a proxy, shows
// the route once connected, counts the session's bytes while they flow, and
// its disconnect leaves no tunnel instance on any node; a direct chain names
// its exit on the route. A proxy chain whose exit dies no longer offers that
// exit.

#include <chrono>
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

TEST(VpnPageChain, GermanyViaAProxyConnectsShowsTheRouteCountsBytesAndDisconnectsEverywhere) {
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
    ASSERT_TRUE(out.wait("PAGE Connected ", 150000)) << chain.outputs();
    // The route: the page's own row, the proxy with its address and
    // country, "...", and the exit's country. The exit's address comes only
    // from peers that see this node through the tunnel; the lab's client
    // has none (its one peer is its proxy).
    const std::string country = test_support::vpn_chain::kCountry;
    // The proxy's public address is the one its first peer (the exit)
    // reported to it.
    const std::string rows = "ROUTE -@- " + country + "@" + chain.proxyToExit + " ...@- " + country + "@-";
    EXPECT_TRUE(out.holds(rows + "\n", 10000)) << rows << "\n" << out.text();
    EXPECT_TRUE(out.holds("PAGE Connected - " + country + " ", 5000)) << out.text();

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
    // Lines written while the megabyte still passed may come first: read on
    // until one counts it, for at most 40 s.
    long long later = first;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    for (auto line = out.wait("PAGE Connected ", 40000); line && std::chrono::steady_clock::now() < until;
         line = out.wait("PAGE Connected ", 40000)) {
        later = parsePage(*line).download;
        if (later > first + (1 << 19)) break;
    }
    EXPECT_GT(later, first + (1 << 19)) << out.text();

    chain.clientNode->send("disconnect");
    ASSERT_TRUE(out.wait("PAGE NotConnected ", 15000)) << out.text();
    EXPECT_TRUE(out.holds("Send shutdownAll", 5000));
    EXPECT_TRUE(chain.proxyNode->out().holds("[VPN][STATE] PROXY disconnected.", 15000)) << chain.outputs();
    EXPECT_TRUE(chain.exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 15000)) << chain.outputs();
    EXPECT_TRUE(chain.everyInstanceStops(20000)) << chain.outputs();
}

// A direct chain: the page's route and its shown address name the exit, the
// address the client dials.
TEST(VpnPageChain, ADirectChainShowsItsExitsAddressOnTheRoute) {
    VpnChainLab chain(false);
    if (!chain.available()) GTEST_SKIP() << chain.unavailable();
    const std::string failure = chain.prepare();
    ASSERT_TRUE(failure.empty()) << failure;
    chain.clientNode = std::make_unique<NodeRun>(
        *chain.homes[0], std::vector<std::string>{MIRELK_TEST_VPN_NODE, "--page", "--data", chain.homes[0]->data().string(),
                                                  "--first-node", chain.clientPeer, "--camouflage", "127.0.0.1,127.0.0.2",
                                                  "--resolvers", "198.51.100.250,198.51.100.251"});
    const std::string started = chain.startAll();
    ASSERT_TRUE(started.empty()) << started;
    auto& out = chain.clientNode->out();
    chain.clientNode->send(std::string("connect ") + test_support::vpn_chain::kCountry + " direct");
    ASSERT_TRUE(out.wait("PAGE Connected ", 150000)) << chain.outputs();
    const std::string country = test_support::vpn_chain::kCountry;
    const std::string rows = "ROUTE -@- " + country + "@" + chain.clientPeer;
    EXPECT_TRUE(out.holds(rows + "\n", 10000)) << rows << "\n" << out.text();
    EXPECT_TRUE(out.holds("PAGE Connected " + chain.clientPeer + " " + country + " ", 5000)) << out.text();
    chain.clientNode->send("disconnect");
    ASSERT_TRUE(out.wait("PAGE NotConnected ", 15000)) << out.text();
    EXPECT_TRUE(chain.exitNode->out().holds("[VPN][STATE] SERVER disconnected.", 15000)) << chain.outputs();
    EXPECT_TRUE(chain.everyInstanceStops(20000)) << chain.outputs();
}

// The exit behind the proxy dies: the page shows the chain's end, and the
// exit, which no longer answers an ask for offers, is offered no more.
TEST(VpnPageChain, AProxyChainWhoseExitDiesNoLongerOffersTheExit) {
    VpnChainLab chain(true);
    if (!chain.available()) GTEST_SKIP() << chain.unavailable();
    const std::string failure = chain.prepare();
    ASSERT_TRUE(failure.empty()) << failure;
    chain.clientNode = std::make_unique<NodeRun>(
        *chain.homes[0], test_support::vpn_chain::clientProgram(*chain.homes[0], chain.clientPeer, true));
    const std::string started = chain.startAll();
    ASSERT_TRUE(started.empty()) << started;
    auto& out = chain.clientNode->out();
    const std::string country = test_support::vpn_chain::kCountry;

    // The exit's offer (the proxy offers no exit of its own).
    chain.clientNode->send("offers");
    const auto offer = out.wait("OFFER " + country + " ", 30000);
    ASSERT_TRUE(offer.has_value()) << chain.outputs();
    std::istringstream words(offer->substr(offer->find("OFFER ")));
    std::string tag, named, exit, open;
    words >> tag >> named >> exit >> open;
    ASSERT_EQ(open, "1") << *offer;

    chain.clientNode->send("connect " + country + " proxy");
    ASSERT_TRUE(out.wait("PAGE Connected ", 150000)) << chain.outputs();
    EXPECT_FALSE(out.holds("OFFER " + country + " " + exit + " 0", 1000)) << out.text();

    out.markEnd();
    chain.exitNode->kill();
    ASSERT_TRUE(out.wait("PAGE NotConnected ", 10000)) << out.text();
    EXPECT_TRUE(out.holds("PAGE_ERROR The VPN connection was lost: its chain no longer reaches the internet.", 2000))
        << out.text();
    EXPECT_TRUE(out.wait("OFFER " + country + " " + exit + " 0", 15000)) << out.text();
    chain.clientNode->send("disconnect");
}
