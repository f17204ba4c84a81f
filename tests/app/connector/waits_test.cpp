// What the connector holds while it waits: the service pipe's "stop" and the
// recovery store's write run with no table of the connector locked, so the
// page's status report and the REST channel go on; and a client's tunnel
// settles on a timer, not in an event loop nested inside the connector's.

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "connector_rig.h"

using namespace connector_test;
using tarvel::vpn::VPNManager;

namespace {

// The page's status report, asked on a thread of its own; whether it came
// within the limit.
bool reportComesWhile(VPNConnectorManager& connector, std::future<QJsonObject>& report) {
    report = std::async(std::launch::async, [&connector] { return connector.statusReport(); });
    return report.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
}

VPNMessage exitAnswer(int chain) {
    VPNMessage answer;
    answer.vpnType = static_cast<int>(NodeRole::SERVER);
    answer.resultChainIndex = chain;
    answer.uuid = kUuidA;
    answer.senderID = std::string(40, 'e');
    answer.publicIP = kExitIp;
    answer.publicKey = kKeyA;
    answer.sing_uuid = kUuidB;
    answer.short_ids = {"0123abcd"};
    answer.access_google = true;
    return answer;
}

} // namespace

TEST(ConnectorWaits, TheServicePipesStopHoldsNoTable) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    Rig rig;
    VPNConnectorManager& connector = rig.start();
    VPNManager::SingBoxConfig exitSide;
    ASSERT_TRUE(becomeExit(connector, 3, exitSide));
    rig.backend->holdStops(true);
    std::thread ending([&] { connector.workerDisconnected(kUuidA); });
    ASSERT_TRUE(spinUntil([&] { return rig.backend->heldStops() == 1; }, 5000));
    std::future<QJsonObject> report;
    const bool answered = reportComesWhile(connector, report);
    rig.backend->holdStops(false);
    ending.join();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(connector.workers().lock()->empty());
    EXPECT_TRUE(connector.vpnManager()->activeChainIndexes().empty());
}

TEST(ConnectorWaits, TheRecoveryStoresWriteHoldsNoTable) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    Rig rig;
    VPNConnectorManager& connector = rig.start();
    VPNManager::SingBoxConfig exitSide;
    ASSERT_TRUE(becomeExit(connector, 3, exitSide));
    // The store is busy (another save, a slow disk) while a save starts.
    std::optional<VpnRecoveryStore::Access> busy;
    busy.emplace(connector.recoveryStore());
    std::thread saving([&] { connector.saveRecoveryState(); });
    spin(300);
    std::future<QJsonObject> report;
    const bool answered = reportComesWhile(connector, report);
    busy.reset();
    saving.join();
    EXPECT_TRUE(answered);
    ASSERT_TRUE(report.valid());
    EXPECT_EQ(report.get().value("workers").toArray().size(), 1);
}

// Posted work of the connector's thread (REST commands, timers, shutdown)
// runs in its own turn, never inside a completion.
TEST(ConnectorWaits, AClientSettlesWithoutANestedEventLoop) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    Rig rig;
    rig.options.timings.clientSettleMs = 200;
    VPNConnectorManager& connector = rig.start();
    std::vector<bool> heard;
    connector.setConnectionCallback([&](bool ok) { heard.push_back(ok); });
    connector.setVpnIsClient(true);
    connector.replaceWaitingHandshake(kUuidA, {"RANDOM", true, std::nullopt});
    bool inside = false;
    bool ranInside = false;
    QTimer::singleShot(0, &connector, [&] { ranInside = inside; });
    inside = true;
    connector.completeClientConnection(exitAnswer(12));
    inside = false;
    EXPECT_FALSE(ranInside);
    ASSERT_TRUE(spinUntil([&] { return connector.workers().lock()->size() == 1; }, 5000));
    EXPECT_EQ(connector.currentRole(), NodeRole::CLIENT);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), false), 0);
}
