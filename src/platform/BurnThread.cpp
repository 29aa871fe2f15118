/*
 * Runs one burn on its own thread. It wraps the image in a burn source, lays it out as one session
 * with one data track, and picks write options. It then starts libburn's write, polls the drive
 * until it is idle, and posts kBurnDone or kBurnFailed to the handler. The cancel flag is checked
 * before writing, while polling and after; a cancelled run posts nothing.
 */
#include "platform/BurnThread.h"

#include "platform/CDWriter.h"
#include "platform/IsoImageSource.h"

#include <libburn/libburn.h>
#include <libisofs/libisofs.h>
#include <wx/event.h>
#include <wx/utils.h>

using namespace burn;

namespace {
// Poll interval, which is also roughly how soon a cancel reaches the drive.
const int kPollMilliseconds = 50;

// One closed session with one data track that reads the image.
struct DiscLayout
{
    explicit DiscLayout(burn::burn_source* source)
        : disc(burn_disc_create()), session(burn_session_create()), track(burn_track_create())
    {
        burn_disc_add_session(disc, session, BURN_POS_END);
        burn_track_define_data(track, 0, kTrackPadding, 1, BURN_MODE1);
        burn_track_set_source(track, source);
        burn_session_add_track(session, track, BURN_POS_END);
    }

    ~DiscLayout()
    {
        burn_track_free(track);
        burn_session_free(session);
        burn_disc_free(disc);
    }

    DiscLayout(const DiscLayout&) = delete;
    DiscLayout& operator=(const DiscLayout&) = delete;

    burn_disc* disc;
    burn_session* session;
    burn_track* track;
};

burn_write_opts* MakeWriteOptions(burn_drive* drive, burn_disc* disc)
{
    burn_write_opts* options = burn_write_opts_new(drive);
    if (!options)
        return nullptr;
    // These settings turn off power calibration and multi-session writing, so the disc is closed,
    // and turn on underrun protection.
    burn_write_opts_set_perform_opc(options, 0);
    burn_write_opts_set_multi(options, 0);
    burn_write_opts_set_underrun_proof(options, 1);
    burn_drive_set_speed(drive, 0, 0);
    char reasons[BURN_REASONS_LEN] = {};
    // When libburn finds no write type for this disc on this media, the options are freed and null
    // tells WriteImage not to write.
    if (burn_write_opts_auto_write_type(options, disc, reasons, 0) == BURN_WRITE_NONE) {
        burn_write_opts_free(options);
        return nullptr;
    }
    return options;
}
}

BurnThread::BurnThread(burn_drive* drive, Iso_Image* image, wxEvtHandler* handler, int eventType)
    : wxThread(wxTHREAD_JOINABLE), m_drive(drive), m_image(image), m_handler(handler), m_eventType(eventType)
{
    // The thread's own reference keeps the image alive even if the caller drops theirs; the
    // destructor releases it.
    iso_image_ref(m_image);
}

BurnThread::~BurnThread()
{
    iso_image_unref(m_image);
}

wxThread::ExitCode BurnThread::Entry()
{
    const bool written = WriteImage();
    // A cancelled burn belongs to a writer that is going away; its handler
    // may be gone already.
    if (m_cancelled)
        return nullptr;
    auto* event = new wxCommandEvent(m_eventType, 0);
    event->SetInt(written ? CDWriter::kBurnDone : CDWriter::kBurnFailed);
    wxQueueEvent(m_handler, event);
    return nullptr;
}

bool BurnThread::WriteImage()
{
    burn::burn_source* source = CreateIsoImageSource(m_image);
    if (!source)
        return false;
    bool written = false;
    {
        DiscLayout layout(source);
        // A cancel that arrives before the options are made skips the write entirely.
        burn_write_opts* options = m_cancelled ? nullptr : MakeWriteOptions(m_drive, layout.disc);
        if (options) {
            burn_disc_write(options, layout.disc);
            burn_write_opts_free(options);
            WaitUntilIdle();
            // A cancel during the write counts as a failure even when the drive reports success.
            written = burn_drive_wrote_well(m_drive) == 1 && !m_cancelled;
        }
        if (!written)
            CancelIsoImageSource(source);
    }
    // The inner block has ended by now, so the track, session and disc are freed before the source
    // that the track reads.
    burn_source_free(source);
    return written;
}

void BurnThread::WaitUntilIdle()
{
    while (burn_drive_get_status(m_drive, nullptr) != BURN_DRIVE_IDLE) {
        // burn_drive_cancel is repeated on every poll while the flag is set, until the drive
        // reports idle.
        if (m_cancelled)
            burn_drive_cancel(m_drive);
        wxMilliSleep(kPollMilliseconds);
    }
}
