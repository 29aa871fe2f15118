// Checks that must see the program as freshly started (process-wide caches
// and one-time tables still empty) run in a new copy of the test program:
// GoogleTest's "threadsafe" death-test style re-executes the binary and runs
// only the statement. The check is a bool expression; a false result fails
// the test with the child's standard error shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#define EXPECT_IN_FRESH_PROCESS(check)                                                     \
    do {                                                                                   \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                    \
        EXPECT_EXIT(std::exit((check) ? 0 : 1), ::testing::ExitedWithCode(0), ".*");       \
    } while (false)
