#pragma once

// What installing and controlling TarvelVpnService needs of the system's
// service manager: one small interface, so the installer's steps can run
// against a unit folder and a service manager of a test's own.

#include <optional>
#include <string>

namespace tarvel::vpn {

// A step's outcome: code 0, or the step's error number (an errno, or the
// exit status of the manager's tool) with the text to show.
struct HostResult {
    int code = 0;
    std::string message;

    bool ok() const { return code == 0; }
    static HostResult success() { return {}; }
};

enum class ServiceActivity {
    Stopped, // inactive, failed or not loaded
    Running, // active, or on its way up or down
};

class ServiceHost {
public:
    virtual ~ServiceHost() = default;

    // Whether this process may manage system services.
    virtual HostResult checkAccess() = 0;
    // The absolute path of the program to register; empty, with the reason,
    // when it cannot be found.
    virtual std::optional<std::string> executablePath(HostResult& failure) = 0;
    // The group the service runs in, made when it is missing.
    virtual HostResult ensureGroup(const std::string& name) = 0;

    virtual std::string unitPath() const = 0;
    virtual bool unitInstalled() = 0;
    // Replaces the unit as one step: the old text stays when this fails.
    virtual HostResult writeUnit(const std::string& text) = 0;
    virtual HostResult removeUnit() = 0;

    // Empty when the manager could not be asked.
    virtual std::optional<ServiceActivity> activity() = 0;
    // Whether a process of the service is still alive; empty when the
    // manager could not be asked.
    virtual std::optional<bool> processRemains() = 0;

    virtual HostResult reload() = 0;
    virtual HostResult enable() = 0;
    virtual HostResult disable() = 0;
    virtual HostResult mask() = 0;
    virtual HostResult unmask() = 0;
    virtual HostResult start() = 0;
    // Asks for a stop and returns without waiting for it.
    virtual HostResult requestStop() = 0;
};

} // namespace tarvel::vpn
