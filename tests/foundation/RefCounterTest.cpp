/*
 * Tests that a RefCounter object starts at count 1 and is deleted by the DecRef that takes it to
 * zero. Counted reports its deletion through a bool owned by the test, so the check never touches
 * freed memory.
 */
#include "foundation/RefCounter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
class Counted : public RefCounter
{
public:
    explicit Counted(bool& deleted) : m_deleted(deleted) {}
    ~Counted() override { m_deleted = true; }

private:
    bool& m_deleted;
};
}

TEST(RefCounterTest, LastReleaseDeletes)
{
    bool deleted = false;
    Counted* object = new Counted(deleted);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->IncRef();
    object->DecRef();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->DecRef();
    EXPECT_TRUE(deleted);
}

TEST(RefCounterTest, CountsCorrectlyAcrossThreads)
{
    bool deleted = false;
    Counted* object = new Counted(deleted);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Eight threads each run 100000 IncRef/DecRef pairs; a lost update would make the count
        // drift away from 1 or delete the object early.
        threads.emplace_back([object] {
            for (int i = 0; i < 100000; ++i) {
                object->IncRef();
                object->DecRef();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_FALSE(deleted);
    object->DecRef();
    EXPECT_TRUE(deleted);
}
