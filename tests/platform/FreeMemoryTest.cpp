#include "platform/FreeMemory.h"

#include <gtest/gtest.h>

#include <sys/sysinfo.h>

// The available memory lies between what the kernel calls free and the
// whole memory.
TEST(FreeMemoryTest, AvailableMemoryLiesBetweenFreeAndTotal)
{
    struct sysinfo info {};
    ASSERT_EQ(sysinfo(&info), 0);
    const wxLongLong_t available = GetFreeMemory().GetValue();
    const wxLongLong_t unit = info.mem_unit;
    // The two readings are moments apart: allow 64 MiB of movement.
    const wxLongLong_t slack = wxLL(64) << 20;
    EXPECT_GE(available + slack, static_cast<wxLongLong_t>(info.freeram) * unit);
    EXPECT_LE(available, static_cast<wxLongLong_t>(info.totalram) * unit);
}
