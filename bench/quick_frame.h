#pragma once

// Frame waiting and the common main of the benchmarks of Qt Quick windows.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "SRC/app_identity.h"
#include "SRC/client/gui_startup.h"
#include "spin_until.h"

namespace bench_support {

// The frames `window` draws from this object's making on. Made before a
// change whose frame is awaited when the event loop runs between the change
// and the wait (to see the change take): the frame can come in that turn.
// A frame counts only when its synchronisation with the items came after the
// making: a threaded render loop may be swapping a frame of the state before.
class FrameCount {
public:
    explicit FrameCount(QQuickWindow* window)
        : m_waiter(QAbstractEventDispatcher::instance()),
          m_synced(QObject::connect(window, &QQuickWindow::afterSynchronizing, [this] { m_fresh = true; })),
          m_swapped(QObject::connect(window, &QQuickWindow::frameSwapped, [this] {
              if (!m_fresh.load()) return;
              ++m_frames;
              if (m_waiter) m_waiter->wakeUp();
          })) {}
    ~FrameCount() {
        QObject::disconnect(m_synced);
        QObject::disconnect(m_swapped);
    }
    FrameCount(const FrameCount&) = delete;
    FrameCount& operator=(const FrameCount&) = delete;

    int frames() const { return m_frames.load(); }
    // Sleeps in the event loop until a frame has been drawn since the
    // making, or until `timeout` has passed (false). The swap wakes it.
    bool waitForFrame(std::chrono::milliseconds timeout = kWaitLimit) const {
        return sleepUntil([this] { return frames() > 0; }, timeout);
    }

private:
    // The making thread's, woken from the render thread at each frame.
    QAbstractEventDispatcher* m_waiter;
    // Both set on the render thread when the render loop has one.
    std::atomic<bool> m_fresh{false};
    std::atomic<int> m_frames{0};
    QMetaObject::Connection m_synced;
    QMetaObject::Connection m_swapped;
};

// Runs the event loop until `window` has drawn a frame after this call, or
// until `timeout` has passed (false). A window draws only when something in
// it changed, or when it is exposed: call it right after a change.
inline bool waitForFrame(QQuickWindow* window, std::chrono::milliseconds timeout = kWaitLimit) {
    return FrameCount(window).waitForFrame(timeout);
}

// The visible items of that name below `item`, in the item tree.
inline int countShown(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return 0;
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem* child : item->childItems()) count += countShown(child, name);
    return count;
}

// The first visible item of that name below `item`, or null.
inline QQuickItem* findShown(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findShown(child, name)) return found;
    return nullptr;
}

// Runs the event loop until `window` has drawn no frame for `quiet`: what
// animates at start-up (once, by design) has ended, so that a change's frame
// is the change's alone. False when frames still came at `timeout`.
inline bool waitForRest(QQuickWindow* window, std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                        std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    using Clock = std::chrono::steady_clock;
    // Shared with the handler, which the render thread may still be running
    // when the connection goes.
    const auto last = std::make_shared<std::atomic<Clock::rep>>(Clock::now().time_since_epoch().count());
    const QMetaObject::Connection swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [last] { *last = Clock::now().time_since_epoch().count(); }, Qt::DirectConnection);
    const bool rested = sleepUntil(
        [&] { return Clock::now() - Clock::time_point(Clock::duration(last->load())) >= quiet; }, timeout);
    QObject::disconnect(swapped);
    return rested;
}

// Runs the event loop until `window`, the program's main window, can be
// measured: no start-up waiter covers it (a root controller stand-in must
// say its storage is converted) and what starts with it has ended. False,
// with the reason on the error stream, while the waiter stays; frames that
// keep coming are reported and the run goes on.
inline bool settleMainWindow(QQuickWindow* window) {
    const bool uncovered = spinUntil(
        [window] {
            auto* waiter = window->findChild<QQuickItem*>(QStringLiteral("waiter"));
            return !waiter || !waiter->isVisible();
        },
        std::chrono::seconds(5));
    if (!uncovered) {
        std::fprintf(stderr, "the start-up waiter still covers the window\n");
        return false;
    }
    // The VPN page's rings, say, turn once at start-up.
    if (!waitForRest(window)) std::fprintf(stderr, "the window still draws frames with nothing changing\n");
    return true;
}

enum class Store { None, OwnSettings };
enum class Display { Offscreen, XServer };

// The main of a Qt Quick benchmark, with the program's QML types registered.
// Offscreen: the software renderer unless MIRELK_BENCH_RHI is set. XServer:
// the xcb platform with the default renderer (Mesa on Xvfb); the run ends at
// once without DISPLAY. With OwnSettings the program's identity is set and
// its settings live in a temporary folder of the run.
inline int runQuickBenchmarks(int& argc, char** argv, Store store, Display display = Display::Offscreen) {
    QTemporaryDir home;
    if (store == Store::OwnSettings) qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    if (display == Display::XServer) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "no X server: start Xvfb and set DISPLAY\n");
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("MIRELK_BENCH_RHI")) qputenv("QT_QUICK_BACKEND", "software");
    }
    // As the program's process is set up.
    GuiStartup::prepareProcess();
    QGuiApplication app(argc, argv);
    if (store == Store::OwnSettings) {
        QCoreApplication::setApplicationName(AppIdentity::kGuiApplication);
        QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    }
    GuiStartup::registerTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
