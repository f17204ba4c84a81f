// The costs of leaving and of the full-screen QR code: the real program,
// idle (no tunnel), from the request to close (SIGTERM takes the close path)
// to its exit; and the main window from showQrFullscreen to the first frame
// drawn full screen. Offscreen; the software renderer unless MIRELK_BENCH_RHI
// is set.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVariant>

#include "SRC/client/gui_startup.h"
#include "app/gui/program_run.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::spinUntil;
using bench_support::waitForFrame;

// Every iteration starts the program on an empty home of its own, so no run inherits data from the
// one before. Only the span handed to SetIterationTime is reported; the start-up, which may take
// up to two minutes, is left out.
void BM_CloseToProcessExit(benchmark::State& state) {
    int runs = 0;
    for (auto _ : state) {
        // Declared before the program object, so the folder is removed only after that object is
        // gone.
        QTemporaryDir home;
        const std::filesystem::path folder = home.path().toStdString();
        std::filesystem::create_directories(folder / "runtime");
        // The XDG rules require the runtime directory to be accessible to its owner alone, and Qt
        // checks this. The call replaces whatever mode the umask left.
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        // Home, data root and each XDG directory point below the temporary folder, which keeps the
        // run away from the user's own files.
        const std::vector<std::string> environment = {
            "HOME=" + folder.string(),
            "TARVEL_DATA_ROOT=" + (folder / "root").string(),
            "XDG_CONFIG_HOME=" + (folder / "config").string(),
            "XDG_DATA_HOME=" + (folder / "data").string(),
            "XDG_CACHE_HOME=" + (folder / "cache").string(),
            "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
            "QT_QPA_PLATFORM=offscreen",
        };
        gui_test::Program program(environment);
        // In use: the node up and its storage ready.
        const auto ready = folder / "root" / "public-data" / "dfs" / ".converted";
        const auto limit = Clock::now() + std::chrono::seconds(120);
        // Polls every 20 ms and stops at the marker file, at the program's exit or at the time
        // limit, whichever comes first.
        while (!std::filesystem::exists(ready) && program.running() && Clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Tests the file again instead of the reason the loop ended, so an early exit and a
        // timeout are both reported here.
        if (!std::filesystem::exists(ready)) {
            state.SkipWithError("the program did not get ready");
            return;
        }
        const auto start = Clock::now();
        // A status other than 0 discards the measurement, since a crash or a forced end would not
        // show what a regular close costs.
        if (program.terminate(30000) != 0) {
            state.SkipWithError("the program did not end with status 0");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++runs;
    }
    state.counters["runs"] = runs;
}

// Loads the real main window with null controllers, then repeatedly opens and closes the
// full-screen code in that one window. Loading and the first frame come before the loop and are
// not measured.
void BM_ShowQrFullscreenToFullScreenFrame(benchmark::State& state) {
    QQmlApplicationEngine engine;
    GuiStartup::addModuleImportPath(engine);
    QQmlContext* context = engine.rootContext();
    // The names must exist before load(), which evaluates the bindings. A null object lets QML
    // resolve the name, where an undefined one would raise a ReferenceError.
    for (const char* name : {"tarvelController", "uiController", "connectController", "keyChain", "walletUIController",
                             "notificationController", "etUtils"})
        context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
    context->setContextProperty("tarvelVersion", "0.0.0");
    context->setContextProperty("arch", "x86_64");
    context->setContextProperty("isPlayMarket", false);
    context->setContextProperty("isTablet", false);
    context->setContextProperty("isSoftwareRendering", false);
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    // A failed load leaves the list of root objects empty, and first() must not be called on an
    // empty list.
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        state.SkipWithError("the main window did not load");
        return;
    }
    if (!waitForFrame(window)) {
        state.SkipWithError("the main window drew no first frame");
        delete window;
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        // The counter is created before the request, so it is already watching when the window
        // changes. It sits in an optional so that emplace() can replace it with a fresh one for
        // the way back.
        std::optional<bench_support::FrameCount> frames(std::in_place, window);
        // A QML function without type annotations is invoked with QVariant arguments, so each
        // value is wrapped in one. The empty QVariant fills the last parameter.
        QMetaObject::invokeMethod(window, "showQrFullscreen", Q_ARG(QVariant, QStringLiteral("qrc:/images/UI/Images/tarvel_logo.png")),
                                  Q_ARG(QVariant, QStringLiteral("address")), Q_ARG(QVariant, QStringLiteral("1")),
                                  Q_ARG(QVariant, QVariant()));
        // The state is awaited before the frame, so the timed span cannot end while the window is
        // still windowed. Failures in this loop use break, not return, to reach the deletion at
        // the end.
        if (!spinUntil([&] { return window->visibility() == QWindow::FullScreen; })) {
            state.SkipWithError("the window did not go full screen for the QR code");
            break;
        }
        if (!frames->waitForFrame()) {
            state.SkipWithError("no frame after the window went full screen");
            break;
        }
        // Taken before the overlay is closed, so the way back adds nothing to the figure.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Back to windowed, untimed.
        auto* loader = window->findChild<QObject*>(QStringLiteral("qrFullscreenLoader"));
        // A Loader's item is null while nothing is loaded, and a missing loader gives null as
        // well, so one check covers both cases.
        auto* overlay = loader ? loader->property("item").value<QObject*>() : nullptr;
        if (!overlay) {
            state.SkipWithError("no overlay");
            break;
        }
        frames.emplace(window);
        QMetaObject::invokeMethod(overlay, "close");
        if (!spinUntil([&] { return window->visibility() != QWindow::FullScreen; })) {
            state.SkipWithError("the window did not leave full screen when the QR code closed");
            break;
        }
        // Waiting for this frame keeps the redraw after leaving full screen out of the next
        // iteration's time.
        if (!frames->waitForFrame()) {
            state.SkipWithError("no frame after the window left full screen");
            break;
        }
    }
    // Each iteration's frame counter has already gone out of scope here, and the engine is still
    // alive while its window is destroyed.
    delete window;
}

} // namespace

// UseManualTime makes the library report the values given to SetIterationTime; without it,
// start-up and clean-up would be counted as well.
BENCHMARK(BM_CloseToProcessExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShowQrFullscreenToFullScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings);
}
