// The worker of the automatic-fill page's "Bilder hinzufügen": it opens the
// pictures of a chosen folder one after the other through the application's
// picture factory, at thumbnail size, so that the page learns each
// picture's pixel size without blocking the window. It touches no window:
// for every path it posts one ThreadProgressEvent (id 0) whose client data
// is the picture's proxy with one reference for the receiver (null when no
// proxy could be made), and at the end one ThreadFinishedEvent without data.
// It cannot be stopped early. Joinable: the page runs it and waits for it.
#pragma once

#include <wx/arrstr.h>
#include <wx/thread.h>

class wxEvtHandler;

class PreloadThread : public wxThread
{
public:
    // The handler (not owned) outlives the thread.
    PreloadThread(const wxArrayString& paths, wxEvtHandler* handler);

    // The thread's work on the calling thread: the body, and what the page
    // does when no thread could be started.
    void Execute();

    // The thumbnail size the pictures are asked for with.
    static constexpr int kThumbnailSize = 50;

protected:
    ExitCode Entry() override;

private:
    const wxArrayString m_paths;
    wxEvtHandler* const m_handler;
};
