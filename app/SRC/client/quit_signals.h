#pragma once

// SIGINT, SIGTERM and SIGHUP in the GUI process take the way of closing the
// application: the windows close, the event loop quits and a 10 s watchdog
// ends the process should the shutdown hang. The signal handler only writes
// a byte into a pipe that the GUI thread reads.

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // Closes the windows, quits the loop and starts the watchdog.
    static void closeApplication();

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};
