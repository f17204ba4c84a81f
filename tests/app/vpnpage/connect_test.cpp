// The VPN page's connect, retries, watchdog, disconnect and local mode, on a
// real node and the real connector (recording VPN manager), with the
// service's ping answered by a responder the test stops and starts.

#include <map>

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "page_rig.h"
#include "singbox_filter_rules.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/silent_host.h"

using page_test::occurrences;
using page_test::PageRig;
using page_test::spinFor;
using page_test::spinUntil;

namespace {

// A manager whose tunnel works (as a running client chain would).
void makeWorking(PageRig& rig, int chain = 3) {
    // The client runs on chain 3 unless the caller names another index. The empty access host is
    // enough here because the tests only need the recording manager to report a working tunnel.
    tarvel::vpn::VPNManager::Config config;
    config.chainIndex = chain;
    rig.manager->connectAsClient(config, {});
    // A fatal assertion returns from this helper and not from the test that called it, and it
    // needs a void function. The caller's own expectations still run after a failure here.
    ASSERT_TRUE(rig.manager->isWorking());
}

// A manager that can run the local filter tunnel.
class LocalFilterManager final : public tarvel::vpn::VPNManager {
public:
    void connectAsClient(const Config&, AccessHost) override {}
    void connectAsProxy(const Config&, const AccessHost&, const AccessHost&) override {}
    void connectAsServer(const Config&, AccessHost) override {}
    bool canActAsServer() override { return false; }
    bool canActAsProxy() override { return false; }
    std::optional<SingBoxConfig> chainSingBoxConfig(int) override { return std::nullopt; }
    std::optional<SingBoxConfig> newInboundAccess() override { return std::nullopt; }
    std::optional<SingBoxActiveData> getSignBoxActiveData(const int) override { return std::nullopt; }
    // Together with connectLocal this drives the one state the fake keeps beside its counter:
    // connectLocal stores CLIENT and disconnect stores OFF, whatever chain index it is given. The
    // local mode test waits for that change to learn that the page's disconnect reached the
    // manager.
    void disconnect(std::optional<int> = std::nullopt) override { m_workingType.store(WorkingType::OFF); }
    bool createKeys() override { return true; }
    bool connectLocal(AccessHost) override {
        ++starts;
        m_workingType.store(WorkingType::CLIENT);
        return true;
    }
    // Number of connectLocal calls, so a test can tell one start from a repeated one.
    int starts = 0;
};

// The "schedule" of an attempt that no exit answers: what each handshake
// asked for and when, from the first, and when the page gave up.
struct Schedule {
    // Entry i of countries and entry i of offsets belong to the same handshake. Offsets are
    // milliseconds counted from the first handshake, so the first offset is 0.
    std::vector<std::string> countries;
    std::vector<std::int64_t> offsets;
    // Milliseconds from the first handshake to the page's error signal. It stays -1 when no
    // handshake went out.
    std::int64_t gaveUpAt = -1;
};

// Plays one whole attempt for Germany with nobody answering and turns what the link recorded into
// a Schedule. It spins the event loop until the page reports failure or limitMs runs out, so
// limitMs has to exceed the first retry plus four later intervals.
Schedule runUnansweredAttempt(PageRig& rig, int limitMs) {
    Schedule schedule;
    QSignalSpy failed(rig.page.get(), &ConnectController::errorConnectToVpn);
    std::int64_t gaveUp = -1;
    // The moment is read from the link's clock because it is later subtracted from the atMs stamps
    // of the recorded handshakes. A separate timer would have another zero point.
    QObject::connect(rig.page.get(), &ConnectController::errorConnectToVpn, [&] { gaveUp = rig.link->now(); });
    // A socket has to be counted before the connect, or the page would hold the handshake instead
    // of sending it and the offsets would not start at the request.
    rig.page->setCountSocketConnections(1);
    rig.page->selectConnectCountry("Germany");
    rig.page->connectToVpnServer();
    EXPECT_TRUE(spinUntil([&] { return failed.count() == 1; }, limitMs));
    const auto sent = rig.handshakes();
    // Without a handshake there is no zero point and front() would be undefined. The empty
    // schedule then fails the country comparison in expectScheduleOf, so this case does not pass
    // unnoticed.
    if (sent.empty()) return schedule;
    for (const auto& s : sent) {
        schedule.countries.push_back(s.message.countryEndpoint);
        schedule.offsets.push_back(s.atMs - sent.front().atMs);
    }
    schedule.gaveUpAt = gaveUp - sent.front().atMs;
    return schedule;
}

// Checks five handshakes and the give-up against a first wait and a repeated later wait. With
// first 10000 and later 30000 the handshakes are due at 0, 10000, 40000, 70000 and 100000 ms, and
// the give-up at 130000 ms.
void expectScheduleOf(const Schedule& s, int first, int later) {
    // Four tries keep the chosen country and the fifth asks for RANDOM. This has to be a fatal
    // check: it proves there are five entries before the loop below indexes the offsets.
    ASSERT_EQ(s.countries, (std::vector<std::string>{"Germany", "Germany", "Germany", "Germany", "RANDOM"}));
    const std::int64_t due[] = {0, first, first + later, first + 2 * later, first + 3 * later};
    // Never early; late by at most several seconds on a loaded machine.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(s.offsets[i], due[i]) << i;
        EXPECT_LE(s.offsets[i], due[i] + 5000) << i;
    }
    // The fifth handshake gets a full later interval to be answered before the page gives up,
    // hence four intervals here against three for the last try. If the error signal did not come,
    // gaveUpAt is negative and this fails.
    EXPECT_GE(s.gaveUpAt, first + 4 * later);
    EXPECT_LE(s.gaveUpAt, first + 4 * later + 5000);
}

// The page connected through a client worker whose next hop is `nextId`
// (and, behind a proxy, the exit the proxy named).
void connectedThrough(PageRig& rig, NodeRole next, const std::string& nextId, const std::string& exitBehind = {}) {
    // The page is first put in InProcess, the state a real attempt is in when its chain completes,
    // and then told of the connection. The worker is added by hand since no handshake took place.
    rig.page->setConnectStatus(ConnectStatus::InProcess);
    rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = "b0922a7a-d3df-4dc7-918b-b39c650ffcd2";
    worker.role = NodeRole::CLIENT;
    worker.nextNodeType = next;
    worker.nextNodeID = nextId;
    // A direct chain leaves exitBehindProxyID unset, so the connector sees one hop to consider
    // instead of two.
    if (!exitBehind.empty()) worker.exitBehindProxyID = exitBehind;
    // The uuid is the same on each call, so an entry left from an earlier case has to be replaced.
    // A plain emplace would keep the old next hop and the case would test the wrong chain.
    rig.connector->workers().lock()->insert_or_assign(worker.uuid, worker);
}

} // namespace

// The connect call itself waits for the service, so its whole effect can be checked right after it
// returns, without spinning. A socket is counted beforehand, which means the missing handshake is
// due to the service and not to an absent network.
TEST(VpnPageConnect, ASilentServiceEndsTheRequestWithAnErrorAndSendsNothing) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.ping->stop();
    rig.page->setCountSocketConnections(1);
    QSignalSpy error(rig.page.get(), &ConnectController::vpnError);
    int ticks = 0;
    // This timer can only tick while events are processed. Ticks counted during the blocking
    // connect call show that the window stays responsive while the page waits.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start(10);
    test_support::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    rig.page->connectToVpnServer();
    // Read before any other work, so the figure is the time spent inside connectToVpnServer.
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, rig.page->timings().serviceWaitMs);
    // Events ran between the pings.
    EXPECT_GT(ticks, 3);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), "Cannot connect: the Tarvel VPN service is not running.");
    EXPECT_NE(log.text().find("[VPN] VPN service is unavailable: "), std::string::npos);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");
    EXPECT_TRUE(rig.page->enableConnectButton());
    EXPECT_FALSE(rig.page->retryTimerActive());
    EXPECT_TRUE(rig.handshakes().empty());
}

// Exercises re-entry: the first request is still inside its wait for the service when a timer
// makes further calls on the same page. The disconnect has to cancel that outer request, so it
// returns without an error and without a status change.
TEST(VpnPageConnect, OneRequestAtATimeAndADisconnectWithdrawsTheWaitingOne) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.ping->stop();
    rig.page->setCountSocketConnections(1);
    QSignalSpy error(rig.page.get(), &ConnectController::vpnError);
    QSignalSpy status(rig.page.get(), &ConnectController::connectStatusChanged);
    bool nestedRan = false;
    // Fires from the event processing inside the outer connectToVpnServer call below. It needs the
    // service wait to last longer than 100 ms, and nestedRan proves that it did run in there.
    QTimer::singleShot(100, rig.page.get(), [&] {
        rig.page->connectToVpnServer(); // a second request: ignored
        rig.page->connectLocalMode();   // ignored as well
        rig.page->disconnectVpnServer();
        nestedRan = true;
    });
    rig.page->connectToVpnServer();
    EXPECT_TRUE(nestedRan);
    // A request withdrawn by the user is not a failure, so the service error from the test above
    // must not appear, although the service was silent in both.
    EXPECT_EQ(error.count(), 0);
    // The status did not pass through InProcess and back; it is left alone until the service has
    // answered.
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_TRUE(rig.page->enableConnectButton());
    EXPECT_TRUE(rig.handshakes().empty());
    EXPECT_FALSE(rig.page->retryTimerActive());
    // The service answers again: a new request goes through.
    rig.ping->start();
    rig.page->connectToVpnServer();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    EXPECT_EQ(rig.handshakes().size(), 1u);
}

// With no peer socket the attempt starts and its timer runs, but the handshake is kept back. The
// first socket releases it, and that counts as the first try without changing the schedule.
TEST(VpnPageConnect, AHeldHandshakeRunsTheScheduleAndGoesOutWithTheFirstSocket) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->selectConnectCountry("Germany");
    test_support::LogCapture log;
    rig.page->connectToVpnServer();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    EXPECT_TRUE(rig.page->enableConnectButton());
    EXPECT_TRUE(rig.page->handshakeIsHeld());
    EXPECT_TRUE(rig.handshakes().empty());
    // The watchdog and the give-up run while the handshake waits.
    EXPECT_TRUE(rig.page->retryTimerActive());
    // The interval is the first retry's both before and after the release, so letting the held
    // handshake out does not move the page on to the longer-term interval.
    EXPECT_EQ(rig.page->retryInterval(), rig.page->timings().firstRetryMs);

    rig.page->setCountSocketConnections(1);
    EXPECT_FALSE(rig.page->handshakeIsHeld());
    const auto sent = rig.handshakes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(rig.page->handshakesSent(), 1);
    EXPECT_EQ(rig.page->retryInterval(), rig.page->timings().firstRetryMs);
    EXPECT_TRUE(rig.page->retryTimerActive());
    const std::string text = log.text();
    EXPECT_NE(text.find("[VPN] No peer sockets yet, holding the handshake until the network is up"), std::string::npos);
    EXPECT_NE(text.find("[VPN] First peer socket is up, sending the held handshake"), std::string::npos);

    // The handshake of the page, as peers read it.
    const VPNMessage& m = sent.front().message;
    const std::string& own = rig.node().ownId();
    EXPECT_EQ(sent.front().mode, SendMode::Broadcast);
    EXPECT_EQ(sent.front().status, MessageStatus::Request);
    EXPECT_EQ(m.vpnCommand, static_cast<int>(NetworkVPNCommand::HANDSHAKE));
    // The page looks for a proxy unless told otherwise, with a counter of 1. With
    // setUseProxy(false) the same fields read SERVER and 0, as the schedule test checks.
    EXPECT_EQ(m.vpnType, static_cast<int>(NodeRole::PROXY));
    EXPECT_EQ(m.proxyCounter, 1);
    EXPECT_EQ(m.countryEndpoint, "Germany");
    // A UUID in text form without braces: 32 hexadecimal digits and 4 hyphens make 36 characters.
    EXPECT_EQ(m.uuid.size(), 36u);
    EXPECT_EQ(m.senderID, own);
    EXPECT_EQ(m.initialSender, own);
    // The sender's own id is already in the set to ignore, so the broadcast does not select the
    // node that sent it.
    EXPECT_EQ(m.networkIdentifiersToIgnore, std::set<std::string>{own});
    EXPECT_TRUE(rig.connector->isVpnClient());
    // The guard keeps the waiting table locked to the end of the test, so the entries read below
    // cannot change between the checks.
    auto waiting = rig.connector->waiting().lock();
    ASSERT_EQ(waiting->size(), 1u);
    EXPECT_EQ(waiting->begin()->first, m.uuid);
    EXPECT_EQ(waiting->begin()->second.countryEndpoint, "Germany");
    EXPECT_FALSE(waiting->begin()->second.direct);
}

// No socket is ever counted here, so the handshake stays held for the whole attempt. The give-up
// has to drop it as well, otherwise a socket that came up later could send a request for an
// attempt already reported as failed.
TEST(VpnPageConnect, AHeldHandshakeWithoutANetworkStillGivesUp) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    QSignalSpy failed(rig.page.get(), &ConnectController::errorConnectToVpn);
    rig.page->selectConnectCountry("Germany");
    rig.page->connectToVpnServer();
    const auto& t = rig.page->timings();
    // One first interval and four later ones make up the full schedule; the extra 10 seconds are
    // slack for a slow machine.
    ASSERT_TRUE(spinUntil([&] { return failed.count() == 1; }, t.firstRetryMs + 4 * t.retryMs + 10000));
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");
    EXPECT_FALSE(rig.page->handshakeIsHeld());
    EXPECT_TRUE(rig.handshakes().empty());
}

TEST(VpnPageConnect, UnansweredTriesFollowTheScaledScheduleAndTheGiveUpEndsTheAttempt) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    // Asks for an exit directly, which shows in the handshake as node role SERVER and a proxy
    // counter of 0.
    rig.page->setUseProxy(false);
    const auto& t = rig.page->timings();
    const Schedule s = runUnansweredAttempt(rig, t.firstRetryMs + 4 * t.retryMs + 10000);
    expectScheduleOf(s, t.firstRetryMs, t.retryMs);
    const auto sent = rig.handshakes();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().message.vpnType, static_cast<int>(NodeRole::SERVER));
    EXPECT_EQ(sent.front().message.proxyCounter, 0);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    // The attempt is over: no answer may build a chain now, and the node
    // reads next-hop answers as such again.
    EXPECT_TRUE(rig.connector->waiting().lock()->empty());
    EXPECT_FALSE(rig.connector->isVpnClient());
    // Afterwards the timer ticks on and only frees the button.
    rig.page->setEnableConnectButton(false);
    ASSERT_TRUE(spinUntil([&] { return rig.page->enableConnectButton(); }, t.retryMs + 5000));
    EXPECT_EQ(rig.handshakes().size(), 5u);
}

// Replaces the rig's timings with the page's own defaults and expects 10 seconds before the first
// retry and 30 between the later ones. The attempt takes about 130 seconds, so the limit of 150000
// ms leaves room for the 5 seconds of lateness allowed.
TEST(VpnPageConnect, UnansweredTriesFollowTheScheduleInRealTime) {
    PageRig::Setup setup;
    setup.timings = ConnectController::Timings{};
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    const Schedule s = runUnansweredAttempt(rig, 150000);
    expectScheduleOf(s, 10000, 30000);
}

// A resend needs two things at once: the socket count rises, and the last handshake is old enough.
// The test offers each condition alone first, then both together.
TEST(VpnPageConnect, ARecoveredSocketResendsAnOldHandshakeWithoutUsingATry) {
    PageRig::Setup setup;
    // Three seconds keep the ordinary retry out of the way, since the test spins for only 450 ms.
    // A second handshake can then come from the socket change alone.
    setup.timings.firstRetryMs = 3000;
    setup.timings.earlyResendAfterMs = 300;
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    ASSERT_EQ(rig.handshakes().size(), 1u);
    // Too soon after the last handshake, or no rise: nothing.
    rig.page->setCountSocketConnections(2);
    EXPECT_EQ(rig.handshakes().size(), 1u);
    // Longer than the 300 ms set above, so from here on the age of the last handshake no longer
    // prevents a resend.
    spinFor(450);
    // The count falls from 2 to 1, which is no recovery. It also makes the next call a rise from 1
    // to 2.
    rig.page->setCountSocketConnections(1);
    EXPECT_EQ(rig.handshakes().size(), 1u);
    rig.page->setCountSocketConnections(2);
    EXPECT_EQ(rig.handshakes().size(), 2u);
    // Two handshakes are on the link but the page still counts one try, so a flapping network does
    // not use up the attempts. The timer goes on with the later interval.
    EXPECT_EQ(rig.page->handshakesSent(), 1);
    EXPECT_EQ(rig.page->retryInterval(), rig.page->timings().retryMs);
    EXPECT_TRUE(rig.page->retryTimerActive());
}

TEST(VpnPageConnect, AWorkingTunnelSuppressesRetriesWhileTheWatchdogPingsOn) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    makeWorking(rig);
    // Taken after the connect, so the ping that the connect itself made is not counted as a
    // watchdog ping.
    const std::size_t pings = rig.ping->pings();
    const auto& t = rig.page->timings();
    // Long enough for the first retry and two later ticks. Without the working tunnel these would
    // have sent handshakes; the check below asks for two pings, one fewer than the ticks due.
    spinFor(t.firstRetryMs + 2 * t.retryMs + 200);
    EXPECT_EQ(rig.handshakes().size(), 1u);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    EXPECT_GE(rig.ping->pings(), pings + 2);
}

// Feeds the connector an exit's answer by hand and keeps it busy on a REST call that gets no
// reply. During that time the test triggers both causes of a new handshake and expects neither to
// send one.
TEST(VpnPageConnect, NoHandshakeGoesOutWhileTheConnectorTurnsAnAnswerIntoAChain) {
    REQUIRE_OWN_NETNS();
    // The answering exit's REST port takes no connection, so the connector
    // stays in the middle of building the chain.
    ASSERT_EQ(std::system("ip addr add 198.51.100.9/32 dev lo"), 0);
    PageRig::Setup setup;
    // The silent host and the rig have to agree on this port, because the connector uses it to
    // reach the exit that answered.
    setup.restPort = 47123;
    test_support::SilentHost silent("198.51.100.9", setup.restPort);
    ASSERT_TRUE(silent.ready());
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    rig.page->setCountSocketConnections(1);
    rig.page->selectConnectCountry("Germany");
    rig.page->connectToVpnServer();
    ASSERT_EQ(rig.handshakes().size(), 1u);
    // The answer must carry the uuid of the handshake that is waiting, or the connector has
    // nothing to match it with.
    const std::string uuid = rig.page->lastHandshakeUuid();

    const std::string exit = "5e3f0a9b8c7d6e5f4a3b2c1d0e9f8a7b6c5d4e3f";
    VPNMessage answer;
    answer.vpnCommand = static_cast<int>(NetworkVPNCommand::HANDSHAKE);
    answer.vpnType = static_cast<int>(NodeRole::SERVER);
    answer.initialSender = answer.senderID = exit;
    answer.allSenders = {exit};
    answer.lookingForNodeID = rig.link->ownId();
    answer.uuid = uuid;
    answer.resultChainIndex = 4;
    answer.publicIP = "198.51.100.9";
    answer.countryEndpoint = "Germany";
    NetworkPackageStorage package;
    package.body.send_mode = SendMode::Focused;
    package.body.type = MessageType::Custom;
    package.body.status = MessageStatus::Response;
    package.body.id = "answer-1";
    package.body.init_sender.assign_unchecked(exit);
    package.body.sender.assign_unchecked(exit);
    CustomMessage custom;
    custom.data = packVpnMessage(answer);
    qRegisterMetaType<NetworkPackageStorage>();
    qRegisterMetaType<CustomMessage>();
    // The slot is called by name and directly on this thread, so it has already run when the call
    // returns. The chain building can be checked at once, without spinning.
    QMetaObject::invokeMethod(rig.connector.get(), "networkCallbackSlot", Qt::DirectConnection,
                              Q_ARG(NetworkPackageStorage, package), Q_ARG(CustomMessage, custom));
    ASSERT_TRUE(rig.connector->clientHandshakeInProgress());

    // Neither a recovered socket nor the retry timer sends a new handshake
    // now: it would replace the waiting one, which the chain's completion
    // still reads.
    const auto& t = rig.page->timings();
    // Lets the handshake grow old enough for an early resend. The rise to two sockets that follows
    // would then qualify, if no chain were being built.
    spinFor(t.earlyResendAfterMs + 100);
    rig.page->setCountSocketConnections(2);
    spinFor(t.firstRetryMs + t.retryMs + 200);
    // Checked again after the waiting: had the connector given up meanwhile, the unchanged
    // handshake count would say nothing about a chain in progress.
    ASSERT_TRUE(rig.connector->clientHandshakeInProgress());
    EXPECT_EQ(rig.handshakes().size(), 1u);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    auto waiting = rig.connector->waiting().lock();
    const auto entry = waiting->find(uuid);
    ASSERT_NE(entry, waiting->end());
    // The original entry still holds the exit's answer, which shows it was not replaced by an
    // empty one under the same table.
    ASSERT_TRUE(entry->second.response);
    EXPECT_EQ(entry->second.response->senderID, exit);
}

// The count is of failures in a row. The test makes one failure, then an answer that puts it back
// to 0, then three more; the session ends on the last of these, four failures in total but three
// without a break.
TEST(VpnPageConnect, ThreeFailedPingsInARowEndTheSessionAndOneAnswerStartsTheCountAgain) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    // A working tunnel keeps the retry timer from sending handshakes, so the ticks that follow act
    // as the watchdog alone.
    makeWorking(rig);
    rig.addClientWorker("6f1c0e52-3d9a-4b7e-8f00-0123456789ab", "203.0.113.2");
    rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
    ASSERT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
    QSignalSpy error(rig.page.get(), &ConnectController::vpnError);
    const auto& t = rig.page->timings();
    {
        test_support::LogCapture log;
        rig.ping->stop();
        ASSERT_TRUE(spinUntil([&] { return rig.page->serviceFailureCount() == 1; }, t.retryMs + 5000));
        rig.ping->start();
        ASSERT_TRUE(spinUntil([&] { return rig.page->serviceFailureCount() == 0; }, t.retryMs + 5000));
        EXPECT_NE(log.text().find("[VPN] VPN service did not answer (1/3): "), std::string::npos);
    }
    rig.ping->stop();
    // Two failures are still tolerated: no error is shown and the page stays connected until the
    // third.
    ASSERT_TRUE(spinUntil([&] { return rig.page->serviceFailureCount() == 2; }, 2 * t.retryMs + 5000));
    EXPECT_EQ(error.count(), 0);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
    ASSERT_TRUE(spinUntil([&] { return error.count() == 1; }, t.retryMs + 5000));
    EXPECT_EQ(error.at(0).at(0).toString(), "VPN disconnected. The VPN service stopped unexpectedly.");
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");
    EXPECT_FALSE(rig.page->retryTimerActive());
    // The connector's runtime state went with the service.
    EXPECT_TRUE(rig.connector->workers().lock()->empty());
    EXPECT_FALSE(rig.manager->isWorking());
}

// Runs the same disconnect twice, once with a next node that answers and once with one that does
// not. The tunnels end through the answer in the first case and through the fallback timer in the
// second, and in both shutdownAll may come once only.
TEST(VpnPageDisconnect, DisconnectGoesToTheNextNodeAndEveryTunnelEndsOnce) {
    REQUIRE_OWN_NETNS();
    // Public test addresses of this namespace: a REST responder on one, a
    // host that never answers on the other.
    ASSERT_EQ(std::system("ip addr add 198.51.100.7/32 dev lo && ip addr add 198.51.100.8/32 dev lo"), 0);
    http_test::Server rest(QHostAddress("198.51.100.7"));
    rest.handler = [](const http_test::Request&) { return http_test::Response::of(200, "{}", "application/json"); };
    // It listens on the responder's port because the rig has one REST port for both next nodes;
    // the two cases differ in the address alone.
    test_support::SilentHost silent("198.51.100.8", rest.port());
    ASSERT_TRUE(silent.ready());
    PageRig::Setup setup;
    setup.restPort = rest.port();
    // The answered DISCONNECT has to come back before the fallback fires, on
    // a loaded machine too.
    setup.timings.disconnectFallbackMs = 3000;
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    QSignalSpy shutdowns(rig.connector.get(), &VPNConnectorManager::shutdownAll);
    const auto& t = rig.page->timings();

    struct Case {
        const char* nextIp;
        // True when the DISCONNECT is answered and that answer ends the tunnels, false when the
        // fallback has to do it.
        bool completionFirst;
    };
    for (const Case& c : {Case{"198.51.100.7", true}, Case{"198.51.100.8", false}}) {
        SCOPED_TRACE(c.nextIp);
        shutdowns.clear();
        rig.page->setConnectStatus(ConnectStatus::Connected);
        rig.addClientWorker("6f1c0e52-3d9a-4b7e-8f00-0123456789ab", c.nextIp);
        rig.connector->setVpnIsClient(true);
        test_support::LogCapture log;
        QElapsedTimer clock;
        clock.start();
        rig.page->disconnectVpnServer();
        // The button stays disabled while the disconnect is under way, and the connector drops its
        // workers and role at once. The page's own status follows later.
        EXPECT_FALSE(rig.page->enableConnectButton());
        EXPECT_TRUE(rig.connector->workers().lock()->empty());
        EXPECT_FALSE(rig.connector->currentRole());
        EXPECT_FALSE(rig.connector->isVpnClient());
        // The page waits for the connector's callback.
        EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
        ASSERT_TRUE(spinUntil([&] { return shutdowns.count() == 1; }, 10000));
        const qint64 at = clock.elapsed();
        // The fallback is a coarse timer, which may fire up to 5 % early.
        const qint64 earliestFallback = t.disconnectFallbackMs * 95 / 100;
        // With a fallback of 3000 ms the dividing line is 2850 ms. An answered disconnect has to
        // end before it, an unanswered one not before it.
        if (c.completionFirst)
            EXPECT_LT(at, earliestFallback);
        else
            EXPECT_GE(at, earliestFallback);
        ASSERT_TRUE(spinUntil([&] { return rig.page->connectStatus() == ConnectStatus::NotConnected; }));
        // Waits past the fallback time again. In the answered case a timer left running would fire
        // now and end the tunnels a second time.
        spinFor(t.disconnectFallbackMs + 200);
        EXPECT_EQ(shutdowns.count(), 1);
        const std::string text = log.text();
        EXPECT_EQ(occurrences(text, "Send shutdownAll\n"), 1u);
        EXPECT_NE(text.find("VPNDisconnect send because triggered by USER: exit-node"), std::string::npos);
        EXPECT_NE(text.find("[ConnectController] Disconnect. Connection status: StatusConnect::Connected, button "
                            "enabled: false"),
                  std::string::npos);
        EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");
        EXPECT_TRUE(rig.page->enableConnectButton());
    }
    // The responder heard one DISCONNECT for the worker's chain.
    const auto& requests = rest.requests;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests.front().body.indexOf("DISCONNECT"), -1);
    EXPECT_NE(requests.front().body.indexOf("6f1c0e52-3d9a-4b7e-8f00-0123456789ab"), -1);
}

// No worker exists yet, only a waiting handshake, so there is no next node to tell. The page
// returns to its idle state inside the call, and the emptied waiting table leaves a late answer
// without a match.
TEST(VpnPageDisconnect, WithoutAChainTheAttemptEndsAtOnceAndALateAnswerFindsNothing) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    QSignalSpy shutdowns(rig.connector.get(), &VPNConnectorManager::shutdownAll);
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    ASSERT_FALSE(rig.connector->waiting().lock()->empty());
    rig.page->disconnectVpnServer();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");
    EXPECT_TRUE(rig.page->enableConnectButton());
    EXPECT_TRUE(rig.connector->waiting().lock()->empty());
    ASSERT_TRUE(spinUntil([&] { return shutdowns.count() == 1; }));
    // Disconnecting again when not connected sends nothing.
    rig.page->disconnectVpnServer();
    // Gives a second shutdownAll time to arrive before the count is checked; right after the call
    // it could still be on its way.
    spinFor(100);
    EXPECT_EQ(shutdowns.count(), 1);
}

// The user chose Spain but the page shows a chain to Germany. When the connector ends the chain,
// the page has to go back to the user's choice and drop the row added for the connection.
TEST(VpnPageDisconnect, TheConnectorsDisconnectRunsTheUserDisconnectThenThePageReset) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->selectConnectCountry("Spain");
    rig.page->setConnectStatus(ConnectStatus::InProcess);
    rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
    // One row more than when idle, as the check for a single row after the disconnect shows.
    ASSERT_EQ(rig.page->chainList()->rowCount(), 2);
    QSignalSpy shutdowns(rig.connector.get(), &VPNConnectorManager::shutdownAll);
    QSignalSpy notices(rig.page.get(), &ConnectController::vpnError);
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = "b0922a7a-d3df-4dc7-918b-b39c650ffcd2";
    worker.role = NodeRole::CLIENT;
    rig.connector->workers().lock()->emplace(worker.uuid, worker);
    test_support::LogCapture log;
    emit rig.connector->disconnectVpn();
    // The watcher ended the chain, not the user, and the page says so.
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices.at(0).at(0).toString().startsWith("The VPN connection was lost"));
    EXPECT_EQ(log.text().find("triggered by USER"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("the chain ended without the user's disconnect"), std::string::npos) << log.text();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");
    EXPECT_EQ(rig.page->chainList()->rowCount(), 1);
    EXPECT_EQ(rig.page->currentCountry(), "Spain");
    EXPECT_TRUE(rig.page->enableConnectButton());
    const std::string text = log.text();
    const auto user = text.find("[ConnectController] Disconnect. Connection status");
    const auto reset = text.find("VPN disconnected due to Update Connection failure.");
    ASSERT_NE(user, std::string::npos);
    ASSERT_NE(reset, std::string::npos);
    // The log positions stand for the order of the steps: the disconnect runs while the page still
    // has its connected state, and the reset comes after it.
    EXPECT_LT(user, reset);
    EXPECT_TRUE(spinUntil([&] { return shutdowns.count() == 1; }));
}

// The notice names why the chain ended and whether its device still holds
// the traffic back; the user's disconnect lets go of the device.
TEST(VpnPageDisconnect, TheNoticeSaysWhyAndWhetherTrafficIsHeldAndTheDisconnectLetsGoOfIt) {
    struct Case {
        VpnChainEnd why;
        // Whether the manager is still holding the client's traffic when the chain ends. It
        // decides the second sentence of the notice: blocked when held, not protected when not.
        bool held;
        const char* notice;
    };
    const std::vector<Case> cases{
        {VpnChainEnd::Broken, true,
         "The VPN connection was lost: its chain no longer reaches the internet. Your traffic stays blocked until you "
         "connect again or disconnect."},
        {VpnChainEnd::Idle, true,
         "The VPN connection ended: no traffic passed for too long. Your traffic stays blocked until you connect "
         "again or disconnect."},
        {VpnChainEnd::ServiceGone, false,
         "The VPN connection was lost: the VPN service stopped. Your traffic is not protected until you connect "
         "again."},
        {VpnChainEnd::Offline, false,
         "The VPN connection was lost: no internet through its chain. Your traffic is not protected until you "
         "connect again."},
        {VpnChainEnd::RestoredOffline, true,
         "The VPN connection could not be restored: no internet through its chain. Your traffic stays blocked until "
         "you connect again or disconnect."},
    };
    // One rig (one node per process): each case starts from a connected page.
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    // The cast relies on the rig's default manager being the recording one, since this test sets
    // no manager of its own.
    auto& manager = static_cast<test_support::RecordingVpnManager&>(*rig.manager);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        rig.page->setConnectStatus(ConnectStatus::InProcess);
        rig.page->connectedToVpnServer({"203.0.113.2", "Germany"}, false);
        ASSERT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
        VPNConfigStorage::VPNWorkers worker;
        worker.uuid = "b0922a7a-d3df-4dc7-918b-b39c650ffcd2";
        worker.role = NodeRole::CLIENT;
        worker.chainIndex = 3;
        rig.connector->workers().lock()->insert_or_assign(worker.uuid, worker);
        // New spies in each round start from zero, so the counts below belong to this case alone.
        QSignalSpy notices(rig.page.get(), &ConnectController::vpnError);
        QSignalSpy heldChanges(rig.page.get(), &ConnectController::trafficHeldChanged);
        // The hold has to be in place before the signal, because the page's notice is checked as
        // soon as the signal returns. The index is the worker's chain index.
        if (c.held) manager.holdClient(3);
        emit rig.connector->disconnectVpn(c.why);
        ASSERT_EQ(notices.count(), 1);
        EXPECT_EQ(notices.at(0).at(0).toString().toStdString(), c.notice);
        EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
        EXPECT_EQ(rig.page->trafficHeld(), c.held);
        // One change from not held to held, or none. This depends on the round before having let
        // go of the traffic, which the end of the loop checks.
        EXPECT_EQ(heldChanges.count(), c.held ? 1 : 0);
        // Drops the calls recorded while the chain ended, so the one release counted below is from
        // the user's disconnect. It is expected even where nothing was held.
        manager.clearCalls();
        rig.page->disconnectVpnServer();
        EXPECT_EQ(manager.count("release"), 1);
        EXPECT_FALSE(rig.page->trafficHeld());
        EXPECT_FALSE(manager.holdsClient());
        // The chain's own end (its fallback timer) runs out before the next case.
        spinFor(100);
    }
}

// An exit that no longer carries a direct chain is offered no more; through
// a proxy the next node is not the exit, and an idle end says nothing of it.
TEST(VpnPageDisconnect, ADeadDirectExitIsOfferedNoMoreWhileOtherEndsKeepTheOffers) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    // Three made-up node ids of 40 characters each. Two of them offer Germany, so losing one exit
    // lowers the country's count without removing the country.
    const std::string exit(40, 'e'), other(40, 'f'), proxy(40, 'b');
    rig.page->addCountry("Germany", exit, 1);
    rig.page->addCountry("Germany", other, 1);
    rig.page->addCountry("France", proxy, 1);
    // Reads the country model into a map, which makes the comparison independent of the order of
    // the rows.
    const auto offers = [&] {
        std::map<std::string, int> counts;
        for (int i = 0; i < rig.page->countryModel()->rowCount(); ++i)
            counts[rig.page->getCountryByIndex(i).toStdString()] = rig.page->getCountByIndex(i);
        return counts;
    };
    struct Case {
        const char* name;
        NodeRole next;
        std::string nextId;
        VpnChainEnd why;
        std::map<std::string, int> left;
    };
    // The rig and its offers are shared, so the order of the cases matters: the first two leave
    // the offers untouched, and the one that removes an exit comes last.
    const std::vector<Case> cases{
        {"idle direct chain", NodeRole::SERVER, other, VpnChainEnd::Idle, {{"Germany", 2}, {"France", 1}}},
        {"broken chain through a proxy", NodeRole::PROXY, proxy, VpnChainEnd::Broken, {{"Germany", 2}, {"France", 1}}},
        {"broken direct chain", NodeRole::SERVER, exit, VpnChainEnd::Broken, {{"Germany", 1}, {"France", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connectedThrough(rig, c.next, c.nextId);
        emit rig.connector->disconnectVpn(c.why);
        EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
        // Checked straight after the signal, so a dead direct exit has to be gone by then. Going
        // from 2 to 1 for Germany shows that the other exit stays listed.
        EXPECT_EQ(offers(), c.left);
        spinFor(100);
    }
}

namespace {

// A country announcement of actor as a peer's node network hands it to the
// connector (the older form, which carries no access flags).
void announce(PageRig& rig, const std::string& actor, const std::string& country, const std::string& id) {
    // Builds the offer and hands it to the connector's network slot on this thread. The actor is
    // both the first and the last sender, as if it were a direct peer, and the id lets the caller
    // keep packages apart.
    VpnCountryMessage offer;
    offer.actor = ActorId(actor);
    offer.country = country;
    offer.status = true;
    NetworkPackageStorage package;
    package.body.send_mode = SendMode::Broadcast;
    package.body.type = MessageType::Custom;
    package.body.status = MessageStatus::NoStatus;
    package.body.id = id;
    package.body.init_sender.assign_unchecked(actor);
    package.body.sender.assign_unchecked(actor);
    CustomMessage custom;
    custom.data = MessagePack::serialize(offer);
    qRegisterMetaType<NetworkPackageStorage>();
    qRegisterMetaType<CustomMessage>();
    QMetaObject::invokeMethod(rig.connector.get(), "networkCallbackSlot", Qt::DirectConnection,
                              Q_ARG(NetworkPackageStorage, package), Q_ARG(CustomMessage, custom));
}

// The current offers by country name. A country with no offers left has no row and so no key,
// which is why a lost country is expected as a missing entry and not as 0.
std::map<std::string, int> offerCounts(PageRig& rig) {
    std::map<std::string, int> counts;
    for (int i = 0; i < rig.page->countryModel()->rowCount(); ++i)
        counts[rig.page->getCountryByIndex(i).toStdString()] = rig.page->getCountByIndex(i);
    return counts;
}

} // namespace

// Behind a proxy the page cannot tell which hop stopped: the connector asks
// both, and the offers of a hop that does not answer go (here neither
// answers: the node has no peers), while other exits of the country stay.
// A hop that offers itself again is listed again; so is a dead direct exit.
TEST(VpnPageDisconnect, TheHopsOfALostChainThatDoNotAnswerAreOfferedNoMoreUntilTheyOfferThemselvesAgain) {
    const std::string exit(40, 'e'), other(40, 'f'), proxy(40, 'b');
    struct Case {
        const char* name;
        NodeRole next;
        // Offers expected right after the chain is lost. The direct chain has already lost its
        // exit, while the proxy chain keeps both hops until the connector has asked them.
        std::map<std::string, int> atOnce;
    };
    const std::vector<Case> cases{
        {"proxy chain", NodeRole::PROXY, {{"Germany", 2}, {"France", 1}}},
        {"direct chain", NodeRole::SERVER, {{"Germany", 1}, {"France", 1}}},
    };
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    announce(rig, exit, "Germany", "offer-1");
    announce(rig, other, "Germany", "offer-2");
    announce(rig, proxy, "France", "offer-3");
    const std::map<std::string, int> all{{"Germany", 2}, {"France", 1}};
    // The offers reach the page through the connector, so the test spins until the model shows
    // them instead of reading it at once.
    ASSERT_TRUE(spinUntil([&] { return offerCounts(rig) == all; }));
    // Continues the numbering of the three packages above, so later announcements get ids from
    // offer-4 on and none repeats.
    int offer = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connectedThrough(rig, c.next, c.next == NodeRole::PROXY ? proxy : exit,
                         c.next == NodeRole::PROXY ? exit : std::string());
        emit rig.connector->disconnectVpn(VpnChainEnd::Broken);
        EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
        EXPECT_EQ(offerCounts(rig), c.atOnce);
        // What remains once both hops of the proxy chain are gone: Germany drops from 2 to 1, and
        // France disappears because the proxy was its one offer.
        const std::map<std::string, int> left{{"Germany", 1}};
        if (c.next == NodeRole::PROXY) {
            EXPECT_TRUE(spinUntil([&] { return offerCounts(rig) == left; }, 5000)) << offerCounts(rig).size();
        }
        // Waits past the connector's delayed callback to show that the lists have settled. For the
        // direct chain this means France must still be there, as the proxy was no part of that
        // chain.
        spinFor(rig.page->timings().callbackDelayMs + 400);
        EXPECT_EQ(offerCounts(rig), c.next == NodeRole::PROXY ? left : c.atOnce);

        // The same announcements as before count as new now.
        announce(rig, exit, "Germany", "offer-" + std::to_string(++offer));
        announce(rig, proxy, "France", "offer-" + std::to_string(++offer));
        // Both cases return to the full set. In the direct case the proxy was still listed, and
        // its repeated announcement leaves France at 1 instead of adding a second offer.
        ASSERT_TRUE(spinUntil([&] { return offerCounts(rig) == all; })) << offerCounts(rig).size();
    }
}

// The session's totals come from the tunnel itself each second, not from
// the worker thread's poll every ten seconds.
TEST(VpnPageSession, TheTotalsComeFromTheTunnelEachSecondNotFromTheWatchersTenSecondPoll) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    auto& manager = static_cast<test_support::RecordingVpnManager&>(*rig.manager);
    http_test::Server api;
    std::int64_t download = 4096;
    std::vector<QByteArray> authorizations;
    // The reply is built from download at the time of the request, so changing that variable later
    // changes what the next poll sees.
    api.handler = [&](const http_test::Request& request) {
        authorizations.push_back(request.header("authorization"));
        return http_test::Response::of(200,
                                       R"({"downloadTotal":)" + QByteArray::number(static_cast<qint64>(download)) +
                                           R"(,"uploadTotal":2048,"memory":0,"connections":[]})",
                                       "application/json");
    };
    // The endpoint is set for chain 3, the same index as the worker below, so that the page's
    // current chain leads to this server. The token has to come back as a bearer header.
    manager.setTrafficEndpoint(3, api.port(), "00112233445566778899aabbccddeeff");
    VPNConfigStorage::VPNWorkers worker;
    worker.uuid = "b0922a7a-d3df-4dc7-918b-b39c650ffcd2";
    worker.role = NodeRole::CLIENT;
    worker.chainIndex = 3;
    // The worker thread's last poll, older than the tunnel's figures.
    worker.downloadedBytes = 10;
    worker.uploadedBytes = 10;
    rig.connector->workers().lock()->emplace(worker.uuid, worker);

    rig.page->setConnectStatus(ConnectStatus::Connected);
    // The tunnel's 4096 bytes show as 4 KB, where the worker's stale figure is 10 bytes. The limit
    // of 3 seconds is shorter than the ten-second poll, so that poll cannot be what updates the
    // page.
    ASSERT_TRUE(spinUntil([&] { return rig.page->sessionDownload() == "4 KB"; }, 3000))
        << "shown: " << rig.page->sessionDownload().toStdString();
    EXPECT_EQ(rig.page->sessionUpload(), "2 KB");
    ASSERT_FALSE(authorizations.empty());
    EXPECT_EQ(authorizations.front(), "Bearer 00112233445566778899aabbccddeeff");
    // Exactly 1024 times 1024 bytes, shown as 1.0 MB. A second change proves that the figure is
    // fetched repeatedly and not just once on connecting.
    download = 1048576;
    EXPECT_TRUE(spinUntil([&] { return rig.page->sessionDownload() == "1.0 MB"; }, 3000))
        << "shown: " << rig.page->sessionDownload().toStdString();
    // The watcher's older figure does not take the shown one back.
    spinFor(1200);
    EXPECT_EQ(rig.page->sessionDownload(), "1.0 MB");
}

// Three situations in turn: a page with no connector, which refuses; a stop during an attempt,
// which ends after the connector's callback; and a recovery, which takes the idle page back to
// connecting.
TEST(VpnPageDisconnect, StopAsksTheConnectorAndARecoveryShowsTheChainAsConnecting) {
    {
        ConnectController alone;
        test_support::LogCapture log;
        EXPECT_FALSE(alone.stopVpnConnection());
        EXPECT_NE(log.text().find("ConnectController::stopVpnConnection, no VPN connector yet."), std::string::npos);
    }
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    rig.page->setCountSocketConnections(1);
    rig.page->connectToVpnServer();
    ASSERT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(rig.page->stopVpnConnection());
    // The connector's callback brings the page down a moment later.
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    ASSERT_TRUE(spinUntil([&] { return rig.page->connectStatus() == ConnectStatus::NotConnected; }));
    // Confirms that the page went down through the delayed callback and not by a direct reset
    // inside stopVpnConnection.
    EXPECT_GE(clock.elapsed(), rig.page->timings().callbackDelayMs);
    EXPECT_EQ(rig.page->connectTextButton(), "Quick connect");

    emit rig.connector->vpnRecoveryStarted();
    // A recovery starts without a request from the user, yet the button must offer Disconnect and
    // be enabled, so the user can stop it.
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    EXPECT_EQ(rig.page->connectTextButton(), "Disconnect");
    EXPECT_TRUE(rig.page->enableConnectButton());
}

// Uses the page's default timings, so the wait takes its real length of 16 times 500 ms, that is 8
// seconds. The missing list does not stop the start; it only delays it.
TEST(VpnPageLocalMode, MissingFilterListsAreAwaitedSixteenTimesHalfASecond) {
    PageRig::Setup setup;
    setup.timings = ConnectController::Timings{};
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    test_support::TempDir filters;
    // The folder is new and empty, so the list is configured but its file is missing. The setting
    // is not part of the rig, which is why the test clears it at the end.
    tarvel::vpn::storeFilterLists({"https://lists.example/ads.srs"}, filters.path().string());
    QSignalSpy error(rig.page.get(), &ConnectController::vpnError);
    test_support::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    rig.page->connectLocalMode();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    // While waiting for lists the button is disabled, unlike a connect to an exit, where it stays
    // enabled during the attempt.
    EXPECT_FALSE(rig.page->enableConnectButton());
    ASSERT_TRUE(spinUntil([&] { return error.count() == 1; }, 20000));
    EXPECT_GE(clock.elapsed(), 16 * 500);
    EXPECT_NE(log.text().find("[VPN] Local mode: filter lists still not downloaded, starting without the missing ones"),
              std::string::npos);
    // The recording manager runs no local tunnel.
    EXPECT_EQ(error.at(0).at(0).toString(), "Failed to start the local filter");
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_TRUE(rig.page->enableConnectButton());
    tarvel::vpn::storeFilterLists({}, {});
}

TEST(VpnPageLocalMode, ARunningLocalFilterShowsTheHomeAddressAndADisconnectEndsIt) {
    auto manager = std::make_shared<LocalFilterManager>();
    PageRig::Setup setup;
    // The rig gets a manager that can start a local tunnel; the test keeps its own pointer to read
    // the start count and the working state.
    setup.manager = manager;
    PageRig rig(setup);
    ASSERT_TRUE(rig.ready());
    rig.node().setPublicAddress("198.51.100.7");
    test_support::TempDir filters;
    const std::string list = "https://lists.example/ads.srs";
    // Puts a file where the list is looked up, so the list counts as downloaded and there is
    // nothing to wait for. The temporary stream closes at the end of the statement, which puts the
    // content on disk before the connect.
    std::ofstream(tarvel::vpn::filterRuleSetPath(filters.path().string(), list)) << "SRS\x01";
    tarvel::vpn::storeFilterLists({list}, filters.path().string());
    QSignalSpy shown(rig.page.get(), &ConnectController::exitIpShown);
    QSignalSpy shutdowns(rig.connector.get(), &VPNConnectorManager::shutdownAll);
    rig.page->connectLocalMode();
    // One start, checked right after the call: with the list present, local mode does not go
    // through the half-second waits.
    EXPECT_EQ(manager->starts, 1);
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::Connected);
    EXPECT_TRUE(rig.page->localModeActive());
    EXPECT_EQ(rig.page->connectTextButton(), "Disconnect");
    EXPECT_EQ(rig.page->currentConnectedIpAddress(), "198.51.100.7");
    // Traffic leaves from the node's own address in local mode. The page shows that address, but
    // the signal for an exit's address must stay silent.
    EXPECT_EQ(shown.count(), 0);
    rig.page->disconnectVpnServer();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::NotConnected);
    EXPECT_FALSE(rig.page->localModeActive());
    ASSERT_TRUE(spinUntil([&] { return shutdowns.count() == 1; }));
    ASSERT_TRUE(spinUntil([&] { return !manager->isWorking(); }));
    tarvel::vpn::storeFilterLists({}, {});
}

// An exit may answer before the broadcast call returns: the handshake is the
// connector's to match from before it goes out.
TEST(VpnPageConnect, AHandshakeIsRegisteredBeforeItGoesOut) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    std::vector<bool> registered;
    // The hook looks into the waiting table at the moment of sending. Checking after
    // connectToVpnServer returned would not tell whether the entry was made before or after the
    // broadcast.
    rig.link->onSend = [&](const VPNMessage& message) {
        if (message.vpnCommand == static_cast<int>(NetworkVPNCommand::HANDSHAKE))
            registered.push_back(rig.connector->waiting().lock()->contains(message.uuid));
    };
    rig.page->setCountSocketConnections(1);
    rig.page->selectConnectCountry("Germany");
    rig.page->connectToVpnServer();
    // At least one handshake must have been seen, since the comparison below would also hold for
    // an empty list.
    ASSERT_TRUE(spinUntil([&] { return !registered.empty(); }, 5000));
    EXPECT_EQ(registered, std::vector<bool>(registered.size(), true));
    rig.page->disconnectVpnServer();
}
