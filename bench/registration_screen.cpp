// The registration screen after a new profile is announced, on an X server
// (Mesa on Xvfb), with the program's own start-up and the real root
// controller: the time from the announcement (registrationProfileCreated on
// the GUI thread) to the first frame that shows the screen with its 24
// words. The page reads the words and the HEX on the GUI thread in that time
// (getPhrase and importedHex ask the node's thread). Each iteration makes a
// profile of its own first, outside the measured time; the slowest frame is
// kept as a counter.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPointer>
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

using bench_support::countShown;
using Clock = std::chrono::steady_clock;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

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

void BM_AnnouncementToRegistrationFrame(benchmark::State& state) {
    GuiStartup startup;
    startup.prepare();
    TarvelController* controller = startup.controller();
    if (!controller) {
        state.SkipWithError("no root controller");
        return;
    }
    // Connected before the window's own handler, so the time starts first.
    std::atomic<std::int64_t> announced{0};
    QObject::connect(controller, &TarvelController::registrationProfileCreated, controller,
                     [&] { announced = nowNs(); });
    startup.load();
    const QList<QObject*> roots = startup.engine()->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    QPointer<QQuickItem> page = window ? window->findChild<QQuickItem*>(QStringLiteral("loginPage")) : nullptr;
    if (!page || !bench_support::spinUntil([&] { return controller->nodeInitialised(); }, std::chrono::seconds(120))) {
        state.SkipWithError("the window or the node's set-up is missing");
        return;
    }

    std::atomic<bool> shownAtAnimating{false};
    std::atomic<bool> synchronised{false};
    std::atomic<std::int64_t> frame{0};
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
        if (announced.load() == 0 || shownAtAnimating.load()) return;
        if (countShown(window->contentItem(), QStringLiteral("phraseChip")) == 24) shownAtAnimating = true;
    });
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [&] {
            if (shownAtAnimating.load()) synchronised = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            std::int64_t none = 0;
            if (synchronised.load()) frame.compare_exchange_strong(none, nowNs());
        },
        Qt::DirectConnection);

    double slowestMs = 0;
    int made = 0;
    for (auto _ : state) {
        QMetaObject::invokeMethod(page, "backToCard");
        page->setProperty("_registrationStarted", true);
        announced = 0;
        shownAtAnimating = false;
        synchronised = false;
        frame = 0;
        const QByteArray login = "bench" + QByteArray::number(made++) + "@example.test";
        controller->uiController()->welcomePage()->startReg(login, QByteArrayLiteral("Passw0rd-bench"));
        if (!bench_support::spinUntil([&] { return frame.load() != 0; }, std::chrono::seconds(60))) {
            state.SkipWithError("the registration screen was not drawn");
            break;
        }
        const double ms = static_cast<double>(frame.load() - announced.load()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["frame_ms_max"] = slowestMs;
    startup.shutdown();
}

} // namespace

BENCHMARK(BM_AnnouncementToRegistrationFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    const test_support::TempDir dir;
    useFolder(dir.path());
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
