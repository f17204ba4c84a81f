// The filter state, the local filter tunnel and the traffic request need an
// application object (its names give the filter folder; the request runs an
// event loop). The binary binds the fixed tunnel ports of 127.0.0.1, so it
// moves into a network namespace of its own first when it can; the chain
// through the service makes namespaces of its own either way.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/own_netns_main.h"

namespace {

int runTests(int argc, char** argv) {
    // The writable data folder lies below the test's own folder, never the user's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("mirelk-filters-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Group"));
    QCoreApplication::setApplicationName(QStringLiteral("MirelkVpn"));
    const int result = test_support::runCoreTests(argc, argv);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return test_support::runInOwnNetns(
        argc, argv, {.without = "the port checks use the host's loopback", .threadsafeDeathTests = true}, runTests);
}
