/*
 * Turns termination signals into an orderly shutdown on the Qt event loop. The handler writes to a
 * pipe, a socket notifier wakes onSignal on the object's thread, and that calls closeApplication,
 * which can also be called directly.
 */
#include "SRC/client/quit_signals.h"

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include "utils/logs_manager.h"

namespace {

// Shared by the whole process, since a signal handler has no object to work on; made once and
// reused by a later QuitSignals.
int g_pipe[2] = {-1, -1};

constexpr std::chrono::seconds kWatchdog{10};

void onQuitSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a signal handler.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    // O_NONBLOCK serves both ends: the handler cannot hang on a full pipe, and the draining loop
    // in onSignal stops once the pipe is empty.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        LOG_MESSAGE(LogLevel::Warning, "Quit signals: no pipe, signals end the process at once");
        return;
    }
    // The notifier is set up before the handlers, so a byte written by the first signal already
    // has its reader.
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onSignal);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void QuitSignals::onSignal() {
    char buffer[16];
    // Drains the pipe, so several signals that arrived together cause one shutdown and the
    // notifier does not fire again for old bytes.
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    LOG_MESSAGE(LogLevel::None, "Quit signal received, closing the application");
    closeApplication();
}

void QuitSignals::closeApplication() {
    // Should the shutdown hang, the process still ends; exit() is never
    // called while other threads run. A watchdog that cannot start leaves
    // the shutdown to itself rather than failing it.
    try {
        // Each call starts its own watchdog, so a second signal does not extend the time left from
        // the first.
        std::thread([] {
            std::this_thread::sleep_for(kWatchdog);
            LOG_MESSAGE(LogLevel::Warning, "Shutdown took longer than {} s, ending the process", kWatchdog.count());
            ::_exit(0);
        }).detach();
    } catch (const std::system_error& error) {
        LOG_MESSAGE(LogLevel::Warning, "The shutdown watchdog could not start: {}", error.what());
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->close();
    QCoreApplication::quit();
}
