#include "wizard/PreloadThread.h"

#include "book/ApplicationShell.h"
#include "controls/ProgramEvents.h"
#include "render/ImageProxy.h"

PreloadThread::PreloadThread(const wxArrayString& paths, wxEvtHandler* handler)
    : wxThread(wxTHREAD_JOINABLE), m_paths(paths), m_handler(handler)
{
}

wxThread::ExitCode PreloadThread::Entry()
{
    Execute();
    return nullptr;
}

// The size is asked for here, so that the picture is read on this thread
// (the picture factory and the proxy guard themselves with their locks).
void PreloadThread::Execute()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    for (const wxString& path : m_paths) {
        ImageProxy* proxy = shell ? shell->GetImageProxy(path, kThumbnailSize) : nullptr;
        if (proxy)
            proxy->GetSize();
        auto* loaded = new wxCommandEvent(ThreadProgressEvent, 0);
        loaded->SetClientData(proxy);
        wxQueueEvent(m_handler, loaded);
    }
    wxQueueEvent(m_handler, new wxCommandEvent(ThreadFinishedEvent, 0));
}
