// The desktop's services on a message bus of the test's own: an application
// object for the D-Bus connections and every folder the program might write
// to a fresh one of the test's own.

#include <cstdlib>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "support/own_folders.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const test_support::TempDir home;
    test_support::useOwnFolders(home);
    // Only the buses the cases start are spoken to.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
