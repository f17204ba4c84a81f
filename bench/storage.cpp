// The storage page's objects on a node whose catalogue holds 100 000 rows of
// one actor (plain names, 100 folders). Measured on the GUI thread: the file
// list's jumpToFolder (a reset), filterByFolder, searchIn per key and
// calcUsedSpace over 2 000 stored copies; the folder list's refresh of
// 10 000 folders with one count query beside one query per folder; and how
// long addFiles holds the calling thread for a 5 MiB upload and for one byte
// more (both handed to the pool); a drop of 100 files of 1 MiB, one addFiles
// each: the longest gap of a 10 ms heartbeat on the calling thread and the
// time to the last outcome; and how long exportFile holds the
// GUI thread for a sealed file at the store's 700 MiB limit (the export is
// synchronous: the window waits for the whole copy).
//
// The GUI thread's longest stall while a listing of the whole catalogue
// (100 000 rows) comes in, and while the page's refresh (the actor's files,
// its top-level files, its top-level folders) does, seen by a 10 ms
// heartbeat timer on that thread: the listings as the model runs them (on its
// pool, the rows taken in one insertion) beside the former path, the same
// listing built on the GUI thread. And the folder list's refresh of its
// 10 000 folders: the same stall, the folders read on the model's pool.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "SRC/client/client_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/storage/dfs_listing.h"
#include "app/storage/storage_fixture.h"
#include "dfs/dir_row_forms.h"
#include "utils/db_connector.h"

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "bench_storage";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    return app;
}

std::string hex64(long i) {
    std::string text = std::to_string(i);
    return std::string(64 - text.size(), 'a') + text;
}

constexpr long kRows = 100000;
constexpr long kFolders = 10000;

// The node with its catalogue filled once per process (one node per process).
struct Catalogue {
    Catalogue() {
        application();
        auto db = node.dfs().dirs_db();
        db->query("BEGIN;");
        for (long i = 0; i < kFolders; ++i) {
            Dfs::DirRow row;
            row.actor_id = row.owner_id = node.main;
            row.file_id = hex64(i);
            row.hash.assign(1, 'h');
            row.name = "folder-" + std::to_string(i);
            row.type = Dfs::FileType::Folder;
            row.state = Dfs::FileState::Ready;
            row.created = row.last_modified = 1700000000000 + i;
            db->insert("ActorsFiles", DbConnector::to_row(row));
        }
        for (long i = 0; i < kRows; ++i) {
            Dfs::DirRow row;
            row.actor_id = row.owner_id = node.main;
            row.file_id = hex64(kFolders + i);
            row.hash.assign(1, 'h');
            if (i % 2) row.folder = hex64(i % 100);
            row.name = "file-" + std::to_string(i) + (i % 10 == 0 ? ".pdf" : ".txt");
            row.size = 1000;
            row.type = Dfs::FileType::File;
            row.state = Dfs::FileState::Ready;
            row.created = row.last_modified = 1700000000000 + kFolders + i;
            db->insert("ActorsFiles", DbConnector::to_row(row));
        }
        db->query("COMMIT;");
        const auto copies = node.folder() / "dfs" / node.main.text();
        for (long i = 0; i < 2000; ++i) storage_test::writeFile(copies / hex64(kFolders + i), std::string(1000, 'c'));
    }
    storage_test::StorageNode node;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

void BM_JumpToFolder(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFileFilterModel files(&c.node.node(), 0);
    for (auto _ : state) {
        files.jumpToFolder(c.node.mainText());
        files.waitForListing();
        benchmark::DoNotOptimize(files.rowCount());
    }
    state.counters["rows"] = files.rowCount();
}
BENCHMARK(BM_JumpToFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs `work` with a 10 ms heartbeat on this thread until `done()` holds;
// the longest gap between two beats (or between the start and the first
// beat, or the last beat and the end) in ms, and the time until done.
struct Stall {
    double longestMs = 0;
    double totalMs = 0;
};
Stall heartbeatStall(const std::function<void()>& work, const std::function<bool()>& done) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(10);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    beat.start();
    work();
    node_test::spin_until([&] { return done(); }, 120000);
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    return {static_cast<double>(longest) / 1e6, static_cast<double>(end) / 1e6};
}

void reportStall(benchmark::State& state, const Stall& worst, int rows) {
    state.counters["longest_stall_ms"] = worst.longestMs;
    state.counters["rows_in_ms"] = worst.totalMs;
    state.counters["rows"] = rows;
}

void BM_ListingStall100000RowsOnThePool(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFileFilterModel files(&c.node.node(), 0);
    Stall worst;
    double intoEmpty = -1;
    for (auto _ : state) {
        const Stall stall = heartbeatStall([&] { files.jumpToFolder(c.node.mainText()); },
                                           [&] { return !files.loading(); });
        if (intoEmpty < 0) intoEmpty = stall.longestMs;
        worst.longestMs = std::max(worst.longestMs, stall.longestMs);
        worst.totalMs = std::max(worst.totalMs, stall.totalMs);
    }
    reportStall(state, worst, files.rowCount());
    // The first listing comes into an empty list; the later ones drop 100 000 rows first.
    state.counters["into_empty_stall_ms"] = intoEmpty;
}
BENCHMARK(BM_ListingStall100000RowsOnThePool)->Unit(benchmark::kMillisecond)->Iterations(3);

// The former path: the same listing built where the call came from.
void BM_ListingStall100000RowsOnTheGuiThread(benchmark::State& state) {
    Catalogue& c = catalogue();
    const DfsListing::Request request{0, c.node.main.text(), std::nullopt, &c.node.dfs(),
                                      c.node.node().account_controller()};
    Stall worst;
    int rows = 0;
    for (auto _ : state) {
        bool built = false;
        const Stall stall = heartbeatStall(
            [&] {
                const auto listing = DfsListing::build(request, [] { return false; });
                rows = listing ? static_cast<int>(listing->rows.size()) : 0;
                built = true;
            },
            [&] { return built; });
        worst.longestMs = std::max(worst.longestMs, stall.longestMs);
        worst.totalMs = std::max(worst.totalMs, stall.totalMs);
    }
    reportStall(state, worst, rows);
}
BENCHMARK(BM_ListingStall100000RowsOnTheGuiThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// The page's refresh: the actor's files, at once its top-level files (which
// supersede them), and its top-level folders.
void BM_PageRefreshStall100000Rows(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFileFilterModel files(&c.node.node(), 0);
    DfsFolderModel folders(&c.node.node());
    Stall worst;
    for (auto _ : state) {
        const Stall stall = heartbeatStall(
            [&] {
                files.jumpToFolder(c.node.mainText());
                files.filterByFolder(QString());
                folders.refresh(c.node.mainText(), QString());
            },
            [&] { return !files.loading() && !folders.loading(); });
        worst.longestMs = std::max(worst.longestMs, stall.longestMs);
        worst.totalMs = std::max(worst.totalMs, stall.totalMs);
    }
    reportStall(state, worst, files.rowCount());
    state.counters["folders"] = folders.rowCount();
}
BENCHMARK(BM_PageRefreshStall100000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FilterByFolder(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFileFilterModel files(&c.node.node(), 0);
    files.jumpToFolder(c.node.mainText());
    files.waitForListing();
    const QString folder = QString::fromStdString(hex64(7));
    for (auto _ : state) {
        files.filterByFolder(folder);
        files.waitForListing();
        benchmark::DoNotOptimize(files.rowCount());
    }
    state.counters["rows"] = files.rowCount();
}
BENCHMARK(BM_FilterByFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchInPerKey(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFileFilterModel files(&c.node.node(), 0);
    files.jumpToFolder(c.node.mainText());
    files.waitForListing();
    const QStringList keys{"f", "fi", "fil", "file-1", "*.pdf", ""};
    int next = 0;
    for (auto _ : state) {
        files.searchIn(keys[next++ % keys.size()]);
        benchmark::DoNotOptimize(files.rowCount());
    }
}
BENCHMARK(BM_SearchInPerKey)->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_CalcUsedSpace(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFileFilterModel files(&c.node.node(), 0);
    files.jumpToFolder(c.node.mainText());
    files.waitForListing();
    for (auto _ : state) files.calcUsedSpace();
    state.counters["GiB"] = files.usedSpace();
}
BENCHMARK(BM_CalcUsedSpace)->Unit(benchmark::kMillisecond);

void BM_FolderRefreshOneCountQuery(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFolderModel folders(&c.node.node());
    for (auto _ : state) {
        folders.refresh(c.node.mainText());
        folders.waitForRefresh();
        benchmark::DoNotOptimize(folders.rowCount());
    }
    state.counters["folders"] = folders.rowCount();
}
BENCHMARK(BM_FolderRefreshOneCountQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

// The folder list's refresh of its 10 000 folders as the page asks for it:
// the GUI thread's longest stall until the rows are in, into an empty list
// (the first) and over the same rows again (the later ones).
void BM_FolderRefreshStall10000Folders(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsFolderModel folders(&c.node.node());
    Stall worst;
    double intoEmpty = -1;
    for (auto _ : state) {
        const Stall stall = heartbeatStall([&] { folders.refresh(c.node.mainText()); },
                                           [&] { return !folders.loading(); });
        if (intoEmpty < 0) intoEmpty = stall.longestMs;
        worst.longestMs = std::max(worst.longestMs, stall.longestMs);
        worst.totalMs = std::max(worst.totalMs, stall.totalMs);
    }
    reportStall(state, worst, folders.rowCount());
    state.counters["into_empty_stall_ms"] = intoEmpty;
}
BENCHMARK(BM_FolderRefreshStall10000Folders)->Unit(benchmark::kMillisecond)->Iterations(3);

// The Part's form: the folders, then one count query per folder.
void BM_FolderRefreshOneQueryPerFolder(benchmark::State& state) {
    Catalogue& c = catalogue();
    DfsController& dfs = c.node.dfs();
    for (auto _ : state) {
        const auto folders = dfs.files_of_type(c.node.main);
        long total = 0;
        for (const Dfs::DirRow& row : *folders) total += static_cast<long>(dfs.folder_files(c.node.main, row.file_id)->size());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FolderRefreshOneQueryPerFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

void uploadStall(benchmark::State& state, qint64 size) {
    Catalogue& c = catalogue();
    ClientController controller;
    controller.setNode(&c.node.node());
    QSignalSpy results(&controller, &ClientController::resultAddFile);
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto file = c.node.folder() / "up" / ("upload-" + std::to_string(size) + "-" + std::to_string(n++));
        storage_test::writeFile(file, std::string(static_cast<std::size_t>(size), 'u'));
        state.ResumeTiming();
        controller.addFiles({QString::fromStdString(file.string())});
    }
    controller.waitForUploads();
    node_test::spin_until([&] { return results.count() >= n; }, 60000);
}

constexpr qint64 kFiveMebibytes = 5242880;

void BM_AddFilesStall5MiB(benchmark::State& state) { uploadStall(state, kFiveMebibytes); }
BENCHMARK(BM_AddFilesStall5MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddFilesStall5MiBPlusOne(benchmark::State& state) { uploadStall(state, kFiveMebibytes + 1); }
BENCHMARK(BM_AddFilesStall5MiBPlusOne)->Unit(benchmark::kMillisecond)->Iterations(3);

// As the page's drop does it: one call per file, then the event loop runs
// while the outcomes come in.
void BM_DropOf100FilesOf1MiB(benchmark::State& state) {
    Catalogue& c = catalogue();
    ClientController controller;
    controller.setNode(&c.node.node());
    QSignalSpy results(&controller, &ClientController::resultAddFile);
    long round = 0;
    double lastOutcomeMs = 0;
    double stallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList paths;
        for (int i = 0; i < 100; ++i) {
            const auto file = c.node.folder() / "drop" / ("drop-" + std::to_string(round) + "-" + std::to_string(i));
            storage_test::writeFile(file, std::string(1 << 20, 'd'));
            paths << QString::fromStdString(file.string());
        }
        ++round;
        const int before = static_cast<int>(results.count());
        state.ResumeTiming();
        QElapsedTimer beat;
        qint64 longest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(10);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longest = std::max(longest, beat.nsecsElapsed());
            beat.restart();
        });
        QElapsedTimer all;
        all.start();
        beat.start();
        heartbeat.start();
        for (const QString& path : paths) controller.addFiles({path}, 0, QString());
        longest = std::max(longest, beat.nsecsElapsed());
        if (!node_test::spin_until([&] { return results.count() >= before + 100; }, 600000)) {
            state.SkipWithError("not every upload reported");
            return;
        }
        lastOutcomeMs = static_cast<double>(all.nsecsElapsed()) / 1e6;
        stallMs = static_cast<double>(longest) / 1e6;
    }
    controller.waitForUploads();
    state.counters["last_outcome_ms"] = lastOutcomeMs;
    state.counters["longest_stall_ms"] = stallMs;
}
BENCHMARK(BM_DropOf100FilesOf1MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportStall700MiBSealed(benchmark::State& state) {
    Catalogue& c = catalogue();
    const auto source = c.node.folder() / "big" / "sealed-700.bin";
    storage_test::sparseFile(source, Dfs::max_row_size);
    const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{c.node.main};
    const auto stored = c.node.dfs().load_file(c.node.main, c.node.main, source, std::string(), "sealed-700.bin",
                                               static_cast<int>(Dfs::DataSecurity::Self), &security);
    if (!stored) {
        state.SkipWithError("the 700 MiB file was not stored");
        return;
    }
    DfsFileFilterModel files(&c.node.node(), 0);
    files.jumpToFolder(c.node.mainText());
    files.waitForListing();
    const int row = files.findIndexByField("fileId", QVariant(QString::fromStdString(stored->file_id)));
    QSignalSpy exported(&files, &DfsFileFilterModel::message);
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto out = c.node.folder() / "exports" / std::to_string(n++);
        std::filesystem::create_directories(out);
        state.ResumeTiming();
        files.exportFile(row, QString::fromStdString(out.string()), static_cast<qlonglong>(stored->size));
        state.PauseTiming();
        std::filesystem::remove_all(out);
        state.ResumeTiming();
    }
    state.counters["exported"] = exported.count();
    state.counters["bytes"] = static_cast<double>(Dfs::max_row_size);
}
BENCHMARK(BM_ExportStall700MiBSealed)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
