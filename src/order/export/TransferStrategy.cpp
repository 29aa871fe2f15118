/*
 * Start checks the step against the count before making it current; PostEvent queues its event,
 * which reaches the handler later.
 */
#include "order/export/TransferStrategy.h"

TransferStrategy::TransferStrategy() = default;

TransferStrategy::~TransferStrategy() = default;

int TransferStrategy::Start(size_t step)
{
    const size_t count = GetStepCount();
    if (step >= count) {
        m_errors.Add(wxString::Format("Interner Fehler: %u/%u", static_cast<unsigned>(step),
                                      static_cast<unsigned>(count)));
        return kFailed;
    }
    m_step = step;
    return Prepare();
}

void TransferStrategy::PostEvent(wxEvtHandler* handler, wxEventType type, int value)
{
    // wxQueueEvent takes ownership of the event, which is why it is created with new and not
    // deleted here.
    auto* event = new wxCommandEvent(type, 0);
    event->SetInt(value);
    wxQueueEvent(handler, event);
}
