// The VPN page's animations: frame time of a page holding the power glyph,
// the globe, the loading spinner, the connect glow and the signal bars while
// connecting and while the glow plays, and the frames the page draws in 2 s
// when it is idle and not connected (the decorative loops run only while
// shown: expected 0). The glow's gradients and blur and the glyph's halo are
// shader effects, so this runs on an X server with Mesa (llvmpipe): start
// Xvfb and set DISPLAY.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include "SRC/client/gui_startup.h"
#include "frame_times.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

// The page as the globe reads it (`vpnPage` with an int `state`); the
// spinner is shown while `busy`, as its owners show it.
constexpr const char* kWindow = R"(
import QtQuick
import QtQuick.Window
import App 254.0
Window {
  width: 800; height: 700; visible: true; color: "#0D0A20"
  property alias pageState: vpnPage.state
  property alias busy: spinner.visible
  function playGlow() { glow.play() }
  readonly property bool glowShowing: glow.visible
  Item { id: vpnPage; anchors.fill: parent
    property int state: 0
    ConnectGlow { id: glow; width: 560; height: 560; anchors.centerIn: parent }
    VpnPowerAnimation { width: 96; height: 96; anchors.centerIn: parent; mode: vpnPage.state }
    VpnSphere { z: 11000 }
    LoadingSpinner { id: spinner; x: 20; y: 20; visible: false; running: visible }
    QualitySignal { x: 700; y: 20; width: 40; height: 40 }
  }
}
)";

// Runs the event loop for `ms` milliseconds, waiting rather than spinning.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Page {
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    QQuickWindow* window = nullptr;
};

bool open(benchmark::State& state, Page& page) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server: start Xvfb and set DISPLAY");
        return false;
    }
    GuiStartup::addModuleImportPath(page.engine);
    QQmlComponent component(&page.engine);
    component.setData(kWindow, QUrl());
    page.object.reset(component.create());
    page.window = qobject_cast<QQuickWindow*>(page.object.get());
    if (!page.window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return false;
    }
    const bench_support::FrameCount drawn(page.window);
    if (!bench_support::spinUntil([&] { return drawn.frames() >= 3; })) {
        state.SkipWithError("the window did not draw its first three frames");
        return false;
    }
    return true;
}

// Times the next frames of an animating page.
void nextFrames(benchmark::State& state, Page& page, bool replayGlow) {
    const bench_support::FrameCount drawn(page.window);
    bench_support::FrameTimes times;
    for (auto _ : state) {
        if (replayGlow && !page.window->property("glowShowing").toBool())
            QMetaObject::invokeMethod(page.window, "playGlow");
        const int before = drawn.frames();
        const auto start = Clock::now();
        if (!bench_support::spinUntil([&] { return drawn.frames() != before; })) {
            state.SkipWithError("the animated page drew no next frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        times.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    times.report(state);
}

void BM_ConnectingFrame(benchmark::State& state) {
    Page page;
    if (!open(state, page)) return;
    page.window->setProperty("busy", true);
    page.window->setProperty("pageState", 1);
    nextFrames(state, page, false);
}

void BM_GlowFrame(benchmark::State& state) {
    Page page;
    if (!open(state, page)) return;
    page.window->setProperty("pageState", 2);
    nextFrames(state, page, true);
}

// Frames in 2 s of an idle page, once the start has settled.
void BM_IdleFramesIn2s(benchmark::State& state) {
    Page page;
    if (!open(state, page)) return;
    // The globe's first turns run hidden; the glyph enters its look.
    runFor(3500);
    int frames = 0;
    for (auto _ : state) {
        const bench_support::FrameCount drawn(page.window);
        runFor(2000);
        frames = drawn.frames();
    }
    state.counters["frames"] = frames;
}

} // namespace

BENCHMARK(BM_ConnectingFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_IdleFramesIn2s)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None, bench_support::Display::XServer);
}
