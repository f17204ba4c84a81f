// The profile import on an X server (Mesa on Xvfb), with the program's own
// start-up and the real root controller:
// - how long the GUI thread stands still in importPhrase and importHex (each
//   asks the node's thread to make and save a profile, with the password
//   key derivation); each iteration imports under credentials of its own;
// - from a paste of 24 words into the phrase editor to the first frame that
//   shows 24 laid-out word slots;
// - from choosing the seed-phrase method to the first frame of step 1.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "SRC/TarvelController.h"
#include "SRC/client/client_controller.h"
#include "SRC/client/gui_startup.h"
#include "encryption/encryption_tools.h"
#include "quick_frame.h"
#include "spin_until.h"
#include "support/temp_dir.h"
#include "utils/encoding.h"
#include "utils/hash.h"

namespace fs = std::filesystem;

namespace {

using bench_support::countShown;
using bench_support::findShown;
using Clock = std::chrono::steady_clock;

// A plain 64-bit count, so that a handler on the render thread can store it in an atomic; it
// shares the steady clock with the start value it is compared with, and toFrame keeps 0 free to
// mean that no frame has come.
std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The run's data root and folders, and a session bus that is not there.
void useFolder(const fs::path& dir) {
    fs::create_directories(dir / "runtime");
    // The XDG runtime directory has to belong to its user alone (mode 0700), whatever the umask
    // gave when it was created.
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    ::setenv("HOME", dir.c_str(), 1);
    ::setenv("TARVEL_DATA_ROOT", (dir / "root").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "no-bus").string()).c_str(), 1);
}

Cryptography::Seed benchSeed(int n) {
    Cryptography::Seed seed{};
    // The cast keeps the value modulo 256: n = 0 gives 1, 8, 15 and so on, n = 1 gives 32, 39, 46.
    // The same n gives the same seed in each run, and seeds repeat only when two n differ by a
    // multiple of 256.
    for (std::size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<std::uint8_t>(n * 31 + i * 7 + 1);
    return seed;
}

QString phraseOf(const Cryptography::Seed& seed) {
    QStringList words;
    // The words are joined by single spaces into one string, the form in which both importPhrase
    // and the editor's handlePaste receive them.
    for (const std::string& word : Cryptography::seed_to_phrase(seed)) words << QString::fromStdString(word);
    return words.join(' ');
}

// The program started, its window loaded and its node set up.
struct Program {
    GuiStartup startup;
    TarvelController* controller = nullptr;
    QQuickWindow* window = nullptr;
    // A QPointer turns null by itself if the page is destroyed, unlike the two raw pointers above.
    QPointer<QQuickItem> page;

    // The order matters: the controller is read after prepare, and the root objects exist only
    // once load has run. False means that a piece is missing or that the node was not ready within
    // 120 seconds; the cases then skip their measurement.
    bool start() {
        startup.prepare();
        controller = startup.controller();
        if (!controller) return false;
        startup.load();
        const QList<QObject*> roots = startup.engine()->rootObjects();
        window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
        page = window ? window->findChild<QQuickItem*>(QStringLiteral("loginPage")) : nullptr;
        return page && bench_support::spinUntil([&] { return controller->nodeInitialised(); }, std::chrono::seconds(120));
    }

    // The import screen afresh, at its method list.
    QQuickItem* importScreen() {
        // Going back to the card first puts each iteration at the same starting point, wherever
        // the previous one left the page. Null is returned when the card or the import screen is
        // not shown.
        QMetaObject::invokeMethod(page, "backToCard");
        QQuickItem* card = findShown(window->contentItem(), QStringLiteral("signInCard"));
        if (!card) return nullptr;
        QMetaObject::invokeMethod(card, "openImport");
        return findShown(window->contentItem(), QStringLiteral("importScreen"));
    }

    // Milliseconds from `change` to the first frame drawn after `ready`
    // holds at the end of an animation step; negative when none comes.
    double toFrame(const std::function<void()>& change, const std::function<bool()>& ready) {
        // The three values are stages passed in order: `seen` when the condition holds on the GUI
        // thread, `synchronised` when that state has been copied to the scene graph, `frame` when
        // a swap follows. Without the middle stage, a threaded render loop could still be swapping
        // the previous frame after `seen` is set, and the time would come out too short.
        std::atomic<bool> seen{false};
        std::atomic<bool> synchronised{false};
        std::atomic<std::int64_t> frame{0};
        const auto a = QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
            if (!seen.load() && ready()) seen = true;
        });
        // Direct, because a threaded render loop emits this signal and frameSwapped on its own
        // thread; a queued handler would run late, when the GUI thread got round to it.
        const auto s = QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window, [&] { if (seen.load()) synchronised = true; },
            Qt::DirectConnection);
        const auto f = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                // The exchange succeeds only while `frame` is still 0, so later swaps cannot
                // overwrite the first time. A failed exchange writes the current value into
                // `none`, which is why it is set afresh in each call.
                std::int64_t none = 0;
                if (synchronised.load()) frame.compare_exchange_strong(none, nowNs());
            },
            Qt::DirectConnection);
        // Taken before the change, so the work done inside the invoked method counts too.
        const std::int64_t start = nowNs();
        change();
        // Asks for a frame even if the change itself schedules none; the stages above advance only
        // when the window renders.
        window->requestUpdate();
        const bool drawn = bench_support::spinUntil([&] { return frame.load() != 0; }, std::chrono::seconds(30));
        // The handlers refer to locals of this call and to `ready`, so they must be disconnected
        // before it returns.
        QObject::disconnect(a);
        QObject::disconnect(s);
        QObject::disconnect(f);
        // Nanoseconds to milliseconds: a difference of 16600000 gives 16.6.
        return drawn ? static_cast<double>(frame.load() - start) / 1e6 : -1;
    }
};

void BM_ImportPhraseStall(benchmark::State& state) {
    Program program;
    if (!program.start()) {
        state.SkipWithError("the window or the node's set-up is missing");
        return;
    }
    ClientController* ui = program.controller->uiController();
    int made = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        // The number goes into both the seed and the login, so no iteration imports a profile that
        // an earlier one made.
        const int n = made++;
        const QString phrase = phraseOf(benchSeed(n));
        const QString login = QStringLiteral("phrase%1").arg(n);
        // The phrase and the login are built before the clock starts, which leaves only the
        // blocking call in the measured time.
        const auto start = Clock::now();
        const bool imported = ui->importPhrase(login, QStringLiteral("Passw0rd-bench"), phrase);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!imported) {
            state.SkipWithError("importPhrase refused");
            // Leaves the loop rather than the function, so that the shutdown at the end still
            // runs.
            break;
        }
        // The benchmark library takes seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(ms / 1e3);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["stall_ms_max"] = slowestMs;
    program.startup.shutdown();
}

void BM_ImportHexStall(benchmark::State& state) {
    Program program;
    if (!program.start()) {
        state.SkipWithError("the window or the node's set-up is missing");
        return;
    }
    ClientController* ui = program.controller->uiController();
    int made = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        const int n = made++;
        const std::string login = "hex" + std::to_string(n);
        const std::string password = "Passw0rd-bench";
        // The HEX the export column shows for this seed and these credentials.
        state.PauseTiming();
        // Starting at 1000 keeps these seeds apart from those of the phrase case: modulo 256 the
        // five iterations use 232 to 236, the phrase case 0 to 4.
        const Cryptography::Seed seed = benchSeed(1000 + n);
        // The key comes from the login and password joined together, so importHex below must be
        // given the same pair.
        const auto sealed = Cryptography::encrypt_with_password(Cryptography::ByteView(seed.data(), seed.size()),
                                                                Utils::calculate_hash(login + password), true);
        state.ResumeTiming();
        if (!sealed) {
            state.SkipWithError("no HEX");
            break;
        }
        const QString hex = QString::fromStdString(Utils::to_hex(sealed->data(), sealed->size()));
        const auto start = Clock::now();
        const bool imported =
            ui->importHex(QString::fromStdString(login), QString::fromStdString(password), hex);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!imported) {
            state.SkipWithError("importHex refused");
            break;
        }
        state.SetIterationTime(ms / 1e3);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["stall_ms_max"] = slowestMs;
    program.startup.shutdown();
}

void BM_PasteToLaidOutChips(benchmark::State& state) {
    Program program;
    if (!program.start()) {
        state.SkipWithError("the window or the node's set-up is missing");
        return;
    }
    const QString phrase = phraseOf(benchSeed(7));
    double slowestMs = 0;
    for (auto _ : state) {
        QQuickItem* screen = program.importScreen();
        QQuickItem* flow = nullptr;
        if (screen) {
            // The argument is wrapped in a QVariant because an untyped parameter of a QML function
            // has that type; another type would not match the method.
            QMetaObject::invokeMethod(screen, "selectMethod", Q_ARG(QVariant, 0));
            // Lets the editor be drawn before the paste, so that opening it is not part of the
            // paste's time.
            bench_support::waitForFrame(program.window);
            flow = findShown(program.window->contentItem(), QStringLiteral("phrasesFlow"));
        }
        if (!flow) {
            state.SkipWithError("no phrase editor");
            break;
        }
        // The paste handler is called directly with the text, without the clipboard. The count
        // must be exactly 24: with 23 chips shown the wait goes on.
        const double ms = program.toFrame(
            [&] { QMetaObject::invokeMethod(flow, "handlePaste", Q_ARG(QVariant, phrase)); },
            [&] { return countShown(flow, QStringLiteral("wordChip")) == 24; });
        if (ms < 0) {
            state.SkipWithError("the chips were not drawn");
            break;
        }
        state.SetIterationTime(ms / 1e3);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["frame_ms_max"] = slowestMs;
    program.startup.shutdown();
}

void BM_FirstFrameOfStepOne(benchmark::State& state) {
    Program program;
    if (!program.start()) {
        state.SkipWithError("the window or the node's set-up is missing");
        return;
    }
    double slowestMs = 0;
    for (auto _ : state) {
        QQuickItem* screen = program.importScreen();
        if (!screen) {
            state.SkipWithError("no import screen");
            break;
        }
        // The import screen gets its own frame first, so the measured time starts from a method
        // list that is already open.
        bench_support::waitForFrame(program.window);
        const double ms = program.toFrame(
            [&] { QMetaObject::invokeMethod(screen, "selectMethod", Q_ARG(QVariant, 0)); },
            [&] { return countShown(screen, QStringLiteral("phraseStep")) == 1; });
        if (ms < 0) {
            state.SkipWithError("step 1 was not drawn");
            break;
        }
        state.SetIterationTime(ms / 1e3);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["frame_ms_max"] = slowestMs;
    program.startup.shutdown();
}

} // namespace

// The fixed count also limits the work: each iteration leaves one more profile in the data root.
BENCHMARK(BM_ImportPhraseStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportHexStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PasteToLaidOutChips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrameOfStepOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    const test_support::TempDir dir;
    // The environment must be in place before the benchmarks run, as each start-up happens inside
    // the call below; `dir` outlives that call.
    useFolder(dir.path());
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
