// Entry point of the whole-program tests. The toolkit is not started here:
// each test starts the program itself, in a fresh process (ProgramHarness).
// Failures are also written to standard error, the one stream the parent
// process shows of a fresh process.
#include <gtest/gtest.h>

#include <cstdio>

namespace {
class FailuresToStandardError : public testing::EmptyTestEventListener
{
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                         result.message());
    }
};
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailuresToStandardError);
    return RUN_ALL_TESTS();
}
