// The store of rendered glyphs keeps within its budget by starting afresh.
#include "render/GlyphCoverageCache.h"

#include <gtest/gtest.h>

#include <utility>

TEST(GlyphCoverageCacheTest, ForgetsEverythingBeyondItsBudget)
{
    GlyphCoverageCache cache;
    GlyphCoverageCache::Key key;
    const size_t perEntry = 1 << 20;
    // 1024 bytes per entry are allowed for overhead, so this many one-MiB entries stay within
    // kMaxBytes.
    const unsigned fitting = GlyphCoverageCache::kMaxBytes / (perEntry + 1024);
    for (unsigned i = 0; i < fitting; ++i) {
        key.code = i;
        GlyphCoverageCache::Coverage coverage;
        coverage.covers.assign(perEntry, 1);
        cache.Add(key, std::move(coverage));
    }
    EXPECT_EQ(cache.GetSize(), fitting);
    key.code = 0;
    EXPECT_NE(cache.Find(key), nullptr);
    key.code = fitting;
    GlyphCoverageCache::Coverage coverage;
    coverage.covers.assign(perEntry, 1);
    // One more entry exceeds the budget, so the cache drops every earlier entry and keeps only the
    // new one.
    cache.Add(key, std::move(coverage));
    EXPECT_EQ(cache.GetSize(), 1u);
    EXPECT_NE(cache.Find(key), nullptr);
    key.code = 0;
    EXPECT_EQ(cache.Find(key), nullptr);
}
