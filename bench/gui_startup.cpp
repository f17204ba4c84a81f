// The GUI start-up as the program runs it (prepare, load, event loop), each
// run in a fresh process of this benchmark with a configured data root,
// offscreen with the software renderer: the time from the process start to
// the main window's first frame and to the node's nodeInitialised, and the
// longest stall of the GUI thread until both (the largest gap between the
// ticks of a 1 ms timer started before prepare, so the synchronous load
// counts), also from the first frame on. Once with an empty data root and
// once with a full-mode DAG of 50 000 stored sections.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "SRC/TarvelController.h"
#include "SRC/client/gui_startup.h"
#include "dag_sections.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kChildFlag = "--startup-run";
constexpr int kSections = 50000;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// One start-up in this process; prints the steady-clock instants of the first
// frame and of nodeInitialised and the two stalls, in nanoseconds.
int runStartup(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::int64_t last = nowNs();
    std::int64_t stall = 0;
    std::int64_t stallAfterFrame = 0;
    std::int64_t firstFrame = 0;
    std::int64_t initialised = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const std::int64_t now = nowNs();
        stall = std::max(stall, now - last);
        if (firstFrame != 0) stallAfterFrame = std::max(stallAfterFrame, now - std::max(last, firstFrame));
        last = now;
        if (firstFrame != 0 && initialised != 0) QCoreApplication::exit(0);
    });
    ticks.start();

    GuiStartup startup;
    startup.prepare();
    startup.load();
    const QList<QObject*> roots = startup.engine()->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    TarvelController* controller = startup.controller();
    if (!window || !controller || window->objectName() != QLatin1String("mainWindow")) {
        std::fprintf(stderr, "the main window or the root controller is missing\n");
        return 2;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (firstFrame == 0) firstFrame = nowNs();
    });
    // The controller has no signal of its own for the moment; it is polled
    // at every tick of the timer's 1 ms.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (initialised == 0 && controller->nodeInitialised()) initialised = nowNs();
    });
    QTimer::singleShot(180000, [] { QCoreApplication::exit(3); });
    const int code = startup.exec();
    startup.shutdown();
    if (code != 0) return code;
    std::printf("startup %lld %lld %lld %lld\n", static_cast<long long>(firstFrame),
                static_cast<long long>(initialised), static_cast<long long>(stall),
                static_cast<long long>(stallAfterFrame));
    return 0;
}

struct StartupTimes {
    double firstFrameMs = -1;
    double initialisedMs = -1;
    double stallMs = -1;
    double stallAfterFrameMs = -1;
};

// Runs one start-up in a child process on `dir`'s data root.
bool startOnce(const fs::path& dir, StartupTimes& times) {
    ::setenv("TARVEL_DATA_ROOT", (dir / "root").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
    const std::string command = "exec /proc/" + std::to_string(::getpid()) + "/exe " + kChildFlag;
    const std::int64_t start = nowNs();
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return false;
    char line[256] = {};
    long long frame = 0, initialised = 0, stall = 0, stallAfterFrame = 0;
    bool read = false;
    while (std::fgets(line, sizeof line, child))
        if (std::sscanf(line, "startup %lld %lld %lld %lld", &frame, &initialised, &stall, &stallAfterFrame) == 4)
            read = true;
    const int status = ::pclose(child);
    if (!read || status != 0) return false;
    times.firstFrameMs = static_cast<double>(frame - start) / 1e6;
    times.initialisedMs = static_cast<double>(initialised - start) / 1e6;
    times.stallMs = static_cast<double>(stall) / 1e6;
    times.stallAfterFrameMs = static_cast<double>(stallAfterFrame) / 1e6;
    return true;
}

void startups(benchmark::State& state, bool withSections) {
    test_support::TempDir stored;
    if (withSections) {
        StartupTimes first;
        if (!startOnce(stored.path(), first)) {
            state.SkipWithError("the first start-up failed");
            return;
        }
        bench_support::writeDagSections(stored.path() / "root" / "public-data", kSections);
    }
    double frame = 0, initialised = 0, stall = 0, stallAfterFrame = 0;
    double frameSum = 0, frameLeast = 0;
    int runs = 0;
    for (auto _ : state) {
        test_support::TempDir empty;
        StartupTimes times;
        if (!startOnce(withSections ? stored.path() : empty.path(), times)) {
            state.SkipWithError("a start-up failed");
            return;
        }
        state.SetIterationTime(times.initialisedMs / 1e3);
        frame = std::max(frame, times.firstFrameMs);
        frameLeast = runs == 0 ? times.firstFrameMs : std::min(frameLeast, times.firstFrameMs);
        frameSum += times.firstFrameMs;
        ++runs;
        initialised = std::max(initialised, times.initialisedMs);
        stall = std::max(stall, times.stallMs);
        stallAfterFrame = std::max(stallAfterFrame, times.stallAfterFrameMs);
    }
    state.counters["first_frame_ms_max"] = frame;
    state.counters["first_frame_ms_min"] = frameLeast;
    state.counters["first_frame_ms_mean"] = runs > 0 ? frameSum / runs : 0;
    state.counters["initialised_ms_max"] = initialised;
    state.counters["longest_stall_ms"] = stall;
    state.counters["longest_stall_after_frame_ms"] = stallAfterFrame;
    if (withSections)
        state.counters["sections_on_disk_after"] =
            static_cast<double>(bench_support::storedDagSections(stored.path() / "root" / "public-data"));
}

void BM_GuiStartupEmptyRoot(benchmark::State& state) { startups(state, false); }
void BM_GuiStartupWith50000Sections(benchmark::State& state) { startups(state, true); }

} // namespace

// The iteration time is the time to nodeInitialised.
BENCHMARK(BM_GuiStartupEmptyRoot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GuiStartupWith50000Sections)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return runStartup(argc, argv);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    // Full mode stays possible: the light switch is not what is measured.
    ::setenv("MIRELK_AVAILABLE_DISK_BYTES", "107374182400", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
