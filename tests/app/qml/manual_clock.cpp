#include "manual_clock.h"

#include <algorithm>

#include <QCoreApplication>

ManualClock::ManualClock(QObject* parent) : QAnimationDriver(parent) {}

ManualClock::~ManualClock() { release(); }

void ManualClock::engage() {
    install();
    m_keepDriven.start();
}

void ManualClock::release() {
    m_keepDriven.stop();
    uninstall();
}

void ManualClock::advanceBy(int ms) {
    for (int left = std::max(ms, 0); left > 0;) {
        const int step = std::min(left, kFrameMs);
        m_elapsed += step;
        left -= step;
        advance();
        // What a tick started (a timer's handler, a property change) runs
        // before the next one.
        QCoreApplication::processEvents();
    }
}

void ManualClock::start() {
    // The animation system counts from the driver's start.
    m_elapsed = 0;
    QAnimationDriver::start();
}
