// Throughput of Utils::calculate_file_hash next to the reference program
// b3sum on one thread, hashing the same file from the page cache.

#include <fcntl.h>
#include <spawn.h>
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

// Runs b3sum on one thread and returns the wall time it took, or a negative
// value when it could not be run.
double run_b3sum(const fs::path& path) {
    std::string program = MIRELK_B3SUM;
    std::string threads_flag = "--num-threads";
    std::string threads = "1";
    std::string file = path.string();
    char* argv[] = {program.data(), threads_flag.data(), threads.data(), file.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

void BM_B3sumOneThread(benchmark::State& state) {
    const fs::path& path = big_file().path();
    for (auto _ : state) {
        const double seconds = run_b3sum(path);
        if (seconds < 0) {
            state.SkipWithError("b3sum could not be run");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

// The start-up cost of the b3sum process, part of every figure above.
void BM_B3sumStartOnEmptyFile(benchmark::State& state) {
    const fs::path& path = empty_file().path();
    for (auto _ : state) {
        const double seconds = run_b3sum(path);
        if (seconds < 0) {
            state.SkipWithError("b3sum could not be run");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK(BM_CalculateFileHash)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_B3sumOneThread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_B3sumStartOnEmptyFile)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
