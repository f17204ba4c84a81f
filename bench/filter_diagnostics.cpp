// The filter-list diagnostics against a real root controller (its node in a
// temporary data root, every folder the run's own; one per process) with ten
// configured lists, eight of them on disk: one status change
// (refreshFilterStatus(), whose signal makes the page ask for the details
// again and make its boxes anew) to the next frame of the page, in a window
// of its own on an X server (Mesa on Xvfb), with the change's call and the
// controller's filterListDetails() by itself kept as counters. All of it runs
// on the GUI thread at every status change. Target: well under a frame
// (16 ms).

#include <algorithm>
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantList>

#include "SRC/TarvelController.h"
#include "SRC/vpnpage/filter_list_downloads.h"
#include "app/root/root_harness.h"
#include "quick_frame.h"
#include "support/own_folders.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLists = 10;
constexpr int kOnDisk = 8;

const char* const kWindow = R"(import QtQuick
import QtQuick.Window
import App 254.0
Window {
    width: 480; height: 900; visible: true; color: "#0D0A20"
    FilterDiagnosticsPage { anchors.fill: parent }
}
)";

QStringList listUrls() {
    QStringList urls;
    for (int i = 0; i < kLists; ++i) urls << QStringLiteral("https://127.0.0.1:9/diagnostics%1.srs").arg(i);
    return urls;
}

// A list's rule set of 256 KiB and `extra` bytes, with its tag.
bool writeList(const QString& url, int extra) {
    QFile body(FilterListDownloads::ruleSetPath(url));
    QFile tag(FilterListDownloads::ruleSetPath(url) + QStringLiteral(".etag"));
    if (!body.open(QIODevice::WriteOnly | QIODevice::Truncate) || !tag.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return body.write(QByteArray("SRS\x03") + QByteArray(256 * 1024 + extra, 'x')) > 0 && tag.write("\"v1\"") > 0;
}

// Writes the first `kOnDisk` lists' files with a fresh tag each (so that no
// round asks for them) and configures all ten; the two missing ones point
// at a closed port on loopback, so their round fails at once. True once the
// controller has reported the round's end.
bool configureLists(TarvelController& controller) {
    if (!QDir().mkpath(FilterListDownloads::folder())) return false;
    const QStringList urls = listUrls();
    for (int i = 0; i < kOnDisk; ++i)
        if (!writeList(urls[i], 0)) return false;
    int changes = 0;
    const auto counted = QObject::connect(&controller, &TarvelController::filterStatusChanged, [&] { ++changes; });
    QMetaObject::invokeMethod(&controller, "setFilterLists", Q_ARG(QStringList, urls));
    // Once at the call, once when the failed round ends.
    const bool ended = bench_support::spinUntil([&] { return changes >= 2; });
    QObject::disconnect(counted);
    return ended;
}

// The rows the controller describes and how many of them are on disk.
int presentRows(const QVariantList& rows) {
    int present = 0;
    for (const QVariant& row : rows) present += row.toMap().value(QStringLiteral("present")).toBool() ? 1 : 0;
    return present;
}

void BM_FilterStatusChangeToFrame(benchmark::State& state) {
    root_test::ControllerRun run;
    TarvelController& controller = run.controller();
    if (!configureLists(controller)) {
        state.SkipWithError("the lists were not configured");
        return;
    }
    QQmlEngine& engine = run.engine();
    GuiStartup::addModuleImportPath(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("tarvelController"), &controller);
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl(QStringLiteral("bench_filter_diagnostics.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* window = qobject_cast<QQuickWindow*>(made.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    // The boxes in the page's column (the repeater's items have no object
    // parent, only their place in the scene).
    QQuickItem* column = window->findChild<QQuickItem*>(QStringLiteral("diagColumn"));
    auto boxes = [column] {
        QList<QQuickItem*> shown;
        for (QQuickItem* item : column ? column->childItems() : QList<QQuickItem*>())
            if (item->objectName() == QStringLiteral("filterListBox")) shown << item;
        return shown;
    };
    if (!bench_support::spinUntil([&] { return boxes().size() == kLists; }) || !bench_support::waitForFrame(window)) {
        state.SkipWithError("the page did not show the lists");
        return;
    }
    const QStringList urls = listUrls();
    int grown = 0;
    double callMs = 0;
    double detailsUs = 0;
    QVariantList rows;
    for (auto _ : state) {
        // The call by itself, apart from the timed change.
        const auto asked = Clock::now();
        rows = controller.filterListDetails();
        detailsUs += std::chrono::duration<double, std::micro>(Clock::now() - asked).count();
        if (rows.size() != kLists || presentRows(rows) != kOnDisk) {
            state.SkipWithError("the lists were not all described");
            return;
        }
        // A status change follows a list's new download: the first list's
        // file changes its size (outside the timing), so the details differ
        // from the page's and its boxes are made again (the same details
        // leave the repeater's model as it was).
        if (!writeList(urls.first(), (++grown % 2) * 65536)) {
            state.SkipWithError("the filter folder cannot be written");
            return;
        }
        const QPointer<QQuickItem> firstBox = boxes().value(0);
        const auto start = Clock::now();
        bench_support::FrameCount frames(window);
        QMetaObject::invokeMethod(&controller, "refreshFilterStatus");
        callMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after the status change");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The page made its boxes again from the new answer.
        if (boxes().size() != kLists || (firstBox && firstBox->parentItem())) {
            state.SkipWithError("the page did not take the new details");
            return;
        }
    }
    // The signal's work on the GUI thread (status, details, the boxes made),
    // without the frame.
    const double iterations = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["status_change_call_ms"] = callMs / iterations;
    state.counters["details_call_us"] = detailsUs / iterations;
}

} // namespace

// Fixed iterations and one repetition: the function runs once, as a process
// has one node.
BENCHMARK(BM_FilterStatusChangeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(1);

// The filter folder lies below XDG_DATA_HOME and the controller's node in
// TARVEL_DATA_ROOT: both are the run's own.
int main(int argc, char** argv) {
    const test_support::TempDir home;
    test_support::useOwnFolders(home);
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
