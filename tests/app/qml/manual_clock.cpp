#include "manual_clock.h"

#include <algorithm>

#include <QCoreApplication>
#include <QtGlobal>

namespace {
// Queued work that queues more: a started Timer's job joins the animation
// timer through a queued call, and that timer joins the driver through
// another. A pass of the event loop leaves what its own events posted to the
// next pass.
constexpr int kSettlePasses = 3;
} // namespace

ManualClock::ManualClock(QObject* parent) : QAnimationDriver(parent) {}

ManualClock::~ManualClock() { release(); }

bool ManualClock::engage() {
    if (m_engaged) return isRunning();
    install();
    m_engaged = true;
    m_keepDriven.start();
    // The animation timer starts the installed driver through queued calls.
    settle();
    if (isRunning()) {
        // The animations last moved at the real driver's latest frame: they
        // catch up with the moment the clock took over, so that what starts
        // next counts from that moment and not from that frame.
        advance();
        return true;
    }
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

void ManualClock::settle() {
    for (int pass = 0; pass < kSettlePasses; ++pass) QCoreApplication::processEvents();
}

bool ManualClock::advanceBy(int ms) {
    // What a case started just before (a Timer, a state change's animation)
    // joins the clock first, so that it counts from the first step on.
    settle();
    // A stopped driver would have the animation system read the wall clock.
    if (!isRunning()) {
        qWarning("The manual clock is not driving the animations: time was not moved");
        return false;
    }
    for (int left = std::max(ms, 0); left > 0;) {
        const int step = std::min(left, kFrameMs);
        m_elapsed += step;
        left -= step;
        advance();
        settle();
    }
    return true;
}

void ManualClock::start() {
    // The animation system counts from the driver's start.
    m_elapsed = 0;
    QAnimationDriver::start();
}
