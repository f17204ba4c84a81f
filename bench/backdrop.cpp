// The frosted backdrop's cost: frame time of a 1280 x 800 window whose page
// runs an animation, with the blur (radius 64) open over it and, for
// comparison, without. The blur is a shader effect, so this runs on an X
// server with Mesa (llvmpipe): start Xvfb and set DISPLAY.

#include <chrono>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>

#include "SRC/client/gui_startup.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

// The main window's parts that the backdrop reads by name (`tarvelHeader`,
// `loader_Item`, `isMobile`), a page with a square in endless motion over a
// grid, and the backdrop when `blurOpen`.
constexpr const char* kWindow = R"(
import QtQuick
import QtQuick.Window
import App 254.0
Window {
  width: 1280; height: 800; visible: true; color: "#0D0A20"
  property bool isMobile: false
  property bool blurOpen: false
  Item { id: tarvelHeader; width: parent.width; height: 0; visible: false }
  Loader { id: loader_Item; anchors.fill: parent
    sourceComponent: Rectangle { color: "#0D0A20"
      Grid { columns: 32
        Repeater { model: 640
          Rectangle { width: 40; height: 40; color: index % 3 ? "#1F1C31" : "#213A58" } } }
      Rectangle { width: 160; height: 160; color: "#70C8FF"
        NumberAnimation on x { from: 0; to: 1120; duration: 2000; loops: Animation.Infinite } } } }
  Blur { anchors.fill: parent; visible: blurOpen; radiusBlur: 64 }
}
)";

void frames(benchmark::State& state, bool blurOpen) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server: start Xvfb and set DISPLAY");
        return;
    }
    QQmlEngine engine;
    GuiStartup::addModuleImportPath(engine);
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    window->setProperty("blurOpen", blurOpen);
    const bench_support::FrameCount drawn(window);
    if (!bench_support::spinUntil([&] { return drawn.frames() >= 3; })) {
        state.SkipWithError("the window did not draw its first three frames");
        return;
    }
    for (auto _ : state) {
        const int before = drawn.frames();
        const auto start = Clock::now();
        // The animation asks for a frame at every vertical blank.
        if (!bench_support::spinUntil([&] { return drawn.frames() != before; })) {
            state.SkipWithError("the animated page drew no next frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_AnimatedPageFrame(benchmark::State& state) { frames(state, false); }
void BM_AnimatedPageFrameUnderBlur(benchmark::State& state) { frames(state, true); }

} // namespace

BENCHMARK(BM_AnimatedPageFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_AnimatedPageFrameUnderBlur)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::None, bench_support::Display::XServer);
}
