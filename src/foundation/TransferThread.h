// A worker thread that runs one transfer of a kit transfer object and
// reports to a handler: progress command events whose integer, the part done
// on a scale, only grows, then exactly one finish command event (1 success,
// 0 failure). Both kinds have id 0 and are posted, never processed at once.
//
// The kit queues its byte counts to this object's handler part, which the GUI
// thread's event loop processes; the finish event travels the same queue, so
// that it reaches the handler after the last progress event. A thread that is
// ended before its queue was processed hands its finish event on directly.
#pragma once

#include <wx/event.h>
#include <wx/thread.h>

#include <cstdint>
#include <memory>

class wxCurlBase;

class TransferThread : public wxThread, public wxEvtHandler
{
public:
    // progressType 0: no progress events.
    TransferThread(wxCurlBase& transfer, wxEvtHandler* handler, int finishType, int progressType,
                   unsigned long scale);

    // Creates the joinable thread with the default stack size and runs it.
    // False when the system could not start it; the object was then never run.
    bool Start();

    // Ends a started thread on the GUI thread: with abort the transfer stops
    // at its next progress callback, else it runs to its end. Waits for the
    // thread (this wait dispatches no events, so the worker never waits for
    // the GUI thread), makes sure the finish event was posted, and deletes it.
    static void End(std::unique_ptr<TransferThread> thread, bool abort);

protected:
    // The transfer, on the worker thread; true for success. Implementations
    // route the kit's events to this object while the transfer runs.
    virtual bool Transfer() = 0;

    wxCurlBase& GetTransfer() { return m_transfer; }
    // GUI thread: turns byte counts into the progress value, posted when it grew.
    void OnTransferred(double done, double total);

private:
    ExitCode Entry() override;
    void OnFinished(wxThreadEvent& event);
    void PostFinish(bool ok);

    wxCurlBase& m_transfer;
    wxEvtHandler* m_handler;
    int m_finishType;
    int m_progressType;
    uint64_t m_scale;
    int32_t m_lastProgress = 0;
    // Written by the worker before it ends; read on the GUI thread after the wait.
    bool m_ok = false;
    bool m_finishPosted = false;
};
