#pragma once

// Bounded waits of the benchmarks. A benchmark waits on the event loop for
// something the code under measure does (a frame, a reply, a row count); when
// that never happens it must say so and go on to the next benchmark rather
// than spin for ever, so every wait has a deadline far above any figure it
// could be measuring.

#include <chrono>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace bench_support {

inline constexpr std::chrono::milliseconds kWaitLimit{std::chrono::seconds(60)};

// Runs the event loop in slices of `sliceMs` (without sleeping between them:
// the wait itself is often what is timed) until `done()` holds or `timeout`
// has passed. Returns whether `done()` held.
template <typename Predicate>
bool spinUntil(Predicate&& done, std::chrono::milliseconds timeout = kWaitLimit, int sliceMs = 5) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
    return true;
}

// Like spinUntil, but sleeps in the event loop between events, checking
// `done()` after each of them and at least every `tick`. For waits beside
// threads that need the cores: a busy GUI thread takes one from them (from
// a software rasterizer's threads, say) where the program's own would
// sleep. What `done()` watches from another thread should wake this one's
// event dispatcher (`QAbstractEventDispatcher::wakeUp`).
template <typename Predicate>
bool sleepUntil(Predicate&& done, std::chrono::milliseconds timeout = kWaitLimit,
                std::chrono::milliseconds tick = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.start(tick);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs `loop` (which the awaited handler quits) until it is quit or `timeout`
// has passed. Returns whether `done()` then holds.
template <typename Predicate>
bool execUntil(QEventLoop& loop, Predicate&& done, std::chrono::milliseconds timeout = kWaitLimit) {
    if (done()) return true;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    loop.exec();
    return done();
}

} // namespace bench_support
