#include "service_runtime.h"

#include <signal.h>

#include <exception>
#include <mutex>

#include "engine/singbox_inprocess_backend.h"
#include "service_logger.h"
#include "singbox_named_pipe_server.h"

namespace tarvel::vpn {

std::atomic<bool> stopRequested{false};

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from signal handlers");

std::mutex loggerMutex;
std::shared_ptr<Logger> logger; // guarded by loggerMutex

void requestStop(int) { stopRequested.store(true); }

void replaceLogger(std::shared_ptr<Logger> next) {
    std::lock_guard lock(loggerMutex);
    logger = std::move(next);
}

} // namespace

void installStopSignalHandlers() {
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

int runServer(const ServiceOptions& options, bool console) {
    stopRequested.store(false);
    auto runLogger = std::make_shared<Logger>(options.logFile, console);
    replaceLogger(runLogger);
    try {
        if (!runLogger->openError().empty()) runLogger->log(runLogger->openError());
        runLogger->log("Tarvel VPN service runtime starting");
        runLogger->log("Pipe: " + options.pipeName);
        auto backend = std::make_shared<SingBoxInProcessBackend>();
        {
            SingBoxNamedPipeServer server(options.pipeName, backend, logServiceMessage);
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
