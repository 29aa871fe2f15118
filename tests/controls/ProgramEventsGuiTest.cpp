#include "controls/ProgramEvents.h"

#include "support/PendingEvents.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <set>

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
