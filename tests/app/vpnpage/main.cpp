// The VPN page controller's tests. Cases with a node make the process's one
// node, so ctest runs every case in a process of its own; each takes a
// network namespace of its own where it can (the network check probes fixed
// ports, a DISCONNECT goes to a public test address on the loopback).

#include <sodium.h>

#include "support/own_netns_main.h"

bool g_ownNetns = false;

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    return test_support::runInOwnNetns(argc, argv, {.without = "cases on fixed ports skip", .entered = &g_ownNetns},
                                       test_support::runCoreTests);
}
