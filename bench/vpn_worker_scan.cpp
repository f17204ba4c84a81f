// The VPN worker thread's session checks. One pass over 100 exits whose
// traffic totals (from a recording VPN manager) move every time, each pass
// 10 s after the last on the checks' clock, so every worker is polled and
// written back. Then the page's status report while the worker thread sits
// in a usable-internet probe of a camouflage host that never answers (in a
// network namespace of the benchmark's own; without one, while a traffic
// query is held instead): the report must not wait for the scan.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_worker_thread.h"
#include "spin_until.h"
#include "support/own_netns.h"
#include "support/recording_vpn_manager.h"
#include "support/silent_host.h"
#include "support/temp_dir.h"

namespace {

bool g_ownNetns = false;

struct Connector {
    explicit Connector(tarvel::vpn::TunnelEndpoints hosts) {
        VPNConnectorManager::Options options;
        options.makeManager = [m = manager] { return m; };
        options.restPort = 0;
        options.timings.workerPauseMs = 3600000; // its own thread stays asleep after one pass
        options.timings.probeTimeoutMs = 50;
        options.timings.internetProbeMs = 60000;
        options.endpoints = hosts;
        options.recoveryFile = QString::fromStdString((folder.path() / "vpnnet.conf").string());
        options.wallClockMs = [this] { return wall.load(); };
        options.steadyClockMs = [this] { return steady.load(); };
        connector = std::make_unique<VPNConnectorManager>(nullptr, options);
        connector->Init();
        ready = bench_support::spinUntil([this] { return connector->workerThreadPasses() >= 1; },
                                         bench_support::kWaitLimit, 10);
    }

    VPNConfigStorage::VPNWorkers worker(int index, NodeRole role) const {
        VPNConfigStorage::VPNWorkers w;
        w.uuid = "worker-" + std::to_string(1000 + index);
        w.chainIndex = index;
        w.role = role;
        w.requesterNodeID = std::string(40, 'c');
        w.lastUpdateRequesterTS = wall.load();
        return w;
    }

    void addExits() {
        auto workers = connector->workers().lock();
        for (int i = 0; i < 100; ++i) {
            VPNConfigStorage::VPNWorkers exit = worker(i, NodeRole::SERVER);
            workers->emplace(exit.uuid, exit);
        }
    }

    std::shared_ptr<test_support::RecordingVpnManager> manager = std::make_shared<test_support::RecordingVpnManager>();
    std::atomic<std::int64_t> wall{1'700'000'000'000};
    std::atomic<std::int64_t> steady{50'000'000};
    test_support::TempDir folder;
    std::unique_ptr<VPNConnectorManager> connector;
    bool ready = false; // the worker thread made its first pass
};

void BM_ScanPassOver100Exits(benchmark::State& state) {
    Connector rig({"", "", "", "9.9.9.9", "1.1.1.1"});
    if (!rig.ready) {
        state.SkipWithError("the worker thread made no first pass");
        return;
    }
    rig.addExits();
    rig.connector->setCurrentRole(NodeRole::SERVER);
    VPNWorkerThread scan(rig.connector.get(), nullptr);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig.wall += 10000;
        rig.steady += 10000;
        ++bytes;
        for (int i = 0; i < 100; ++i) rig.manager->setTotals(i, bytes, bytes);
        rig.manager->clearCalls();
        state.ResumeTiming();
        scan.pass();
    }
    if (rig.connector->workers().lock()->size() != 100) state.SkipWithError("a busy exit was removed");
    if (rig.manager->calls().size() != 100) state.SkipWithError("not every exit was polled");
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_StatusReportWhileTheScanWaits(benchmark::State& state) {
    std::unique_ptr<test_support::SilentHost> silent;
    if (g_ownNetns) silent = std::make_unique<test_support::SilentHost>("127.0.0.1");
    const bool probing = silent && silent->ready();
    Connector rig(probing ? tarvel::vpn::TunnelEndpoints{"127.0.0.1", "", "", "9.9.9.9", "1.1.1.1"}
                          : tarvel::vpn::TunnelEndpoints{"", "", "", "9.9.9.9", "1.1.1.1"});
    if (!rig.ready) {
        state.SkipWithError("the worker thread made no first pass");
        return;
    }
    rig.addExits();
    // A client whose last traffic is a minute old: its check probes the host.
    VPNConfigStorage::VPNWorkers client = rig.worker(200, NodeRole::CLIENT);
    client.lastUpdateRequesterTS = rig.wall.load() - 60000;
    client.lastStatsPollTS = rig.wall.load();
    rig.connector->workers().lock()->emplace(client.uuid, client);
    rig.connector->setCurrentRole(NodeRole::CLIENT);
    for (int i = 0; i < 100; ++i) rig.manager->setTotals(i, 1, 1);
    if (!probing) rig.manager->hold(true);

    VPNWorkerThread scan(rig.connector.get(), nullptr);
    std::thread scanning([&] { scan.pass(); });
    // Let the scan reach its wait: the held query, or the probe after the 100 polls.
    if (!probing) rig.manager->waitForHeldQueries(1, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    double worstMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QJsonObject report = rig.connector->statusReport();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worstMs = std::max(worstMs, ms);
        benchmark::DoNotOptimize(report);
    }
    const bool stillWaiting = scan.passes() == 0;
    state.counters["worst_ms"] = worstMs;
    state.counters["scan_waiting"] = stillWaiting ? 1 : 0;
    state.SetLabel(probing ? "during a 60 s probe" : "during a held traffic query");
    rig.manager->hold(false);
    // Shutting down ends the probe at once; the scan's thread is joined
    // before the connector goes.
    rig.connector->shutDownOnOwnThread(QThread::currentThread());
    scanning.join();
    if (!stillWaiting) state.SkipWithError("the scan was no longer waiting");
}

// The same report with no scan under way, for comparison.
void BM_StatusReportAlone(benchmark::State& state) {
    Connector rig({"", "", "", "9.9.9.9", "1.1.1.1"});
    if (!rig.ready) {
        state.SkipWithError("the worker thread made no first pass");
        return;
    }
    rig.addExits();
    rig.connector->setCurrentRole(NodeRole::SERVER);
    for (auto _ : state) benchmark::DoNotOptimize(rig.connector->statusReport());
}

} // namespace

BENCHMARK(BM_StatusReportAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanPassOver100Exits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusReportWhileTheScanWaits)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    g_ownNetns = test_support::enter_own_netns();
    if (!g_ownNetns) std::fprintf(stderr, "note: no network namespace of its own; the report runs beside a held query\n");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
