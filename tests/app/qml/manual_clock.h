#pragma once

// An animation driver whose time moves only when a test moves it. Installed,
// it drives every animation of the thread, and QML Timers with them (they run
// on the animation clock): a case then steps time exactly, unaffected by the
// machine's load. Animators (OpacityAnimator and the like) are the exception:
// they start at the next frame the window draws, which the platform paces in
// real time, and follow the clock from then on.

#include <QAbstractAnimation>
#include <QAnimationDriver>

class ManualClock : public QAnimationDriver {
public:
    explicit ManualClock(QObject* parent = nullptr);
    ~ManualClock() override;

    // Installs the clock; its time starts where the animation time stands,
    // so time that ran before counts as it ran. False when another driver
    // holds the animations (the threaded render loop installs one of its
    // own): the clock then drives nothing.
    bool engage();
    // Gives the animations back to real time.
    void release();

    // Moves time on by `ms` milliseconds in steps of at most one frame, so
    // that animations pass through their frames and timers fire in order.
    // A Timer fires at most once a step, as it does at the program's frame
    // rate. False, with a warning, when the clock is not driving (then
    // nothing moved).
    bool advanceBy(int ms);

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override;

private:
    // Runs what the last step queued (a timer's handler, an animation that
    // joins the clock, which joins through a queued call that may queue one
    // more) before time moves again.
    static void settle();

    // While only timers run, the animation system waits for the first of
    // them on a real timer of its own instead of the driver; an animation
    // that never ends keeps it on the driver.
    class KeepDriven : public QAbstractAnimation {
    public:
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override {}
    };

    static constexpr int kFrameMs = 16;
    qint64 m_elapsed = 0;
    bool m_engaged = false;
    KeepDriven m_keepDriven;
};
