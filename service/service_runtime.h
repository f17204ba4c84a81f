#pragma once

// The run-time shared by the console run and the service run: opens the
// log, loads the VPN core in-process, serves the pipe until a stop is asked
// for, then stops every instance.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "service_options.h"

namespace tarvel::vpn {

class Logger;
class SystemdNotifier;

// Set by the console's signal handlers and by the service manager's stop;
// read by the pipe server's accept loop.
extern std::atomic<bool> stopRequested;

inline constexpr int kExitServiceSpecificError = 1066;

// SIGINT, SIGTERM and SIGHUP set stopRequested; with a notifier, each also
// reports STOPPING=1 to the service manager. The notifier must outlive the
// handlers.
void installStopSignalHandlers(const SystemdNotifier* notifier = nullptr);

// 0 once the server has returned and the instances are stopped; 1066 when
// the run ended by an exception (a core that cannot be loaded, a socket that
// cannot be set up). Outside the console, standard output and error go into
// the log file for the run. onListening runs once the socket listens.
int runServer(const ServiceOptions& options, bool console, std::function<void()> onListening = {});

// The logger of the current run, or null before the first one.
std::shared_ptr<Logger> currentLogger();
// Passes a message to the current logger; dropped when there is none.
void logServiceMessage(const std::string& message);

} // namespace tarvel::vpn
