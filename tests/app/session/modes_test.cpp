// The chain and storage modes and the mining switch, run on the node's
// thread and reported here afterwards; ".settings" keeps every change.

#include <string>

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "session_harness.h"
#include "utils/ostrel_settings.h"

using session_test::SessionRun;
using session_test::spinUntil;

namespace {

// Switches the chain, mining and storage modes through the client controller and compares three
// places afterwards: the controller's answers, the running node and the stored settings. Node
// objects are read inside onNode(), which runs the code on the node's thread. Where a switch is
// carried out on that thread, the case waits for miningActiveChanged before it looks at the
// result, and the signal counts add up over the whole case.
bool rewardTimerActive(SessionRun& run) {
    return run.onNode([&] {
        // A QTimer belongs to the thread it lives in, and this lambda runs on the node's thread,
        // so the two must be the same.
        EXPECT_EQ(run.node()->reward_timer()->thread(), QThread::currentThread());
        return run.node()->reward_timer()->isActive();
    });
}

} // namespace

// The mining panel reads miningActive before any switch: it is the node's
// state from the start, full chain or light. One node per process: one case
// per mode.
class MiningAtStart : public ::testing::TestWithParam<DagMode> {};

TEST_P(MiningAtStart, MiningActiveFollowsTheNodeFromTheStart) {
    const DagMode mode = GetParam();
    // The mode is written from the callback so that it is in the settings before the node reads
    // them. The check of the node's own mode below confirms it.
    SessionRun run([mode] { Utils::update_settings([mode](OstrelSettings& settings) { settings.dag_mode = mode; }); });
    ASSERT_TRUE(run.initialised());
    ASSERT_EQ(run.onNode([&] { return run.node()->dag()->mode(); }), mode);
    EXPECT_EQ(run.ui().miningActive(), mode == DagMode::Full);
    EXPECT_EQ(run.ui().isBlockchainLight(), mode == DagMode::Light);
}

INSTANTIATE_TEST_SUITE_P(ClientModes, MiningAtStart, ::testing::Values(DagMode::Full, DagMode::Light),
                         [](const ::testing::TestParamInfo<DagMode>& mode) {
                             // The text becomes the end of the case's name, where googletest
                             // accepts only letters, digits and underscores and wants each one
                             // unique.
                             return std::string(mode.param == DagMode::Full ? "Full" : "Light");
                         });

TEST(ClientModes, SetBlockchainLightStoresTheModeAndKeepsTheRunningOne) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    const bool runningLight = ui.isBlockchainLight();
    QSignalSpy mining(&ui, &ClientController::miningActiveChanged);
    // The other mode is stored for the next start; the running one stays.
    ui.setBlockchainLight(!runningLight);
    // The signal comes before the call returns, so no wait is needed. It is sent although
    // miningActive keeps its value: with a full chain running, storing Light leaves mining active.
    EXPECT_EQ(mining.count(), 1);
    EXPECT_EQ(ui.miningActive(), !runningLight);
    EXPECT_EQ(ui.isBlockchainLight(), runningLight);
    EXPECT_EQ(Utils::load_settings().dag_mode, runningLight ? DagMode::Full : DagMode::Light);
    ui.setBlockchainLight(runningLight);
    EXPECT_EQ(mining.count(), 2);
    EXPECT_EQ(Utils::load_settings().dag_mode, runningLight ? DagMode::Light : DagMode::Full);
    EXPECT_EQ(run.onNode([&] { return run.node()->dag()->mode(); }), runningLight ? DagMode::Light : DagMode::Full);
}

TEST(ClientModes, ForceFullAndLightRunTheRewardTimerOnTheNodeThread) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    QSignalSpy mining(&ui, &ClientController::miningActiveChanged);

    ui.forceLightDagMode();
    // The switch finishes on the node's thread, so the signal arrives later through the event
    // loop. Reading the modes before it could still show the old state.
    ASSERT_TRUE(spinUntil([&] { return mining.count() == 1; }));
    EXPECT_FALSE(ui.miningActive());
    EXPECT_TRUE(ui.isBlockchainLight());
    EXPECT_FALSE(rewardTimerActive(run));
    ui.forceLightDagMode(); // already light: still reported
    ASSERT_TRUE(spinUntil([&] { return mining.count() == 2; }));

    ui.forceFullDagMode();
    ASSERT_TRUE(spinUntil([&] { return mining.count() == 3; }));
    EXPECT_TRUE(ui.miningActive());
    EXPECT_FALSE(ui.isBlockchainLight());
    EXPECT_TRUE(rewardTimerActive(run));
    EXPECT_EQ(Utils::load_settings().dag_mode, DagMode::Full);

    ui.forceLightDagMode();
    ASSERT_TRUE(spinUntil([&] { return mining.count() == 4; }));
    EXPECT_FALSE(rewardTimerActive(run));
    EXPECT_EQ(Utils::load_settings().dag_mode, DagMode::Light);

    // Mining is already off here, yet each call reports at once, which takes the count from 4 to
    // 6.
    ui.setMiningActive(false);
    ui.setMiningActive(false);
    EXPECT_EQ(mining.count(), 6);
}

TEST(ClientModes, SetDfsLightSwitchesTheRunningStoreAndKeepsOtherSettings) {
    SessionRun run;
    ASSERT_TRUE(run.initialised());
    ClientController& ui = run.ui();
    // Stores a setting unrelated to the modes first. The last check finds it again, so the two
    // switches changed their own field without overwriting the others.
    ASSERT_TRUE(run.utils().setServerIp("127.0.0.5"));
    ui.setDfsLight(true);
    EXPECT_TRUE(ui.isDfsLight());
    EXPECT_EQ(Utils::load_settings().dfs_mode, DfsMode::Light);
    ui.setDfsLight(false);
    EXPECT_FALSE(ui.isDfsLight());
    EXPECT_EQ(run.onNode([&] { return run.node()->dfs_controller()->mode(); }), DfsMode::Full);
    const OstrelSettings settings = Utils::load_settings();
    EXPECT_EQ(settings.dfs_mode, DfsMode::Full);
    EXPECT_EQ(settings.first_node.value_or(""), "127.0.0.5");
}
