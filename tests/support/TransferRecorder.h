// What a transfer's caller (a download dialog, the order transfer) receives
// from a threaded transfer, recorded in the order it arrives on the GUI
// thread: progress and finish command events of the test event types below.
#pragma once

#include "WaitForEvents.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/thread.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

inline const wxEventTypeTag<wxCommandEvent> TestFinishEvent(wxNewEventType());
inline const wxEventTypeTag<wxCommandEvent> TestOtherFinishEvent(wxNewEventType());
inline const wxEventTypeTag<wxCommandEvent> TestProgressEvent(wxNewEventType());

struct Received
{
    wxEventType type;
    int value;
    bool operator==(const Received& other) const { return type == other.type && value == other.value; }
};

inline std::ostream& operator<<(std::ostream& out, const Received& event)
{
    const char* name = event.type == TestProgressEvent ? "progress" : "finish";
    return out << name << " " << event.value;
}

inline Received Finish(int value)
{
    return {TestFinishEvent, value};
}

inline Received Progress(int value)
{
    return {TestProgressEvent, value};
}

class TransferRecorder : public wxEvtHandler
{
public:
    TransferRecorder()
    {
        Bind(TestFinishEvent, &TransferRecorder::OnEvent, this);
        Bind(TestOtherFinishEvent, &TransferRecorder::OnEvent, this);
        Bind(TestProgressEvent, &TransferRecorder::OnEvent, this);
    }

    std::vector<Received> events;
    std::function<void(const Received&)> onEvent;

    size_t Finishes() const
    {
        return std::count_if(events.begin(), events.end(),
                             [](const Received& e) { return e.type != TestProgressEvent; });
    }
    std::vector<int> Progress() const
    {
        std::vector<int> values;
        for (const Received& e : events)
            if (e.type == TestProgressEvent)
                values.push_back(e.value);
        return values;
    }
    // Whether progress came first (above 0, each value greater than the one
    // before, the last at the scale) and then exactly one finish event with 1.
    testing::AssertionResult SucceededWithProgressTo(unsigned long scale) const
    {
        const std::vector<int> values = Progress();
        if (values.empty() || values.front() <= 0 || values.back() != static_cast<int>(scale))
            return testing::AssertionFailure() << "progress does not run from above 0 to " << scale;
        for (size_t i = 1; i < values.size(); ++i)
            if (values[i] <= values[i - 1])
                return testing::AssertionFailure() << "progress " << values[i] << " after " << values[i - 1];
        if (Finishes() != 1 || !(events.back() == Finish(1)))
            return testing::AssertionFailure() << "not one finish with 1 at the end";
        return testing::AssertionSuccess();
    }
    // Waits until the number of finish events is reached, then a little longer
    // to see that nothing else comes.
    bool WaitForFinishes(size_t count, long timeoutMs = 20000)
    {
        const bool reached = WaitForEvents([&] { return Finishes() >= count; }, timeoutMs);
        WaitForEvents([] { return false; }, 200);
        return reached;
    }

private:
    void OnEvent(wxCommandEvent& event)
    {
        EXPECT_TRUE(wxThread::IsMain());
        EXPECT_EQ(event.GetId(), 0);
        events.push_back({event.GetEventType(), event.GetInt()});
        if (onEvent)
            onEvent(events.back());
    }
};
