// Country offers between real processes (tests/support/vpn_chain_lab.h): the
// client asks its peers for their offers as the VPN page does; the proxy
// passes the ask on, the exit behind it answers with its country, and the
// answer travels back through the proxy. The client then reaches that
// country's exit through the proxy.

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/vpn_chain_lab.h"

using test_support::vpn_chain::VpnChainLab;

TEST(VpnChainOffers, TheExitsCountryReachesTheClientThroughTheProxyAndOnlyTheExitOffersOne) {
    VpnChainLab chain(true);
    if (!chain.available()) GTEST_SKIP() << chain.unavailable();
    const std::string failure = chain.prepare();
    ASSERT_TRUE(failure.empty()) << failure;
    const std::string started = chain.startAll();
    ASSERT_TRUE(started.empty()) << started;

    // The page asks every 5 s until it has countries enough.
    auto& client = chain.clientNode->out();
    std::optional<std::string> offer;
    for (int ask = 0; ask < 12 && !offer; ++ask) {
        chain.clientNode->send("offers");
        offer = client.wait("OFFER ", 5000);
    }
    ASSERT_TRUE(offer) << "no offer reached the client\n" << chain.outputs();
    EXPECT_EQ(offer->rfind(std::string("OFFER ") + test_support::vpn_chain::kCountry + " ", 0), 0u) << *offer;
    EXPECT_EQ(offer->substr(offer->size() - 2), " 1") << *offer;
    EXPECT_TRUE(chain.exitNode->out().holds(std::string("announced ") + test_support::vpn_chain::kCountry + " (open)",
                                            5000))
        << chain.outputs();
    // The proxy offers no exit of its own: one actor offers, the exit.
    chain.clientNode->send("offers");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(chain.proxyNode->out().text().find("announced "), std::string::npos);
    const std::string text = client.text();
    const std::string actor = offer->substr(offer->find(' ', 6) + 1, 40);
    for (auto at = text.find("OFFER "); at != std::string::npos; at = text.find("OFFER ", at + 1)) {
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find(actor), std::string::npos) << line;
    }

    // The country offered is the one a chain reaches.
    const std::string connected = chain.connect("proxy");
    EXPECT_TRUE(connected.empty()) << connected;
}
