// The VPN page controller's tests. Cases with a node make the process's one
// node, so ctest runs every case in a process of its own; each takes a
// network namespace of its own where it can (the network check probes fixed
// ports, a DISCONNECT goes to a public test address on the loopback).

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
