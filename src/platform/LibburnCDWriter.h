// The disc writer over libburn (drives, burning) and libisofs (the ISO 9660
// image with Joliet names). The drive is the one whose libburn address the
// environment variable LORVANTA_BURN_DRIVE names (such as "/dev/sr0", or
// "stdio:/path/disc.iso" for an image file), else the first drive found.
#pragma once

#include "platform/CDWriter.h"

#include <sys/types.h>

#include <memory>
#include <string>

class BurnThread;
struct Iso_Image;
// libburn declares its C interface inside this namespace when compiled as C++.
namespace burn {
struct burn_drive_info;
}

class LibburnCDWriter : public CDWriter
{
public:
    // Finds and reserves the drive; without one the writer still works and
    // answers kNoBurner.
    LibburnCDWriter();
    // Cancels a running burn, waits for its thread and releases the drive.
    ~LibburnCDWriter() override;
    LibburnCDWriter(const LibburnCDWriter&) = delete;
    LibburnCDWriter& operator=(const LibburnCDWriter&) = delete;

    int GetMediaState() override;
    bool Eject() override;
    void SetVolumeName(const wxString& name) override;
    bool AddFile(const wxString& path, const wxString& name) override;
    int Burn(wxEvtHandler* handler, int eventType) override;

private:
    void AcquireDrive();
    void ReleaseDrive();
    bool IsBurning() const;
    // Whether a track of that many bytes fits into the media's free room.
    bool FitsOnMedia(off_t trackSize) const;
    // Waits for a burn thread that has ended and deletes it.
    void JoinThread();

    // The drive's libburn address, empty when there is none; reserved for
    // this writer while m_drive is set.
    std::string m_address;
    // The drive, owned; grabbed (opened exclusively) while m_grabbed is set.
    burn::burn_drive_info* m_drive = nullptr;
    bool m_grabbed = false;
    // What GetMediaState() answers when the drive is not grabbed.
    int m_unavailableState = kNoBurner;
    // The disc's file tree (one reference).
    Iso_Image* m_image = nullptr;
    std::unique_ptr<BurnThread> m_thread;
    // Set only by a GetMediaState() that answered kMediaReady.
    bool m_ready = false;
};
