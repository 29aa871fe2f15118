/*
 * Hands every file to the platform disc writer as it is added, and tracks any file the writer
 * refuses. Prepare sets the volume name and checks the media. Transfer stores the caller's
 * handler, then starts an asynchronous burn whose end comes back to this object as
 * ThreadFinishedEvent. OnBurnFinished ejects the disc and forwards the outcome to the stored
 * handler.
 */
#include "order/export/CDStrategy.h"

#include "controls/ProgramEvents.h"
#include "platform/CDWriter.h"
#include "platform/PlatformFactories.h"

namespace {
const char kVolumeName[] = "LORVANTA20";
const char kWriteFailed[] = "CD/DVD konnte nicht geschrieben werden.";
}

CDStrategy::CDStrategy() : m_writer(CreateCDWriter())
{
    // The writer reports the end of the burn to this strategy, not to the dialog. OnBurnFinished
    // turns that into the caller's finish event.
    Bind(ThreadFinishedEvent, &CDStrategy::OnBurnFinished, this);
}

CDStrategy::~CDStrategy() = default;

void CDStrategy::AddFile(const wxString& source, const wxString& target)
{
    // Adding goes on after a refusal. The flag makes Transfer fail before burning an incomplete
    // disc.
    if (!m_writer->AddFile(source, target))
        m_fileMissing = true;
}

int CDStrategy::Prepare()
{
    // The volume name is set on every Prepare, so a retry after a disc change still burns the same
    // volume.
    m_writer->SetVolumeName(kVolumeName);
    switch (m_writer->GetMediaState()) {
    case CDWriter::kMediaReady:
        return kReady;
    case CDWriter::kNoBurner:
        GetErrors().Add("Kein CD-Brenner gefunden.");
        return kFailed;
    default:
        m_writer->Eject();
        GetErrors().Add("Bitte legen Sie eine leere CD/DVD in das Laufwerk ein.");
        return kRetry;
    }
}

wxString CDStrategy::GetStatusText() const
{
    return "Brenne Daten auf CD...";
}

int CDStrategy::Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType, unsigned long)
{
    // Stored before any early return, for use in OnBurnFinished once the burn ends.
    m_handler = handler;
    m_finishType = finishType;
    // An order disc without one of its files must not be burnt as if complete.
    if (m_fileMissing) {
        GetErrors().Add(kWriteFailed);
        return kFailed;
    }
    switch (m_writer->Burn(this, ThreadFinishedEvent)) {
    case CDWriter::kBurnStarted:
        return kReady;
    case CDWriter::kNoRoom:
        GetErrors().Add(wxString::FromUTF8("Auf der CD/DVD ist nicht genug Platz für die Lorvanta-Daten. "
                                           "Bitte verwenden Sie eine andere CD/DVD."));
        return kRetry;
    default:
        GetErrors().Add(kWriteFailed);
        return kFailed;
    }
}

void CDStrategy::OnBurnFinished(wxCommandEvent& event)
{
    m_writer->Eject();
    // Any outcome other than kBurnDone counts as a failure. The 1 or 0 posted below is the success
    // flag that the dialog reads from the event.
    const bool burnt = event.GetInt() == CDWriter::kBurnDone;
    if (!burnt)
        GetErrors().Add("Der Brennvorgang war nicht erfolgreich.");
    PostEvent(m_handler, m_finishType, burnt ? 1 : 0);
}
