// The bug report's costs. The screenshot editor's drawing: a brush stroke of
// 2000 points drawn over 200 committed shapes, the time from one pointer
// move to the frame that shows it. The bug button: from the press to the
// first frame that shows the dialog with the window's picture, the program's
// 100 ms capture delay included, with the dialog made in the background as
// the main window makes it while reports are on; the slowest press to the
// frame after the dialog's opening motion as a counter. Offscreen at
// 1280 x 800; the software renderer unless MIRELK_BENCH_RHI is set.

#include <algorithm>
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariant>

#include <QQmlContext>
#include <QTemporaryDir>

#include "SRC/etutils.h"
#include "SRC/client/gui_startup.h"
#include "SRC/shell/private_temp_folder.h"
#include "SRC/client/tracker_helper.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drives two small QML windows from C++ and reports times it takes itself. One benchmark calls the
// editor's stroke functions directly and waits for a frame after each move. The other asks for a
// report and follows the dialog through its stages: visible, picture loaded, drawn, fully open,
// closed again. In both, a frame counter is made before the change or update request whose frame
// is awaited, and a stage that fails to come before the reported time is taken ends the benchmark
// with an error.
constexpr int kCommittedShapes = 200;
// The press gives the first point, so a stroke has 1999 timed moves.
constexpr int kStrokePoints = 2000;

// fill() builds 40 points a shape, 8000 for 200 shapes, and assigns the finished array once, so
// the editor sees a single change. press() and move() set currentShape from the editor's own
// functions, so no pointer event delivery is in the measured time.
const char* const kWindow = R"(
import QtQuick
import App 254.0
Window {
    width: 1280
    height: 800
    visible: true
    property alias editor: editor
    ScreenshotEditor { id: editor }
    function fill(count) {
        const shapes = []
        for (let i = 0; i < count; ++i) {
            const points = []
            for (let p = 0; p < 40; ++p)
                points.push({ x: (i * 6 + p * 3) % 1200, y: (i * 3 + p * 7) % 600 })
            shapes.push({ type: "brush", color: "#ff4444", lineWidth: 3, points: points })
        }
        editor.shapes = shapes
        editor.open()
    }
    function press(x, y) { editor.currentShape = editor._newShape(x, y) }
    function move(x, y) { editor.currentShape = editor._moved(editor.currentShape, x, y) }
}
)";

void BM_BrushMoveOverCommittedShapes(benchmark::State& state) {
    QQmlEngine engine;
    GuiStartup::addModuleImportPath(engine);
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl(QStringLiteral("bench_screenshot_editor.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* window = qobject_cast<QQuickWindow*>(made.get());
    if (!window) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QMetaObject::invokeMethod(window, "fill", Q_ARG(QVariant, kCommittedShapes));
    // The committed shapes are drawn once here, so that their first drawing does not fall into the
    // first move's time.
    if (!bench_support::waitForFrame(window)) {
        state.SkipWithError("the editor drew no first frame");
        return;
    }
    for (auto _ : state) {
        QMetaObject::invokeMethod(window, "press", Q_ARG(QVariant, 10), Q_ARG(QVariant, 10));
        double total = 0;
        for (int i = 1; i < kStrokePoints; ++i) {
            const auto start = Clock::now();
            // Made before the move and anew for each one: a counter that has already seen a frame
            // would return at once.
            bench_support::FrameCount frames(window);
            // Stays inside the 1280 x 800 window, with x from 10 to 1209 and y from 10 to 609.
            // Move 1 goes to (11, 17) and move 1200 is back at (10, 10). Neighbouring points
            // always differ in x.
            QMetaObject::invokeMethod(window, "move", Q_ARG(QVariant, 10 + i % 1200), Q_ARG(QVariant, 10 + (i * 7) % 600));
            if (!frames.waitForFrame()) {
                state.SkipWithError("no frame after a move");
                return;
            }
            total += std::chrono::duration<double>(Clock::now() - start).count();
        }
        // One iteration is a whole stroke, but the time given is the mean of its moves, taken over
        // the stroke's whole growth from short to long.
        state.SetIterationTime(total / (kStrokePoints - 1));
    }
}

// The grid fills most of the window: 20 + 7 * 160 + 6 * 20 = 1260 wide and 20 + 4 * 170 + 3 * 20 =
// 760 high. In report(), turning asynchronous off makes a Loader that is still busy finish at
// once, so item is there for the call after it.
const char* const kReportWindow = R"(
import QtQuick
import App 254.0
Window {
    width: 1280
    height: 800
    visible: true
    color: "#0D0A20"
    readonly property var dialog: dialogLoader.item
    QtObject { id: appSettings; property string trackerToken: "trk_bench" }
    Item {
        id: page
        anchors.fill: parent
        Grid {
            x: 20; y: 20; columns: 7; spacing: 20
            Repeater {
                model: 28
                Rectangle { width: 160; height: 170; radius: 12; color: index % 2 ? "#D0E8F5" : "#3891D5" }
            }
        }
    }
    // As the main window hosts it while reports are on: made in the
    // background once the window shows.
    Loader {
        id: dialogLoader
        asynchronous: true
        source: "qrc:/UI/Controls/TrackerDialog.qml"
        onLoaded: item.captureTarget = page
    }
    function report() {
        dialogLoader.asynchronous = false
        dialogLoader.item.captureScreenshot()
    }
}
)";

void BM_BugButtonToOpenDialog(benchmark::State& state) {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QQmlEngine engine;
    GuiStartup::addModuleImportPath(engine);
    EtUtils utils(nullptr);
    TrackerHelper tracker(TrackerSettings{QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("trk_")}, nullptr,
                          PrivateTempFolder::forThisProcess());
    // The context does not own these objects. They are declared before the window's pointer and so
    // outlive the QML that uses them, and they are set before create() so that its first bindings
    // find the names.
    engine.rootContext()->setContextProperty("etUtils", &utils);
    engine.rootContext()->setContextProperty("trackerHelper", &tracker);
    QQmlComponent component(&engine);
    component.setData(kReportWindow, QUrl(QStringLiteral("bench_bug_report.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* window = qobject_cast<QQuickWindow*>(made.get());
    if (!window) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    // Loading the dialog in the background ends here, before the clock starts; the property stays
    // null until the Loader has its item.
    if (!bench_support::waitForFrame(window) ||
        !bench_support::spinUntil([&] { return window->property("dialog").value<QObject*>() != nullptr; })) {
        state.SkipWithError("the window drew no first frame, or its dialog was not made");
        return;
    }
    double slowestSettledMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QMetaObject::invokeMethod(window, "report");
        QObject* dialog = window->property("dialog").value<QObject*>();
        if (!dialog) {
            state.SkipWithError("the dialog was not made");
            return;
        }
        if (!bench_support::spinUntil([&] { return dialog->property("visible").toBool(); },
                                      bench_support::kWaitLimit, 1)) {
            state.SkipWithError("the dialog was not shown");
            return;
        }
        // The picture is read from its file in the background.
        const auto pictureShown = [&] {
            // Looked up at each check, since the item may not be shown yet. Status 1 is
            // Image.Ready; a picture that fails to load never gets there, and the wait runs out.
            QQuickItem* picture = bench_support::findShown(window->contentItem(), QStringLiteral("thumbnailImage"));
            return picture && picture->property("status").toInt() == 1;
        };
        if (!bench_support::spinUntil(pictureShown, bench_support::kWaitLimit, 1)) {
            state.SkipWithError("the dialog did not show the picture");
            return;
        }
        bench_support::FrameCount shown(window);
        // Asks for a frame even if nothing changes any more; without it the wait could time out on
        // a window at rest.
        window->update();
        if (!shown.waitForFrame()) {
            state.SkipWithError("no frame with the dialog");
            return;
        }
        // The reported time stops here, while the dialog may still be moving; what follows counts
        // only towards the slowest_opened_ms counter.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!bench_support::spinUntil([&] { return dialog->property("opened").toBool(); }, bench_support::kWaitLimit)) {
            state.SkipWithError("the dialog did not open");
            return;
        }
        // A new counter is needed, as the one above already holds a frame and would not wait.
        bench_support::FrameCount frames(window);
        window->update();
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame with the open dialog");
            return;
        }
        // Measured from the same start, so it contains the reported time and is not added to it.
        slowestSettledMs =
            std::max(slowestSettledMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        QMetaObject::invokeMethod(dialog, "close");
        // The next iteration waits for visible to turn true; a dialog still closing would satisfy
        // that at once and spoil its time.
        bench_support::spinUntil([&] { return !dialog->property("visible").toBool(); }, bench_support::kWaitLimit);
    }
    state.counters["slowest_opened_ms"] = slowestSettledMs;
}

} // namespace

BENCHMARK(BM_BugButtonToOpenDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// A single stroke is enough. Left to itself, the library would repeat strokes until the small
// per-move means added up to its minimum time, each repeat costing another 1999 frames.
BENCHMARK(BM_BrushMoveOverCommittedShapes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None);
}
