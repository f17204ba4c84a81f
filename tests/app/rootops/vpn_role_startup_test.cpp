// The GUI start-up's VPN connector: a role chosen before the node is up is
// given to the connector before its thread starts, so Init hands it to the
// VPN manager it makes before anything else runs there (the start-up
// recovery of a saved chain among it), as the console program does.

#include <string>

#include <gtest/gtest.h>

#include "SRC/TarvelController.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "app/rootops/ops_harness.h"
#include "support/log_capture.h"
#include "vpn_manager.h"

namespace {

TEST(RootVpnStartup, ARoleChosenBeforeTheSetUpIsTheConnectorsBeforeItsThreadRuns) {
    test_support::LogCapture log;
    root_test::ControllerRun run;
    TarvelController& c = run.controller();
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "changeVpnMode", Q_ARG(int, 2)));
    if (c.nodeInitialised()) GTEST_SKIP() << "the node was up before the role was chosen";
    ASSERT_TRUE(run.waitInitialised());
    VPNConnectorManager* connector = c.vpnConnector()->manager();
    ASSERT_TRUE(root_test::spinUntil([&] { return connector->vpnManager() != nullptr; }));
    EXPECT_EQ(connector->vpnManager()->vpnPermission(), tarvel::vpn::VPNPermission::PROXY_SERVER);
    // The connector's thread has run Init through once the wrapper is gone.
    run.destroy();

    const std::string& text = log.text();
    const auto kept = text.find("[VPN] No VPN manager yet; VPNPermission::PROXY_SERVER kept for it");
    const auto init = text.find("[VPN] VPNConnectorManager::Init");
    ASSERT_NE(kept, std::string::npos) << text;
    ASSERT_NE(init, std::string::npos) << text;
    EXPECT_LT(kept, init);
    const auto recovery = text.find("[VPN][RECOVERY] Startup recovery started.");
    if (recovery != std::string::npos) {
        EXPECT_LT(kept, recovery);
    }
}

} // namespace
