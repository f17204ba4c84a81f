// The log viewer with 100 000 rows in its model, offscreen with the software
// renderer: the page shown to its first frame (with the resident memory the
// rows and the page add), one search keystroke to the frame of the filtered
// view (the 95th percentile and the slowest as counters), and following
// while 1000 lines a second arrive (one batch a second, as the model reads):
// the time from each batch to its frame (median and the slowest as
// counters).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>

#include "SRC/client/log_filter_model.h"
#include "SRC/client/log_model.h"
#include "frame_times.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;

constexpr int kRows = 100000;

const char* const kWindow = R"(import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0
Window {
    id: root
    width: 1280
    height: 800
    visible: true
    readonly property bool isMobile: false
    property alias page: logPage
    QtObject {
        id: notificationToolTip
        function showMessage(message, type) {}
    }
    QtObject {
        id: walletUIController
        function copyWalletAddress(text) {}
    }
    LogPage {
        id: logPage
        anchors.fill: parent
        visible: false
    }
})";

// Heap bytes in use (resident memory would not see heap reused from an
// earlier iteration).
long heapBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

QVariantList rows(int from, int count) {
    QVariantList out;
    out.reserve(count);
    for (int i = from; i < from + count; ++i)
        out << QVariantMap{{"date_time", QStringLiteral("2026.12.17 10:15:02")},
                           {"function_name", QStringLiteral("dag.cpp:%1").arg(i % 2000)},
                           {"memory_address", QStringLiteral("[main]")},
                           {"text_log", QStringLiteral("[Dag] Section %1 added, %2 transactions from the peer 10.0.0.%3")
                                            .arg(i).arg(i % 40).arg(i % 250)}};
    return out;
}

// The page over a filled model, hidden until a case shows it.
struct LogWindow {
    QQmlEngine engine;
    LogModel model;
    std::unique_ptr<LogFilterModel> search{model.createFilterModel(nullptr)};
    std::unique_ptr<QQuickWindow> window;
    long heapBefore = 0;

    LogWindow() {
        heapBefore = heapBytes();
        model.appends(rows(0, kRows));
        GuiStartup::addModuleImportPath(engine);
        engine.rootContext()->setContextProperty("logModel", &model);
        engine.rootContext()->setContextProperty("sortFilterLogModel", search.get());
        QQmlComponent component(&engine);
        component.setData(kWindow, QUrl(QStringLiteral("bench_log_page.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (window) bench_support::waitForFrame(window.get());
    }
    QQuickItem* page() const { return window->property("page").value<QQuickItem*>(); }
    QQuickItem* named(const char* name) const { return page()->findChild<QQuickItem*>(QString::fromLatin1(name)); }
};

void BM_LogPageShownToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        LogWindow run;
        if (!run.window) {
            state.SkipWithError("the page did not load");
            return;
        }
        FrameCount frames(run.window.get());
        const auto start = Clock::now();
        run.page()->setVisible(true);
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["heap_mib_rows_and_page"] = static_cast<double>(heapBytes() - run.heapBefore) / (1 << 20);
    }
}

void BM_LogSearchKeystrokeToFrame(benchmark::State& state) {
    LogWindow run;
    if (!run.window) {
        state.SkipWithError("the page did not load");
        return;
    }
    run.page()->setVisible(true);
    bench_support::waitForFrame(run.window.get());
    QQuickItem* field = run.named("searchField");
    const QStringList typed{QStringLiteral("s"), QStringLiteral("se"), QStringLiteral("sec"),
                            QStringLiteral("section 4"), QStringLiteral("section 49")};
    int step = 0;
    bench_support::FrameTimes times;
    for (auto _ : state) {
        const QString text = typed[step++ % typed.size()];
        FrameCount frames(run.window.get());
        const auto start = Clock::now();
        field->setProperty("text", text);
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame");
            return;
        }
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        times.add(took.count() * 1e3);
    }
    times.report(state);
    state.counters["shown_rows_last"] = run.search->rowCount();
}

void BM_LogFollowingAThousandLinesASecond(benchmark::State& state) {
    LogWindow run;
    if (!run.window) {
        state.SkipWithError("the page did not load");
        return;
    }
    run.page()->setVisible(true);
    bench_support::waitForFrame(run.window.get());
    // For each batch (one model read), the time from its insertion to the
    // frame that follows it.
    std::vector<double> latencies;
    int next = kRows;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int second = 0; second < 10; ++second) {
            const auto batchStart = Clock::now();
            FrameCount frames(run.window.get());
            run.model.appends(rows(next, 1000));
            next += 1000;
            if (frames.waitForFrame())
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - batchStart).count());
            // The rest of the second: the page's follow timer moves the view.
            bench_support::spinUntil([&] { return Clock::now() - batchStart >= std::chrono::seconds(1); },
                                     std::chrono::milliseconds(1100));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (latencies.empty()) return;
    std::sort(latencies.begin(), latencies.end());
    state.counters["batches"] = static_cast<double>(latencies.size());
    state.counters["batch_to_frame_median_ms"] = latencies[latencies.size() / 2];
    state.counters["batch_to_frame_max_ms"] = latencies.back();
    state.counters["rows_at_end"] = run.model.rowCount();
}

} // namespace

BENCHMARK(BM_LogPageShownToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LogSearchKeystrokeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LogFollowingAThousandLinesASecond)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None);
}
