// The theme's costs: making the theme singletons in a fresh engine, the
// gallery window's first frame, and a theme flip over 2000 bound items until
// the next frame is drawn. Offscreen, with the software renderer.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>

#include "SRC/gui_startup.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop until `window` has drawn a frame after this call.
void waitForFrame(QQuickWindow* window) {
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    while (!drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
}

void BM_ThemeSingletonsCreated(benchmark::State& state) {
    for (auto _ : state) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Mirelk 1.0\nQtObject {\n"
                          "  property var all: [Colors.background, Montserrat.manrope, IcoMoon.iconmoon]\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) state.SkipWithError("the singletons did not load");
        benchmark::DoNotOptimize(object.get());
    }
}

void BM_GalleryFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QQmlEngine engine;
        const auto start = Clock::now();
        QQmlComponent component(&engine, QUrl::fromLocalFile(MIRELK_SOURCE_DIR "/tests/app/gui/ThemeGallery.qml"));
        std::unique_ptr<QObject> object(component.create());
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        if (!window) {
            state.SkipWithError("the gallery did not load");
            break;
        }
        waitForFrame(window);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_ThemeFlipOver2000Items(benchmark::State& state) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport Mirelk 1.0\n"
                      "Window {\n  width: 800; height: 600; visible: true; color: Colors.background\n"
                      "  function flip() { Colors.isDarkTheme = !Colors.isDarkTheme }\n"
                      "  Flow { anchors.fill: parent\n"
                      "    Repeater { model: 2000\n"
                      "      Rectangle { width: 16; height: 12; color: Colors.vpn_filters.card;"
                      " border.color: Colors.checkBox.border; border.width: 1 } } } }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window) {
        state.SkipWithError("the window did not load");
        return;
    }
    waitForFrame(window);
    for (auto _ : state) {
        const auto start = Clock::now();
        QMetaObject::invokeMethod(window, "flip");
        waitForFrame(window);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(BM_ThemeSingletonsCreated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeFlipOver2000Items)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    GuiStartup::registerTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
