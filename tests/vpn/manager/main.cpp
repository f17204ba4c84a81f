// The manager's tests bind the fixed tunnel ports of 127.0.0.1 (the port
// wait), so the binary moves into a network namespace of its own first when
// it can; the namespaced chain tests make their own namespaces either way.

#include "support/own_netns_main.h"

int main(int argc, char** argv) {
    return test_support::runInOwnNetns(
        argc, argv, {.without = "the port checks use the host's loopback", .threadsafeDeathTests = true},
        test_support::runPlainTests);
}
