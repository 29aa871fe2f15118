#include "platform/LibburnCDWriter.h"

#include "platform/BurnThread.h"
#include "platform/IsoImageSource.h"

#include <libburn/libburn.h>
#include <libisofs/libisofs.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdlib>
#include <mutex>
#include <set>

using namespace burn;

namespace {
const char kDriveVariable[] = "LORVANTA_BURN_DRIVE";
const char kDefaultVolumeName[] = "LORVANTA01";

// Starts libburn and libisofs once per process; they stay up until it ends.
bool StartLibraries()
{
    static const bool started = [] {
        if (iso_init() < 0 || !burn_initialize())
            return false;
        // Names reach libisofs as UTF-8, whatever the locale says, so that
        // the Joliet names keep every character.
        iso_set_local_charset(const_cast<char*>("UTF-8"), 0);
        // An image file classifies by what it may be opened for: read-only
        // counts as a closed disc, a non-empty write-only one as appendable.
        burn_allow_drive_role_4(1 | 2 | 8);
        // libisofs fills a file it cannot read with zeros and carries on
        // (a "MISHAP"); an order disc with such a file must fail instead.
        iso_set_abort_severity(const_cast<char*>("MISHAP"));
        return true;
    }();
    return started;
}

// The drives that writers of this process hold. libburn must not scan for
// drives while one is held (a scan invalidates every drive it knows), and one
// drive must never be grabbed twice: a second writer finds the drive reserved.
class DriveReservations
{
public:
    static DriveReservations& Get()
    {
        static DriveReservations reservations;
        return reservations;
    }

    bool Reserve(const std::string& address)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_addresses.insert(address).second;
    }

    void Release(const std::string& address)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_addresses.erase(address);
    }

    // Any held drive; empty when there is none.
    std::string AnyHeld()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_addresses.empty() ? std::string() : *m_addresses.begin();
    }

private:
    std::mutex m_lock;
    std::set<std::string> m_addresses;
};

// The address of the first drive libburn finds, empty when there is none.
// The scanned drives are given up again, so that only the chosen one is
// opened afterwards.
std::string ScanFirstDrive()
{
    burn_drive_info* drives = nullptr;
    unsigned int count = 0;
    int scanned = 0;
    while ((scanned = burn_drive_scan(&drives, &count)) == 0) {
    }
    if (scanned < 0)
        return {};
    std::string address;
    char buffer[BURN_DRIVE_ADR_LEN] = {};
    if (count > 0 && burn_drive_d_get_adr(drives[0].drive, buffer) > 0)
        address = buffer;
    for (unsigned int i = 0; i < count; ++i)
        burn_drive_info_forget(&drives[i], 0);
    burn_drive_info_free(drives);
    return address;
}

std::string FindDriveAddress()
{
    const char* named = std::getenv(kDriveVariable);
    if (named && *named)
        return named;
    // The one burner is already held by another writer: it stays the first
    // drive, and no scan may run now.
    std::string held = DriveReservations::Get().AnyHeld();
    if (!held.empty())
        return held;
    return ScanFirstDrive();
}
}

LibburnCDWriter::LibburnCDWriter()
{
    if (!StartLibraries())
        return;
    iso_image_new(kDefaultVolumeName, &m_image);
    if (m_image)
        iso_tree_set_follow_symlinks(m_image, 1);
    AcquireDrive();
}

LibburnCDWriter::~LibburnCDWriter()
{
    if (m_thread)
        m_thread->Cancel();
    JoinThread();
    ReleaseDrive();
    if (m_image)
        iso_image_unref(m_image);
}

void LibburnCDWriter::AcquireDrive()
{
    m_address = FindDriveAddress();
    if (m_address.empty())
        return;
    if (!DriveReservations::Get().Reserve(m_address)) {
        m_unavailableState = kNoUsableMedia;
        m_address.clear();
        return;
    }
    // Without loading: creating a writer does not pull in an open tray.
    const int grabbed = burn_drive_scan_and_grab(&m_drive, m_address.data(), 0);
    if (grabbed == 1) {
        m_grabbed = true;
        return;
    }
    // 0: no such drive; otherwise it is there but cannot be opened (another
    // program has it).
    m_unavailableState = grabbed == 0 ? kNoBurner : kNoUsableMedia;
    if (m_drive) {
        // A drive found but not grabbed is still known to libburn.
        if (grabbed < 0)
            burn_drive_info_forget(&m_drive[0], 0);
        burn_drive_info_free(m_drive);
    }
    m_drive = nullptr;
    DriveReservations::Get().Release(m_address);
    m_address.clear();
}

void LibburnCDWriter::ReleaseDrive()
{
    if (!m_drive)
        return;
    if (m_grabbed)
        burn_drive_release(m_drive->drive, 0);
    burn_drive_info_free(m_drive);
    m_drive = nullptr;
    m_grabbed = false;
    DriveReservations::Get().Release(m_address);
    m_address.clear();
}

bool LibburnCDWriter::IsBurning() const
{
    return m_thread && m_thread->IsAlive();
}

void LibburnCDWriter::JoinThread()
{
    if (!m_thread)
        return;
    m_thread->Wait();
    m_thread.reset();
}

int LibburnCDWriter::GetMediaState()
{
    m_ready = false;
    if (!m_grabbed)
        return m_unavailableState;
    // The drive belongs to the burn until it has ended.
    if (IsBurning())
        return kNoUsableMedia;
    // The media may have changed since the last look (inserted, burnt).
    burn_drive_re_assess(m_drive->drive, 0);
    switch (burn_disc_get_status(m_drive->drive)) {
    case BURN_DISC_BLANK:
        m_ready = true;
        return kMediaReady;
    case BURN_DISC_APPENDABLE:
        return kMediaNotBlank;
    case BURN_DISC_FULL:
        return kMediaNotAppendable;
    case BURN_DISC_UNGRABBED:
        return kNoBurner;
    default:
        return kNoUsableMedia;
    }
}

bool LibburnCDWriter::Eject()
{
    if (!m_grabbed || IsBurning())
        return false;
    // Releasing with eject opens the tray; grabbing again without loading
    // keeps the drive reserved for this writer and the tray open.
    burn_drive_release(m_drive->drive, 1);
    m_grabbed = burn_drive_grab(m_drive->drive, 0) == 1;
    if (!m_grabbed)
        m_unavailableState = kNoUsableMedia;
    return m_grabbed;
}

void LibburnCDWriter::SetVolumeName(const wxString& name)
{
    // The image is being written while a burn runs.
    if (!m_image || IsBurning())
        return;
    iso_image_set_volume_id(m_image, name.utf8_str());
}

bool LibburnCDWriter::AddFile(const wxString& path, const wxString& name)
{
    if (!m_image || IsBurning() || !wxFileName::FileExists(path))
        return false;
    // libisofs reads the file's data only when the image is written, and
    // takes only absolute paths: a relative one is made absolute now, against
    // the current folder of this moment.
    wxFileName file(path);
    if (!file.MakeAbsolute())
        return false;
    return iso_tree_add_new_node(m_image, iso_image_get_root(m_image), name.utf8_str(), file.GetFullPath().fn_str(),
                                 nullptr) >= 0;
}

bool LibburnCDWriter::FitsOnMedia(off_t trackSize) const
{
    const off_t room = burn_disc_available_space(m_drive->drive, nullptr);
    // libburn answers 0 when it cannot tell; the burn itself finds out then.
    return room <= 0 || trackSize <= room;
}

int LibburnCDWriter::Burn(wxEvtHandler* handler, int eventType)
{
    if (!m_ready || !m_grabbed || !m_image || IsBurning())
        return kBurnNotReady;
    JoinThread();
    // Found out before a byte is written, so that no disc is spoiled.
    const off_t trackSize = GetIsoTrackSize(m_image);
    if (trackSize < 0)
        return kBurnNotReady;
    if (!FitsOnMedia(trackSize))
        return kNoRoom;
    auto thread = std::make_unique<BurnThread>(m_drive->drive, m_image, handler, eventType);
    if (thread->Run() != wxTHREAD_NO_ERROR)
        return kBurnNotReady;
    m_thread = std::move(thread);
    return kBurnStarted;
}
