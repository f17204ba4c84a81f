#include "service_runtime.h"

#include <signal.h>

#include <exception>
#include <mutex>

#include "engine/singbox_inprocess_backend.h"
#include "service_logger.h"
#include "singbox_named_pipe_server.h"
#include "standard_stream_redirection.h"
#include "systemd_notifier.h"

namespace tarvel::vpn {

std::atomic<bool> stopRequested{false};

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from signal handlers");
static_assert(std::atomic<const SystemdNotifier*>::is_always_lock_free, "the notifier is read from signal handlers");

std::mutex loggerMutex;
std::shared_ptr<Logger> logger; // guarded by loggerMutex
// The standard streams' redirection of the current service run.
std::unique_ptr<StandardStreamRedirection> redirection;
std::atomic<const SystemdNotifier*> stopNotifier{nullptr};

void requestStop(int) {
    stopRequested.store(true);
    if (const SystemdNotifier* notifier = stopNotifier.load()) notifier->notify("STOPPING=1");
}

void replaceLogger(std::shared_ptr<Logger> next) {
    std::lock_guard lock(loggerMutex);
    logger = std::move(next);
}

} // namespace

void installStopSignalHandlers(const SystemdNotifier* notifier) {
    stopNotifier.store(notifier);
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

std::shared_ptr<Logger> currentLogger() {
    std::lock_guard lock(loggerMutex);
    return logger;
}

void logServiceMessage(const std::string& message) {
    // A copy of the pointer: a late client thread may log while the next
    // run replaces the logger.
    if (const std::shared_ptr<Logger> current = currentLogger()) current->log(message);
}

int runServer(const ServiceOptions& options, bool console, std::function<void()> onListening) {
    stopRequested.store(false);
    redirection.reset();
    if (!console && options.logFile && !options.logFile->empty())
        redirection = std::make_unique<StandardStreamRedirection>(*options.logFile);
    // Without a log file the lines go to standard error: the terminal in
    // console mode, the journal under systemd.
    const bool logFileGiven = options.logFile && !options.logFile->empty();
    auto runLogger = std::make_shared<Logger>(options.logFile, console || !logFileGiven);
    replaceLogger(runLogger);
    try {
        if (!runLogger->openError().empty()) runLogger->log(runLogger->openError());
        runLogger->log("Tarvel VPN service runtime starting");
        runLogger->log("Pipe: " + options.pipeName);
        auto backend = std::make_shared<SingBoxInProcessBackend>();
        {
            SingBoxNamedPipeServer server(options.pipeName, backend, logServiceMessage);
            if (onListening) server.setListeningCallback([&onListening](const std::string&) { onListening(); });
            server.run(stopRequested);
            backend->stopAll();
            runLogger->log("Tarvel VPN service runtime stopped");
        }
        // Client threads that outlived the wait hold their own share of it.
        backend.reset();
        return 0;
    } catch (const std::exception& error) {
        runLogger->log(std::string("Fatal error: ") + error.what());
        return kExitServiceSpecificError;
    }
}

} // namespace tarvel::vpn
