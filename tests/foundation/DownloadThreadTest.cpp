#include "foundation/DownloadThread.h"

#include "platform/wxCurlDownloadEvent.h"
#include "platform/wxCurlHTTP.h"

#include "support/PendingEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
wxDEFINE_EVENT(TestFinishEvent, wxCommandEvent);
wxDEFINE_EVENT(TestProgressEvent, wxCommandEvent);

// Records the integer of every command event it is handed, of any type.
class RecordingHandler : public wxEvtHandler
{
public:
    std::vector<int> values;

protected:
    bool TryBefore(wxEvent& event) override
    {
        EXPECT_EQ(event.GetEventType(), TestProgressEvent);
        EXPECT_EQ(event.GetId(), 0);
        values.push_back(static_cast<wxCommandEvent&>(event).GetInt());
        return true;
    }
};

// Feeds byte counts to a download thread's event table, as the kit's queued
// events arrive on the GUI thread, and returns the progress values it posted.
std::vector<int> ProgressFor(const std::vector<std::pair<double, double>>& counts, int progressType,
                             unsigned long scale)
{
    RecordingHandler handler;
    wxCurlHTTP transfer;
    DownloadThread thread(transfer, "unbenutzt", &handler, TestFinishEvent, progressType, scale);
    for (const auto& [done, total] : counts) {
        wxCurlDownloadEvent event(wxID_ANY, total, done);
        static_cast<wxEvtHandler&>(thread).ProcessEvent(event);
        EXPECT_TRUE(handler.values.empty()); // posted, never handled at once
    }
    DispatchPendingEvents();
    return handler.values;
}
}

TEST(DownloadThreadTest, PostsTheRoundedValueOnlyWhenItGrows)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<double, double>> counts; // (done, total)
        int progressType;
        unsigned long scale;
        std::vector<int> values;
    };
    const std::vector<std::pair<double, double>> quarters = {{250, 1000}, {500, 1000}, {750, 1000}, {1000, 1000}};
    const Case cases[] = {
        {"four quarters", quarters, TestProgressEvent, 100, {25, 50, 75, 100}},
        // 0.1 and 0.4 round to 0; 0.5 to 1; 0.6 and 1.4 stay 1; 1.5 to 2; 99.5 to 100.
        {"rounding", {{1, 1000}, {4, 1000}, {5, 1000}, {6, 1000}, {14, 1000}, {15, 1000}, {995, 1000}, {1000, 1000}},
         TestProgressEvent, 100, {1, 2, 100}},
        {"scale 1000", {{1, 3}, {2, 3}, {3, 3}}, TestProgressEvent, 1000, {333, 667, 1000}},
        {"no total", {{500, 0}, {1000, 0}, {2000, -1}}, TestProgressEvent, 100, {}},
        {"never backwards", {{600, 1000}, {300, 1000}, {600, 1000}, {700, 1000}}, TestProgressEvent, 100, {60, 70}},
        {"progress type 0", quarters, 0, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgressFor(c.counts, c.progressType, c.scale), c.values);
    }
}
