/*
 * Checks that an EventProgressMonitor fed from a worker thread delivers its progress and done
 * events to a window on the main thread, with each percentage carried in the event's client data.
 */
#include "foundation/EventProgressMonitor.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>

#include <thread>
#include <vector>

// A worker thread reports through the monitor; the window receives the
// events on the GUI thread through the main loop.
TEST(EventProgressMonitorGuiTest, WorkerThreadReportsToWindow)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Fortschritt");
    std::vector<int> percentages;
    bool done = false;
    frame->Bind(MonitorProgressEvent, [&](wxCommandEvent& event) {
        EXPECT_TRUE(wxThread::IsMain());
        percentages.push_back(static_cast<int>(reinterpret_cast<intptr_t>(event.GetClientData())));
    });
    frame->Bind(MonitorDoneEvent, [&](wxCommandEvent&) { done = true; });

    EventProgressMonitor monitor(frame, 1, 2);
    std::thread worker([&monitor] {
        monitor.SetRange(4);
        for (size_t i = 1; i <= 4; ++i)
            monitor.SetPosition(i);
    });
    worker.join();

    // The worker has already joined; the loop only lets the main loop deliver the queued events,
    // giving up after five seconds.
    wxStopWatch watch;
    while (!done && watch.Time() < 5000)
        wxYield();
    EXPECT_TRUE(done);
    // Positions 1 to 4 of a range of 4 are expected as 0, 25, 50 and 75, with no 100 among the
    // progress events.
    EXPECT_EQ(percentages, (std::vector<int>{0, 25, 50, 75}));
    frame->Destroy();
}
