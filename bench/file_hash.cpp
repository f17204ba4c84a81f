// Throughput of Utils::calculate_file_hash next to the reference program
// b3sum on one thread, hashing the same file from the page cache.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "utils/hash.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFileSize = 256u << 20;

class TestFile {
public:
    explicit TestFile(std::size_t size) {
        m_path = fs::temp_directory_path() / ("mirelk_bench_hash_" + std::to_string(::getpid()) + ".bin");
        std::mt19937_64 generator(42);
        std::vector<std::uint64_t> block(1 << 17);
        std::ofstream out(m_path, std::ios::binary);
        for (std::size_t written = 0; written < size; written += block.size() * sizeof(std::uint64_t)) {
            for (auto& word : block) word = generator();
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size() * sizeof(std::uint64_t)));
        }
    }
    ~TestFile() {
        std::error_code ec;
        fs::remove(m_path, ec);
    }
    TestFile(const TestFile&) = delete;
    TestFile& operator=(const TestFile&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

const TestFile& big_file() {
    static const TestFile file(kFileSize);
    return file;
}

const TestFile& empty_file() {
    static const TestFile file(0);
    return file;
}

struct RunTimes {
    double wall = -1; // seconds; negative when the program could not be run
    double cpu = 0;   // user and system seconds of the child
};

double cpu_seconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs b3sum with the given option (one thread, or no memory map, which
// also means one thread) and measures it from spawn to exit.
RunTimes run_b3sum(const fs::path& path, bool no_mmap) {
    std::string program = MIRELK_B3SUM;
    std::string threads_flag = "--num-threads";
    std::string threads = "1";
    std::string no_mmap_flag = "--no-mmap";
    std::string file = path.string();
    std::vector<char*> argv = {program.data()};
    if (no_mmap) {
        argv.push_back(no_mmap_flag.data());
    } else {
        argv.push_back(threads_flag.data());
        argv.push_back(threads.data());
    }
    argv.push_back(file.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    RunTimes times;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return times;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return times;
    times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    times.cpu = cpu_seconds(usage);
    return times;
}

void BM_CalculateFileHash(benchmark::State& state) {
    const fs::path& path = big_file().path();
    for (auto _ : state) {
        auto digest = Utils::calculate_file_hash(path);
        if (!digest) {
            state.SkipWithError("calculate_file_hash failed");
            return;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

void run_b3sum_benchmark(benchmark::State& state, const fs::path& path, std::size_t size, bool no_mmap) {
    double cpu = 0;
    for (auto _ : state) {
        const RunTimes times = run_b3sum(path, no_mmap);
        if (times.wall < 0) {
            state.SkipWithError("b3sum could not be run");
            return;
        }
        state.SetIterationTime(times.wall);
        cpu += times.cpu;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    // CPU time of the child over its wall time: 1 means one busy thread.
    state.counters["child_cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// b3sum maps the file into memory; calculate_file_hash reads it through a
// buffer, which costs one copy out of the page cache.
void BM_B3sumOneThread(benchmark::State& state) { run_b3sum_benchmark(state, big_file().path(), kFileSize, false); }

// b3sum reading through a buffer as calculate_file_hash does.
void BM_B3sumNoMmap(benchmark::State& state) { run_b3sum_benchmark(state, big_file().path(), kFileSize, true); }

// The start-up cost of the b3sum process, part of each b3sum figure.
void BM_B3sumStartOnEmptyFile(benchmark::State& state) { run_b3sum_benchmark(state, empty_file().path(), 0, false); }

} // namespace

BENCHMARK(BM_CalculateFileHash)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_B3sumOneThread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_B3sumNoMmap)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_B3sumStartOnEmptyFile)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
