/*
 * Drives one upload step of the file list. Prepare walks the numbered servers of the step's class,
 * builds a FileUpload from the method's parameters and keeps the first one that passes a threaded
 * connection test. Transfer then starts the step's file on that server. The upload's thread
 * reports through events bound to this object: progress is forwarded to the caller's handler, and
 * the finish event either retries from a fresh Prepare or posts the caller's finish event with 1
 * or 0. The cancel flag, reset by Prepare and Transfer, keeps a cancelled test or upload from
 * adding messages or retrying.
 */
#include "order/export/FTPStrategy.h"

#include "catalogue/ExportMethod.h"
#include "controls/ProgramEvents.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/ResourceRegistry.h"
#include "foundation/FileUpload.h"
#include "foundation/TransferLimits.h"
#include "foundation/URL.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace {
// The end of a connection test.
wxDEFINE_EVENT(ConnectionCheckedEvent, wxCommandEvent);
// How often the waiting GUI thread lets the window's events run.
constexpr unsigned long kLookMs = 5;

const char* const kConnectionMessage =
    "Verbindung zum Server fehlgeschlagen. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.";
const char* const kTransferMessage =
    "Fehler bei der Übertragung. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.";

// Null when no export options are registered; CreateUpload then finds no host, so Prepare ends
// with kRetry.
const ExportMethod* TenantUploadMethod()
{
    const ExportOptions* options = ResourceRegistry::GetExportOptions();
    return options ? options->GetMethod(ExportMethodKind::Ftp) : nullptr;
}
}

FTPStrategy::FTPStrategy(unsigned maxRetries, bool orderFirst)
    : FTPStrategy(TenantUploadMethod(), maxRetries, orderFirst)
{
}

FTPStrategy::FTPStrategy(const ExportMethod* method, unsigned maxRetries, bool orderFirst)
    : m_method(method), m_maxRetries(maxRetries), m_orderFirst(orderFirst)
{
    // The upload and its connection test post these events to this strategy, so it must outlive
    // any running thread; the destructor's EndUpload waits for it.
    Bind(ThreadFinishedEvent, &FTPStrategy::OnUploadFinished, this);
    Bind(ThreadProgressEvent, &FTPStrategy::OnUploadProgress, this);
    Bind(ConnectionCheckedEvent, &FTPStrategy::OnConnectionChecked, this);
}

FTPStrategy::~FTPStrategy()
{
    EndUpload();
}

wxString FTPStrategy::GetServerClass() const
{
    // The last step is checked first. With three steps and orderFirst, steps 0, 1 and 2 get
    // "order", "data" and "finish". A single step is always "finish".
    if (GetStep() + 1 == GetStepCount())
        return "finish";
    return GetStep() == 0 && m_orderFirst ? "order" : "data";
}

wxString FTPStrategy::GetParameter(const char* key, const wxString& serverClass, unsigned n) const
{
    // Builds keys such as "host-data-0", which names the host of server 0 of class "data".
    return m_method->GetParameter(wxString::Format("%s-%s-%u", key, serverClass, n));
}

std::unique_ptr<FileUpload> FTPStrategy::CreateUpload(const wxString& serverClass, unsigned n) const
{
    // A missing method or an empty host marks the end of the class's numbered servers.
    const wxString host = m_method ? GetParameter("host", serverClass, n) : wxString();
    if (host.empty())
        return nullptr;
    wxString scheme = GetParameter("proto", serverClass, n);
    if (scheme.empty())
        scheme = "ftp";
    const URL url(scheme, host, wxString(), GetParameter("dir", serverClass, n), wxString());
    std::unique_ptr<FileUpload> upload(
        CreateFileUpload(url, GetParameter("user", serverClass, n), GetParameter("pass", serverClass, n)));
    // A pinned host key of an SFTP/SCP server; without one the known-hosts
    // file decides.
    upload->SetHostKeyFingerprint(GetParameter("hostkey", serverClass, n));
    upload->SetLimits(GetLimits(serverClass, n));
    return upload;
}

TransferLimits FTPStrategy::GetLimits(const wxString& serverClass, unsigned n) const
{
    // Each entry maps a parameter key to the TransferLimits field it overrides.
    static const struct
    {
        const char* key;
        long TransferLimits::*seconds;
    } kLimits[] = {
        {"connecttimeout", &TransferLimits::connectSeconds},
        {"answertimeout", &TransferLimits::answerSeconds},
        {"stalltimeout", &TransferLimits::stallSeconds},
    };
    TransferLimits limits = TransferLimits::GetDefault();
    for (const auto& limit : kLimits) {
        long seconds = 0;
        // Only a value that parses and is positive replaces the default: "30" sets 30 seconds,
        // while "0", "-5" or "abc" keep the default.
        if (GetParameter(limit.key, serverClass, n).ToCLong(&seconds) && seconds > 0)
            limits.*limit.seconds = seconds;
    }
    return limits;
}

int FTPStrategy::Prepare()
{
    EndUpload();
    m_cancelled = false;
    const wxString serverClass = GetServerClass();
    // Servers are tried in number order until CreateUpload returns null, so a gap in the numbering
    // hides every later server.
    for (unsigned n = 0;; ++n) {
        std::unique_ptr<FileUpload> upload = CreateUpload(serverClass, n);
        if (!upload)
            break;
        if (PassesConnectionCheck(*upload)) {
            m_upload = std::move(upload);
            return kReady;
        }
        upload->Disconnect();
        // The customer asked for it: no message, and no further server.
        if (m_cancelled)
            return kFailed;
    }
    GetErrors().Add(wxString::FromUTF8(kConnectionMessage));
    return kRetry;
}

bool FTPStrategy::PassesConnectionCheck(FileUpload& upload)
{
    // Reset before the start so that a result from an earlier test is not read.
    m_checkResult = -1;
    if (!upload.StartCheckConnection(this, ConnectionCheckedEvent))
        return false;
    m_checking = &upload;
    // Without an application nothing would deliver the result: Stop then
    // waits for the test on this thread.
    while (m_checkResult < 0 && wxTheApp) {
        wxTheApp->Yield();
        wxMilliSleep(kLookMs);
    }
    m_checking = nullptr;
    upload.Stop();
    // A test that passed counts as failed when Cancel arrived meanwhile.
    return m_checkResult == 1 && !m_cancelled;
}

void FTPStrategy::OnConnectionChecked(wxCommandEvent& event)
{
    m_checkResult = event.GetInt();
}

wxString FTPStrategy::GetStatusText() const
{
    // The step is shown counted from 1: step 0 of 3 reads "Übertrage Datei 1 von 3".
    return wxString::Format(wxString::FromUTF8("Übertrage Datei %u von %u"), static_cast<unsigned>(GetStep() + 1),
                            static_cast<unsigned>(GetStepCount()));
}

int FTPStrategy::Transfer(wxEvtHandler* handler, wxEventType finishType, wxEventType progressType,
                          unsigned long scale)
{
    if (!m_upload) {
        GetErrors().Add("Nicht initialisiert.");
        return kFailed;
    }
    m_handler = handler;
    m_finishType = finishType;
    m_progressType = progressType;
    m_scale = scale;
    // The retry count starts over with each Transfer, so Retry has to restore it afterwards.
    m_retries = 0;
    m_cancelled = false;
    return StartUpload() ? kReady : kFailed;
}

bool FTPStrategy::StartUpload()
{
    const FileEntry* entry = GetCurrentEntry();
    if (!entry)
        return false;
    if (m_upload->StartUpload(entry->source, entry->target, this, ThreadFinishedEvent, ThreadProgressEvent,
                              m_scale))
        return true;
    GetErrors().Add(wxString::FromUTF8(kTransferMessage));
    return false;
}

void FTPStrategy::Cancel()
{
    // While a connection test runs, Cancel goes to the tested upload rather than the prepared one.
    FileUpload* running = m_checking ? m_checking : m_upload.get();
    if (!running)
        return;
    m_cancelled = true;
    running->Cancel();
}

void FTPStrategy::EndUpload()
{
    if (!m_upload)
        return;
    m_upload->Stop();
    m_upload->Disconnect();
    m_upload.reset();
}

bool FTPStrategy::Retry()
{
    if (m_retries >= m_maxRetries)
        return false;
    // Saved because the Transfer call below resets m_retries to 0. With a maximum of 2, the saved
    // values 0 and 1 become 1 and 2, and the third failure stops.
    const unsigned retries = m_retries;
    // The server is chosen anew, from number 0 of the class.
    if (Prepare() != kReady || Transfer(m_handler, m_finishType, m_progressType, m_scale) != kReady)
        return false;
    m_retries = retries + 1;
    return true;
}

void FTPStrategy::OnUploadProgress(wxCommandEvent& event)
{
    if (m_handler && m_progressType != wxEVT_NULL)
        PostEvent(m_handler, m_progressType, event.GetInt());
}

void FTPStrategy::OnUploadFinished(wxCommandEvent& event)
{
    // A finish event that arrives after the upload was ended is ignored.
    if (!m_upload)
        return;
    const bool uploaded = event.GetInt() == 1;
    // The finished upload is ended before any retry, since Retry prepares a new one.
    EndUpload();
    // A cancelled upload ends the step: no retry, and no message, as the
    // customer asked for it.
    if (!uploaded && !m_cancelled) {
        if (Retry())
            return;
        // A cancel while the retry tested its server ends the step as well.
        if (!m_cancelled)
            GetErrors().Add(wxString::FromUTF8(kTransferMessage));
    }
    // The caller learns of the end only here, and only once per step, after retries are exhausted
    // or not taken.
    PostEvent(m_handler, m_finishType, uploaded ? 1 : 0);
}
