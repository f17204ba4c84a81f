#pragma once

// The service manager on Linux: systemd. The unit file is written into a
// folder of systemd's search path and the manager is driven with systemctl,
// run as a program with separate arguments. Where those live is
// configurable, so tests give it a folder and a systemctl of their own.

#include <string>
#include <vector>

#include "service_host.h"

namespace tarvel::vpn {

class SystemdServiceHost : public ServiceHost {
public:
    struct Config {
        // In systemd's search path; /etc/systemd/system stays the
        // administrator's, for masks and overrides.
        std::string unitFolder = "/usr/local/lib/systemd/system";
        std::string systemctl = "/usr/bin/systemctl";
        std::string groupadd = "/usr/sbin/groupadd";
        // The program to register; empty: this process's own executable.
        std::string executable;
    };

    SystemdServiceHost();
    explicit SystemdServiceHost(Config config);

    HostResult checkAccess() override;
    std::optional<std::string> executablePath(HostResult& failure) override;
    HostResult ensureGroup(const std::string& name) override;

    std::string unitPath() const override;
    bool unitInstalled() override;
    HostResult writeUnit(const std::string& text) override;
    HostResult removeUnit() override;

    std::optional<ServiceActivity> activity() override;
    std::optional<bool> processRemains() override;

    HostResult reload() override;
    HostResult enable() override;
    HostResult disable() override;
    HostResult mask() override;
    HostResult unmask() override;
    HostResult start() override;
    HostResult requestStop() override;

private:
    // systemctl with these arguments; its output goes to output when given.
    HostResult systemctl(const std::vector<std::string>& arguments, std::string* output = nullptr);

    Config m_config;
};

} // namespace tarvel::vpn
