// Start-up of the console node to its prompt: the real program on a
// terminal of its own, with an empty data root and with a full-mode DAG of
// 50 000 stored sections. Each iteration starts the program, waits for the
// prompt and ends it with Ctrl+C; the time to the prompt is what counts.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "dag_sections.h"
#include "support/pty_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSections = 50000;

std::map<std::string, std::string> environment(const fs::path& dir) {
    return {{"TARVEL_DATA_ROOT", (dir / "root").string()},
            {"XDG_CONFIG_HOME", (dir / "config").string()},
            {"XDG_DATA_HOME", (dir / "share").string()},
            {"MIRELK_AVAILABLE_DISK_BYTES", "107374182400"}};
}

const std::vector<std::string> kArgs = {"--login", "bench", "--password", "bench-pw"};

// Returns the seconds to the prompt, or a negative value on failure.
double run_to_prompt(const fs::path& dir) {
    const auto start = std::chrono::steady_clock::now();
    test_support::PtyProcess node(MIRELK_PROGRAM, kArgs, environment(dir));
    if (!node.wait_for("> ", std::chrono::seconds(120))) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    node.type("\x03");
    if (node.wait_exit(std::chrono::seconds(60)) != 0) return -1;
    return seconds;
}

// A data directory whose DAG holds sections 0 .. kSections - 1 on disk, in
// full mode.
void prepare_dag(const fs::path& dir) {
    run_to_prompt(dir); // profile, folders, caches
    bench_support::writeDagSections(dir / "root" / "public-data", kSections);
}

void BM_StartToPromptEmptyRoot(benchmark::State& state) {
    for (auto _ : state) {
        test_support::TempDir dir;
        const double seconds = run_to_prompt(dir.path());
        if (seconds < 0) {
            state.SkipWithError("the node did not reach its prompt");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToPromptEmptyRoot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToPromptWith50000Sections(benchmark::State& state) {
    test_support::TempDir dir;
    prepare_dag(dir.path());
    for (auto _ : state) {
        const double seconds = run_to_prompt(dir.path());
        if (seconds < 0) {
            state.SkipWithError("the node did not reach its prompt");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["sections_on_disk_after"] =
        static_cast<double>(bench_support::storedDagSections(dir.path() / "root" / "public-data"));
}
BENCHMARK(BM_StartToPromptWith50000Sections)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
