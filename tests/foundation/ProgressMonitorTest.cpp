/*
 * Tests ProgressMonitor's clamping and percentage arithmetic, and EventProgressMonitor, which
 * posts events to a handler as its state changes. Recorder binds both event types and keeps, for
 * each event, whether it was the done event, its id and the percentage carried in the client data.
 * The events are queued, so a test calls DispatchPendingEvents before it reads the records.
 */
#include "foundation/EventProgressMonitor.h"
#include "support/PendingEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
// Receives the monitor's events and records (done?, id, percentage).
class Recorder : public wxEvtHandler
{
public:
    struct Record {
        bool done;
        int id;
        intptr_t percentage;
    };
    std::vector<Record> records;

    Recorder()
    {
        Bind(MonitorProgressEvent, &Recorder::OnEvent, this);
        Bind(MonitorDoneEvent, &Recorder::OnEvent, this);
    }

private:
    void OnEvent(wxCommandEvent& event)
    {
        // The percentage travels as an integer cast into the client data pointer, so it is cast
        // back and never dereferenced.
        records.push_back({event.GetEventType() == MonitorDoneEvent, event.GetId(),
                           reinterpret_cast<intptr_t>(event.GetClientData())});
    }
};
}

TEST(ProgressMonitorTest, StartsEmptyAndClampsToRange)
{
    ProgressMonitor monitor;
    EXPECT_EQ(monitor.GetRange(), 1u);
    EXPECT_EQ(monitor.GetPosition(), 0u);
    EXPECT_EQ(monitor.GetPercentage(), 0);
    // Position 5 lies past the default range of 1, so it is clamped to 1, which is 100 percent;
    // SetRange then puts the position back to 0.
    EXPECT_TRUE(monitor.SetPosition(5));
    EXPECT_EQ(monitor.GetPosition(), 1u);
    EXPECT_EQ(monitor.GetPercentage(), 100);
    monitor.SetRange(10);
    EXPECT_EQ(monitor.GetPosition(), 0u);
    monitor.SetMessage("Seite 3");
    EXPECT_EQ(monitor.GetMessage(), "Seite 3");
}

TEST(ProgressMonitorTest, RangeZeroAnswersZeroPercent)
{
    ProgressMonitor monitor;
    // A range of 0 would divide by zero, so the monitor answers 0 percent.
    monitor.SetRange(0);
    monitor.SetPosition(0);
    EXPECT_EQ(monitor.GetPercentage(), 0);
}

TEST(EventProgressMonitorTest, PostsRoundedProgressThenDone)
{
    Recorder recorder;
    // Progress events carry id 11 and the done event carries id 22.
    EventProgressMonitor monitor(&recorder, 11, 22);
    monitor.SetRange(3);
    monitor.SetPosition(1);
    monitor.SetPosition(2);
    monitor.SetPosition(3);
    monitor.SetMessage("no event");
    EXPECT_TRUE(recorder.records.empty()) << "events are queued, not processed at once";
    DispatchPendingEvents();
    // There are four events: one at 0 percent, then 1 of 3 rounds to 33 and 2 of 3 (66.7) rounds
    // to 67, and position 3 reaching the range posts done instead of 100; SetMessage posts
    // nothing.
    ASSERT_EQ(recorder.records.size(), 4u);
    EXPECT_FALSE(recorder.records[0].done);
    EXPECT_EQ(recorder.records[0].percentage, 0);
    EXPECT_EQ(recorder.records[1].percentage, 33);
    EXPECT_EQ(recorder.records[2].percentage, 67);
    EXPECT_EQ(recorder.records[2].id, 11);
    EXPECT_TRUE(recorder.records[3].done);
    EXPECT_EQ(recorder.records[3].id, 22);
    EXPECT_EQ(recorder.records[3].percentage, 0);
}

TEST(EventProgressMonitorTest, PositionBeyondRangeGivesDone)
{
    Recorder recorder;
    EventProgressMonitor monitor(&recorder, 0, 0);
    monitor.SetPosition(0);
    // With the default range of 1, position 7 is clamped to the end and posts done.
    monitor.SetPosition(7);
    DispatchPendingEvents();
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_FALSE(recorder.records[0].done);
    EXPECT_TRUE(recorder.records[1].done);
}
