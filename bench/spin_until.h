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
