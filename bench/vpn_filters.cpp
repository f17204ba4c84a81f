// The VPN filters and traffic totals: injecting ten filter lists into a
// client document, and traffic polls of a client tunnel's statistics API on
// the stand-in core in-process: one poll, and 100 in a row on one thread (a
// worker pass of the connector has 2 s for its polls). The process moves
// into a network namespace of its own first, as the tunnel ports are fixed;
// without one (not root) the polls skip.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "engine/singbox_templates.h"
#include "singbox_filter_rules.h"
#include "support/own_netns.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"
#include "vpn_manager_singbox.h"

namespace {

using tarvel::vpn::VPNManager;
using tarvel::vpn::VPNManagerSingBox;

bool g_ownNetns = false;

void BM_InjectTenFilterLists(benchmark::State& state) {
    const test_support::TempDir folder;
    std::vector<std::string> lists;
    for (int i = 0; i < 10; ++i) {
        lists.push_back("https://lists.test/category-" + std::to_string(i) + ".srs");
        std::ofstream(tarvel::vpn::filterRuleSetPath(folder.path().string(), lists.back()), std::ios::binary)
            << "SRS\x03rules";
    }
    const std::vector<std::string> domains{"bank.test", "shop.test", "mail.test"};
    const tarvel::vpn::SingBoxTemplates templates;
    for (auto _ : state) {
        boost::json::object document = templates.client();
        tarvel::vpn::injectFilterRuleSets(document, lists, folder.path().string(), domains);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_InjectTenFilterLists)->Unit(benchmark::kMicrosecond);

// A client tunnel on chain 4 whose statistics API the polls ask.
class PolledTunnel {
public:
    PolledTunnel() {
        ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
        ::setenv("TARVEL_VPN_INPROCESS", "1", 1);
        m_manager = std::make_unique<VPNManagerSingBox>();
        m_manager->setTunnelEndpoints(
            {"camouflage-a.test", "camouflage-b.test", "doh.test", "10.213.250.1", "10.213.250.2"});
        VPNManager::Config config;
        config.chainIndex = 4;
        config.interfaceName = "TARVEL_VPN_4";
        config.localInterface = tarvel::vpn::IPLocalInterface("100.104.0.1");
        config.singBox.outboundAddress = "10.213.0.2";
        config.singBox.outboundPort = 51800;
        config.singBox.outboundUuid = test_support::random_uuid();
        config.singBox.outboundShortIds = {"a1b2c3d4e5f6"};
        config.singBox.outboundPublicKey = test_support::make_reality_keys().publicKey;
        m_manager->connectAsClient(config, {true, false});
    }
    bool up() const { return m_manager->workingType() == VPNManager::WorkingType::CLIENT; }
    bool poll() { return m_manager->getSignBoxActiveData(4).has_value(); }

private:
    std::unique_ptr<VPNManagerSingBox> m_manager;
};

void BM_TrafficPolls(benchmark::State& state) {
    if (!g_ownNetns) {
        state.SkipWithError("no network namespace of its own (not root?)");
        return;
    }
    PolledTunnel tunnel;
    if (!tunnel.up()) {
        state.SkipWithError("the client tunnel did not start");
        return;
    }
    const auto polls = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < polls; ++i) {
            if (!tunnel.poll()) {
                state.SkipWithError("a poll failed");
                return;
            }
        }
    }
    state.counters["polls"] = static_cast<double>(polls);
}
BENCHMARK(BM_TrafficPolls)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    g_ownNetns = test_support::enter_own_netns();
    // The polls run their request's event loop on this thread.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
