/*
 * Tests a worker that runs queued WorkItem objects one at a time on its own thread, deletes each
 * one, and reports to a ProgressMonitor. Every fake item writes to one shared Journal. The
 * Journal's mutex-guarded list records events from the test thread and the worker in a single
 * order, and each test compares that list with an expected sequence. A Gate holds an item inside
 * Run until the test, or another item's destructor, opens it, so a test can pin the worker in a
 * known state. Item's static counter marks runs that overlap.
 */
#include "foundation/BackgroundThread.h"
#include "foundation/ProgressMonitor.h"
#include "foundation/WorkItem.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
// What happened, in order, across both threads.
class Journal
{
public:
    void Add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(entry);
        // Notifying while the lock is held wakes every WaitFor, and each one re-scans the whole
        // list for its entry.
        m_changed.notify_all();
    }

    std::vector<std::string> Entries()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

    // Waits until entry has been written; false after five seconds.
    bool WaitFor(const std::string& entry)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate form of wait_for returns the predicate's last value. It returns true at
        // once for an entry written before the call. It returns false on timeout, so a test fails
        // instead of hanging.
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] {
            for (const std::string& e : m_entries)
                if (e == entry)
                    return true;
            return false;
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_entries;
};

class JournalMonitor : public ProgressMonitor
{
public:
    explicit JournalMonitor(Journal& journal) : m_journal(journal) {}
    bool SetPosition(size_t position) override
    {
        // In these tests the worker calls this with 0 after each item and with 1 once after the
        // last. Each call becomes a "position N" entry, and the method returns true every time.
        m_journal.Add("position " + std::to_string(position));
        return true;
    }

private:
    Journal& m_journal;
};

// Opens once; whoever waits before that sleeps.
class Gate
{
public:
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers an Open that came before Wait and also spurious wakeups. Once open,
        // the gate stays open, so every later Wait returns at once.
        m_changed.wait(lock, [&] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

class Item : public WorkItem
{
public:
    Item(std::string name, Journal& journal, Gate* gate = nullptr, Gate* openOnDelete = nullptr)
        : m_name(std::move(name)), m_journal(journal), m_gate(gate), m_openOnDelete(openOnDelete)
    {
    }
    ~Item() override
    {
        // Logging the deletion shows when the worker frees an item. Opening m_openOnDelete lets
        // the deletion of a queued item release one blocked in Run.
        m_journal.Add("delete " + m_name);
        if (m_openOnDelete)
            m_openOnDelete->Open();
    }
    const std::string& GetName() const { return m_name; }
    void Run() override
    {
        // s_running counts the Items currently inside Run. Any value above 1 changes the entry
        // text, which breaks the expected lists.
        const int running = ++s_running;
        m_journal.Add("run " + m_name + (running == 1 ? "" : " while another runs"));
        if (m_gate) {
            m_journal.Add("waiting " + m_name);
            m_gate->Wait();
        }
        --s_running;
        m_journal.Add("done " + m_name);
    }

private:
    static std::atomic<int> s_running;
    std::string m_name;
    Journal& m_journal;
    Gate* m_gate;
    Gate* m_openOnDelete;
};

// This counter is shared by every Item and changed only in Run.
std::atomic<int> Item::s_running{0};
}

TEST(BackgroundThreadTest, RefusesNullItem)
{
    BackgroundThread worker;
    EXPECT_FALSE(worker.AddItem(nullptr));
}

TEST(BackgroundThreadTest, RunsItemsInOrderOneAtATimeAndReportsEach)
{
    Journal journal;
    JournalMonitor monitor(journal);
    {
        BackgroundThread worker;
        worker.SetMonitor(&monitor);
        // Items queued before the start wait for it.
        ASSERT_TRUE(worker.AddItem(new Item("1", journal)));
        ASSERT_TRUE(worker.AddItem(new Item("2", journal)));
        ASSERT_TRUE(worker.Start());
        // A second Start on a worker that is already started must also return true.
        ASSERT_TRUE(worker.Start());
        ASSERT_TRUE(worker.AddItem(new Item("3", journal)));
        // Waiting for the last deletion ensures that all three items were handled before the
        // destructor runs at the closing brace.
        ASSERT_TRUE(journal.WaitFor("delete 3"));
    }
    // Each item runs, finishes, reports position 0 and is deleted before the next starts. Position
    // 1 comes once, after the last deletion.
    const std::vector<std::string> expected = {
        "run 1", "done 1", "position 0", "delete 1", "run 2",      "done 2",
        "position 0", "delete 2", "run 3", "done 3", "position 0", "delete 3", "position 1",
    };
    EXPECT_EQ(journal.Entries(), expected);
}

// The worker runs below the default priority: the toolkit gives priority 25
// the batch scheduling policy.
TEST(BackgroundThreadTest, RunsItemsAtLowPriority)
{
    class PolicyProbe : public WorkItem
    {
    public:
        explicit PolicyProbe(Journal& journal) : m_journal(journal) {}
        void Run() override
        {
            int policy = -1;
            sched_param parameters{};
            // This reads the scheduling policy of the thread executing Run, which is the worker.
            // Any other policy is written as its number, so the failure message shows what was
            // found.
            pthread_getschedparam(pthread_self(), &policy, &parameters);
            m_journal.Add(policy == SCHED_BATCH ? "batch" : "policy " + std::to_string(policy));
        }

    private:
        Journal& m_journal;
    };

    Journal journal;
    BackgroundThread worker;
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.AddItem(new PolicyProbe(journal)));
    // If the wait times out, the failure message prints all entries.
    EXPECT_TRUE(journal.WaitFor("batch")) << testing::PrintToString(journal.Entries());
}

TEST(BackgroundThreadTest, StoppingFinishesTheRunningItemAndDropsTheQueued)
{
    Journal journal;
    JournalMonitor monitor(journal);
    Gate gate;
    {
        BackgroundThread worker;
        worker.SetMonitor(&monitor);
        // "running" blocks on the gate, and only the destructor of queued item c opens it.
        ASSERT_TRUE(worker.AddItem(new Item("running", journal, &gate)));
        // Deleting the queued items (which happens only in the destructor)
        // lets the running one finish.
        ASSERT_TRUE(worker.AddItem(new Item("a", journal)));
        ASSERT_TRUE(worker.AddItem(new Item("b", journal)));
        ASSERT_TRUE(worker.AddItem(new Item("c", journal, nullptr, &gate)));
        ASSERT_TRUE(worker.Start());
        // This guarantees that the worker is inside the first Run before the block ends and the
        // worker's destructor begins stopping.
        ASSERT_TRUE(journal.WaitFor("waiting running"));
    }
    // The queued items a, b and c are deleted without running. Deleting c opens the gate, so
    // "running" finishes, is reported and deleted, and position 1 ends the sequence.
    const std::vector<std::string> expected = {
        "run running", "waiting running", "delete a", "delete b", "delete c",
        "done running", "position 0", "delete running", "position 1",
    };
    EXPECT_EQ(journal.Entries(), expected);
}

TEST(BackgroundThreadTest, WorkerNeverStartedDeletesItsItemsWithoutRunningThem)
{
    Journal journal;
    {
        BackgroundThread worker;
        ASSERT_TRUE(worker.AddItem(new Item("a", journal)));
        ASSERT_TRUE(worker.AddItem(new Item("b", journal)));
    }
    // There are no run or position entries: the worker had no thread and no monitor.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"delete a", "delete b"}));
}

// An item that keeps queueing more work while the worker is destroyed: once
// stopping has begun, AddItem refuses, and nothing queued is leaked or run.
TEST(BackgroundThreadTest, AddItemRefusesOnceStopping)
{
    Journal journal;
    std::atomic<int> accepted{0};
    std::atomic<bool> refused{false};

    class Feeder : public WorkItem
    {
    public:
        Feeder(BackgroundThread& worker, Journal& journal, std::atomic<int>& accepted, std::atomic<bool>& refused)
            : m_worker(worker), m_journal(journal), m_accepted(accepted), m_refused(refused)
        {
        }
        void Run() override
        {
            m_journal.Add("feeding");
            // The deadline bounds the loop if AddItem never refuses, so the test fails on refused
            // instead of hanging.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < deadline) {
                Item* item = new Item("fed", m_journal);
                // A refused item stays with the caller. The feeder deletes it, so it still logs
                // one "delete fed", which the final count includes.
                if (!m_worker.AddItem(item)) {
                    delete item;
                    m_refused = true;
                    return;
                }
                ++m_accepted;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }

    private:
        BackgroundThread& m_worker;
        Journal& m_journal;
        std::atomic<int>& m_accepted;
        std::atomic<bool>& m_refused;
    };

    {
        BackgroundThread worker;
        ASSERT_TRUE(worker.AddItem(new Feeder(worker, journal, accepted, refused)));
        ASSERT_TRUE(worker.Start());
        // The worker's destructor starts while the feeder is still inside Run, queueing items.
        ASSERT_TRUE(journal.WaitFor("feeding"));
    }
    EXPECT_TRUE(refused);
    int deleted = 0;
    // Every accepted item must be deleted, and none may ever run.
    for (const std::string& entry : journal.Entries()) {
        EXPECT_NE(entry, "run fed");
        deleted += entry == "delete fed";
    }
    // The refused item was deleted by the feeder itself.
    EXPECT_EQ(deleted, accepted + 1);
}

// Removing items by a match drops the queued ones that match and waits for
// a matching item that runs until the worker has deleted it; others stay.
TEST(BackgroundThreadTest, RemovingMatchingItemsWaitsForTheRunningOne)
{
    Journal journal;
    Gate gate;
    BackgroundThread worker;
    ASSERT_TRUE(worker.AddItem(new Item("x-running", journal, &gate)));
    ASSERT_TRUE(worker.AddItem(new Item("x-queued", journal)));
    ASSERT_TRUE(worker.AddItem(new Item("y-queued", journal)));
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(journal.WaitFor("waiting x-running"));

    // The gate opens only after x-queued has been deleted. That proves RemoveItems drops the
    // queued match before it waits for the running one.
    std::thread opener([&] {
        journal.WaitFor("delete x-queued");
        journal.Add("opening");
        gate.Open();
    });
    // A predicate that matches nothing must return without waiting, even though x-running is
    // blocked.
    worker.RemoveItems([](const WorkItem&) { return false; });
    journal.Add("kept all");
    // This call matches names starting with 'x'. It cannot return until x-running is done and
    // deleted, which needs the opener thread.
    worker.RemoveItems([](const WorkItem& item) {
        return dynamic_cast<const Item&>(item).GetName()[0] == 'x';
    });
    journal.Add("removed x");
    opener.join();
    // y-queued does not match, so it stays and the worker runs it once the gate opens.
    ASSERT_TRUE(journal.WaitFor("delete y-queued"));
    std::vector<std::string> entries = journal.Entries();
    // Whether y runs before the removal returns is the worker's choice.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::string& entry) { return entry.find("y-queued") != std::string::npos; }),
                  entries.end());
    // "removed x" comes after "delete x-running", so RemoveItems returned only after the worker
    // had deleted the running match.
    const std::vector<std::string> expected = {
        "run x-running",  "waiting x-running", "kept all",  "delete x-queued",
        "opening",        "done x-running",    "delete x-running", "removed x",
    };
    EXPECT_EQ(entries, expected);
}
