/*
 * Registers the service with the system's service manager, removes it, and stops it, leaving the
 * system work to a host object. An install checks access and builds the whole unit text first,
 * then stops an older service, writes and loads the unit, sets its start type and starts it if
 * asked. A step that fails outside the waits ends the run with its text printed and its code
 * returned. The waits for a stop differ: they give up at a limit with a message, and the caller
 * carries on.
 */
#include "service_installer.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <thread>

#include "engine/service_pipe_protocol.h"
#include "engine/singbox_inprocess_backend.h"
#include "service_unit.h"

namespace tarvel::vpn {

namespace {

using Clock = std::chrono::steady_clock;

// The log file as the service will find it: its working folder is "/", not
// the installer's.
void makeLogFileAbsolute(ServiceOptions& options) {
    if (!options.logFile || options.logFile->empty()) return;
    const std::filesystem::path path(*options.logFile);
    // Joined and tidied as text only, so the file need not exist yet: from /srv, "logs/../vpn.log"
    // becomes "/srv/vpn.log".
    if (path.is_relative()) options.logFile = (std::filesystem::current_path() / path).lexically_normal().string();
}

} // namespace

// The host and both streams are kept by reference and must outlive the installer.
ServiceInstaller::ServiceInstaller(ServiceHost& host, std::ostream& out, std::ostream& err, ServiceControlTimings timings)
    : m_host(host), m_out(out), m_err(err), m_timings(timings) {}

int ServiceInstaller::fail(const HostResult& result) {
    m_err << result.message << std::endl;
    return result.code;
}

int ServiceInstaller::installService(const ServiceOptions& requested) {
    if (const HostResult access = m_host.checkAccess(); !access.ok()) return fail(access);

    HostResult failure;
    const std::optional<std::string> executable = m_host.executablePath(failure);
    if (!executable) return fail({failure.code, "Failed to resolve executable path: " + failure.message});
    // The unit runs this file as root: nobody but root may be able to change
    // it, or the folder it lies in.
    if (const std::string problem = SingBoxInProcessBackend::ownershipProblem(*executable); !problem.empty())
        return fail({EPERM, "Refusing to register " + *executable + ": " + problem});

    // The settings hold a copy of the options, so the path made absolute below does not reach the
    // caller's own.
    ServiceUnitSettings settings{*executable, requested, std::nullopt};
    try {
        makeLogFileAbsolute(settings.options);
    } catch (const std::filesystem::filesystem_error& error) {
        return fail({error.code().value(), "Failed to resolve the log file's path: " + systemErrorMessage(error.code().value())});
    }
    std::string error;
    // Only whether a path comes back matters here; the unit carries the pipe name as given.
    if (pipeSocketPath(settings.options.pipeName, true, error).empty())
        return fail({EINVAL, "Invalid pipe name: " + error});
    if (const char* core = std::getenv("TARVEL_VPN_CORE"); core != nullptr && *core != '\0') settings.corePath = core;
    // The command is built here for the message printed below; serviceUnitText builds it again for
    // itself. When it comes back empty the unit is skipped, so error keeps the first reason.
    const std::string command = buildServiceBinaryPath(settings, error);
    const std::string unit = command.empty() ? std::string() : serviceUnitText(settings, error);
    if (unit.empty()) return fail({EINVAL, "Failed to build the service unit: " + error});

    // The options are checked and the text is complete before this step, so a bad pipe name or a
    // control character in a path leaves an older service running.
    if (const HostResult group = m_host.ensureGroup(std::string(kServiceGroup)); !group.ok()) return fail(group);

    // Neither wait returns a result: if the old service outlasts them, the new unit is still
    // written.
    if (m_host.unitInstalled()) {
        stopServiceAndWait();
        waitForOldRegistration();
    }
    if (const HostResult written = m_host.writeUnit(unit); !written.ok()) return fail(written);
    if (const HostResult reloaded = m_host.reload(); !reloaded.ok()) return fail(reloaded);

    // A mask left by an earlier "disabled" install would hide the new unit.
    if (const HostResult unmasked = m_host.unmask(); !unmasked.ok()) return fail(unmasked);
    HostResult startType;
    // Delayed and plain auto are both just enabled; the delay lies in the unit text, which orders
    // the service after network-online.target. Demand disables, to undo the enabling of an earlier
    // install.
    switch (startTypeOf(settings.options.startup)) {
    case StartType::DelayedAuto:
    case StartType::Auto: startType = m_host.enable(); break;
    case StartType::Demand: startType = m_host.disable(); break;
    case StartType::Disabled:
        startType = m_host.disable();
        if (startType.ok()) startType = m_host.mask();
        break;
    }
    if (!startType.ok()) return fail(startType);

    m_out << "Installed " << kServiceName << "\n"
          << "Binary path: " << command << "\n"
          << "Startup: " << settings.options.startup << std::endl;

    if (settings.options.start) {
        // Already running counts as started: systemctl start succeeds then.
        if (const HostResult started = m_host.start(); !started.ok()) return fail(started);
        m_out << "Started " << kServiceName << std::endl;
    }
    return 0;
}

int ServiceInstaller::uninstallService() {
    if (const HostResult access = m_host.checkAccess(); !access.ok()) return fail(access);
    // Nothing to remove counts as success, so a second uninstall also returns 0.
    if (!m_host.unitInstalled()) {
        m_out << kServiceName << " is not installed" << std::endl;
        return 0;
    }
    stopServiceAndWait();
    if (const HostResult unmasked = m_host.unmask(); !unmasked.ok()) return fail(unmasked);
    // Disabling comes before the unit file goes, since systemd reads the links to remove from its
    // [Install] section.
    if (const HostResult disabled = m_host.disable(); !disabled.ok()) return fail(disabled);
    if (const HostResult removed = m_host.removeUnit(); !removed.ok()) return fail(removed);
    if (const HostResult reloaded = m_host.reload(); !reloaded.ok()) return fail(reloaded);
    m_out << "Uninstalled " << kServiceName << std::endl;
    return 0;
}

void ServiceInstaller::stopServiceAndWait() {
    const std::optional<ServiceActivity> first = m_host.activity();
    // An unknown state is treated like a stopped one: no stop is requested and nothing is printed.
    if (!first || *first == ServiceActivity::Stopped) return;
    m_host.requestStop(); // a refused stop shows in the waiting below
    const auto deadline = Clock::now() + m_timings.stopLimit;
    // With the default timings this looks about 300 times at most, every 200 ms for 60 seconds.
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(m_timings.stopPoll);
        const std::optional<ServiceActivity> now = m_host.activity();
        // A manager that no longer answers ends the wait early, with the same message as a
        // timeout.
        if (!now) break;
        if (*now == ServiceActivity::Stopped) return;
    }
    m_err << "Timed out waiting for " << kServiceName << " to stop" << std::endl;
}

void ServiceInstaller::waitForOldRegistration() {
    const auto deadline = Clock::now() + m_timings.oldRegistrationLimit;
    for (;;) {
        const std::optional<ServiceActivity> activity = m_host.activity();
        const std::optional<bool> remains = m_host.processRemains();
        if (!activity || !remains) break;
        // Both must hold, as the unit can count as stopped while one of its processes is still
        // alive.
        if (*activity == ServiceActivity::Stopped && !*remains) return;
        // Tested after the look at the state, so even a limit of zero checks once.
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(m_timings.oldRegistrationPoll);
    }
    m_err << "Previous " << kServiceName << " has not stopped yet" << std::endl;
}

} // namespace tarvel::vpn
