// The filter state, the local filter tunnel and the traffic request need an
// application object (its names give the filter folder; the request runs an
// event loop). The binary binds the fixed tunnel ports of 127.0.0.1, so it
// moves into a network namespace of its own first when it can; the chain
// through the service makes namespaces of its own either way.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/own_netns.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    if (!test_support::enter_own_netns())
        std::fprintf(stderr, "note: no network namespace of its own; the port checks use the host's loopback\n");
    // The writable data folder lies below the test's own folder, never the user's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("mirelk-filters-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Group"));
    QCoreApplication::setApplicationName(QStringLiteral("MirelkVpn"));
    QCoreApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
