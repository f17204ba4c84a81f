// The worker thread's traffic polls against real instances: the connector is
// an exit on the stand-in core in-process, a second VPN manager in this
// process is its client, and bytes pass client -> exit -> an echo server.
// The exit worker's totals are the stand-in's own counters.

#include <QJsonArray>

#include "connector_rig.h"
#include "engine/singbox_inprocess_backend.h"
#include "support/echo_server.h"
#include "support/tcp_client.h"

namespace {

using namespace connector_test;
using tarvel::vpn::SingBoxInProcessBackend;
using tarvel::vpn::VPNManager;
using tarvel::vpn::VPNManagerSingBox;

TEST(SessionChecksOnTheStandIn, AnExitsTotalsFollowTheCoresCounters) {
    REQUIRE_OWN_NETNS();
    // The host stands before the rig, so it is destroyed after the connector that uses it.
    CamouflageHost first("127.0.0.1"); // the exit serves the first host's name on 51900
    Rig rig;
    rig.options.makeManager = [] {
        return std::make_shared<VPNManagerSingBox>(std::make_unique<SingBoxInProcessBackend>(MIRELK_VPN_CORE));
    };
    rig.options.timings.statsPollMs = 100;
    VPNConnectorManager& connector = rig.start();
    ASSERT_TRUE(connector.firstAccessHostIsReachable());

    VPNManager::SingBoxConfig exitSide;
    ASSERT_TRUE(becomeExit(connector, 8, exitSide));
    // Copies the first worker's record out while the table is locked, so the checks work on a
    // snapshot and the lock is not held between polls. An empty table gives a default record
    // instead of a read past the end.
    const auto polled = [&] {
        auto workers = connector.workers().lock();
        return workers->empty() ? VPNConfigStorage::VPNWorkers{} : workers->begin()->second;
    };
    // Totals start at -1 until the first poll, so 0 means that the worker has polled an exit with
    // no traffic yet.
    ASSERT_TRUE(spinUntil([&] { return polled().downloadedBytes == 0; })) << "no poll of the idle exit";
    const std::int64_t idleSince = polled().lastUpdateRequesterTS;

    {
        // The client lives only in this block, so its tunnel ends before the rig and the exit are
        // torn down.
        VPNManagerSingBox client(std::make_unique<SingBoxInProcessBackend>(MIRELK_VPN_CORE));
        client.setTunnelEndpoints(endpoints());
        VPNManager::Config config;
        config.chainIndex = 2;
        config.interfaceName = "TARVEL_VPN_2";
        config.localInterface = tarvel::vpn::IPLocalInterface("100.102.0.1");
        config.singBox.outboundAddress = "127.0.0.1";
        config.singBox.outboundPort = 51900;
        // The client must present what the exit accepts: the uuid and short ids that becomeExit
        // filled in, and the public half of the connector's own reality key.
        config.singBox.outboundUuid = exitSide.inboundUuid;
        config.singBox.outboundShortIds = exitSide.inboundShortIds;
        config.singBox.outboundPublicKey = connector.vpnManager()->realityKeyPair(0)->first;
        client.connectAsClient(config, {true, false});
        ASSERT_EQ(client.workingType(), VPNManager::WorkingType::CLIENT);

        test_support::EchoServer echo;
        // Code 0 is the SOCKS5 reply for success, so the path through the client to the echo
        // server is open here.
        auto [code, socket] = test_support::socks5_connect(2080, "127.0.0.1", echo.port());
        ASSERT_EQ(code, 0);
        constexpr std::size_t kBytes = 100000;
        // Echoed bytes cross the exit once each way, so both totals must grow by at least 100000.
        ASSERT_TRUE(test_support::echo_round_trip(socket, kBytes));

        // Chain 8 is the one given to becomeExit above.
        const auto core = connector.vpnManager()->getSignBoxActiveData(8);
        ASSERT_TRUE(core.has_value());
        EXPECT_GE(core->downloadTotal, static_cast<std::int64_t>(kBytes));
        EXPECT_GE(core->uploadTotal, static_cast<std::int64_t>(kBytes));
        // The core's figures were read once and stay fixed here, so equality needs the tunnel to
        // be quiet after the round trip. More traffic would push the worker's totals past them.
        ASSERT_TRUE(spinUntil([&] {
            const auto worker = polled();
            return worker.downloadedBytes == core->downloadTotal && worker.uploadedBytes == core->uploadTotal;
        })) << "the worker's totals never reached the core's " << core->downloadTotal << "/" << core->uploadTotal;
        // A newer time shows that a later poll refreshed the record.
        EXPECT_GT(polled().lastUpdateRequesterTS, idleSince);
        const QJsonObject entry = connector.statusReport().value("workers").toArray().at(0).toObject();
        EXPECT_EQ(entry.value("downloadedBytes").toDouble(), static_cast<double>(core->downloadTotal));
    }
}

} // namespace
