// The manager's tests bind the fixed tunnel ports of 127.0.0.1 (the port
// wait), so the binary moves into a network namespace of its own first when
// it can; the namespaced chain tests make their own namespaces either way.

#include <gtest/gtest.h>

#include "support/own_netns.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    if (!test_support::enter_own_netns())
        std::fprintf(stderr, "note: no network namespace of its own; the port checks use the host's loopback\n");
    return RUN_ALL_TESTS();
}
