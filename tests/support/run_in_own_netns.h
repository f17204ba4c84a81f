#pragma once

// RUN_IN_OWN_NETNS(body): the body runs in a child process inside a network
// namespace of its own (see own_netns.h), so the tunnels' fixed ports are
// free; skipped where no namespace can be made.

#include <string>

#include <gtest/gtest.h>

#include "support/isolated.h"
#include "support/own_netns.h"

#define RUN_IN_OWN_NETNS(...)                                                                 \
    do {                                                                                      \
        const std::string unavailable = test_support::own_netns_unavailable();               \
        if (!unavailable.empty()) GTEST_SKIP() << unavailable;                                \
        RUN_ISOLATED(([&] {                                                                   \
            ASSERT_TRUE(test_support::enter_own_netns());                                     \
            __VA_ARGS__;                                                                      \
        })());                                                                                \
    } while (false)
