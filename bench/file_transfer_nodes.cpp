// A 200 MB file moved between two node processes, each in a network
// namespace of its own: A adds the file, B (keeping every owner's files)
// fetches it in fragments. Measures from A's addition until B reports the
// download finished, next to the store's own pacing limit (one 256000-byte
// fragment per 100 ms per upload job, 2.56 MB/s) and to a plain TCP copy of
// the same bytes between the same namespaces, with both ratios. Beside it
// the cost per MB of the two steps every stored file passes: BLAKE3 over the
// file and sealing it in 60000-byte chunks. The node benchmark needs root
// for the namespaces; it skips otherwise.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <sodium.h>

#include "encryption/encryption_tools.h"
#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"
#include "utils/hash.h"

namespace {

namespace fs = std::filesystem;
using test_support::LineProcess;

constexpr double kMB = 1000.0 * 1000.0;
constexpr double kPacingLimitMBps = 256000.0 / kMB / 0.1;

void write_pattern(const fs::path& path, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    std::string block(1 << 20, '\0');
    std::size_t written = 0;
    std::uint32_t state = 12345;
    while (written < size) {
        for (char& c : block) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        const std::size_t n = std::min(block.size(), size - written);
        out.write(block.data(), static_cast<std::streamsize>(n));
        written += n;
    }
}

std::unique_ptr<LineProcess> start_node(const std::string& ns, const test_support::TempDir& folder,
                                        const std::string& first_node, const std::string& mode) {
    return std::make_unique<LineProcess>(std::vector<std::string>{
        "ip", "netns", "exec", ns, MIRELK_TEST_NODE, "--data", folder.path().string(), "--first-node",
        first_node.empty() ? std::string("-") : first_node, "--custom", "0", "--dfs-mode", mode});
}

// MB/s of a plain TCP copy of the file from namespace `from` to `to`.
double tcp_copy_mb_per_s(const std::string& from, const std::string& to, const std::string& to_address,
                         const fs::path& file, std::size_t size) {
    const std::string receiver =
        "import socket,sys,time\n"
        "n=int(sys.argv[1]);s=socket.socket();s.setsockopt(socket.SOL_SOCKET,socket.SO_REUSEADDR,1)\n"
        "s.bind(('0.0.0.0',17611));s.listen(1);print('LISTENING',flush=True)\n"
        "c,_=s.accept();t=time.monotonic();got=0\n"
        "while got<n:\n"
        "  d=c.recv(1<<20)\n"
        "  if not d: break\n"
        "  got+=len(d)\n"
        "print('DONE',got,time.monotonic()-t,flush=True)\n";
    const std::string sender =
        "import socket,sys\n"
        "c=socket.create_connection((sys.argv[1],17611));f=open(sys.argv[2],'rb')\n"
        "while True:\n"
        "  d=f.read(1<<20)\n"
        "  if not d: break\n"
        "  c.sendall(d)\n"
        "c.close();print('SENT',flush=True)\n";
    LineProcess in({"ip", "netns", "exec", to, "python3", "-c", receiver, std::to_string(size)});
    if (!in.wait_line("LISTENING", 10000)) return 0;
    LineProcess out({"ip", "netns", "exec", from, "python3", "-c", sender, to_address, file.string()});
    const auto done = in.wait_line("DONE ", 120000);
    if (!done) return 0;
    std::istringstream fields(done->substr(5));
    double got = 0, seconds = 0;
    fields >> got >> seconds;
    return seconds > 0 ? got / kMB / seconds : 0;
}

void BM_FileTransferBetweenNodes(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    test_support::NetnsLab lab(2);
    std::string a_address, b_address;
    if (lab.available()) std::tie(a_address, b_address) = lab.link(0, 1);
    if (!lab.available()) {
        state.SkipWithError(("network namespaces unavailable: " + lab.error()).c_str());
        return;
    }
    test_support::TempDir folder_a, folder_b, source_folder;
    const fs::path source = source_folder.path() / "transfer.bin";
    write_pattern(source, size);

    auto b = start_node(lab.ns(1), folder_b, "", "full");
    if (!b->wait_line("READY ", 60000)) {
        state.SkipWithError("node B did not start");
        return;
    }
    auto a = start_node(lab.ns(0), folder_a, b_address, "light");
    if (!a->wait_line("READY ", 60000) || !a->wait_line("SYNCED ", 60000) || !b->wait_line("SYNCED ", 60000)) {
        state.SkipWithError("nodes did not connect");
        return;
    }

    double transfer = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        a->send("dfs-load " + source.string());
        const auto loaded = a->wait_line("DFS_LOAD", 120000);
        if (!loaded || loaded->rfind("DFS_LOADED ", 0) != 0) {
            state.SkipWithError("node A could not add the file");
            return;
        }
        const std::string file_id = loaded->substr(11);
        // A reports every fragment it sends: its lines are read meanwhile,
        // or its output pipe fills and its uploads stop at the next report.
        std::optional<std::string> done;
        const auto deadline = start + std::chrono::minutes(30);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            a->drain(20);
            done = b->wait_line("DFS_DOWNLOADED ", 200);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!done || done->find(file_id) == std::string::npos) {
            state.SkipWithError("node B did not finish the download");
            return;
        }
        state.SetIterationTime(seconds);
        transfer = static_cast<double>(size) / kMB / seconds;
    }
    a.reset();
    b.reset();
    const double tcp = tcp_copy_mb_per_s(lab.ns(0), lab.ns(1), b_address, source, size);
    state.counters["transfer_mb_per_s"] = transfer;
    state.counters["pacing_limit_mb_per_s"] = kPacingLimitMBps;
    state.counters["tcp_copy_mb_per_s"] = tcp;
    state.counters["transfer_to_pacing_ratio"] = transfer / kPacingLimitMBps;
    state.counters["transfer_to_tcp_ratio"] = tcp > 0 ? transfer / tcp : 0;
}

// Shared source of the two per-MB measurements.
const fs::path& sample_file(std::size_t size) {
    static test_support::TempDir folder;
    static const fs::path path = folder.path() / "sample.bin";
    if (!fs::exists(path)) write_pattern(path, size);
    return path;
}

constexpr std::size_t kSampleBytes = 64 * 1000 * 1000;

void BM_Blake3FileHash(benchmark::State& state) {
    const fs::path& path = sample_file(kSampleBytes);
    for (auto _ : state) benchmark::DoNotOptimize(Utils::calculate_file_hash(path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSampleBytes));
    state.counters["ms_per_mb"] = benchmark::Counter(static_cast<double>(kSampleBytes) / kMB / 1000.0,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_SealFileInChunks(benchmark::State& state) {
    if (sodium_init() < 0) {
        state.SkipWithError("libsodium did not initialise");
        return;
    }
    const fs::path& path = sample_file(kSampleBytes);
    test_support::TempDir out;
    Cryptography::SymmetricKey key{};
    key.fill(7);
    for (auto _ : state) {
        const fs::path target = out.path() / "sealed.bin";
        fs::remove(target);
        benchmark::DoNotOptimize(Cryptography::encrypt_file_symmetric(path, target, key, Cryptography::kFileChunkSize));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSampleBytes));
    state.counters["ms_per_mb"] = benchmark::Counter(static_cast<double>(kSampleBytes) / kMB / 1000.0,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FileTransferBetweenNodes)->Arg(200 * 1000 * 1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Blake3FileHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SealFileInChunks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
