// TarvelVpnService: runs VPN core instances for the application, which asks
// for them over the service's Unix socket. Installed, it runs as a systemd
// notify service.

#include <iostream>
#include <memory>
#include <string>

#include "engine/service_pipe_protocol.h"
#include "service_installer.h"
#include "service_options.h"
#include "service_runtime.h"
#include "systemd_notifier.h"
#include "systemd_service_host.h"

namespace {

constexpr int kExitInvalidParameter = 87;
constexpr int kExitFailedServiceControllerConnect = 1063;

int runAsService(const tarvel::vpn::ServiceOptions& options, bool serviceAsked) {
    using namespace tarvel::vpn;
    std::string error;
    const std::unique_ptr<SystemdNotifier> notifier = SystemdNotifier::fromEnvironment(error);
    if (!notifier) {
        if (!serviceAsked) return -1;
        std::cerr << "Failed to start service dispatcher: " << kExitFailedServiceControllerConnect
                  << ": The service process could not connect to the service controller.\n";
        return kExitFailedServiceControllerConnect;
    }
    installStopSignalHandlers(notifier.get());
    // The exit status is the manager's report of the run: 0, or 1066 after a
    // fatal error.
    const int result = runServer(options, false, [&notifier] { notifier->notify("READY=1"); });
    installStopSignalHandlers(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvel::vpn;
    std::ios::sync_with_stdio(false);
    const ServiceOptions options = parseOptions(commandLineArguments(argc, argv));

    if (options.help) {
        std::cout << usageText() << std::flush;
        return 0;
    }
    if (options.installService && options.uninstallService) {
        std::cerr << "Use either --install-service or --uninstall-service, not both.\n";
        return kExitInvalidParameter;
    }
    if (options.installService || options.uninstallService) {
        SystemdServiceHost host;
        ServiceInstaller installer(host, std::cout, std::cerr);
        return options.installService ? installer.installService(options) : installer.uninstallService();
    }

    // systemd starts a notify service with NOTIFY_SOCKET set; without it
    // there is no service manager to report to, and a plain start runs in
    // the console.
    if (!options.console) {
        const int result = runAsService(options, options.service);
        if (result >= 0) return result;
    }
    installStopSignalHandlers();
    return runServer(options, true);
}
