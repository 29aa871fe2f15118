#include "app/MemoryRule.h"

#include <gtest/gtest.h>

// The free memory decides whether the program starts and with which figure;
// the figure gives the two pixel budgets (worked out by hand).
TEST(MemoryRuleTest, FreeMemoryGivesTheFigureAndTheBudgets)
{
    const struct
    {
        wxMemorySize freeBytes;
        bool passes;
        unsigned figure;
        size_t largeBudget;
        size_t smallBudget;
    } cases[] = {
        // The system cannot tell: plenty.
        {wxMemorySize(-1), true, 640, 134217728, 89128960},
        {wxMemorySize(134217728), true, 128, 26214400, 17825792},
        {wxMemorySize(134217727), false, 127, 0, 0},
        {wxMemorySize(100 * 1048576), false, 100, 0, 0},
        {wxMemorySize(wxLL(8) * 1024 * 1048576), true, 640, 134217728, 89128960},
        // 300 MB: 60 and 40 MB exactly.
        {wxMemorySize(300 * 1048576), true, 300, 62914560, 41943040},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeBytes.ToString().utf8_string());
        unsigned figure = 0;
        EXPECT_EQ(MemoryRule::Check(c.freeBytes, figure), c.passes);
        EXPECT_EQ(figure, c.figure);
        if (!c.passes)
            continue;
        EXPECT_EQ(MemoryRule::LargeImageBudget(figure), c.largeBudget);
        EXPECT_EQ(MemoryRule::SmallImageBudget(figure), c.smallBudget);
    }
}

// A quarter of the display width squared, the quarter rounded down.
TEST(MemoryRuleTest, DisplayWidthGivesTheLargePictureThreshold)
{
    EXPECT_EQ(MemoryRule::LargeImageThreshold(1920), 230400);
    EXPECT_EQ(MemoryRule::LargeImageThreshold(1282), 102400);
    EXPECT_EQ(MemoryRule::PreshrinkSide(1282), 320);
}
