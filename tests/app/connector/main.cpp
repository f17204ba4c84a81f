// The connector's tests bind the fixed ports of the tunnels and port 80 of
// 127.0.0.1 and 127.0.0.2 (the camouflage hosts), so the binary moves into a
// network namespace of its own first; without one those cases skip.

#include <cstdio>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sodium.h>

#include "support/own_netns.h"

bool g_ownNetns = false;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    g_ownNetns = test_support::enter_own_netns();
    if (!g_ownNetns) std::fprintf(stderr, "note: no network namespace of its own; cases on fixed ports skip\n");
    if (sodium_init() < 0) return 1;
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
