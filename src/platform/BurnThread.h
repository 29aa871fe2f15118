// Burns one disc image onto a grabbed drive and posts the result to a handler
// on the GUI thread. The thread that started it cancels it and waits for it
// before the drive goes away.
#pragma once

#include <wx/thread.h>

#include <atomic>

class wxEvtHandler;
struct Iso_Image;
namespace burn {
struct burn_drive;
}

class BurnThread : public wxThread
{
public:
    // Keeps its own reference to the image; the drive must stay grabbed
    // until the thread has ended.
    BurnThread(burn::burn_drive* drive, Iso_Image* image, wxEvtHandler* handler, int eventType);
    ~BurnThread() override;

    // Asks a running burn to stop; the thread then ends soon and posts nothing.
    void Cancel() { m_cancelled = true; }

protected:
    ExitCode Entry() override;

private:
    // True when the image was written completely and the drive reports success.
    bool WriteImage();
    // Blocks until the drive is idle again, cancelling the burn when asked to.
    void WaitUntilIdle();

    burn::burn_drive* m_drive;
    Iso_Image* m_image;
    wxEvtHandler* m_handler;
    int m_eventType;
    std::atomic<bool> m_cancelled{false};
};
