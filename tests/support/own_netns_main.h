#pragma once

// The main function of test binaries whose cases bind fixed ports (the
// node's, the tunnels', port 53): gtest's flags are read, then the process
// moves into a network namespace of its own where it can (as root), so test
// processes running side by side never meet on a port; then the cases run
// under the application object the binary needs.

#include <cstdio>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "support/own_netns.h"

namespace test_support {

struct OwnNetnsMain {
    // Said on stderr when no namespace could be entered (null: nothing).
    const char* without = nullptr;
    // A mount namespace as well, whose mounts (over /etc files, say) reach
    // nobody else.
    bool ownMounts = false;
    // Death tests run the binary again (fork and exec, not fork alone):
    // threads are running.
    bool threadsafeDeathTests = false;
    // Set to whether the namespace was entered, for cases that skip without.
    bool* entered = nullptr;
};

// Runs the cases with no application object.
inline int runPlainTests(int, char**) { return RUN_ALL_TESTS(); }

// Runs the cases under a core application.
inline int runCoreTests(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// `run(argc, argv)` makes the application object and runs the cases; it gets
// the arguments gtest left.
template <typename Run>
int runInOwnNetns(int argc, char** argv, const OwnNetnsMain& how, Run run) {
    ::testing::InitGoogleTest(&argc, argv);
    if (how.threadsafeDeathTests) ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const bool entered = enter_own_netns(how.ownMounts);
    if (how.entered) *how.entered = entered;
    if (!entered && how.without) std::fprintf(stderr, "note: no network namespace of its own; %s\n", how.without);
    return run(argc, argv);
}

} // namespace test_support
