// The login page at start-up, on an X server (Mesa on Xvfb): the time from
// the program's start to the first frame that shows the sign-in card, with a
// data root listing 1 and 50 profiles. Each start runs the program's own
// start-up (prepare, load, event loop) in a fresh process of this benchmark;
// the time runs from just before that process is made. The card waits for
// the node's set-up and for the credential store's answer (there is no
// secret service on the run's session bus, as on a bare desktop, so the
// store fails and the card is shown rather than an automatic sign-in). The
// window's first frame (the waiter), nodeInitialised, the card's frame after
// it and the slowest start are kept as counters.
// The profiles are made once per root by a start-up of its own, on the
// node's thread, as the root-operation tests make them.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "SRC/TarvelController.h"
#include "SRC/client/gui_startup.h"
#include "app/rootops/ops_harness.h"
#include "managers/account_controller.h"
#include "quick_frame.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kStartFlag = "--login-start";
constexpr const char* kProfilesFlag = "--make-profiles";
constexpr int kChildLimitMs = 180000;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Makes `count` profiles on the data root of the environment with the
// program's start-up (no window), then prints how many the root lists.
int makeProfiles(int argc, char** argv, int count) {
    QGuiApplication app(argc, argv);
    GuiStartup startup;
    startup.prepare();
    TarvelController* controller = startup.controller();
    if (!controller || !bench_support::spinUntil([&] { return controller->nodeInitialised(); },
                                                 std::chrono::milliseconds(kChildLimitMs))) {
        std::fprintf(stderr, "the node did not initialise\n");
        return 2;
    }
    for (int i = 0; i < count; ++i) {
        const std::string login = "user" + std::to_string(i) + "@example.test";
        if (ops_test::registerProfile(*controller, login, "Passw0rd-" + std::to_string(i)).empty()) {
            std::fprintf(stderr, "profile %d was not made\n", i);
            return 2;
        }
    }
    const std::size_t listed = AccountController::profiles_list().size();
    startup.shutdown();
    std::printf("profiles %zu\n", listed);
    return 0;
}

// One start-up in this process; prints the steady-clock instants of the
// window's first frame, of nodeInitialised and of the first frame that shows
// the card, in nanoseconds, and how many profiles the root lists.
int runStart(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    GuiStartup startup;
    startup.prepare();
    startup.load();
    const QList<QObject*> roots = startup.engine()->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    TarvelController* controller = startup.controller();
    if (!window || !controller || window->objectName() != QLatin1String("mainWindow")) {
        std::fprintf(stderr, "the main window or the root controller is missing\n");
        return 2;
    }
    QPointer<QQuickItem> page = window->findChild<QQuickItem*>(QStringLiteral("loginPage"));
    QPointer<QQuickItem> waiter = window->findChild<QQuickItem*>(QStringLiteral("loginWaiter"));
    if (!page || !waiter) {
        std::fprintf(stderr, "the login page or its waiter is missing\n");
        return 2;
    }
    QPointer<QQuickItem> title;
    // Shown: the page and the card's title visible, the waiter gone.
    const auto cardShown = [&] {
        if (!title) title = page->findChild<QQuickItem*>(QStringLiteral("cardTitle"));
        return title && title->isVisible() && !waiter->isVisible();
    };

    std::atomic<std::int64_t> firstFrame{0};
    std::atomic<std::int64_t> cardFrame{0};
    std::atomic<bool> cardShownAtAnimating{false};
    std::atomic<bool> cardSynchronised{false};
    std::int64_t initialised = 0;
    bool signInMode = false;
    // A frame draws the state of its synchronisation, which follows
    // afterAnimating on the GUI thread; a threaded render loop may still be
    // swapping the frame before, so the card's frame is the one swapped after
    // a synchronisation that followed the card's showing.
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
        if (cardShownAtAnimating.load() || !cardShown()) return;
        signInMode = page->property("isSignInStage").toBool();
        cardShownAtAnimating = true;
    });
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [&] {
            if (cardShownAtAnimating.load()) cardSynchronised = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const std::int64_t now = nowNs();
            std::int64_t none = 0;
            firstFrame.compare_exchange_strong(none, now);
            if (!cardSynchronised.load()) return;
            none = 0;
            if (cardFrame.compare_exchange_strong(none, now))
                QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // The controller has no signal of its own for the moment; it is polled.
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (initialised == 0 && controller->nodeInitialised()) initialised = nowNs();
    });
    ticks.start(1);
    QTimer::singleShot(kChildLimitMs, [] { QCoreApplication::exit(3); });
    const int code = startup.exec();
    if (initialised == 0 && controller->nodeInitialised()) initialised = nowNs();
    const std::size_t listed = AccountController::profiles_list().size();
    startup.shutdown();
    if (code != 0) return code;
    std::printf("start %lld %lld %lld %zu %d\n", static_cast<long long>(firstFrame.load()),
                static_cast<long long>(initialised), static_cast<long long>(cardFrame.load()), listed,
                signInMode ? 1 : 0);
    return 0;
}

// The environment of the children on `dir`: its data root and settings, and
// a session bus that is not there.
void useFolder(const fs::path& dir) {
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    ::setenv("HOME", dir.c_str(), 1);
    ::setenv("TARVEL_DATA_ROOT", (dir / "root").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
}

// Runs this executable with `arguments` and returns the line of its output
// that starts with `tag` ("" when it failed or printed none).
std::string runChild(const std::string& arguments, const char* tag) {
    const std::string command = "exec /proc/" + std::to_string(::getpid()) + "/exe " + arguments;
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return {};
    char line[256] = {};
    std::string found;
    while (std::fgets(line, sizeof line, child))
        if (std::strncmp(line, tag, std::strlen(tag)) == 0) found = line;
    return ::pclose(child) == 0 ? found : std::string();
}

void BM_StartToCardFirstFrame(benchmark::State& state) {
    const int profiles = static_cast<int>(state.range(0));
    const test_support::TempDir dir;
    useFolder(dir.path());
    std::size_t made = 0;
    const std::string madeLine = runChild(std::string(kProfilesFlag) + " " + std::to_string(profiles), "profiles");
    if (std::sscanf(madeLine.c_str(), "profiles %zu", &made) != 1 || made != static_cast<std::size_t>(profiles)) {
        state.SkipWithError("the profiles were not made");
        return;
    }
    double firstFrameSum = 0, initialisedSum = 0, afterInitialisedSum = 0, cardMax = 0;
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        const std::string line = runChild(kStartFlag, "start");
        long long frame = 0, initialised = 0, card = 0;
        std::size_t listed = 0;
        int signIn = 0;
        if (std::sscanf(line.c_str(), "start %lld %lld %lld %zu %d", &frame, &initialised, &card, &listed, &signIn)
                != 5
            || card == 0) {
            state.SkipWithError("a start-up failed or showed no card");
            return;
        }
        if (listed != made || signIn != 1) {
            state.SkipWithError("the card did not open for a sign-in with the profiles listed");
            return;
        }
        const double cardMs = static_cast<double>(card - start) / 1e6;
        state.SetIterationTime(cardMs / 1e3);
        firstFrameSum += static_cast<double>(frame - start) / 1e6;
        initialisedSum += static_cast<double>(initialised - start) / 1e6;
        afterInitialisedSum += static_cast<double>(card - initialised) / 1e6;
        cardMax = std::max(cardMax, cardMs);
    }
    state.counters["profiles"] = static_cast<double>(made);
    // Means over the starts, but for the slowest card.
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrameSum, benchmark::Counter::kAvgIterations);
    state.counters["initialised_ms"] = benchmark::Counter(initialisedSum, benchmark::Counter::kAvgIterations);
    state.counters["card_after_initialised_ms"] =
        benchmark::Counter(afterInitialisedSum, benchmark::Counter::kAvgIterations);
    state.counters["card_frame_ms_max"] = cardMax;
}

} // namespace

BENCHMARK(BM_StartToCardFirstFrame)->Arg(1)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kStartFlag) == 0) return runStart(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], kProfilesFlag) == 0) return makeProfiles(argc, argv, std::atoi(argv[2]));
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
