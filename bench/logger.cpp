// Cost of a log call: one whose line goes nowhere, and one whose line of
// under 500 bytes goes to the log file. The "allocs" counter is the number of
// heap allocations per call, counted by replacing the global operator new.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "utils/logs_manager.h"

// The replacement pair below is malloc/free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_LogGoesNowhere(benchmark::State& state) {
    LogsManager::instance().set_console_echo(false);
    LogsManager::instance().set_file_output(false);
    const std::string payload(200, 'x');
    const long before = g_allocations;
    for (auto _ : state) LOG_MESSAGE(LogLevel::Critical, "[Dag] section {} {}", 12345, payload);
    state.counters["allocs"] = benchmark::Counter(double(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LogGoesNowhere);

static void BM_LogToFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("mirelk-bench-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    LogsManager::instance().set_console_echo(false);
    LogsManager::instance().enable_file_output();
    const std::string payload(static_cast<std::size_t>(state.range(0)), 'x');
    const long before = g_allocations;
    for (auto _ : state) LOG_MESSAGE(LogLevel::None, "[Dag] section {} {}", 12345, payload);
    state.counters["allocs"] = benchmark::Counter(double(g_allocations - before), benchmark::Counter::kAvgIterations);
    LogsManager::instance().set_file_output(false);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir);
}
// Line lengths well under, and just under, the 500-byte inline buffers.
BENCHMARK(BM_LogToFile)->Arg(100)->Arg(400);

BENCHMARK_MAIN();
