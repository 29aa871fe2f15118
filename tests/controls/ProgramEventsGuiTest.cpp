#include "controls/ProgramEvents.h"

#include "support/PendingEvents.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

TEST(ProgramEventsGuiTest, TypesAreDistinctAndMadeInOrder)
{
    const wxEventType types[] = {StartRequestEvent,   ViewChangedEvent,        PageNavigationEvent,
                                 SelectionChangedEvent, PreviewClosedEvent,  ImageFolderChangedEvent,
                                 BasketChangedEvent,  ThreadFinishedEvent,     ThreadProgressEvent,
                                 EditorCommandEvent,  CropChangedEvent};
    for (size_t i = 1; i < std::size(types); ++i)
        EXPECT_LT(types[i - 1], types[i]) << "type " << i;
}

// A control inside an order page posts to itself; the page, which has the
// handler, receives it once the events are handled.
TEST(ProgramEventsGuiTest, APostedEventTravelsUpToTheParent)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Seite");
    auto* list = new wxPanel(frame);
    int received = 0;
    frame->Bind(BasketChangedEvent, [&](wxCommandEvent&) { ++received; });

    wxPostEvent(list, wxCommandEvent(BasketChangedEvent));
    EXPECT_EQ(received, 0) << "posted, not sent";
    DispatchPendingEvents();
    EXPECT_EQ(received, 1);
    frame->Destroy();
}

// An editing request is handled before the call that sends it returns; a
// worker's finished notice waits for the GUI thread to handle its events.
TEST(ProgramEventsGuiTest, EditingRequestsAreSentAndWorkerNoticesQueued)
{
    wxEvtHandler view;
    std::vector<int> operations;
    view.Bind(EditorCommandEvent, [&](wxCommandEvent& event) { operations.push_back(event.GetInt()); });
    wxCommandEvent request(EditorCommandEvent, 0);
    request.SetInt(9);
    view.ProcessEvent(request);
    EXPECT_EQ(operations, std::vector<int>{9});

    wxEvtHandler page;
    std::vector<int> outcomes;
    page.Bind(ThreadFinishedEvent, [&](wxCommandEvent& event) { outcomes.push_back(event.GetInt()); });
    std::thread worker([&page] {
        wxCommandEvent finished(ThreadFinishedEvent);
        finished.SetInt(1);
        wxPostEvent(&page, finished);
    });
    worker.join();
    EXPECT_TRUE(outcomes.empty());
    DispatchPendingEvents();
    EXPECT_EQ(outcomes, std::vector<int>{1});
}
