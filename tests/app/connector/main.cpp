// The connector's tests bind the fixed ports of the tunnels and port 80 of
// 127.0.0.1 and 127.0.0.2 (the camouflage hosts), so the binary moves into a
// network namespace of its own first; without one those cases skip.

#include <sodium.h>

#include "support/own_netns_main.h"

bool g_ownNetns = false;

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    return test_support::runInOwnNetns(argc, argv, {.without = "cases on fixed ports skip", .entered = &g_ownNetns},
                                       test_support::runCoreTests);
}
