#include "platform/wxCurlBase.h"

#include "platform/NetworkCAFile.h"
#include "platform/wxCurlDownloadEvent.h"
#include "platform/wxCurlPerformEvent.h"
#include "platform/wxCurlUploadEvent.h"

#include <wx/stream.h>

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

namespace {
// A progress event is queued when the transferred count moved, at most this
// often, so that a fast transfer leaves the GUI thread nearly idle; the count
// that completes a transfer is sent at once, and one held back is sent at the
// next callback (libcurl calls about once a second even while nothing
// arrives) or when the request ends.
constexpr auto kProgressInterval = std::chrono::milliseconds(50);
// libcurl's receive buffer; larger than its default so that fast loopback and
// LAN transfers need fewer callbacks and writes.
constexpr long kBufferSize = 128 * 1024;
// libcurl's send buffer for uploads: libssh2 writes this much per SFTP round
// trip, which nearly doubles the speed of libcurl's default of 64 KiB, and
// HTTP and FTP uploads need fewer reads and sends.
constexpr long kUploadBufferSize = 512 * 1024;
// Answers kept in memory (form posts, header-only requests) are short; a
// longer one is cut here rather than filling the memory.
constexpr size_t kMaxKeptBody = 1024 * 1024;
// The longest a request waits for its sockets before libcurl looks at its
// timers and the kit at the stall time again (libcurl asks for less when a
// timer of its own is due earlier).
constexpr int kPollMs = 200;

std::string ToAscii(const wxString& text)
{
    std::string ascii;
    ascii.reserve(text.length());
    for (wxUniChar c : text)
        ascii += c.IsAscii() ? static_cast<char>(c.GetValue()) : '_';
    return ascii;
}

bool IsOffsetOption(CURLoption option)
{
    return option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB;
}

// The system's hashed CA folder, which stays trusted when an extra CA file
// takes the place of the default bundle.
const char* SystemCAPath()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && info->capath ? info->capath : "/etc/ssl/certs";
}
}

wxCurlBase::wxCurlBase(const wxString& url, const wxString& userName, const wxString& password,
                       wxEvtHandler* handler, int id, long flags)
    : m_handle(curl_easy_init()), m_multi(curl_multi_init()), m_url(url), m_userName(userName),
      m_password(password), m_handler(handler), m_id(id), m_flags(flags)
{
}

wxCurlBase::~wxCurlBase()
{
    // The connections the multi handle keeps close with it.
    curl_multi_cleanup(m_multi);
    curl_easy_cleanup(m_handle);
}

bool wxCurlBase::Init()
{
    return curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
}

void wxCurlBase::Shutdown()
{
    curl_global_cleanup();
}

void wxCurlBase::SetAbort(bool abort)
{
    m_abort.store(abort);
    if (abort && m_multi)
        curl_multi_wakeup(m_multi);
}

void wxCurlBase::SetStallTime(long seconds)
{
    m_stallSeconds = seconds;
    SetOpt(CURLOPT_LOW_SPEED_LIMIT, 1L);
    SetOpt(CURLOPT_LOW_SPEED_TIME, seconds);
}

void wxCurlBase::SetEvtHandler(wxEvtHandler* handler, int id)
{
    m_handler = handler;
    m_id = id;
}

bool wxCurlBase::SetOpt(CURLoption option, const char* text)
{
    if (!text)
        return KeepOpt(option, [option](CURL* handle) {
            return curl_easy_setopt(handle, option, static_cast<char*>(nullptr));
        });
    std::string copy(text);
    return KeepOpt(option, [option, copy](CURL* handle) {
        return curl_easy_setopt(handle, option, copy.c_str());
    });
}

bool wxCurlBase::SetOpt(CURLoption option, void* pointer)
{
    return KeepOpt(option, [option, pointer](CURL* handle) {
        return curl_easy_setopt(handle, option, pointer);
    });
}

bool wxCurlBase::SetNumberOpt(CURLoption option, long long value)
{
    if (IsOffsetOption(option)) {
        const curl_off_t offset = value;
        return KeepOpt(option, [option, offset](CURL* handle) {
            return curl_easy_setopt(handle, option, offset);
        });
    }
    const long number = static_cast<long>(value);
    return KeepOpt(option, [option, number](CURL* handle) {
        return curl_easy_setopt(handle, option, number);
    });
}

bool wxCurlBase::KeepOpt(CURLoption option, OptionSetter setter)
{
    if (!m_handle || setter(m_handle) != CURLE_OK)
        return false;
    auto same = [option](const auto& kept) { return kept.first == option; };
    m_options.erase(std::remove_if(m_options.begin(), m_options.end(), same), m_options.end());
    m_options.emplace_back(option, std::move(setter));
    return true;
}

wxString wxCurlBase::GetErrorString() const
{
    return wxString::FromUTF8(m_errorBuffer);
}

bool wxCurlBase::PrepareRequest(const wxString& relativeURL, bool upload)
{
    if (!m_handle)
        return false;
    curl_easy_reset(m_handle);
    m_requestURL = ToAscii(m_url + relativeURL);
    m_upload = upload;
    m_responseCode = 0;
    m_responseBody.clear();
    m_errorBuffer[0] = '\0';
    m_uploadStream = nullptr;
    m_outputStream = nullptr;
    m_total = m_done = m_sentDone = 0;
    m_sentTime = {};
    m_moved = -1;
    m_stalled = false;
    ApplyKitSettings(upload);
    ApplyProtocolOptions();
    for (const auto& kept : m_options)
        kept.second(m_handle);
    return true;
}

void wxCurlBase::ApplyKitSettings(bool upload)
{
    curl_easy_setopt(m_handle, CURLOPT_URL, m_requestURL.c_str());
    curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // Requests run on worker threads: no signals for time-outs.
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_BUFFERSIZE, kBufferSize);
    if (upload) {
        curl_easy_setopt(m_handle, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferSize);
        // An upload is the last request of its connection: the connection
        // (with an FTP or SSH server's goodbye) closes on the thread that
        // ran the upload, not later wherever the object is deleted.
        curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
    }
    // The progress callback runs for every request that may wait on the
    // server (a download does), so that the abort flag also ends the waits
    // libcurl makes by itself. An upload that no handler wants events of
    // leaves libcurl's progress machinery off: its reads of data look at the
    // abort flag.
    const bool progress = !upload || WantsEvents(wxCURL_SEND_PROGRESS_EVENTS);
    curl_easy_setopt(m_handle, CURLOPT_NOPROGRESS, progress ? 0L : 1L);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFOFUNCTION, &OnProgressCallback);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &KeepBody);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    curl_easy_setopt(m_handle, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_CLOSESOCKETFUNCTION, &CloseSocket);
    curl_easy_setopt(m_handle, CURLOPT_CLOSESOCKETDATA, this);
    if (!m_userName.empty())
        curl_easy_setopt(m_handle, CURLOPT_USERNAME, m_userName.utf8_str().data());
    if (!m_password.empty())
        curl_easy_setopt(m_handle, CURLOPT_PASSWORD, m_password.utf8_str().data());
    curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    ApplyCertificateAuthority();
}

void wxCurlBase::ApplyCertificateAuthority()
{
    const wxString caFile = GetNetworkCAFile();
    if (caFile.empty())
        return;
    curl_easy_setopt(m_handle, CURLOPT_CAINFO, caFile.fn_str().data());
    curl_easy_setopt(m_handle, CURLOPT_CAPATH, SystemCAPath());
}

void wxCurlBase::SetOutputStream(wxOutputStream& stream)
{
    m_outputStream = &stream;
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &WriteToStream);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
}

bool wxCurlBase::SetUploadStream(wxInputStream& stream)
{
    if (!m_handle || !stream.IsOk())
        return false;
    const wxFileOffset size = stream.GetLength();
    if (size == wxInvalidOffset)
        return false;
    curl_easy_setopt(m_handle, CURLOPT_UPLOAD, 1L);
    m_uploadStream = &stream;
    curl_easy_setopt(m_handle, CURLOPT_READFUNCTION, &ReadFromStream);
    curl_easy_setopt(m_handle, CURLOPT_READDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    return true;
}

bool wxCurlBase::Perform()
{
    if (!m_handle)
        return false;
    SendPerformEvent(wxCURL_BEGIN_PERFORM_EVENT, false);
    const bool succeeded = !m_abort.load() && RunRequest() == CURLE_OK;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &m_responseCode);
    // A count held back by the event interval is sent now, so that the last
    // event always carries the final counts.
    if (WantsEvents(wxCURL_SEND_PROGRESS_EVENTS) && m_done != m_sentDone)
        SendProgress();
    SendPerformEvent(wxCURL_END_PERFORM_EVENT, succeeded);
    return succeeded;
}

CURLcode wxCurlBase::RunRequest()
{
    if (!m_multi)
        return curl_easy_perform(m_handle);
    if (curl_multi_add_handle(m_multi, m_handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_FAILED_INIT;
    // A request that is to end gets one more turn, in which libcurl ends it
    // as failed through the progress callback, on a connection shut down
    // first: a goodbye to the server (SSH's) then fails at once instead of
    // waiting for a server that reads nothing.
    for (;;) {
        m_stalled = m_stalled || HasStalled();
        const bool lastTurn = IsEnding();
        if (lastTurn)
            ShutDownConnection();
        int running = 0;
        if (curl_multi_perform(m_multi, &running) != CURLM_OK)
            break;
        if (running == 0) {
            result = FinishedResult();
            break;
        }
        if (lastTurn) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Returns when a socket is ready, a timer is due or SetAbort woke it.
        curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr);
    }
    curl_multi_remove_handle(m_multi, m_handle);
    return m_stalled && result != CURLE_OK ? CURLE_OPERATION_TIMEDOUT : result;
}

void wxCurlBase::ShutDownConnection()
{
    for (curl_socket_t socket : m_sockets)
        ::shutdown(socket, SHUT_RDWR);
}

curl_socket_t wxCurlBase::OpenSocket(void* self, curlsocktype, curl_sockaddr* address)
{
    const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD)
        static_cast<wxCurlBase*>(self)->m_sockets.push_back(socket);
    return socket;
}

int wxCurlBase::CloseSocket(void* self, curl_socket_t socket)
{
    std::vector<curl_socket_t>& sockets = static_cast<wxCurlBase*>(self)->m_sockets;
    sockets.erase(std::remove(sockets.begin(), sockets.end(), socket), sockets.end());
    return ::close(socket);
}

bool wxCurlBase::HasStalled()
{
    curl_off_t started = 0;
    if (m_stallSeconds <= 0 || curl_easy_getinfo(m_handle, CURLINFO_PRETRANSFER_TIME_T, &started) != CURLE_OK ||
        started == 0)
        return false;
    curl_off_t sent = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(m_handle, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(m_handle, CURLINFO_SIZE_DOWNLOAD_T, &received);
    const auto now = std::chrono::steady_clock::now();
    if (sent + received != m_moved) {
        m_moved = sent + received;
        m_movedTime = now;
        return false;
    }
    return now - m_movedTime >= std::chrono::seconds(m_stallSeconds);
}

CURLcode wxCurlBase::FinishedResult()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_handle)
            return message->data.result;
    }
    return CURLE_FAILED_INIT;
}

bool wxCurlBase::PerformUpload(wxInputStream& stream, const wxString& relativeURL)
{
    return PrepareRequest(relativeURL, true) && SetUploadStream(stream) && Perform();
}

size_t wxCurlBase::WriteToStream(char* data, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<wxCurlBase*>(self);
    if (transfer->IsEnding())
        return 0; // less than offered: libcurl ends the request
    wxOutputStream* out = transfer->m_outputStream;
    out->Write(data, size * count);
    return out->LastWrite();
}

size_t wxCurlBase::ReadFromStream(char* buffer, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<wxCurlBase*>(self);
    if (transfer->IsEnding())
        return CURL_READFUNC_ABORT;
    wxInputStream* in = transfer->m_uploadStream;
    in->Read(buffer, size * count);
    if (in->GetLastError() == wxSTREAM_READ_ERROR)
        return CURL_READFUNC_ABORT;
    return in->LastRead();
}

size_t wxCurlBase::KeepBody(char* data, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<wxCurlBase*>(self);
    if (transfer->IsEnding())
        return 0;
    std::string& body = transfer->m_responseBody;
    const size_t bytes = size * count;
    const size_t room = kMaxKeptBody - std::min(kMaxKeptBody, body.size());
    body.append(data, std::min(bytes, room));
    return bytes;
}

int wxCurlBase::OnProgressCallback(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                                   curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto* transfer = static_cast<wxCurlBase*>(self);
    if (transfer->IsEnding()) {
        transfer->ShutDownConnection();
        return 1; // libcurl ends the request with CURLE_ABORTED_BY_CALLBACK
    }
    if (transfer->m_upload)
        transfer->OnProgress(uploadTotal, uploaded);
    else
        transfer->OnProgress(downloadTotal, downloaded);
    return 0;
}

void wxCurlBase::OnProgress(curl_off_t total, curl_off_t done)
{
    m_total = total;
    m_done = done;
    if (!WantsEvents(wxCURL_SEND_PROGRESS_EVENTS) || done == m_sentDone)
        return;
    const bool complete = total > 0 && done >= total;
    if (!complete && std::chrono::steady_clock::now() - m_sentTime < kProgressInterval)
        return;
    SendProgress();
}

void wxCurlBase::SendProgress()
{
    m_sentDone = m_done;
    m_sentTime = std::chrono::steady_clock::now();
    const double total = static_cast<double>(m_total);
    const double done = static_cast<double>(m_done);
    if (m_upload)
        wxQueueEvent(m_handler, new wxCurlUploadEvent(m_id, total, done));
    else
        wxQueueEvent(m_handler, new wxCurlDownloadEvent(m_id, total, done));
}

void wxCurlBase::SendPerformEvent(wxEventType type, bool succeeded)
{
    if (WantsEvents(wxCURL_SEND_BEGINEND_EVENTS))
        wxQueueEvent(m_handler, new wxCurlPerformEvent(type, m_id, wxString::FromAscii(m_requestURL.c_str()),
                                                       succeeded, m_responseCode));
}
