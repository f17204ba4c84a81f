// The VPN page's reaction to tunnel reports: the route rows, the network
// check of a report without a country (off the main thread, in order), the
// address peers see, the home address and the development look-up.

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "page_rig.h"
#include "support/http_head_responder.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/mmdb_writer.h"
#include "support/silent_host.h"

using page_test::occurrences;
using page_test::PageRig;
using page_test::spinFor;
using page_test::spinUntil;

namespace {

// Drives a real page controller through PageRig, either by emitting the connector's signals or by
// calling the page's slot, and reads the outcome from its properties, from signal spies and from
// captured log text. A report with an empty country starts the network check. The tests that let
// it probe use loopback endpoints and need a network namespace of their own, because they listen
// on ports 80 and 53. The spin helpers keep the event loop running so that the check's result, and
// the delayed disconnect after a failed one, can arrive. Each probe target has its own loopback
// address, so one can answer while the others stay closed.
ConnectController::Endpoints checkEndpoints() {
    ConnectController::Endpoints e;
    e.webHost = "127.0.0.5";
    e.resolver1 = "127.0.0.6";
    e.resolver2 = "127.0.0.7";
    return e;
}

} // namespace

TEST(VpnPageReports, AProxyThenItsExitGiveTheRouteRowsAndShowTheExitOnce) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->selectConnectCountry("Germany");
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    // Read straight after the call with no event loop turn between, so the handshake must already
    // be counted when connectToVpnServer returns.
    ASSERT_EQ(rig.page->handshakesSent(), 1);
    QSignalSpy shown(rig.page.get(), &ConnectController::exitIpShown);
    QSignalSpy proxyChanged(rig.page.get(), &ConnectController::currentProxyIpAddressChanged);
    QSignalSpy chain(rig.page.get(), &ConnectController::chainListChanged);

    // The second argument marks the report as the proxy's. It sets the proxy address and the
    // Connected state, but leaves the exit address empty and so shows no exit yet.
    emit rig.connector->vpnConnected({"198.51.100.2", "France"}, true);
    EXPECT_EQ(rig.page->currentProxyIpAddress(), "198.51.100.2");
    EXPECT_EQ(proxyChanged.count(), 1);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
    EXPECT_EQ(rig.page->currentConnectedIpAddress(), "");
    EXPECT_EQ(shown.count(), 0);
    emit rig.connector->vpnConnected({"203.0.113.2", "Germany"}, false);

    // Four rows for one proxy and one exit: the near end without an address, the proxy, a "..."
    // placeholder for what lies between, and the exit last. The country and address of a report
    // land together in one row.
    const auto& hops = rig.page->chainList()->hops();
    ASSERT_EQ(hops.size(), 4);
    EXPECT_EQ(hops[0].ip, "");
    EXPECT_EQ(hops[1].countryName, "France");
    EXPECT_EQ(hops[1].ip, "198.51.100.2");
    EXPECT_EQ(hops[2].countryName, "...");
    EXPECT_EQ(hops[3].countryName, "Germany");
    EXPECT_EQ(hops[3].ip, "203.0.113.2");
    // One change for each of the two reports. The spy was made after connectToVpnServer, so
    // whatever that call did to the chain is not counted.
    EXPECT_EQ(chain.count(), 2);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "203.0.113.2");
    EXPECT_EQ(rig.page->currentConnectedIpAddress(), "203.0.113.2");
    EXPECT_EQ(rig.page->currentCountry(), "Germany");
    EXPECT_EQ(rig.page->connectTextButton(), "Disconnect");
    // The count that was 1 after connecting is back to 0 once the tunnel is up, and the button is
    // usable again, now as "Disconnect".
    EXPECT_EQ(rig.page->handshakesSent(), 0);
    EXPECT_TRUE(rig.page->enableConnectButton());
    // The proxy's address goes at NotConnected.
    rig.page->setConnectStatus(ConnectStatus::NotConnected);
    EXPECT_EQ(rig.page->currentProxyIpAddress(), "");
}

// One answering probe is enough to keep the session, whichever endpoint it is. The first resolver
// answers in none of the cases, so the second case also shows that a failed web probe and a failed
// first resolver do not end the check early.
TEST(VpnPageReports, TheNetworkCheckTearsTheSessionDownOnlyWhenNoProbeConnects) {
    REQUIRE_OWN_NETNS();
    struct Case {
        const char* name;
        bool web;
        bool resolver2;
        bool torn;
    };
    PageRig::Setup setup;
    setup.endpoints = checkEndpoints();
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    for (const Case& c : {Case{"web host answers", true, false, false}, Case{"second resolver answers", false, true, false},
                          Case{"nothing answers", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // The responders live for one round of the loop. Their ports close at its end, so the next
        // case starts with nothing listening.
        std::unique_ptr<test_support::HttpHeadResponder> web, resolver;
        if (c.web) web = std::make_unique<test_support::HttpHeadResponder>("127.0.0.5", 80);
        if (c.resolver2) resolver = std::make_unique<test_support::HttpHeadResponder>("127.0.0.7", 53);
        ASSERT_TRUE(!web || web->listening());
        ASSERT_TRUE(!resolver || resolver->listening());
        // Gives the teardown something to remove and makes this node a client; both are checked in
        // the last case. The uuid is the same in each round, and emplace leaves a row that is
        // still there from the round before.
        rig.addClientWorker("6f1c0e52-3d9a-4b7e-8f00-0123456789ab", "");
        rig.page->setConnectStatus(ConnectStatus::InProcess);
        // A report with a country connects without a check. The spy and the log capture are made
        // after it, so they record only what the second report, the one without a country, causes.
        rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
        ASSERT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
        QSignalSpy shutdowns(rig.connector.get(), &VPNConnectorManager::shutdownAll);
        test_support::LogCapture log;
        rig.page->connectedToVpnServer({"203.0.113.2", ""}, false);
        const auto& t = rig.page->timings();
        // Covers the slowest outcome: three probes of 300 ms one after another, the 400 ms delay
        // before the disconnect and 500 ms to spare, 1800 ms in all. A shorter wait could pass the
        // first two cases before a wrong teardown had time to happen.
        spinFor(3 * t.probeMs + t.noNetworkDelayMs + 500);
        const std::string text = log.text();
        EXPECT_EQ(occurrences(text, "VPN disconnected. Because No network..."), c.torn ? 1u : 0u);
        EXPECT_EQ(shutdowns.count(), c.torn ? 1 : 0);
        EXPECT_EQ(rig.page->connectStatus(), c.torn ? ConnectStatus::NotConnected : ConnectStatus::Connected);
        if (c.torn) {
            EXPECT_TRUE(rig.connector->workers().lock()->empty());
            EXPECT_FALSE(rig.connector->isVpnClient());
        } else {
            EXPECT_EQ(rig.page->currentConnectedIpAddress(), "203.0.113.2");
        }
    }
}

// The rig's default setup passes empty endpoints, so there is nothing to probe. That must not be
// taken for a dead network, or a page without configured endpoints would drop its session at each
// report that lacks a country.
TEST(VpnPageReports, UnconfiguredCheckEndpointsCountAsNetworkPresent) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->setConnectStatus(ConnectStatus::InProcess);
    rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
    QSignalSpy shutdowns(rig.connector.get(), &VPNConnectorManager::shutdownAll);
    test_support::LogCapture log;
    rig.page->connectedToVpnServer({"203.0.113.2", ""}, false);
    rig.page->connectedToVpnServer({"", ""}, false);
    // Waits 600 ms, past the 400 ms after which a failed check would disconnect.
    spinFor(rig.page->timings().noNetworkDelayMs + 200);
    EXPECT_EQ(shutdowns.count(), 0);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
    // Two reports lacked a country, yet the notice is written once.
    EXPECT_EQ(occurrences(log.text(), "[VPN] The network check is not configured"), 1u);
}

TEST(VpnPageReports, TheCheckRunsOffTheMainThreadAndLaterReportsWaitForIt) {
    REQUIRE_OWN_NETNS();
    // The web host never answers: its probe takes its whole limit.
    test_support::SilentHost silent("127.0.0.5", 80);
    ASSERT_TRUE(silent.ready());
    PageRig::Setup setup;
    setup.endpoints = checkEndpoints();
    // Long enough that returning "at once" holds on a loaded machine too.
    setup.timings.probeMs = 2000;
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    rig.page->setConnectStatus(ConnectStatus::InProcess);
    // Collects the teardown and the status changes in one list, so their order can be compared.
    // The page was set to InProcess before the hooks were made, so that change is not in it.
    QStringList order;
    QObject::connect(rig.connector.get(), &VPNConnectorManager::shutdownAll, [&] { order << "shutdownAll"; });
    QObject::connect(rig.page.get(), &ConnectController::connectStatusChanged,
                     [&] { order << QString::number(rig.page->connectStatus()); });
    int ticks = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    // Ticks on the test's own thread, which is also the page's. If the check blocked that thread,
    // the ticks would stop for as long as the probe lasts.
    heartbeat.start(10);
    QElapsedTimer clock;
    clock.start();
    // The first report starts the check; the second has a country and needs none, but still has to
    // queue behind the first. Handled at once, it would set Connected before the older report's
    // teardown.
    rig.page->connectedToVpnServer({"203.0.113.2", ""}, false);
    rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
    // Both slots returned at once; the country report waits for the check.
    EXPECT_LT(clock.elapsed(), rig.page->timings().probeMs);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    ASSERT_TRUE(spinUntil([&] { return order.contains("shutdownAll"); }, 10000));
    EXPECT_GE(clock.elapsed(), rig.page->timings().probeMs);
    // The main thread ran meanwhile.
    EXPECT_GT(ticks, rig.page->timings().probeMs / 50);
    // The teardown of the first report comes before the second's state.
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order.at(0), "shutdownAll");
    EXPECT_EQ(order.at(1), QString::number(ConnectStatus::Connected));
    // The failed check still ends in its delayed disconnect, although the second report has set
    // Connected in the meantime.
    ASSERT_TRUE(spinUntil([&] { return rig.page->connectStatus() == ConnectStatus::NotConnected; }, 5000));
}

TEST(VpnPageReports, TheAddressPeersSeeIsShownUnlessAnExitAddressIs) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    ConnectController& page = *rig.page;
    {
        test_support::LogCapture log;
        // An empty address is dropped before the log line is written.
        emit rig.connector->addressSeenByPeersChanged("", "Germany", false);
        EXPECT_EQ(log.text().find("Address learnt from a peer"), std::string::npos);
    }
    {
        test_support::LogCapture log;
        emit rig.connector->addressSeenByPeersChanged("198.51.100.7", "", false);
        EXPECT_NE(log.text().find("[VPN] Address learnt from a peer: 198.51.100.7 (unknown country)"), std::string::npos);
    }
    // With no exit address shown, the peers' address is taken even when its country is unknown,
    // and a later one replaces it together with the country.
    EXPECT_EQ(page.currentConnectedIpAddress(), "198.51.100.7");
    emit rig.connector->addressSeenByPeersChanged("198.51.100.9", "Spain", false);
    EXPECT_EQ(page.currentConnectedIpAddress(), "198.51.100.9");
    EXPECT_EQ(page.currentCountry(), "Spain");
    page.setConnectStatus(ConnectStatus::InProcess);
    page.connectedToVpnServer({"203.0.113.2", "Germany"}, false);
    // Connected with an exit shown: the log line only.
    page.setCurrentConnectedIpAddress("");
    page.setCurrentConnectedIpAddress("203.0.113.2");
    // The last argument says that the address was seen through the tunnel. Even then neither the
    // shown address nor the country changes, because an exit address is already there.
    emit rig.connector->addressSeenByPeersChanged("203.0.113.77", "France", true);
    EXPECT_EQ(page.currentConnectedIpAddress(), "203.0.113.2");
    EXPECT_EQ(page.currentCountry(), "Germany");
}

TEST(VpnPageReports, TheHomeAddressTakesItsCountryFromTheNodesDatabase) {
    PageRig::Setup setup;
    setup.beforeNode = [](const std::filesystem::path& data) {
        test_support::MmdbWriter writer(4, 24);
        const auto germany = writer.add_value(test_support::MmdbValue::country("DE", "Germany"));
        writer.insert_at("198.51.100.0", 24, germany);
        writer.write((data / "ip-to-country.mmdb").string());
    };
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    // The node has no public address yet, so both halves are empty.
    EXPECT_EQ(rig.page->homeAddressAndCountry(), (std::pair<QString, QString>{}));
    rig.node().setPublicAddress("198.51.100.7");
    EXPECT_EQ(rig.page->homeAddressAndCountry(), (std::pair<QString, QString>{"198.51.100.7", "Germany"}));
    rig.node().setPublicAddress("203.0.113.7");
    EXPECT_EQ(rig.page->homeAddressAndCountry(), (std::pair<QString, QString>{"203.0.113.7", ""}));
    // Without a connector the country is not looked up; without a node
    // nothing is known.
    ConnectController bare;
    bare.setNode(rig.node().node());
    EXPECT_EQ(bare.homeAddressAndCountry(), (std::pair<QString, QString>{"203.0.113.7", ""}));
    ConnectController none;
    EXPECT_EQ(none.homeAddressAndCountry(), (std::pair<QString, QString>{}));
}

TEST(VpnPageReports, TheDevelopmentLookUpEmitsOnlyAFoundCountry) {
    http_test::Server lookup;
    // Three kinds of answer, each with status 200: a found country, a country with "found" false,
    // and JSON that is an array instead of an object. Only the first may emit, so neither the
    // status nor the presence of a name is enough.
    lookup.handler = [](const http_test::Request& request) {
        if (request.path.endsWith("/203.0.113.2"))
            return http_test::Response::of(200, R"({"found":true,"countryName":"Germany"})", "application/json");
        if (request.path.endsWith("/203.0.113.3"))
            return http_test::Response::of(200, R"({"found":false,"countryName":"Germany"})", "application/json");
        return http_test::Response::of(200, "[1,2]", "application/json");
    };
    ConnectController::Options options;
    ConnectController::Endpoints e;
    e.devLookupBase = QUrl(lookup.base());
    options.endpoints = e;
    ConnectController page(nullptr, options);
    QSignalSpy resolved(&page, &ConnectController::devCountryResolved);
    page.resolveCountryForDev("203.0.113.2");
    page.resolveCountryForDev("203.0.113.3");
    page.resolveCountryForDev("203.0.113.4");
    ASSERT_TRUE(spinUntil([&] { return lookup.requests.size() == 3; }));
    // The requests have arrived, but their replies may still be on the way. The extra wait lets a
    // wrong second signal show up before the count is read.
    spinFor(200);
    ASSERT_EQ(resolved.count(), 1);
    EXPECT_EQ(resolved.at(0).at(0).toString(), "203.0.113.2");
    EXPECT_EQ(resolved.at(0).at(1).toString(), "Germany");
    EXPECT_EQ(lookup.requests.front().path, "/api/ip/203.0.113.2");
    // One manager serves every look-up of the process.
    EXPECT_EQ(qApp->findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    // Unconfigured, or not an address: the failure line, nothing sent.
    ConnectController unconfigured(nullptr, ConnectController::Options{{}, {}, ConnectController::Endpoints{}});
    test_support::LogCapture log;
    unconfigured.resolveCountryForDev("203.0.113.2");
    page.resolveCountryForDev("203.0.113.2/../x");
    page.resolveCountryForDev("");
    spinFor(100);
    // Three calls, but the failure line appears for two of them.
    EXPECT_EQ(occurrences(log.text(), "[VPN] Dev country lookup failed: "), 2u);
    // Still the three requests from before: text that is not an address is stopped before it can
    // become part of the request's path.
    EXPECT_EQ(lookup.requests.size(), 3u);
}

// Behind a proxy the chain does not name its exit: the address the peers see
// through the tunnel fills the exit's row; a home address does not.
TEST(VpnPageReports, TheAddressSeenThroughTheTunnelFillsTheExitsRow) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->selectConnectCountry("Germany");
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    emit rig.connector->vpnConnected({"198.51.100.2", "France"}, true);
    // The exit's report has a country but no address, so its row exists with an empty address
    // until one is learnt.
    emit rig.connector->vpnConnected({"", "Germany"}, false);
    // A reference to the chain's own rows, so the later reads see each change without fetching the
    // list again.
    const auto& hops = rig.page->chainList()->hops();
    ASSERT_EQ(hops.size(), 4);
    EXPECT_EQ(hops[3].ip, "");
    QSignalSpy chain(rig.page.get(), &ConnectController::chainListChanged);
    // The last argument is false: this address was not seen through the tunnel, so it must not be
    // shown as the exit's.
    emit rig.connector->addressSeenByPeersChanged("192.0.2.77", "", false);
    EXPECT_EQ(hops[3].ip, "");
    emit rig.connector->addressSeenByPeersChanged("203.0.113.9", "Germany", true);
    EXPECT_EQ(hops[3].ip, "203.0.113.9");
    EXPECT_EQ(hops[1].ip, "198.51.100.2");
    // One signal for the one address that filled the row; the home address before it gave none.
    // The proxy's row keeps its own address.
    EXPECT_EQ(chain.count(), 1);
    // A later address changes the row no more.
    emit rig.connector->addressSeenByPeersChanged("203.0.113.10", "Germany", true);
    EXPECT_EQ(hops[3].ip, "203.0.113.9");
}
