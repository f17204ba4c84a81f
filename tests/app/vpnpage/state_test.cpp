// The VPN page controller's state: setters that emit only on change, the
// session clock and totals, the traffic and uptime texts, the exit address
// signals and the connect button's rule.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SRC/vpnpage/connect_controller.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "page_rig.h"

using page_test::spinFor;
using page_test::spinUntil;

namespace {

// Checks the page controller without a running node: each test makes a bare controller, calls its
// setters in the order under test and reads back properties and signal counts. Where traffic
// totals matter, the page gets a connector that was not started, and rows put straight into its
// worker table stand for the traffic. The connection status drives the session: Connected starts
// the clock and reads the totals, InProcess keeps the start time, and NotConnected clears
// everything. The totals refresh on a timer, so tests that depend on it spin the event loop.
const std::string kPeer(40, 'a');

// A connector that is never initialised: its tables only.
std::unique_ptr<VPNConnectorManager> tablesOnly() {
    VPNConnectorManager::Options options;
    options.restPort = 0;
    return std::make_unique<VPNConnectorManager>(nullptr, options);
}

// A figure of -1 means that the worker has not reported one, which is different from 0. The uuid
// is the table's key, and emplace leaves an existing row as it is, so each worker of a test needs
// its own.
void addWorker(VPNConnectorManager& connector, const std::string& uuid, std::int64_t down, std::int64_t up) {
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = uuid;
    worker.role = NodeRole::CLIENT;
    worker.downloadedBytes = down;
    worker.uploadedBytes = up;
    connector.workers().lock()->emplace(uuid, worker);
}

} // namespace

TEST(ConnectControllerState, ConstructionAndPlainSettersEmitOnlyOnChange) {
    ConnectController page;
    EXPECT_EQ(page.connectStatus(), ConnectStatus::NotConnected);
    EXPECT_EQ(page.connectTextButton(), "Quick connect");
    EXPECT_FALSE(page.retryTimerActive());
    EXPECT_EQ(page.retryInterval(), 30000);
    // The page is the Qt parent of its chain list and country model, so they are destroyed with
    // it. The cast reaches the parent() of QObject itself.
    EXPECT_EQ(static_cast<QObject*>(page.chainList())->parent(), &page);
    EXPECT_EQ(page.countryModel()->parent(), &page);
    EXPECT_EQ(page.localModeLabel(), "Ad blocking active");
    EXPECT_EQ(page.sessionDownload(), "");
    EXPECT_EQ(page.sessionUptime(), "");

    // Each case pairs one setter with the signal it must emit. The cases share one page and run in
    // order, so each value has to differ from what the page holds when its turn comes.
    struct Case {
        const char* name;
        std::function<void()> write;
        QMetaMethod notify;
    };
    CountryModel otherModel;
    VpnConnectionChainList otherList;
    QSortFilterProxyModel otherProxy;
    // Turns signals with different parameters into one type, QMetaMethod, so they fit in the same
    // table and can be handed to QSignalSpy.
    const auto signal = [](auto pointer) { return QMetaMethod::fromSignal(pointer); };
    const std::vector<Case> cases{
        {"caption", [&] { page.setConnectTextButton("Disconnect"); }, signal(&ConnectController::connectTextButtonChanged)},
        {"button", [&] { page.setEnableConnectButton(true); }, signal(&ConnectController::enableConnectButtonChanged)},
        {"signUp", [&] { page.setSignUpStage(true); }, signal(&ConnectController::signUpStageChanged)},
        {"country", [&] { page.setCurrentCountry("Spain"); }, signal(&ConnectController::currentCountryChanged)},
        {"countryModel", [&] { page.setCountryModel(&otherModel); }, signal(&ConnectController::countryModelChanged)},
        {"chainList", [&] { page.setChainList(&otherList); }, signal(&ConnectController::chainListChanged)},
        {"proxyModel", [&] { page.setSortFilterCountryModel(&otherProxy); },
         signal(&ConnectController::sortFilterCountryModelChanged)},
        {"status", [&] { page.setConnectStatus(ConnectStatus::InProcess); },
         signal(&ConnectController::connectStatusChanged)},
        {"address", [&] { page.setCurrentConnectedIpAddress("198.51.100.9"); },
         signal(&ConnectController::currentConnectedIpAddressChanged)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy spy(&page, c.notify);
        // The first write changes the value and emits; the second writes the same value and must
        // stay silent, so the count is 1 and not 2.
        c.write();
        c.write();
        EXPECT_EQ(spy.count(), 1);
    }
    // The first choice is made before the spy exists, so only the repeated one is watched.
    page.selectConnectCountry("Mexico");
    QSignalSpy selected(&page, &ConnectController::selectedCountryChanged);
    page.selectConnectCountry("Mexico");
    EXPECT_EQ(selected.count(), 0);
}

TEST(ConnectControllerState, TheSessionClockSurvivesInProcessAndResetsAtNotConnected) {
    auto connector = tablesOnly();
    ConnectController page;
    page.setVPNConnectorManager(connector.get());
    // Downloads are 1536 and no figure, uploads 100 and 200. The -1 is left out of the sum: 1536
    // bytes are 1.5 KB and round to "2 KB", while adding the -1 would give 1535 and "1 KB". The
    // uploads add up to "300 B".
    addWorker(*connector, "u1", 1536, 100);
    addWorker(*connector, "u2", -1, 200);

    QSignalSpy stats(&page, &ConnectController::sessionStatsChanged);
    page.setConnectStatus(ConnectStatus::Connected);
    EXPECT_GE(stats.count(), 1);
    const std::int64_t start = page.sessionStart();
    EXPECT_GT(start, 0);
    EXPECT_EQ(page.sessionDownload(), "2 KB");
    EXPECT_EQ(page.sessionUpload(), "300 B");
    EXPECT_EQ(page.sessionUptime(), "00:00");

    // The clock refreshes the totals every second.
    connector->workers().lock()->at("u2").downloadedBytes = 1048576;
    ASSERT_TRUE(spinUntil([&] { return page.sessionDownload() == "1.0 MB"; }, 3000));

    page.setConnectStatus(ConnectStatus::InProcess);
    // Lets some time pass, so that a clock started again at the second Connected would have a
    // later start than the first.
    spinFor(20);
    page.setConnectStatus(ConnectStatus::Connected);
    EXPECT_EQ(page.sessionStart(), start);

    // Writing the status it has changes nothing.
    stats.clear();
    QSignalSpy status(&page, &ConnectController::connectStatusChanged);
    page.setConnectStatus(ConnectStatus::Connected);
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(stats.count(), 0);

    page.setConnectStatus(ConnectStatus::NotConnected);
    // -1 marks the absence of a session, for the start time and for the totals, and the texts made
    // from it are empty instead of showing zeros.
    EXPECT_EQ(page.sessionStart(), -1);
    EXPECT_EQ(page.sessionDownloadTotal(), -1);
    EXPECT_EQ(page.sessionDownload(), "");
    EXPECT_EQ(page.sessionUpload(), "");
    EXPECT_EQ(page.sessionUptime(), "");
    stats.clear();
    // Longer than the one-second refresh, so a timer still running would have emitted at least
    // once.
    spinFor(1300);
    EXPECT_EQ(stats.count(), 0) << "the clock stopped";
}

TEST(ConnectControllerState, ReportsWithoutWorkersOrWithoutFiguresGiveEmptyTotals) {
    auto connector = tablesOnly();
    ConnectController page;
    page.setVPNConnectorManager(connector.get());
    page.setConnectStatus(ConnectStatus::Connected);
    EXPECT_EQ(page.sessionDownload(), "");
    EXPECT_EQ(page.sessionUpload(), "");
    page.setConnectStatus(ConnectStatus::NotConnected);
    // Workers that have reported nothing must look the same as no workers at all: an empty text,
    // not "0 B".
    addWorker(*connector, "u1", -1, -1);
    addWorker(*connector, "u2", -1, -1);
    page.setConnectStatus(ConnectStatus::Connected);
    EXPECT_EQ(page.sessionDownload(), "");
    EXPECT_EQ(page.sessionUpload(), "");
    // A zero is a figure.
    connector->workers().lock()->at("u1").uploadedBytes = 0;
    // Going through NotConnected makes the next Connected a real change, which reads the table
    // again. Writing Connected twice would do nothing.
    page.setConnectStatus(ConnectStatus::NotConnected);
    page.setConnectStatus(ConnectStatus::Connected);
    EXPECT_EQ(page.sessionUpload(), "0 B");
}

TEST(ConnectControllerState, TrafficAndUptimeTexts) {
    // Values on both sides of each unit's limit. KB are rounded to whole numbers: 2559 / 1024 is
    // 2.499 and gives "2 KB". The unit is chosen before rounding, so 1048575 stays in KB and reads
    // "1024 KB". MB have one decimal and GB two, and GB is the largest unit, so 1024 GB stays in
    // GB.
    const std::pair<std::int64_t, const char*> traffic[] = {
        {-1, ""},          {0, "0 B"},           {1023, "1023 B"},          {1024, "1 KB"},
        {1536, "2 KB"},    {2559, "2 KB"},       {1048575, "1024 KB"},      {1048576, "1.0 MB"},
        {1572864, "1.5 MB"}, {1610612736, "1.50 GB"}, {1073741824LL * 1024, "1024.00 GB"}};
    for (const auto& [bytes, text] : traffic) EXPECT_EQ(ConnectController::formatTraffic(bytes), text) << bytes;
    // Below one hour the text is minutes and seconds, from one hour on hours and minutes, so
    // "01:00" can mean either. Parts are cut off, not rounded: 999 ms is "00:00", and the last 59
    // seconds of 25:59:59 are dropped. Hours run on past 24.
    const std::pair<std::int64_t, const char*> uptime[] = {{0, "00:00"},
                                                           {999, "00:00"},
                                                           {59 * 1000, "00:59"},
                                                           {(59 * 60 + 59) * 1000, "59:59"},
                                                           {3600 * 1000, "01:00"},
                                                           {(3600 + 5 * 60) * 1000, "01:05"},
                                                           {(25 * 3600 + 59 * 60 + 59) * 1000LL, "25:59"}};
    for (const auto& [ms, text] : uptime) EXPECT_EQ(ConnectController::formatUptime(ms), text) << ms;
}

TEST(ConnectControllerState, TheExitAddressIsShownOnlyWhenItAppearsWhileConnectedOutsideLocalMode) {
    ConnectController page;
    QSignalSpy shown(&page, &ConnectController::exitIpShown);
    QSignalSpy hidden(&page, &ConnectController::exitIpHidden);
    // Not connected: neither.
    page.setCurrentConnectedIpAddress("198.51.100.1");
    EXPECT_EQ(shown.count(), 0);
    // Clearing the address gives exitIpHidden even while not connected; only exitIpShown depends
    // on the status.
    page.setCurrentConnectedIpAddress("");
    EXPECT_EQ(hidden.count(), 1);
    page.setConnectStatus(ConnectStatus::Connected);
    page.setCurrentConnectedIpAddress("203.0.113.2");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "203.0.113.2");
    // One address replaced by another: neither.
    page.setCurrentConnectedIpAddress("203.0.113.3");
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(hidden.count(), 1);
    page.setCurrentConnectedIpAddress("");
    EXPECT_EQ(hidden.count(), 2);
}

TEST(ConnectControllerState, TheConnectButtonNeedsSocketsNoSessionAndACountry) {
    ConnectController page;
    // Switched on by hand first, so that the false below must come from addCountry working out the
    // rule again.
    page.setEnableConnectButton(true);
    // Countries known, no socket: false.
    page.addCountry("Germany", kPeer, 1);
    EXPECT_FALSE(page.enableConnectButton());
    page.setCountSocketConnections(2);
    EXPECT_TRUE(page.enableConnectButton());
    EXPECT_EQ(page.countSocketConnections(), 2);
    // The button follows the socket count in both directions: losing the last socket disables it
    // although the country is still known.
    page.setCountSocketConnections(0);
    EXPECT_FALSE(page.enableConnectButton());
    page.setCountSocketConnections(1);
    // A country arriving while connected does not enable the button.
    page.setConnectStatus(ConnectStatus::Connected);
    // Switched off by hand while connected, with a socket and a country present. If addCountry
    // ignored the status, the button would come back on here.
    page.setEnableConnectButton(false);
    page.addCountry("France", kPeer, 1);
    EXPECT_FALSE(page.enableConnectButton());
    // A withdrawal leaves the button as it is.
    page.setEnableConnectButton(true);
    page.removeCountry("France", kPeer);
    EXPECT_TRUE(page.enableConnectButton());
    // No country at all: false.
    page.setConnectStatus(ConnectStatus::NotConnected);
    // Removes the last country, France being gone already. The new socket count then makes the
    // page apply the rule again, and three sockets without a country are not enough.
    page.removeCountry("Germany", kPeer);
    page.setCountSocketConnections(3);
    EXPECT_FALSE(page.enableConnectButton());
}

TEST(ConnectControllerState, TheChosenCountryIsShownOnlyWhileNotConnected) {
    ConnectController page;
    page.addCountry("Germany", kPeer, 1);
    // While not connected, a choice sets both the selected and the current country. Once
    // connected, the current country belongs to the session, so choosing France below changes only
    // the selection.
    page.selectConnectCountry("Germany");
    EXPECT_EQ(page.selectedCountry(), "Germany");
    EXPECT_EQ(page.currentCountry(), "Germany");
    page.setConnectStatus(ConnectStatus::Connected);
    page.selectConnectCountry("France");
    EXPECT_EQ(page.selectedCountry(), "France");
    EXPECT_EQ(page.currentCountry(), "Germany");
    // France was chosen but not added, so the list still holds Germany alone at index 0. An index
    // outside the list, -1 or 1 here, gives a count of 0 or an empty name.
    EXPECT_EQ(page.getCountryByIndex(0), "Germany");
    EXPECT_EQ(page.getCountByIndex(0), 1);
    EXPECT_EQ(page.getCountByIndex(-1), 0);
    EXPECT_EQ(page.getCountryByIndex(1), "");
}
