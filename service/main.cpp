// TarvelVpnService: runs VPN core instances for the application, which asks
// for them over the service's Unix socket.

#include <cstdlib>
#include <iostream>

#include "engine/service_pipe_protocol.h"
#include "service_options.h"
#include "service_runtime.h"

namespace {

constexpr int kExitInvalidParameter = 87;
constexpr int kExitFailedServiceControllerConnect = 1063;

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
        std::cerr << "Installing and removing the systemd service is not part of this build yet.\n";
        return EXIT_FAILURE;
    }

    // systemd starts a notify service with NOTIFY_SOCKET set; without it
    // there is no service manager to report to.
    const bool underServiceManager = std::getenv("NOTIFY_SOCKET") != nullptr;
    if (!options.console && underServiceManager) {
        installStopSignalHandlers();
        return runServer(options, false);
    }
    if (!options.console && options.service) {
        std::cerr << "Failed to start service dispatcher: " << kExitFailedServiceControllerConnect
                  << ": The service process could not connect to the service controller.\n";
        return kExitFailedServiceControllerConnect;
    }
    installStopSignalHandlers();
    return runServer(options, true);
}
