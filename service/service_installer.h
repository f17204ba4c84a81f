#pragma once

// Installs, removes and stops TarvelVpnService through a service host. Each
// step that fails writes its text to the error stream and its error number
// becomes the result; 0 is success.

#include <chrono>
#include <iosfwd>

#include "service_host.h"
#include "service_options.h"

namespace tarvel::vpn {

struct ServiceControlTimings {
    std::chrono::milliseconds stopPoll{200};
    std::chrono::milliseconds stopLimit{60000};
    // How long an older registration may take to be gone before a new one
    // replaces it.
    std::chrono::milliseconds oldRegistrationPoll{250};
    std::chrono::milliseconds oldRegistrationLimit{30000};
};

class ServiceInstaller {
public:
    ServiceInstaller(ServiceHost& host, std::ostream& out, std::ostream& err, ServiceControlTimings timings = {});

    int installService(const ServiceOptions& options);
    int uninstallService();
    // Asks a running service to stop and waits for it, at most the stop limit.
    void stopServiceAndWait();

private:
    int fail(const HostResult& result);
    void waitForOldRegistration();

    ServiceHost& m_host;
    std::ostream& m_out;
    std::ostream& m_err;
    ServiceControlTimings m_timings;
};

} // namespace tarvel::vpn
