#pragma once

// Runs a test body in a child process, so process-wide singletons (the
// logger, the shared pools, the node) start fresh whatever ran before in the
// same test binary. The child's standard output is sent to its standard
// error, so the parent shows the child's failure messages when it fails.

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <unistd.h>

#define RUN_ISOLATED(body)                                                                          \
    EXPECT_EXIT(                                                                                    \
        {                                                                                           \
            ::dup2(2, 1);                                                                           \
            body;                                                                                   \
            std::fflush(nullptr);                                                                   \
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);                                      \
        },                                                                                          \
        ::testing::ExitedWithCode(0), "")
