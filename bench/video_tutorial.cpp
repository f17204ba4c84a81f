// The tutorial player's costs on the X server (Mesa on Xvfb): from
// showVideoTutorialFor to the frame that shows the preview still (the first
// showing, which makes the player, as a counter), and to
// the first frame drawn while the video plays; and the frames drawn in 2 s
// while it stands paused at its end (none are needed: nothing moves). The
// main window with its controllers null and the login page hidden, as a
// signed-in user opens a tutorial.

#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "SRC/client/gui_startup.h"
#include "quick_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::sleepUntil;
using bench_support::spinUntil;

constexpr int kPlaying = 1; // QMediaPlayer::PlayingState

struct MainWindow {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* player = nullptr;

    MainWindow() {
        GuiStartup::addModuleImportPath(engine);
        QQmlContext* context = engine.rootContext();
        for (const char* name : {"tarvelController", "uiController", "connectController", "keyChain",
                                 "walletUIController", "notificationController", "etUtils"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        context->setContextProperty("isPlayMarket", false);
        context->setContextProperty("isTablet", false);
        context->setContextProperty("isSoftwareRendering", false);
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        // The player's layer: the player is made at its first showing.
        player = window->findChild<QQuickItem*>(QStringLiteral("videoTutorialLayer"));
        bench_support::waitForFrame(window);
        // What turns once at start-up (the VPN page's rings) ends first: its
        // frames are not the player's.
        if (!bench_support::waitForRest(window))
            std::fprintf(stderr, "the window still draws frames with nothing changing\n");
    }
    ~MainWindow() { delete window; }

    QObject* media() const {
        for (QObject* object : window->findChildren<QObject*>())
            if (object->inherits("QMediaPlayer")) return object;
        return nullptr;
    }
    void show() const { QMetaObject::invokeMethod(window, "showVideoTutorialFor", Q_ARG(QVariant, QStringLiteral("vpn_page"))); }
    bool hide() const {
        player->setVisible(false);
        // The content goes by a deferred delete, which a nested event loop
        // turn does not deliver by itself.
        return spinUntil([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return media() == nullptr;
        });
    }
    bool playing() const { return playing(media()); }
    // Whether `m`, the shown player's media, plays past its start.
    static bool playing(const QObject* m) {
        return m && m->property("playbackState").toInt() == kPlaying && m->property("position").toLongLong() > 0;
    }
};

void BM_ShowToPreviewFrame(benchmark::State& state) {
    MainWindow main;
    if (!main.player) {
        state.SkipWithError("the main window or its player did not load");
        return;
    }
    double first = -1;
    for (auto _ : state) {
        const FrameCount frames(main.window);
        const auto start = Clock::now();
        main.show();
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame after showing the player");
            return;
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        // The first showing also reads and makes the player.
        if (first < 0) first = took * 1e3;
        if (!main.hide()) {
            state.SkipWithError("the media stayed after hiding");
            return;
        }
    }
    state.counters["first_show_ms"] = first;
}

void BM_ShowToFirstVideoFrame(benchmark::State& state) {
    MainWindow main;
    if (!main.player) {
        state.SkipWithError("the main window or its player did not load");
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        main.show();
        // The player is made with the content, at once; found once, so
        // that the wait itself takes no time from the event loop.
        const QObject* media = main.media();
        if (!sleepUntil([&] { return MainWindow::playing(media); })) {
            state.SkipWithError("the video did not play (no H.264 decoder?)");
            return;
        }
        const FrameCount frames(main.window);
        if (!frames.waitForFrame()) {
            state.SkipWithError("no frame while the video plays");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!main.hide()) {
            state.SkipWithError("the media stayed after hiding");
            return;
        }
    }
}

void BM_FramesWhilePausedAtTheEnd(benchmark::State& state) {
    MainWindow main;
    if (!main.player) {
        state.SkipWithError("the main window or its player did not load");
        return;
    }
    int drawn = 0;
    for (auto _ : state) {
        main.show();
        if (!spinUntil([&] { return main.playing(); })) {
            state.SkipWithError("the video did not play (no H.264 decoder?)");
            return;
        }
        auto* video = main.window->findChild<QQuickItem*>(QStringLiteral("tutorialVideo"));
        const qint64 duration = main.media()->property("duration").toLongLong();
        QMetaObject::invokeMethod(video, "seek", Q_ARG(QVariant, QVariant::fromValue(duration - 100)));
        if (!spinUntil([&] { return video->property("atEnd").toBool() && !main.playing(); })) {
            state.SkipWithError("the end did not pause");
            return;
        }
        // Let the pause's own last frame through, then count.
        spinUntil([] { return false; }, std::chrono::milliseconds(500));
        const FrameCount frames(main.window);
        const auto start = Clock::now();
        spinUntil([] { return false; }, std::chrono::milliseconds(2000));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        drawn = frames.frames();
        if (!main.hide()) {
            state.SkipWithError("the media stayed after hiding");
            return;
        }
    }
    state.counters["frames_in_2s"] = drawn;
}

} // namespace

BENCHMARK(BM_ShowToPreviewFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ShowToFirstVideoFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FramesWhilePausedAtTheEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
