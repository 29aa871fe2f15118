#include "book/persistence/PersistenceProgress.h"

#include "book/persistence/PersistenceThread.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace {
constexpr int kRange = 8;
constexpr long kPulseMs = 500;
// How often the GUI thread looks whether the thread ended, so that a short
// operation does not wait for a whole pulse.
constexpr unsigned long kLookMs = 5;

void WaitWhileRunning(PersistenceThread& thread, long milliseconds)
{
    const wxStopWatch watch;
    while (thread.IsRunning() && watch.Time() < milliseconds)
        wxMilliSleep(kLookMs);
}
}

void RunWithProgress(PersistenceThread& thread, const wxString& title, const wxString& message)
{
    wxProgressDialog dialog(title, message, kRange, nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    if (thread.Run() != wxTHREAD_NO_ERROR) {
        thread.Execute();
    } else {
        for (int position = 0; thread.IsRunning(); position = (position + 1) % kRange) {
            dialog.Update(position);
            if (wxTheApp)
                wxTheApp->Yield(true);
            WaitWhileRunning(thread, kPulseMs);
        }
        thread.Wait();
    }
    dialog.Update(kRange);
}
