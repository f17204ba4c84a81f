// The VPN manager: building and serialising each role's document (on a
// backend that only records), and one connectAsClient to CLIENT on the
// stand-in core, in-process and through the VPN service's socket. The
// process moves into a network namespace of its own first, as the tunnel
// ports are fixed (the service it starts inherits it); without one (not
// root) the two runs skip.

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/own_netns.h"
#include "support/vpn_service_process.h"
#include "support/vpn_documents.h"
#include "vpn_manager_singbox.h"

namespace {

using tarvel::vpn::VPNManager;
using tarvel::vpn::VPNManagerSingBox;
using WorkingType = VPNManager::WorkingType;

bool g_ownNetns = false;

// Starts nothing; keeps only the size of the last document.
class NullBackend final : public tarvel::vpn::SingBoxBackend {
public:
    StartResult start(const std::string& config) override {
        lastSize = config.size();
        return {true, next++, {}};
    }
    Result stop(int) override { return {true, {}}; }
    Result stopAll() override { return {true, {}}; }
    std::size_t lastSize = 0;
    int next = 1;
};

tarvel::vpn::TunnelEndpoints endpoints() {
    return {"camouflage-a.test", "camouflage-b.test", "doh.test", "10.213.250.1", "10.213.250.2"};
}

VPNManager::Config chain(WorkingType role, const std::string& nextKey) {
    VPNManager::Config config;
    config.chainIndex = 4;
    if (role == WorkingType::SERVER) return config;
    config.interfaceName = "TARVEL_VPN_4";
    config.localInterface = tarvel::vpn::IPLocalInterface("100.104.0.1");
    config.listenPort = "51804";
    config.singBox.inboundUuid = test_support::random_uuid();
    config.singBox.inboundShortIds = {"0123456789ab"};
    config.singBox.outboundAddress = "10.213.0.2";
    config.singBox.outboundPort = 51900;
    config.singBox.outboundUuid = test_support::random_uuid();
    config.singBox.outboundShortIds = {"a1b2c3d4e5f6"};
    config.singBox.outboundPublicKey = nextKey;
    return config;
}

void BM_BuildDocument(benchmark::State& state) {
    const auto role = static_cast<WorkingType>(state.range(0));
    auto backend = std::make_unique<NullBackend>();
    NullBackend* null = backend.get();
    VPNManagerSingBox manager(std::move(backend));
    manager.setTunnelEndpoints(endpoints());
    const VPNManager::Config config = chain(role, test_support::make_reality_keys().publicKey);
    for (auto _ : state) {
        if (!manager.connect(config, role, {true, true}, {true, false})) {
            state.SkipWithError("connect failed");
            break;
        }
        manager.disconnect(config.chainIndex);
    }
    state.SetLabel(tarvel::vpn::workingTypeName(role));
    state.counters["documentBytes"] = static_cast<double>(null->lastSize);
}
BENCHMARK(BM_BuildDocument)
    ->Arg(static_cast<int>(WorkingType::CLIENT))
    ->Arg(static_cast<int>(WorkingType::PROXY))
    ->Arg(static_cast<int>(WorkingType::SERVER))
    ->Unit(benchmark::kMicrosecond);

// The time from the call until the client tunnel is up (its stop untimed),
// on the manager's default backend.
void connectClient(benchmark::State& state) {
    VPNManagerSingBox manager;
    manager.setTunnelEndpoints(endpoints());
    const VPNManager::Config config = chain(WorkingType::CLIENT, test_support::make_reality_keys().publicKey);
    for (auto _ : state) {
        manager.connectAsClient(config, {true, false});
        if (manager.workingType() != WorkingType::CLIENT) {
            state.SkipWithError("the client tunnel did not start");
            break;
        }
        state.PauseTiming();
        manager.disconnect();
        state.ResumeTiming();
    }
}

// One run each: the core in this process, and the core in the service.
void BM_ConnectClientInProcess(benchmark::State& state) {
    if (!g_ownNetns) {
        state.SkipWithError("no network namespace of its own (not root?)");
        return;
    }
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
    ::setenv("TARVEL_VPN_INPROCESS", "1", 1);
    connectClient(state);
    ::unsetenv("TARVEL_VPN_INPROCESS");
}
BENCHMARK(BM_ConnectClientInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ConnectClientThroughService(benchmark::State& state) {
    if (!g_ownNetns) {
        state.SkipWithError("no network namespace of its own (not root?)");
        return;
    }
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
    ::unsetenv("TARVEL_VPN_INPROCESS");
    const test_support::VpnServiceProcess service(MIRELK_SERVICE_PROGRAM);
    if (!service.ready()) {
        state.SkipWithError("the VPN service did not answer");
        return;
    }
    ::setenv("TARVEL_VPN_PIPE", service.socket().c_str(), 1);
    connectClient(state);
    ::unsetenv("TARVEL_VPN_PIPE");
}
BENCHMARK(BM_ConnectClientThroughService)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    g_ownNetns = test_support::enter_own_netns();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
