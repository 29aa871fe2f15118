// Checks that must see the program as freshly started (process-wide caches
// and one-time tables still empty) run in a new copy of the test program:
// GoogleTest's "threadsafe" death-test style re-executes the binary and runs
// only the statement. The check is a bool expression; a false result fails
// the test with the child's standard error shown. The child forwards no test
// events, so its own failures are written to standard error before it ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The exit status of a fresh process after its check: 0 when the check
// passed and nothing failed, else 1 after naming the failures.
inline int FreshProcessStatus(bool passed)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const testing::TestResult* result = test ? test->result() : nullptr;
    for (int i = 0; result && i < result->total_part_count(); ++i) {
        const testing::TestPartResult& part = result->GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                         part.message());
    }
    return passed && !testing::Test::HasFailure() ? 0 : 1;
}

#define EXPECT_IN_FRESH_PROCESS(check)                                                     \
    do {                                                                                   \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                    \
        EXPECT_EXIT(std::exit(FreshProcessStatus(check)), ::testing::ExitedWithCode(0), ".*"); \
    } while (false)
