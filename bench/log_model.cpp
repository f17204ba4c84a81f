// The log viewer given a backlog: 100 MB of log lines (about 800 000)
// appended to the followed file after start. Measured: the time until every
// line is a row, the longest stall of the GUI thread (as a 10 ms heartbeat
// timer sees it) and the memory per row; next to the row-by-row loop that
// reads the whole backlog in one go, one insertion per line.

#include "utils/logs_manager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "SRC/client/log_model.h"
#include "spin_until.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Heap bytes in use (resident memory would not see heap reused from an
// earlier benchmark).
long heapBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

// Lines of the logger's form, tagged and untagged, to about `bytes`.
long writeBacklog(const fs::path& file, long bytes) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    long written = 0;
    long lines = 0;
    std::string line;
    while (written < bytes) {
        line = lines % 3 == 0
                   ? "2025.01.31 08:15:02.047 [file:/network_manager.cpp:315] [8812] [NetworkManager] Connect to "
                     "10.0.0." + std::to_string(lines % 250) + ", protocol: WebSocket, port: 17593\n"
                   : "2025.01.31 08:15:02.047 [Info] [file:/dag.cpp:1204] [main] [Dag] Section " +
                         std::to_string(lines) + " added, 12 transactions, approved by 3 of 5 peers\n";
        out << line;
        written += static_cast<long>(line.size());
        ++lines;
    }
    return lines;
}

// A log file newer than the logger's own, so that start() follows it.
fs::path freshLog() {
    fs::create_directories("logs");
    const fs::path file = fs::path("logs") / "zz-backlog.log";
    fs::remove(file);
    std::ofstream(file).close();
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(1));
    return file;
}

struct Heartbeat {
    Heartbeat() {
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = std::max(longest, clock.restart());
        });
        timer.start(10);
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

void BM_LogModelBacklog(benchmark::State& state) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    for (auto _ : state) {
        const fs::path file = freshLog();
        const long before = heapBytes();
        {
            // No row limit: every line of the backlog stays a row, as in the
            // row-by-row loop beside it (the default limit keeps a quarter).
            LogModel model(nullptr, std::numeric_limits<int>::max());
            model.start();
            const long lines = writeBacklog(file, state.range(0) << 20);
            Heartbeat heartbeat;
            QElapsedTimer clock;
            clock.start();
            model.refresh();
            if (!bench_support::spinUntil([&] { return model.rowCount() >= lines; })) {
                state.SkipWithError("the model did not list every line of the backlog");
                return;
            }
            const qint64 elapsed = clock.elapsed();
            state.counters["rows"] = static_cast<double>(lines);
            state.counters["all_rows_ms"] = static_cast<double>(elapsed);
            state.counters["longest_stall_ms"] = static_cast<double>(heartbeat.longest);
            state.counters["bytes_per_row"] = static_cast<double>(heapBytes() - before) / lines;
        }
    }
}

// The backlog read in one go, split at spaces and appended row by row.
void BM_LogRowByRow(benchmark::State& state) {
    test_support::TempDir dir;
    test_support::CurrentDirGuard cwd(dir.path());
    for (auto _ : state) {
        const fs::path file = freshLog();
        const long lines = writeBacklog(file, state.range(0) << 20);
        const long before = heapBytes();
        VariantModel model(nullptr, {"date_time", "function_name", "memory_address", "text_log"});
        QFile in(QString::fromStdString(file.string()));
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            state.SkipWithError("cannot open the backlog");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        QTextStream stream(&in);
        while (!stream.atEnd()) {
            const QStringList parts = stream.readLine().split(' ', Qt::SkipEmptyParts);
            if (parts.size() < 6) continue;
            QString message;
            for (qsizetype i = 5; i < parts.size(); ++i) message += parts[i] + ' ';
            QString function = parts[3].mid(7);
            function.remove(']');
            model.append({{"date_time", parts[0] + ' ' + parts[1].left(parts[0].size() - 2)},
                          {"function_name", function},
                          {"memory_address", parts[4]},
                          {"text_log", message.trimmed()}});
        }
        const qint64 elapsed = clock.elapsed();
        state.counters["rows"] = static_cast<double>(model.rowCount());
        state.counters["lines"] = static_cast<double>(lines);
        state.counters["all_rows_ms"] = static_cast<double>(elapsed);
        state.counters["longest_stall_ms"] = static_cast<double>(elapsed); // one go on the GUI thread
        state.counters["bytes_per_row"] = static_cast<double>(heapBytes() - before) / lines;
    }
}

} // namespace

BENCHMARK(BM_LogModelBacklog)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogRowByRow)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    LogsManager::instance();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
