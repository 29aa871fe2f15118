/*
 * Runs Transfer on a joinable worker thread and turns its outcome into one finish event. Entry
 * queues a private done event to this object, whose GUI-thread handler posts the finish; End posts
 * it directly after the join. m_finishPosted keeps whichever comes first the only one, and
 * OnTransferred filters byte counts into growing progress values.
 */
#include "foundation/TransferThread.h"

#include "platform/wxCurlBase.h"

#include <wx/log.h>

#include <cmath>

namespace {
// The worker's result, queued behind the kit's progress events.
wxDEFINE_EVENT(TransferDoneEvent, wxThreadEvent);
}

TransferThread::TransferThread(wxCurlBase& transfer, wxEvtHandler* handler, int finishType,
                               int progressType, unsigned long scale)
    : wxThread(wxTHREAD_JOINABLE), m_transfer(transfer), m_handler(handler), m_finishType(finishType),
      m_progressType(progressType), m_scale(scale)
{
    Bind(TransferDoneEvent, &TransferThread::OnFinished, this);
}

bool TransferThread::Start()
{
    wxLogNull quiet; // a thread that cannot start is reported by the result
    return Create() == wxTHREAD_NO_ERROR && Run() == wxTHREAD_NO_ERROR;
}

void TransferThread::End(std::unique_ptr<TransferThread> thread, bool abort)
{
    if (!thread)
        return;
    if (abort)
        thread->m_transfer.SetAbort(true);
    // After the wait m_ok is final, and clearing the abort flag lets the transfer object run
    // again.
    thread->Wait();
    thread->m_transfer.SetAbort(false);
    // Counts still queued go with the object; the finish event must not.
    thread->PostFinish(thread->m_ok);
}

wxThread::ExitCode TransferThread::Entry()
{
    m_ok = Transfer();
    wxThreadEvent* done = new wxThreadEvent(TransferDoneEvent);
    done->SetInt(m_ok ? 1 : 0);
    wxQueueEvent(this, done);
    return 0;
}

void TransferThread::OnFinished(wxThreadEvent& event)
{
    PostFinish(event.GetInt() != 0);
}

void TransferThread::PostFinish(bool ok)
{
    // A null handler gets nothing; the second caller, End or OnFinished, finds the flag already
    // set.
    if (m_finishPosted || !m_handler)
        return;
    m_finishPosted = true;
    wxCommandEvent finished(m_finishType, 0);
    finished.SetInt(ok ? 1 : 0);
    m_handler->AddPendingEvent(finished);
}

void TransferThread::OnTransferred(double done, double total)
{
    if (total <= 0 || m_progressType == 0 || !m_handler)
        return;
    // Example: scale 1000 with 250 of 1000 bytes gives 250; a later count that rounds to 250 again
    // posts nothing.
    const int32_t value = static_cast<int32_t>(std::lround(done * static_cast<double>(m_scale) / total));
    if (value <= m_lastProgress)
        return;
    m_lastProgress = value;
    wxCommandEvent progress(m_progressType, 0);
    progress.SetInt(value);
    m_handler->AddPendingEvent(progress);
}
