// The export column's filling when its container opens, on an X server (Mesa
// on Xvfb), with the program's own start-up and the real root controller:
// the GUI thread's time in `exportDialog.updateColumn()`, which reads the
// recovery words (type 1) or the HEX text (type 2) from the node's thread.
// A profile is registered first and the login page hidden, outside the
// measured time.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/client/gui_startup.h"
#include "SRC/client/welcome_page.h"
#include "quick_frame.h"
#include "spin_until.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The run's data root and folders, and a session bus that is not there.
void useFolder(const fs::path& dir) {
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    ::setenv("HOME", dir.c_str(), 1);
    ::setenv("TARVEL_DATA_ROOT", (dir / "root").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
}

void BM_ExportColumnFill(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    GuiStartup startup;
    startup.prepare();
    TarvelController* controller = startup.controller();
    if (!controller) {
        state.SkipWithError("no root controller");
        return;
    }
    std::atomic<bool> created{false};
    QObject::connect(controller, &TarvelController::registrationProfileCreated, controller, [&] { created = true; });
    startup.load();
    const QList<QObject*> roots = startup.engine()->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    QQuickItem* login = window ? window->findChild<QQuickItem*>(QStringLiteral("loginPage")) : nullptr;
    if (!login || !bench_support::spinUntil([&] { return controller->nodeInitialised(); }, std::chrono::seconds(120))) {
        state.SkipWithError("the window or the node's set-up is missing");
        return;
    }
    controller->uiController()->welcomePage()->startReg(QByteArrayLiteral("bench@example.test"),
                                                        QByteArrayLiteral("Passw0rd-bench"));
    if (!bench_support::spinUntil([&] { return created.load(); }, std::chrono::seconds(60))) {
        state.SkipWithError("no profile was made");
        return;
    }
    // Signed in as far as the pages go: the general pages are made.
    login->setVisible(false);
    QQuickWindow* dialog = nullptr;
    if (!bench_support::spinUntil([&] {
            return (dialog = window->findChild<QQuickWindow*>(QStringLiteral("exportDialog"))) != nullptr;
        }, std::chrono::seconds(30))) {
        state.SkipWithError("no export dialog");
        return;
    }
    QQuickItem* column = window->findChild<QQuickItem*>(QStringLiteral("exportColumn"));
    dialog->setProperty("type", type);
    dialog->setProperty("is_new_version", true);
    for (auto _ : state) {
        const auto start = Clock::now();
        QMetaObject::invokeMethod(dialog, "updateColumn");
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const QVariant filled = column->property(type == 1 ? "_phrasesModel" : "_hex");
        if (type == 1 ? filled.toList().size() != 24 : filled.toString().isEmpty()) {
            state.SkipWithError("the column was not filled");
            break;
        }
    }
    startup.shutdown();
}

} // namespace

BENCHMARK(BM_ExportColumnFill)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    const test_support::TempDir dir;
    useFolder(dir.path());
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
