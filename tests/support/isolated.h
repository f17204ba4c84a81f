#pragma once

// Runs a test body in a child process, so process-wide singletons (the
// logger, the shared pools, the node) start fresh whatever ran before in the
// same test binary. The child's standard output is sent to its standard
// error. The test framework prints nothing from such a child, so its own
// failures are written to standard error there, where the parent shows them;
// failures the parent recorded before the child began do not count.

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <unistd.h>

namespace test_support {

// How many results the running test holds so far.
inline int isolated_results_so_far() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? info->result()->total_part_count() : 0;
}

// Prints each failure recorded since `from` and gives the child's exit code.
inline int isolated_exit_code(int from) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return 1;
    const ::testing::TestResult* result = info->result();
    bool failed = false;
    for (int i = from; i < result->total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result->GetTestPartResult(i);
        if (!part.failed()) continue;
        failed = true;
        std::fprintf(stderr, "%s:%d: Failure\n%s\n", part.file_name() ? part.file_name() : "(unknown file)",
                     part.line_number(), part.message());
    }
    std::fflush(nullptr);
    return failed ? 1 : 0;
}

} // namespace test_support

#define RUN_ISOLATED(body)                                                                          \
    EXPECT_EXIT(                                                                                    \
        {                                                                                           \
            ::dup2(2, 1);                                                                           \
            const int isolated_from_ = ::test_support::isolated_results_so_far();                   \
            body;                                                                                   \
            std::fflush(nullptr);                                                                   \
            std::_Exit(::test_support::isolated_exit_code(isolated_from_));                         \
        },                                                                                          \
        ::testing::ExitedWithCode(0), "")
