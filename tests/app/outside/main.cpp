// The outside-service clients under a core application, with the program's
// settings identity and every folder it might write to (settings, cache,
// runtime) fresh ones of the test's own. The same binary is the child of
// the installer tests when MIRELK_TEST_INSTALL_CHILD names its folder, and
// the analytics teardown case's child when MIRELK_TEST_ANALYTICS_TEARDOWN_CHILD
// is set.

#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "SRC/app_identity.h"
#include "app/outside/analytics_teardown_child.h"
#include "app/outside/install_child.h"
#include "support/temp_dir.h"
#include "utils/logs_manager.h"

int main(int argc, char** argv) {
    if (const char* folder = std::getenv("MIRELK_TEST_INSTALL_CHILD")) return outside_test::runInstallChild(argc, argv, folder);
    if (std::getenv("MIRELK_TEST_ANALYTICS_TEARDOWN_CHILD") != nullptr)
        return outside_test::runAnalyticsTeardownChild(argc, argv);

    ::testing::InitGoogleTest(&argc, argv);
    LogsManager::instance();
    const test_support::TempDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const auto folder = home / name;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(name, folder.c_str(), 1);
    }
    ::setenv("HOME", home.path().c_str(), 1);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(AppIdentity::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(AppIdentity::kGuiApplication));
    return RUN_ALL_TESTS();
}
