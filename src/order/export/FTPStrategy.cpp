#include "order/export/FTPStrategy.h"

#include "catalogue/ExportMethod.h"
#include "controls/ProgramEvents.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/ResourceRegistry.h"
#include "foundation/FileUpload.h"
#include "foundation/URL.h"

namespace {
const char* const kConnectionMessage =
    "Verbindung zum Server fehlgeschlagen. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.";
const char* const kTransferMessage =
    "Fehler bei der Übertragung. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.";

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
    Bind(ThreadFinishedEvent, &FTPStrategy::OnUploadFinished, this);
    Bind(ThreadProgressEvent, &FTPStrategy::OnUploadProgress, this);
}

FTPStrategy::~FTPStrategy()
{
    EndUpload();
}

wxString FTPStrategy::GetServerClass() const
{
    if (GetStep() + 1 == GetStepCount())
        return "finish";
    return GetStep() == 0 && m_orderFirst ? "order" : "data";
}

wxString FTPStrategy::GetParameter(const char* key, const wxString& serverClass, unsigned n) const
{
    return m_method->GetParameter(wxString::Format("%s-%s-%u", key, serverClass, n));
}

std::unique_ptr<FileUpload> FTPStrategy::CreateUpload(const wxString& serverClass, unsigned n) const
{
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
    return upload;
}

int FTPStrategy::Prepare()
{
    EndUpload();
    const wxString serverClass = GetServerClass();
    for (unsigned n = 0;; ++n) {
        std::unique_ptr<FileUpload> upload = CreateUpload(serverClass, n);
        if (!upload)
            break;
        if (upload->CheckConnection()) {
            m_upload = std::move(upload);
            return kReady;
        }
        upload->Disconnect();
    }
    GetErrors().Add(wxString::FromUTF8(kConnectionMessage));
    return kRetry;
}

wxString FTPStrategy::GetStatusText() const
{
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
    if (!m_upload)
        return;
    m_cancelled = true;
    m_upload->Cancel();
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
    if (!m_upload)
        return;
    const bool uploaded = event.GetInt() == 1;
    EndUpload();
    // A cancelled upload ends the step: no retry, and no message, as the
    // customer asked for it.
    if (!uploaded && !m_cancelled) {
        if (Retry())
            return;
        GetErrors().Add(wxString::FromUTF8(kTransferMessage));
    }
    PostEvent(m_handler, m_finishType, uploaded ? 1 : 0);
}
