// The full-window page's running costs: the CPU that the drifting glow of a
// 1280 x 800 page takes (the whole process, render thread included) next to
// the same page standing still, and the start-up waiter's cost per poll of
// the root controller (a real one, its node in a temporary data root). The
// glow is drawn through the scene graph's OpenGL path, so this runs on an X
// server with Mesa (llvmpipe): start Xvfb and set DISPLAY.

#include <chrono>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>

#include "SRC/client/gui_startup.h"
#include "app/root/root_harness.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kWindow = R"(
import QtQuick
import QtQuick.Window
import App 254.0

Window {
    width: 1280
    height: 800
    visible: true
    property alias drifting: page.activeAnimation
    TarvelPage { id: page }
}
)";

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `ms` milliseconds, sleeping while it has nothing
// to do (the CPU counted is the page's, not a busy wait's).
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void pageCpu(benchmark::State& state, bool drifting) {
    QQmlEngine engine;
    GuiStartup::addModuleImportPath(engine);
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/tarvel_page.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    window->setProperty("drifting", drifting);
    spin(1000); // first frames, glyphs and textures
    double cpu = 0, wall = 0;
    int counted = 0;
    for (auto _ : state) {
        const int framesBefore = frames;
        const double cpuBefore = cpuSeconds();
        const auto start = Clock::now();
        spin(3000);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        cpu += cpuSeconds() - cpuBefore;
        wall += seconds;
        counted += frames - framesBefore;
    }
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["frames_per_s"] = wall > 0 ? counted / wall : 0;
    state.counters["software_rendering"] = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void BM_PageCpuGlowDrifting(benchmark::State& state) { pageCpu(state, true); }
void BM_PageCpuStill(benchmark::State& state) { pageCpu(state, false); }

// One poll of the waiter, as its timer makes it: the page's converted()
// asking the root controller's isConverted().
void BM_WaiterPoll(benchmark::State& state) {
    root_test::ControllerRun run;
    QQmlEngine& engine = run.engine();
    GuiStartup::addModuleImportPath(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("tarvelController"), &run.controller());
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/UI/Pages/Waiter.qml")));
    std::unique_ptr<QObject> waiter(component.beginCreate(engine.rootContext()));
    if (!waiter) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    // Its own timer stays out of the measurement.
    waiter->setProperty("pollIntervalMs", 3600000);
    component.completeCreate();
    int converted = 0;
    for (auto _ : state) {
        QVariant answer;
        QMetaObject::invokeMethod(waiter.get(), "converted", Q_RETURN_ARG(QVariant, answer));
        converted += answer.toBool() ? 1 : 0;
    }
    state.counters["converted_answers"] = converted;
}

} // namespace

BENCHMARK(BM_PageCpuGlowDrifting)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PageCpuStill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// Fixed iterations: the function runs once, as a process has one node.
BENCHMARK(BM_WaiterPoll)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The waiter's root controller clears the settings it finds: they are the
// run's own.
int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
