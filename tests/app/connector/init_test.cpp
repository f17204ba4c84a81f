// The connector's start-up: probes of the camouflage hosts, the admission
// check of handshakes, the worker thread's clean-up and the teardown of the
// connector's thread.

#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>

#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/connector/vpn_worker_thread.h"
#include "connector_rig.h"
#include "support/log_capture.h"

using namespace connector_test;
using VPNConfigStorage::VPNHandhakeCache;

namespace {

// Port 0 lets the system pick a free port, and the number is read while the listener still holds
// it. On return the destructor closes the listener, so a connection to that number is refused, not
// left unanswered.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // closed again when probe goes
}

// The age is subtracted from the present UTC time: an ageMs of 300 stamps the entry 300 ms ago,
// the default 0 stamps it now, and a negative value would put it in the future.
VPNHandhakeCache entry(const std::string& sender, const std::string& uuid, int ageMs = 0) {
    VPNHandhakeCache e;
    e.senderID = sender;
    e.uuid = uuid;
    e.time = QDateTime::currentDateTimeUtc().addMSecs(-ageMs);
    return e;
}

} // namespace

// A fresh server per case keeps requests.front() the probe's own request. The status does not
// matter, even 503 counts as reachable; what fails a host is silence or a refused connection.
TEST(ConnectorProbe, StatusAnswersCountAsReachableRefusedAndSilentDoNot) {
    struct Case {
        int status;
        bool silent;
        bool reachable;
    };
    for (const Case& c : {Case{200, false, true}, Case{404, false, true}, Case{503, false, true},
                          Case{0, true, false}}) {
        http_test::Server server;
        server.handler = [c](const http_test::Request&) {
            http_test::Response response = http_test::Response::of(c.status, "body");
            response.silent = c.silent;
            return response;
        };
        const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
        // An answer may take long on a loaded machine; only silence has to
        // wait the limit out.
        const int limitMs = c.silent ? 400 : 30000;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(VPNConnectorManager::probeAccessHost(host, limitMs), c.reachable) << c.status;
        ASSERT_FALSE(server.requests.empty());
        EXPECT_EQ(server.requests.front().method, "HEAD");
        EXPECT_EQ(server.requests.front().header("user-agent"), "Mozilla/5.0");
        // A probe that failed at once would return false as well, so the elapsed time is what
        // proves a real wait: with the limit of 400 ms it must last at least 390 ms, the 10 ms
        // being slack for timer precision.
        if (c.silent) {
            EXPECT_GE(timer.elapsed(), limitMs - 10);
        }
    }
    EXPECT_FALSE(VPNConnectorManager::probeAccessHost(QStringLiteral("127.0.0.1:%1").arg(closedPort()), 30000));
}

// No CamouflageHost is created and the private network namespace has no other listener on those
// addresses, so both probes find nobody.
TEST(ConnectorInit, BothHostsDownCloseTheAppOnceWithTheChannelAlreadyUp) {
    REQUIRE_OWN_NETNS();
    Rig rig;
    VPNConnectorManager& connector = rig.make();
    // The spy is attached before Init runs, so a closeApp emitted from inside Init is counted too.
    QSignalSpy closes(&connector, &VPNConnectorManager::closeApp);
    test_support::LogCapture log;
    connector.Init();
    spin(20);
    const std::string text = log.text();
    EXPECT_EQ(closes.count(), 1);
    EXPECT_NE(connector.restListeningPort(), 0);
    const auto init = text.find("[VPN] VPNConnectorManager::Init");
    const auto hosts = text.find("Access Hosts: false, false");
    const auto close = text.find("No access to TLS HOST providers. Close application.");
    const auto recovery = text.find("[VPN][RECOVERY] Startup recovery started.");
    // These must be ASSERTs: npos is the largest value of its type, so a missing line would let a
    // comparison such as init < hosts pass.
    ASSERT_NE(init, std::string::npos);
    ASSERT_NE(hosts, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    ASSERT_NE(recovery, std::string::npos);
    EXPECT_LT(init, hosts);
    EXPECT_LT(hosts, close);
    EXPECT_LT(close, recovery);
    EXPECT_NE(text.find("[VPN] VPNWorkerThread thread running..."), std::string::npos);
    EXPECT_FALSE(connector.ownAccessHost().google);
    EXPECT_FALSE(connector.ownAccessHost().yandex);
}

TEST(ConnectorInit, OneAnsweringHostIsEnoughEvenWith404) {
    REQUIRE_OWN_NETNS();
    // Only the second address has a listener, so the two flags must differ: google stands for the
    // first host and stays false, yandex for the second and turns true on a 404.
    CamouflageHost second("127.0.0.2", 404);
    Rig rig;
    VPNConnectorManager& connector = rig.make();
    QSignalSpy closes(&connector, &VPNConnectorManager::closeApp);
    connector.Init();
    spin(20);
    EXPECT_EQ(closes.count(), 0);
    EXPECT_FALSE(connector.ownAccessHost().google);
    EXPECT_TRUE(connector.ownAccessHost().yandex);
}

TEST(ConnectorInit, UnconfiguredHostsAreNotProbedAndDoNotCloseTheApp) {
    Rig rig;
    // The endpoints are emptied before make() builds the connector. No fixed port is needed here,
    // so the case runs without a namespace of its own.
    rig.options.endpoints = tarvel::vpn::TunnelEndpoints{};
    VPNConnectorManager& connector = rig.make();
    QSignalSpy closes(&connector, &VPNConnectorManager::closeApp);
    test_support::LogCapture log;
    connector.Init();
    spin(20);
    EXPECT_EQ(closes.count(), 0);
    EXPECT_NE(log.text().find("Camouflage hosts are not configured"), std::string::npos);
    // The result line must be absent: closeApp staying silent would not by itself tell a skipped
    // probe from a successful one.
    EXPECT_EQ(log.text().find("Access Hosts:"), std::string::npos);
}

TEST(ConnectorAdmission, LimitsPerCacheAndPerSender) {
    Rig rig;
    // Entries stay live for the whole case, however slowly it runs.
    rig.options.timings.handshakeExpiryMs = 600000;
    VPNConnectorManager& connector = rig.make();
    {
        // The inner block ends the lock's life before the check below, which has to work on the
        // same cache. Later lines use a temporary lock that ends with its statement for the same
        // reason.
        auto cache = connector.handshakes().lock();
        for (int i = 0; i < 100; ++i) cache->append(entry("sender-" + std::to_string(i), "u" + std::to_string(i)));
    }
    // Full for a new sender at the exit limit; a proxy's limit of 8 is long passed.
    EXPECT_FALSE(connector.CheckVPNHandshakeAccess("newcomer", 100));
    EXPECT_FALSE(connector.CheckVPNHandshakeAccess("newcomer", 8));
    // A sender in the cache gets in even when it is full, and its entry is refreshed.
    {
        // 300 s is within the expiry of 600 s, so the entry is old but still live and must be
        // refreshed, not dropped.
        auto cache = connector.handshakes().lock();
        (*cache)[5].time = QDateTime::currentDateTimeUtc().addSecs(-300);
    }
    EXPECT_TRUE(connector.CheckVPNHandshakeAccess("sender-5", 100));
    // The bound lies halfway: an entry that was not refreshed would measure at least 300000 ms, a
    // refreshed one close to zero, so a slow machine does not blur the two.
    EXPECT_LT(connector.handshakes().lock()->at(5).time.msecsTo(QDateTime::currentDateTimeUtc()), 150000);
    // Two live entries of one sender are its most.
    connector.handshakes().lock()->append(entry("sender-5", "second"));
    EXPECT_FALSE(connector.CheckVPNHandshakeAccess("sender-5", 100));
    // Below the limit a new sender is taken.
    connector.handshakes().lock()->clear();
    // Seven live entries under a limit of 8 leave room for one more sender; the eighth entry,
    // appended next, closes it.
    for (int i = 0; i < 7; ++i) connector.handshakes().lock()->append(entry("s" + std::to_string(i), "u"));
    EXPECT_TRUE(connector.CheckVPNHandshakeAccess("newcomer", 8));
    connector.handshakes().lock()->append(entry("s7", "u"));
    EXPECT_FALSE(connector.CheckVPNHandshakeAccess("newcomer", 8));
    // An empty id never matches an entry with an empty sender.
    connector.handshakes().lock()->clear();
    connector.handshakes().lock()->append(entry("", "blank"));
    // With one entry the empty id is judged as a new sender: 1 < 8 admits it and 1 < 1 does not.
    // Had it matched the blank entry, it would have been let in at the limit of 1 too.
    EXPECT_TRUE(connector.CheckVPNHandshakeAccess("", 8));
    EXPECT_FALSE(connector.CheckVPNHandshakeAccess("", 1));
}

TEST(ConnectorAdmission, StaleEntriesAreDroppedByTheNextWalk) {
    Rig rig; // expiry 300 ms
    VPNConnectorManager& connector = rig.make();
    // An age equal to the expiry of 300 ms already counts as stale, while the entry of 100 ms has
    // about 200 ms left for the checks below.
    connector.handshakes().lock()->append(entry("old", "old-uuid", 300));
    connector.handshakes().lock()->append(entry("young", "young-uuid", 100));
    test_support::LogCapture log;
    EXPECT_TRUE(connector.CheckVPNHandshakeAccess("old", 2)); // its entry is gone; one live entry < 2
    EXPECT_NE(log.text().find("[VPN] DELETED vpnHandhakeCacheInProccess old-uuid"), std::string::npos);
    // Exactly one entry also shows that the check itself records nothing for the sender it admits.
    ASSERT_EQ(connector.handshakes().lock()->size(), 1);
    EXPECT_EQ(connector.handshakes().lock()->front().uuid, "young-uuid");
}

TEST(ConnectorWorkerThread, PassesDropStaleBookkeepingAndStopPromptly) {
    Rig rig;
    VPNConnectorManager& connector = rig.start();
    connector.handshakes().lock()->append(entry("a", "stale", 1000));
    connector.handshakes().lock()->append(entry("b", "fresh"));
    connector.lockedChainIndexes().lock()->emplace(3, QDateTime::currentDateTimeUtc().addSecs(-5));
    connector.lockedChainIndexes().lock()->emplace(4, QDateTime::currentDateTimeUtc());
    // Nothing here calls the clean-up; the running worker thread has to do it. The condition takes
    // and releases the lock on every poll, so the worker can get at the cache in between.
    ASSERT_TRUE(spinUntil([&] { return connector.handshakes().lock()->size() == 1; }, 2000));
    EXPECT_EQ(connector.handshakes().lock()->front().uuid, "fresh");
    ASSERT_TRUE(spinUntil([&] { return connector.lockedChainIndexes().lock()->size() == 1; }, 2000));
    EXPECT_TRUE(connector.lockedChainIndexes().lock()->contains(4));
    // The fresh ones go too once they age.
    EXPECT_TRUE(spinUntil([&] { return connector.handshakes().lock()->empty(); }, 2000));

    // A second worker on the same connector is started just to time its stop. stopAndWait must
    // return with the thread finished, not merely asked to end.
    VPNWorkerThread worker(&connector, nullptr);
    worker.start();
    spin(20);
    QElapsedTimer timer;
    timer.start();
    worker.stopAndWait();
    EXPECT_LT(timer.elapsed(), 10000) << "the worker thread was slow to stop";
    EXPECT_TRUE(worker.isFinished());
}

TEST(ConnectorThread, WrapperRunsInitOnItsThreadAndEndsBothThreadsCleanly) {
    Rig rig;
    rig.options.endpoints = tarvel::vpn::TunnelEndpoints{};
    // The connector is created with new and not deleted here; its destructor's log line, expected
    // below, has to come from the wrapper's teardown.
    auto* connector = new VPNConnectorManager(nullptr, rig.options);
    test_support::LogCapture log;
    {
        VPNConnectorManagerWrapper wrapper(connector, nullptr);
        ASSERT_TRUE(spinUntil([&] { return connector->restListeningPort() != 0; }));
        EXPECT_NE(connector->thread(), QThread::currentThread());
        ASSERT_TRUE(connector->vpnManager());
        spin(100);
    }
    // The log is read straight after the block without running the event loop again, so the
    // wrapper's destructor must have completed the whole teardown by the time it returns.
    const std::string text = log.text();
    const auto wrapperGone = text.find("[VPN] VPNConnectorManagerWrapper::~VPNConnectorManagerWrapper");
    const auto workerStopped = text.find("[VPN] VPNWorkerThread thread stopped.");
    const auto destroyed = text.find("[VPN] VPNConnectorManager::~VPNConnectorManager destruction finished.");
    ASSERT_NE(wrapperGone, std::string::npos);
    ASSERT_NE(workerStopped, std::string::npos);
    ASSERT_NE(destroyed, std::string::npos);
    // The worker was given a pointer to the connector, so it has to stop before the connector's
    // destruction finishes.
    EXPECT_LT(wrapperGone, workerStopped);
    EXPECT_LT(workerStopped, destroyed);
    // Nothing was stopped from the wrong thread.
    EXPECT_EQ(text.find("Timers cannot be stopped from another thread"), std::string::npos);
    EXPECT_EQ(text.find("Cannot create children"), std::string::npos);
}

TEST(ConnectorThread, QuitStopsTheWorkerThread) {
    Rig rig;
    rig.options.endpoints = tarvel::vpn::TunnelEndpoints{};
    auto* connector = new VPNConnectorManager(nullptr, rig.options);
    VPNConnectorManagerWrapper wrapper(connector, nullptr);
    ASSERT_TRUE(spinUntil([&] { return connector->restListeningPort() != 0; }));
    EXPECT_TRUE(connector->workerThreadRunning());
    // The signal is raised by name through the meta-object, which runs its connections without
    // ending the test's own event loop. The worker may stop a little later, hence the polling.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(spinUntil([&] { return !connector->workerThreadRunning(); }, 3000));
}
