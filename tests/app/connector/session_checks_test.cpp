// The worker thread's session checks: traffic polls, idle exits and proxy
// hops, clients without usable internet, restored clients, leak restarts,
// and what the checks must not do (hold the workers table while they wait,
// follow the wall clock, outlast a stop). Most cases make the passes
// themselves over moved clocks (ScanRig); a few run the real thread with a
// scaled interval table.

#include <algorithm>
#include <future>
#include <thread>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include "connector_rig.h"
#include "scan_rig.h"
#include "support/log_capture.h"
#include "support/own_netns.h"
#include "support/silent_host.h"

namespace {

using namespace connector_test;
using VPNConfigStorage::VPNWorkers;

// The leading digits rise in the order the tests add the workers, so a list of stored uuids
// compares the same whether the workers are kept by uuid or by insertion.
const std::string kUuid1 = "10000000-0000-4000-8000-000000000001";
const std::string kUuid2 = "20000000-0000-4000-8000-000000000002";
const std::string kUuid3 = "30000000-0000-4000-8000-000000000003";

using test_support::SilentHost;

// Judges by the version key alone. A recovery file that was never written reads as empty too,
// since QSettings treats a missing file as one without keys, so this cannot tell "cleared" from
// "never saved". Callers that care check storedUuids first.
bool storeIsEmpty(const QString& file) {
    QSettings store(file, QSettings::NativeFormat);
    return !store.contains("vpn/recovery/version");
}

// Uuids in stored order. The worker list is kept as JSON text inside a single settings value,
// hence the second parse. A missing key or text that does not parse gives an empty array and so an
// empty list, not an error.
QStringList storedUuids(const QString& file) {
    QSettings store(file, QSettings::NativeFormat);
    QStringList uuids;
    const QJsonArray workers =
        QJsonDocument::fromJson(store.value("vpn/recovery/workers").toString().toUtf8()).array();
    for (const auto& entry : workers) uuids << entry.toObject().value("uuid").toString();
    return uuids;
}

// --- traffic polls ---------------------------------------------------------------

TEST(SessionChecks, TrafficIsPolledEveryTenSecondsAndActivityMovesOnlyWithTheTotals) {
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    rig.add(rig.worker(kUuid1, 3, NodeRole::SERVER));
    rig.manager->setTotals(3, 1000, 200, 77);
    // Taken after the worker is made and before any clock moves, so it equals the worker's own
    // lastUpdateRequesterTS. It stands for "no activity seen yet" until a step reports some.
    const std::int64_t created = rig.wall.load();

    struct Step {
        std::int64_t advance;
        std::int64_t download, upload; // what the instance reports from this step on
        int polls;                     // queries so far
        bool activity;                 // lastUpdateRequesterTS moved to this step's time
    };
    // The steps are cumulative: each advance counts from the step before. The poll in the first
    // step is at 1000 ms, so the next is due at 11000 ms, reached by 9999 + 1. The last two steps
    // split one interval in halves: totals that change at 5000 ms are picked up at 10000 ms, and
    // the activity gets the time of the poll, not of the change.
    const Step steps[] = {
        {1000, 1000, 200, 1, true},   // first poll: -1 before, so the totals count as new
        {9999, 1000, 200, 1, false},  // 9999 ms after the poll: not yet
        {1, 1000, 200, 2, false},     // 10000 ms: asked again, nothing moved
        {10000, 1500, 200, 3, true},  // download moved
        {10000, 1500, 900, 4, true},  // upload moved
        {5000, 9999, 9999, 4, false}, // not asked, so not seen
        {5000, 9999, 9999, 5, true},
    };
    std::int64_t lastActivity = created;
    for (const Step& step : steps) {
        rig.advance(step.advance);
        // Set before the pass, so that a poll made in this very pass already sees the step's
        // figures.
        rig.manager->setTotals(3, step.download, step.upload, 77);
        const std::string log = rig.loggedPass();
        if (step.activity) {
            EXPECT_NE(log.find("[Vpn] VPN number: 3,  Received bytes: " + std::to_string(step.download) +
                               "; Transfered bytes: " + std::to_string(step.upload) + "; Memory: 77"),
                      std::string::npos);
        }
        // A step without activity leaves the expected time where it was, so the comparison below
        // also catches a poll that refreshes the worker although its totals stood still.
        if (step.activity) lastActivity = rig.wall.load();
        // A copy taken under the table's lock, so it shows the state after this pass and does not
        // follow later ones.
        const auto worker = rig.find(kUuid1);
        ASSERT_TRUE(worker) << "after " << step.advance;
        EXPECT_EQ(rig.manager->count("totals 3"), step.polls);
        EXPECT_EQ(worker->lastUpdateRequesterTS, lastActivity);
    }
    const QJsonObject entry = connector.statusReport().value("workers").toArray().at(0).toObject();
    EXPECT_EQ(entry.value("downloadedBytes").toDouble(), 9999);
    EXPECT_EQ(entry.value("uploadedBytes").toDouble(), 9999);
    // JSON numbers are doubles. A millisecond time of about 1.7e12 is far below 2^53, so the
    // comparison is exact.
    EXPECT_EQ(entry.value("lastUpdateTs").toDouble(), static_cast<double>(lastActivity));
}

TEST(SessionChecks, AnInstanceWithoutFiguresIsSkippedAndItsIdleClockRunsOn) {
    ScanRig rig;
    rig.start();
    // No totals are set for chain 4, which is what makes the manager answer without figures. The
    // worker's last activity therefore stays at its creation time, the start of the 150 s.
    rig.add(rig.worker(kUuid1, 4, NodeRole::SERVER));
    const std::string log = rig.loggedPass();
    EXPECT_NE(log.find("[Vpn] VPN run number 4, no transfered data"), std::string::npos);
    // Polls at every 10 s; the one at 150 s skips the worker, the pass after ends it.
    for (int i = 1; i <= 15; ++i) {
        rig.advance(10000);
        rig.pass();
        ASSERT_TRUE(rig.find(kUuid1)) << i * 10 << " s";
    }
    // One poll in the logged pass at 0 s and one in each of the 15 passes of the loop, up to 150
    // s: 16.
    EXPECT_EQ(rig.manager->count("totals 4"), 16);
    // 2 s is less than the poll interval, so no poll is due in this pass and nothing skips the
    // worker before the idle check, which now sees 152 s.
    rig.advance(2000);
    rig.pass();
    EXPECT_FALSE(rig.find(kUuid1));
}

// --- exits and proxy hops ------------------------------------------------------------

TEST(SessionChecks, IdleExitsAndHopsGoInThePassThatSeesThemAndTheRoleAndStoreFollow) {
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    VPNWorkers exit = rig.worker(kUuid1, 3, NodeRole::SERVER);
    VPNWorkers iosExit = rig.worker(kUuid2, 4, NodeRole::SERVER);
    iosExit.isClientIOS = true;
    VPNWorkers hop = rig.worker(kUuid3, 5, NodeRole::PROXY);
    // Gives the hop the same one-hour limit as the second exit, so both fall due at the same
    // moment and the test can see that a pass takes only one of them.
    hop.isClientIOS = true;
    hop.nextNodeID = std::string(40, 'd');
    hop.nextNodeIP = ""; // the next node's address was never learnt
    // Each add sets the current role, so the hop, added last, leaves it at PROXY. The SERVER seen
    // after the first removal must therefore have been worked out again from the workers that
    // remain.
    for (const VPNWorkers& w : {exit, iosExit, hop}) rig.add(w);
    for (int chain : {3, 4, 5}) rig.manager->setTotals(chain, 10, 10);
    const QString store = rig.options.recoveryFile;
    ASSERT_EQ(storedUuids(store).size(), 3);

    rig.pass(); // the first poll of each is activity
    // The poll at time 0 set the activity to the creation time, as the clocks had not moved. The
    // totals stay at 10 and 10 from here on, so later polls do not extend any session, and this
    // pass stands 1 ms short of the 150000 ms limit.
    rig.advance(149999);
    rig.pass();
    EXPECT_EQ(rig.workerCount(), 3u);

    rig.advance(1);
    const std::string log = rig.loggedPass();
    EXPECT_NE(log.find("[Vpn] Checker: vpn shutdown. VPN index: 3."), std::string::npos);
    EXPECT_NE(log.find("[VPN][STATE] SERVER disconnected. uuid=" + kUuid1), std::string::npos);
    EXPECT_FALSE(rig.find(kUuid1));
    EXPECT_EQ(rig.manager->count("disconnect 3"), 1);
    // The store is compared right after the pass, so the removal has to save the remaining workers
    // itself; a restart at this point would otherwise bring the ended exit back.
    EXPECT_EQ(storedUuids(store), (QStringList{QString::fromStdString(kUuid2), QString::fromStdString(kUuid3)}));
    // One exit and one hop are left, and the exit decides the role. PROXY follows only when the
    // last exit has gone.
    EXPECT_EQ(connector.currentRole(), NodeRole::SERVER);

    // The iOS limit: an hour.
    rig.advance(3600000 - 150000 - 1);
    rig.pass();
    EXPECT_EQ(rig.workerCount(), 2u);
    rig.advance(1);
    rig.pass();
    EXPECT_FALSE(rig.find(kUuid2));
    EXPECT_EQ(connector.currentRole(), NodeRole::PROXY);
    EXPECT_EQ(rig.manager->count("disconnect 5"), 0) << "one removal per pass";

    // No time passes before this call: the hop was already over its limit in the last pass and had
    // only to wait its turn.
    const std::string text = rig.loggedPass();
    EXPECT_NE(text.find("[Vpn] Checker: vpn shutdown. Send disconnect to the next node."), std::string::npos);
    // The message to the next node cannot be sent, yet the hop is still removed below. A failed
    // notice must not keep a dead session in the table.
    EXPECT_NE(text.find("[VPN] VPNDisconnect send fail: empty IP."), std::string::npos);
    EXPECT_EQ(rig.workerCount(), 0u);
    EXPECT_EQ(rig.manager->count("disconnect 5"), 1);
    EXPECT_FALSE(connector.currentRole());
    EXPECT_FALSE(connector.isVpnClient());
    EXPECT_TRUE(storeIsEmpty(store));
    EXPECT_EQ(connector.rewardMultiplier(), "1");
}

TEST(SessionChecks, AnIdleHopTellsItsNextNodeOverTheRestChannel) {
    REQUIRE_OWN_NETNS();
    const char* next = "203.0.113.77";
    // Puts the next node's address on the loopback device of the test's own network namespace, so
    // the server below can bind it and the connector can reach it without leaving the machine.
    ASSERT_TRUE(test_support::run_quietly(std::string("ip addr add ") + next + "/32 dev lo"));
    {
        // The inner block ends the server and the rig before the address is taken off the device
        // again.
        http_test::Server nextNode(QHostAddress(QString::fromLatin1(next)), 12399);
        ASSERT_TRUE(nextNode.listening());
        nextNode.handler = [](const http_test::Request&) {
            return http_test::Response::of(200, R"({"status":"received"})", "application/json");
        };
        ScanRig rig;
        rig.options.restPort = 12399;
        rig.options.restListenPort = 0;
        // The REST channel signs with real time; only the checks' clocks are the test's.
        rig.wall = QDateTime::currentMSecsSinceEpoch();
        rig.start();
        VPNWorkers hop = rig.worker(kUuid1, 6, NodeRole::PROXY);
        hop.nextNodeID = std::string(40, 'd');
        hop.nextNodeIP = next;
        rig.add(hop);
        rig.manager->setTotals(6, 1, 1);
        rig.pass();
        rig.advance(150000);
        rig.pass();
        EXPECT_FALSE(rig.find(kUuid1));
        // The request is handled by a server in this same process, so events have to be processed
        // until it arrives; the pass returning does not mean that it has been received.
        ASSERT_TRUE(spinUntil([&] { return !nextNode.requests.empty(); }));
        const QJsonObject command = QJsonDocument::fromJson(nextNode.requests.front().body).object();
        EXPECT_EQ(command.value("vpn_command").toString(), "DISCONNECT");
        EXPECT_EQ(command.value("looking_for_node_id").toString().toStdString(), std::string(40, 'd'));
        // The command carries its message as JSON text in the "data" string, so it takes a second
        // parse to reach the uuid, which is the hop's own.
        const QJsonObject message = QJsonDocument::fromJson(command.value("data").toString().toUtf8()).object();
        EXPECT_EQ(message.value("uuid").toString().toStdString(), kUuid1);
    }
    test_support::run_quietly(std::string("ip addr del ") + next + "/32 dev lo");
}

// --- clients -------------------------------------------------------------------------

TEST(SessionChecks, AClientWithoutUsableInternetForThirtySecondsIsEndedByThePageOnce) {
    REQUIRE_OWN_NETNS(); // the camouflage hosts are port 80 of 127.0.0.1 and 127.0.0.2, here refused
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    // With a receiver on disconnectVpn the checks only signal and leave the ending to it. Without
    // one the connector ends the client itself, as WithoutAPageTheConnectorEndsAClientItself
    // shows.
    PageSignals page(connector);

    // Traffic 20 s ago is recent: no probe.
    VPNWorkers recent = rig.worker(kUuid1, 1, NodeRole::CLIENT);
    recent.lastUpdateRequesterTS = rig.wall - 20000;
    // A poll made just now keeps the next one 10 s away, so this pass judges the traffic time set
    // above rather than the result of a fresh query.
    recent.lastStatsPollTS = rig.wall;
    recent.lastInternetReachableTS = -1;
    rig.add(recent);
    const std::string log = rig.loggedPass();
    EXPECT_EQ(log.find("Usable internet check failed"), std::string::npos);
    // Recent traffic is itself taken as proof of internet: the time went from -1 to now although
    // no host was asked.
    EXPECT_EQ(rig.find(kUuid1)->lastInternetReachableTS, rig.wall.load());
    EXPECT_EQ(page.disconnects, 0);

    // Traffic 40 s ago, never reachable since: the 30 s count from the traffic.
    VPNWorkers stale = recent;
    stale.lastUpdateRequesterTS = rig.wall - 40000;
    stale.lastInternetReachableTS = -1;
    // Same uuid, so this replaces the row in the table and the pass starts from the stale times,
    // not from those the last pass wrote.
    rig.add(stale);
    const std::string offline = rig.loggedPass();
    EXPECT_NE(offline.find("[VPN] Usable internet check failed: no host reachable."), std::string::npos);
    EXPECT_NE(offline.find("[Vpn] Checker: client internet is unavailable for too long. Shutdown..."),
              std::string::npos);
    EXPECT_EQ(page.disconnects, 1);
    // The unknown time (-1) was replaced by that of the last traffic, 40 s back. That is already
    // beyond the 30 s, so the first failed check is enough to end the client.
    EXPECT_EQ(rig.find(kUuid1)->lastInternetReachableTS, stale.lastUpdateRequesterTS);
    // The page ends the tunnel; until it does, the signal is not repeated.
    for (int i = 0; i < 3; ++i) {
        rig.advance(2000);
        rig.pass();
    }
    EXPECT_EQ(page.disconnects, 1);
    EXPECT_TRUE(rig.find(kUuid1)) << "with a page listening the worker thread leaves the tunnel to it";
}

TEST(SessionChecks, ReachableSinceTheLastTrafficCountsFromTheLastGoodCheck) {
    REQUIRE_OWN_NETNS();
    // Held by pointer so that it can be closed in the middle of the test. The second host is
    // refused throughout, so this one alone decides whether the internet counts as usable.
    auto first = std::make_unique<CamouflageHost>("127.0.0.1");
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    PageSignals page(connector);
    rig.add(rig.worker(kUuid1, 1, NodeRole::CLIENT));
    rig.manager->setTotals(1, 5, 5);
    rig.pass();
    rig.advance(40000);
    rig.pass(); // no traffic for 40 s, but the first host answers
    EXPECT_EQ(rig.find(kUuid1)->lastInternetReachableTS, rig.wall.load());
    first.reset();
    // Now 69999 ms since the last traffic but 29999 ms since the last good check. Counting from
    // the traffic would already have ended the client; the next millisecond completes the 30 s.
    rig.advance(29999);
    rig.pass();
    EXPECT_EQ(page.disconnects, 0);
    rig.advance(1);
    rig.pass();
    EXPECT_EQ(page.disconnects, 1);
}

TEST(SessionChecks, CountersThatMoveAtEveryPollNeverReachTheProbe) {
    REQUIRE_OWN_NETNS(); // probes would be refused
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    PageSignals page(connector);
    rig.add(rig.worker(kUuid1, 1, NodeRole::CLIENT));
    test_support::LogCapture log;
    // The 30 passes cover 290 s, past both the 30 s and the 150 s limits, so the session lives on
    // the moving counters alone. The first round reports 0 and 0, which still counts as new
    // against the initial -1.
    for (int i = 0; i < 30; ++i) {
        rig.manager->setTotals(1, 100 * i, 10 * i);
        rig.pass();
        rig.advance(10000);
    }
    EXPECT_EQ(log.text().find("Usable internet check"), std::string::npos);
    EXPECT_EQ(page.disconnects, 0);
    EXPECT_TRUE(rig.find(kUuid1));
}

TEST(SessionChecks, UnconfiguredCamouflageHostsCountAsUsableInternetAndOnlyIdlenessEndsAClient) {
    ScanRig rig(tarvel::vpn::TunnelEndpoints{"", "", "", "9.9.9.9", "1.1.1.1"});
    VPNConnectorManager& connector = rig.start();
    PageSignals page(connector);
    rig.add(rig.worker(kUuid1, 2, NodeRole::CLIENT));
    rig.manager->setTotals(2, 7, 7);
    rig.pass();
    rig.advance(149999);
    rig.pass();
    EXPECT_EQ(page.disconnects, 0);
    // Without traffic for 149999 ms the reachable time still follows each check, so the 30 s rule
    // has nothing to count and the idle limit is left to end the client 1 ms later.
    EXPECT_EQ(rig.find(kUuid1)->lastInternetReachableTS, rig.wall.load());
    rig.advance(1);
    const std::string log = rig.loggedPass();
    EXPECT_NE(log.find("[Vpn] Checker: vpn shutdown. VPN index: 2. it->second.lastUpdateRequsterTS: "),
              std::string::npos);
    EXPECT_EQ(page.disconnects, 1);
    rig.advance(2000);
    rig.pass();
    EXPECT_EQ(page.disconnects, 1) << "once per worker";
}

// The chain's probe, each pass: a lost probe is asked again at once; two
// failures in a row end the session (its device kept first) with the reason,
// once; a gone service ends it too (its device went with it); a probe that
// cannot tell ends nothing.
TEST(SessionChecks, AClientChainThatNoLongerCarriesTrafficIsEndedInThePassThatSeesItWithItsDeviceKept) {
    using tarvel::vpn::ChainProbeResult;
    struct Case {
        const char* name;
        // Answers handed out in turn, one for each probe of chain 4. With the list empty the probe
        // has no answer to give, which is the "cannot tell" case.
        std::vector<ChainProbeResult> probes;
        bool ends;
        int probesMade;
        // Looked at only when ends is true, so the cases that end nothing can leave the default.
        VpnChainEnd reason = VpnChainEnd::Broken;
    };
    // A second probe follows only a first one that was refused or timed out, and its answer
    // decides: "refused, then nothing listens" makes two probes and ends nothing, because the
    // second is no failure of the chain. "Service gone" needs no second opinion and ends the
    // session after one.
    const std::vector<Case> cases{
        {"carried", {ChainProbeResult::Carried}, false, 1},
        {"one lost probe", {ChainProbeResult::Refused, ChainProbeResult::Carried}, false, 2},
        {"refused twice", {ChainProbeResult::Refused, ChainProbeResult::Refused}, true, 2},
        {"silent twice", {ChainProbeResult::TimedOut, ChainProbeResult::TimedOut}, true, 2},
        {"refused, then nothing listens", {ChainProbeResult::Refused, ChainProbeResult::NoInbound}, false, 2},
        {"nothing listens", {ChainProbeResult::NoInbound}, false, 1},
        {"cannot tell", {}, false, 1},
        {"service gone", {ChainProbeResult::ServiceGone}, true, 1, VpnChainEnd::ServiceGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so the call counts and the once-only signal start afresh.
        ScanRig rig(tarvel::vpn::TunnelEndpoints{"", "", "", "9.9.9.9", "1.1.1.1"});
        VPNConnectorManager& connector = rig.start();
        std::vector<VpnChainEnd> reasons;
        std::vector<std::string> callsAtSignal;
        QObject context;
        QObject::connect(
            &connector, &VPNConnectorManager::disconnectVpn, &context,
            [&](VpnChainEnd why) {
                reasons.push_back(why);
                // The direct connection runs this inside the pass, at the moment of the signal.
                // The copy therefore holds just the calls made before it, which is how the order
                // of "hold" and signal is proved further down.
                callsAtSignal = rig.manager->calls();
            },
            Qt::DirectConnection);
        rig.add(rig.worker(kUuid1, 4, NodeRole::CLIENT));
        rig.manager->setTotals(4, 7, 7);
        rig.manager->queueProbes(4, c.probes);
        const std::string log = rig.loggedPass();
        EXPECT_EQ(rig.manager->count("probe 4"), c.probesMade);
        EXPECT_EQ(log.find("no longer carries traffic") != std::string::npos, c.ends) << log;
        // Asserted rather than expected, because reasons[0] is read below.
        ASSERT_EQ(reasons.size(), c.ends ? 1u : 0u);
        // Only a chain that broke while its service still runs has a device to keep; when the
        // service is gone there is nothing to hold.
        const bool kept = c.ends && c.reason != VpnChainEnd::ServiceGone;
        EXPECT_EQ(rig.manager->count("hold 4"), kept ? 1 : 0);
        if (!c.ends) continue;
        EXPECT_EQ(reasons[0], c.reason);
        if (kept) {
            EXPECT_NE(std::find(callsAtSignal.begin(), callsAtSignal.end(), "hold 4"), callsAtSignal.end())
                << "the device is kept before the page hears of the end";
        }
        // Told once; the page ends the chain.
        rig.advance(2000);
        rig.pass();
        EXPECT_EQ(reasons.size(), 1u);
        EXPECT_EQ(rig.manager->count("hold 4"), kept ? 1 : 0);
    }
}

TEST(SessionChecks, WithoutAPageTheConnectorEndsAClientItself) {
    ScanRig rig(tarvel::vpn::TunnelEndpoints{"", "", "", "9.9.9.9", "1.1.1.1"});
    VPNConnectorManager& connector = rig.start();
    VPNWorkers client = rig.worker(kUuid1, 2, NodeRole::CLIENT);
    client.nextNodeID = std::string(40, 'f');
    client.nextNodeIP = "";
    // No PageSignals here: with nothing connected to disconnectVpn, the connector has to end the
    // chain, the role and the stored state on its own.
    rig.add(client);
    rig.manager->setTotals(2, 7, 7);
    rig.pass();
    rig.advance(150000);
    const std::string text = rig.loggedPass();
    EXPECT_NE(text.find("[VPN] VPNDisconnect send fail: empty IP."), std::string::npos);
    EXPECT_NE(text.find("[VPN][STATE] CLIENT disconnected. uuid=" + kUuid1), std::string::npos);
    EXPECT_EQ(rig.workerCount(), 0u);
    // Both calls are expected: the chain is disconnected, while the hold keeps its device in
    // place.
    EXPECT_EQ(rig.manager->count("disconnect 2"), 1);
    EXPECT_EQ(rig.manager->count("hold 2"), 1) << "its device stays until the user acts";
    EXPECT_FALSE(connector.currentRole());
    EXPECT_FALSE(connector.isVpnClient());
    EXPECT_TRUE(storeIsEmpty(rig.options.recoveryFile));
}

TEST(SessionChecks, ARestoredClientReportsItsProxyThenItselfOnceAHostAnswers) {
    REQUIRE_OWN_NETNS();
    ScanRig rig;
    rig.link->firstNode = "198.51.100.50";
    rig.link->connections = {{"198.51.100.50", "first"}, {"198.51.100.9", "hop"}, {"198.51.100.60", "other"}};
    VPNConnectorManager& connector = rig.start();
    PageSignals page(connector);
    VPNWorkers client = rig.worker(kUuid1, 1, NodeRole::CLIENT);
    client.nextNodeType = NodeRole::PROXY;
    client.nextNodeIP = "198.51.100.9";
    // A set time marks the client as restored and not yet reported. It goes back to -1 once the
    // report is made, so the report is not made twice.
    client.restoredTS = rig.wall;
    rig.add(client);
    rig.manager->setTotals(1, 0, 0);

    // Still within the 15 s a restored client has to find a host, so a failed check leaves it
    // waiting instead of ending it.
    rig.advance(10000);
    rig.pass(); // no host answers yet
    EXPECT_TRUE(page.connected.empty());
    EXPECT_NE(rig.find(kUuid1)->restoredTS, -1);

    CamouflageHost second("127.0.0.2"); // the second host is enough
    rig.advance(2000);
    rig.pass();
    ASSERT_EQ(page.connected.size(), 2u);
    // The order matters to the page: first the proxy's address with the proxy flag, then the
    // address the rig's link was built with, without it.
    EXPECT_EQ(page.connected[0], (std::pair<QString, bool>{"198.51.100.9", true}));
    EXPECT_EQ(page.connected[1], (std::pair<QString, bool>{"198.51.100.200", false}));
    const auto worker = rig.find(kUuid1);
    EXPECT_EQ(worker->restoredTS, -1);
    EXPECT_EQ(worker->lastInternetReachableTS, rig.wall.load());
    // Sockets restart so peers see the exit address; the first node and the hop stay.
    EXPECT_EQ(rig.link->removed, (std::vector<std::string>{"other"}));
    EXPECT_EQ(page.disconnects, 0);
}

TEST(SessionChecks, ARestoredClientWithoutInternetGivesUpAfterFifteenSeconds) {
    REQUIRE_OWN_NETNS();
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    PageSignals page(connector);
    VPNWorkers client = rig.worker(kUuid1, 1, NodeRole::CLIENT);
    client.restoredTS = rig.wall;
    rig.add(client);
    rig.manager->setTotals(1, 0, 0);
    // The 15 s run from restoredTS, here 14999 ms back, and are shorter than the 30 s other
    // clients get. The next millisecond ends the wait.
    rig.advance(14999);
    rig.pass();
    EXPECT_EQ(page.disconnects, 0);
    rig.advance(1);
    const std::string log = rig.loggedPass();
    EXPECT_NE(log.find("[Vpn] Checker: restored client has no internet after startup. Shutdown..."),
              std::string::npos);
    EXPECT_EQ(page.disconnects, 1);
    EXPECT_TRUE(page.connected.empty());
}

// --- leak restarts ---------------------------------------------------------------------

TEST(SessionChecks, PeersStillSeeingTheHomeAddressAreRestartedThreeTimesFifteenSecondsApart) {
    ScanRig rig(tarvel::vpn::TunnelEndpoints{"", "", "", "9.9.9.9", "1.1.1.1"});
    const std::string exitIp = "203.0.113.2";
    rig.link->firstNode = "198.51.100.50";
    rig.link->connections = {{"198.51.100.60", "p1"}, {exitIp, "exit"}, {"198.51.100.50", "first"}, {"198.51.100.61", "p2"}};
    VPNConnectorManager& connector = rig.start();
    // Before the tunnel: peers see the home address.
    connector.registerActivatedPeerSocket("198.51.100.60", "p1");
    VPNWorkers client = rig.worker(kUuid1, 1, NodeRole::CLIENT);
    client.nextNodeIP = exitIp;
    rig.add(client);
    rig.manager->setTotals(1, 1, 1);
    // Replays the handshakes of all four peers. The first node and the exit are reported as well,
    // to show that they are left out of the set of leaking peers.
    const auto leak = [&] {
        for (const auto& [ip, id] : std::vector<std::pair<std::string, std::string>>{
                 {"198.51.100.60", "p1"}, {"198.51.100.61", "p2"}, {exitIp, "exit"}, {"198.51.100.50", "first"}})
            connector.registerActivatedPeerSocket(ip, id);
    };
    leak();
    EXPECT_EQ(connector.peersStillSeeingHome(), (std::set<std::string>{"198.51.100.60", "198.51.100.61"}));

    const std::string log = rig.loggedPass();
    EXPECT_NE(log.find("[VPN] Exit address still unknown \u2014 restarting 2 sockets that leak past the tunnel "
                       "(attempt 1)"),
              std::string::npos);
    EXPECT_EQ(rig.link->removed, (std::vector<std::string>{"p1", "p2"}));
    // A restart empties the set, as the closed sockets say nothing more about what peers see.
    // Peers have to report again before another attempt, which is why each step below calls leak()
    // first.
    EXPECT_TRUE(connector.peersStillSeeingHome().empty());

    struct Step {
        std::int64_t advance;
        std::size_t removed; // restarts so far
        int attempts;
    };
    // Attempt 1 was at 0 s. At 14999 ms it is too early, at 15000 ms attempt 2 restarts both peers
    // (4 in all), at 30000 ms attempt 3 does (6), and from then on the count stands. The steps end
    // at 105 s, short of the 150 s idle limit, so the client is there throughout.
    const Step steps[] = {{14999, 2, 1}, {1, 4, 2}, {15000, 6, 3}, {15000, 6, 3}, {60000, 6, 3}};
    for (const Step& step : steps) {
        leak(); // the fresh handshakes still report the home address
        rig.advance(step.advance);
        rig.pass();
        EXPECT_EQ(rig.link->removed.size(), step.removed) << "after " << step.advance;
        EXPECT_EQ(connector.leakRestartCount(), step.attempts);
    }
    for (const std::string kept : {"exit", "first"})
        EXPECT_EQ(std::count(rig.link->removed.begin(), rig.link->removed.end(), kept), 0) << kept;
}

// --- what the checks must not do -------------------------------------------------------

TEST(SessionChecks, TheTableIsFreeWhileATrafficQueryWaitsAndChangesGoBackByUuid) {
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    rig.add(rig.worker(kUuid1, 1, NodeRole::SERVER));
    rig.add(rig.worker(kUuid2, 2, NodeRole::SERVER));
    rig.manager->setTotals(1, 11, 11);
    rig.manager->setTotals(2, 22, 22);
    // Makes the traffic queries block inside the manager. Once one is held, the pass is known to
    // be in the middle of its query, with its changes not yet written back.
    rig.manager->hold(true);
    std::thread scanning([&] { rig.pass(); });
    ASSERT_TRUE(rig.manager->waitForHeldQueries(1, 5000));

    // The page's report and the connector's own table work go on meanwhile.
    auto report = std::async(std::launch::async, [&] { return connector.statusReport(); });
    const bool answered = report.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    auto removal = std::async(std::launch::async, [&] { connector.workerDisconnected(kUuid1); });
    const bool removed = removal.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Released and joined before anything is judged: the scanning thread must finish before the
    // table is read, and its std::thread must be joined before it is destroyed.
    rig.manager->hold(false);
    scanning.join();
    EXPECT_TRUE(answered) << "the status report waited for a traffic query";
    EXPECT_TRUE(removed) << "removing a worker waited for a traffic query";
    if (answered) {
        // The report was taken before the removal was started, so it still lists both workers.
        EXPECT_EQ(report.get().value("workers").toArray().size(), 2);
    }

    EXPECT_FALSE(rig.find(kUuid1)) << "a worker removed meanwhile is not written back";
    const auto other = rig.find(kUuid2);
    ASSERT_TRUE(other);
    // The other worker's figures do arrive, so the pass drops only the result whose uuid is no
    // longer in the table, not everything it gathered.
    EXPECT_EQ(other->downloadedBytes, 22);
    EXPECT_EQ(connector.currentRole(), NodeRole::SERVER);
}

TEST(SessionChecks, WallClockStepsNeitherEndSessionsNorKeepDeadOnes) {
    ScanRig rig;
    rig.start();
    rig.add(rig.worker(kUuid1, 1, NodeRole::SERVER));
    rig.manager->setTotals(1, 3, 3);
    rig.pass();

    rig.stepWallClock(3600000); // an hour forward
    rig.advance(2000);
    rig.pass();
    EXPECT_TRUE(rig.find(kUuid1)) << "a forward step ended the session";

    rig.stepWallClock(-2 * 3600000); // two hours back
    // The steady clock has now moved 2000 + 147999 = 149999 ms since the activity, while the wall
    // clock stands almost an hour behind it. Only the steady time may count, so the session has 1
    // ms left.
    rig.advance(147999);
    rig.pass();
    EXPECT_TRUE(rig.find(kUuid1));
    rig.advance(1);
    rig.pass();
    EXPECT_FALSE(rig.find(kUuid1)) << "a backward step kept an idle session";
}

TEST(SessionChecks, AStopEndsAProbeAtOnce) {
    REQUIRE_OWN_NETNS();
    SilentHost first("127.0.0.1");
    SilentHost second("127.0.0.2");
    ASSERT_TRUE(first.ready() && second.ready());
    Rig rig;
    // Long enough that a stop which waited for the two silent hosts in turn would take 120 s, far
    // above the bound checked at the end.
    rig.options.timings.internetProbeMs = 60000;
    rig.options.timings.statsPollMs = 3600000;
    rig.options.timings.probeTimeoutMs = 100;
    VPNConnectorManager& connector = rig.start();
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    VPNWorkers client;
    client.uuid = kUuid1;
    client.chainIndex = 1;
    client.role = NodeRole::CLIENT;
    // Together these times lead the pass straight to the probe: no poll is due for an hour, the
    // traffic is a minute old and so not recent, and the last good check is too fresh for the
    // client to be ended first.
    client.lastStatsPollTS = now;
    client.lastUpdateRequesterTS = now - 60000;
    client.lastInternetReachableTS = now;
    connector.workers().lock()->emplace(client.uuid, client);
    connector.setCurrentRole(NodeRole::CLIENT);
    spin(600); // the next pass is in its first probe now, so the passes stand still
    const int during = connector.workerThreadPasses();
    // The pass count must not change over these 300 ms. If it did, the thread would not be inside
    // a probe and the stop below would prove nothing.
    spin(300);
    ASSERT_EQ(connector.workerThreadPasses(), during) << "no probe under way";
    QElapsedTimer stopping;
    stopping.start();
    rig.connector.reset();
    EXPECT_LT(stopping.elapsed(), 20000) << "the stop waited for the probes (2 x 60 s)";
}

TEST(SessionChecks, TcpReachableTellsAnsweringRefusingAndSilentHostsApart) {
    REQUIRE_OWN_NETNS();
    CamouflageHost answering("127.0.0.1");
    SilentHost silent("127.0.0.2");
    ASSERT_TRUE(silent.ready());
    ScanRig rig;
    VPNConnectorManager& connector = rig.start();
    EXPECT_TRUE(connector.tcpReachable("127.0.0.1", 2000));
    EXPECT_FALSE(connector.tcpReachable("127.0.0.3", 2000)); // refused
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(connector.tcpReachable("127.0.0.2", 300));
    // The silent host uses up the whole limit, unlike the refused one. The 10 ms below 300 allow
    // for timer rounding.
    EXPECT_GE(waited.elapsed(), 290);
    EXPECT_FALSE(connector.tcpReachable("", 300));
}

// --- the real thread, scaled ------------------------------------------------------------

TEST(SessionChecks, EveryTableOfAnIdleExitEmptiesOnTheRealThread) {
    REQUIRE_OWN_NETNS(); // the traffic query goes to the chain's fixed port, unanswered here
    CamouflageHost first("127.0.0.1");
    Rig rig;
    rig.options.timings.idleLimitMs = 300;
    rig.options.timings.statsPollMs = 100;
    VPNConnectorManager& connector = rig.start();
    tarvel::vpn::VPNManager::SingBoxConfig serverSide;
    ASSERT_TRUE(becomeExit(connector, 8, serverSide));
    VPNConfigStorage::VPNHandhakeCache cached;
    cached.uuid = kUuidB;
    cached.senderID = std::string(40, 'a');
    cached.time = QDateTime::currentDateTimeUtc();
    connector.handshakes().lock()->append(cached);
    // Locks an index other than the exit's own 8, so an empty table at the end shows that the
    // entry went although no worker held that index.
    connector.lockedChainIndexes().lock()->emplace(9, QDateTime::currentDateTimeUtc());
    // Makes sure the chain is really up first; otherwise the empty sets below would pass without
    // anything having been ended.
    ASSERT_EQ(connector.vpnManager()->activeChainIndexes(), (std::set<int>{8}));

    // Three idle limits.
    spin(900);
    ASSERT_TRUE(spinUntil([&] { return connector.workers().lock()->empty(); }));
    EXPECT_TRUE(connector.vpnManager()->activeChainIndexes().empty());
    EXPECT_TRUE(connector.handshakes().lock()->isEmpty());
    EXPECT_TRUE(connector.lockedChainIndexes().lock()->empty());
    EXPECT_FALSE(connector.currentRole());
    EXPECT_TRUE(storeIsEmpty(rig.options.recoveryFile));
    EXPECT_EQ(connector.rewardMultiplier(), "1");
    // The tables alone could be cleared while the instance ran on, so the backend's own record is
    // asked whether it was told to stop.
    const auto calls = rig.backend->calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stop 1"), calls.end());
}

} // namespace
