#include "manual_clock.h"

#include <algorithm>

#include <QCoreApplication>

ManualClock::ManualClock(QObject* parent) : QAnimationDriver(parent) {}

ManualClock::~ManualClock() { release(); }

bool ManualClock::engage() {
    if (m_engaged) return isRunning();
    install();
    m_engaged = true;
    m_keepDriven.start();
    // The animation timer starts the installed driver through queued calls.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (isRunning()) return true;
    // Not installed: there is nothing to uninstall.
    m_keepDriven.stop();
    m_engaged = false;
    return false;
}

void ManualClock::release() {
    if (!m_engaged) return;
    m_keepDriven.stop();
    uninstall();
    m_engaged = false;
}

void ManualClock::advanceBy(int ms) {
    // An animation started just before (a state change, a binding) joins
    // the clock through a queued call, which may queue one more; it counts
    // from the first step on.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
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
