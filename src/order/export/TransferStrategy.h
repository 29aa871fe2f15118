// One way of moving the order's file set to the print service, one step at
// a time: the export page starts each step, which ends with exactly one
// finish command event (id 0, integer 1 for success, 0 for failure) posted
// to the page; where the way has it, progress events come before. The
// strategy lives on the GUI thread; the transfers it starts run on threads of
// their own and report to it by events.
#pragma once

#include "foundation/ErrorList.h"

#include <wx/event.h>
#include <wx/string.h>

class TransferStrategy : public wxEvtHandler
{
public:
    // What Start, Prepare and Transfer answer.
    enum Result
    {
        kReady = 0,  // prepared, or the step started
        kFailed = 1, // failed
        kRetry = 2,  // failed, but worth trying again after the customer's answer
    };

    TransferStrategy();
    ~TransferStrategy() override;

    // Makes step i the current one and prepares it; a step beyond the count
    // adds "Interner Fehler: %u/%u" and fails.
    int Start(size_t step);

    // Makes the current step ready.
    virtual int Prepare() = 0;
    // Adds a file to transfer, to arrive under the target name.
    virtual void AddFile(const wxString& source, const wxString& target) = 0;
    virtual size_t GetStepCount() const = 0;
    // What the current step does, for the status line.
    virtual wxString GetStatusText() const = 0;
    // Starts the current step, which reports to the handler: progress events
    // of progressType with an integer from 0 to the scale, then one finish
    // event of finishType.
    virtual int Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType progressType,
                         unsigned long scale) = 0;
    // Asks a running step to stop; it still ends with its finish event.
    virtual void Cancel() = 0;

    // The messages of this transfer, oldest first, until the page empties them.
    ErrorList& GetErrors() { return m_errors; }
    size_t GetStep() const { return m_step; }

protected:
    // Queues a command event of the type with id 0 and the integer.
    static void PostEvent(wxEvtHandler* handler, wxEventType type, int value);

private:
    ErrorList m_errors;
    size_t m_step = 0;
};
