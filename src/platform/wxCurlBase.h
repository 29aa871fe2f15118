// The transfer kit over the libcurl easy API. A transfer object holds an
// address, the credentials, the libcurl options set on it, an optional event
// handler with an id, and flags; it runs one request at a time on the thread
// that calls it. Progress, begin and end events are queued to the handler
// (thread-safe), so a transfer running on a worker thread reports to the GUI
// thread. The protocol classes (wxCurlHTTP, wxCurlFTP and the program's own
// subclasses) build their requests from the protected steps below.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class wxInputStream;
class wxOutputStream;

// Flags of a transfer object.
enum
{
    wxCURL_SEND_PROGRESS_EVENTS = 1, // wxCurlDownloadEvent / wxCurlUploadEvent to the handler
    wxCURL_SEND_BEGINEND_EVENTS = 2, // wxCurlPerformEvent before and after each request
};

class wxCurlBase
{
public:
    wxCurlBase(const wxString& url = wxString(), const wxString& userName = wxString(),
               const wxString& password = wxString(), wxEvtHandler* handler = nullptr,
               int id = wxID_ANY, long flags = 0);
    virtual ~wxCurlBase();
    wxCurlBase(const wxCurlBase&) = delete;
    wxCurlBase& operator=(const wxCurlBase&) = delete;

    // Process-wide start and end of libcurl (CURL_GLOBAL_ALL); each Init is
    // paired with one Shutdown, on the main thread, while no transfer runs.
    static bool Init();
    static void Shutdown();

    void SetURL(const wxString& url) { m_url = url; }
    const wxString& GetURL() const { return m_url; }
    void SetUsername(const wxString& userName) { m_userName = userName; }
    const wxString& GetUsername() const { return m_userName; }
    void SetPassword(const wxString& password) { m_password = password; }
    const wxString& GetPassword() const { return m_password; }

    // Where the events go (null: nowhere) and the id they carry. Set by the
    // thread that runs the requests, or while none runs.
    void SetEvtHandler(wxEvtHandler* handler, int id = wxID_ANY);
    wxEvtHandler* GetEvtHandler() const { return m_handler; }
    int GetId() const { return m_id; }
    void SetFlags(long flags) { m_flags = flags; }
    long GetFlags() const { return m_flags; }

    // A libcurl option kept by the object and applied to every later request;
    // setting it again replaces the value. False when libcurl refuses it.
    // Numbers go to libcurl as long or as curl_off_t, as the option wants.
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    bool SetOpt(CURLoption option, T value)
    {
        return SetNumberOpt(option, static_cast<long long>(value));
    }
    // Texts are copied.
    bool SetOpt(CURLoption option, const char* text);
    // Callbacks, such as CURLOPT_SSH_KEYFUNCTION.
    template <typename Result, typename... Arguments>
    bool SetOpt(CURLoption option, Result (*function)(Arguments...))
    {
        return KeepOpt(option, [option, function](CURL* handle) {
            return curl_easy_setopt(handle, option, function);
        });
    }
    // Data pointers are kept as they are; the caller keeps the data alive.
    bool SetOpt(CURLoption option, void* pointer);

    // May be written by any thread: setting it wakes the running request's
    // wait for the network, and the request ends at once (a step inside
    // libcurl that waits by itself, such as an FTP server's last answer,
    // ends at its next progress callback, about a second later). A request
    // started while the flag is set fails at once. The owner clears it.
    void SetAbort(bool abort);
    bool GetAbort() const { return m_abort.load(); }

    // A request fails as timed out once no byte has moved, in either
    // direction, for this long after its transfer began (connecting and the
    // commands before it are bounded by CURLOPT_CONNECTTIMEOUT and
    // CURLOPT_SERVER_RESPONSE_TIMEOUT); also set as libcurl's low-speed
    // limit of 1 byte per second. 0: no limit.
    void SetStallTime(long seconds);

    // Results of the last request: the HTTP status or the last FTP reply (0
    // when none came), its answer when it was not sent to a stream (at most
    // 1 MiB of it), and libcurl's error text.
    long GetResponseCode() const { return m_responseCode; }
    const std::string& GetResponseBody() const { return m_responseBody; }
    wxString GetErrorString() const;

protected:
    CURL* GetCurlHandle() const { return m_handle; }

    // Starts a request on the stored address with relativeURL appended as it
    // is; the address goes to libcurl as ASCII with "_" for every other
    // character. The handle is reset, then the kit's settings (credentials,
    // certificate checks with the extra CA file, progress callback), the
    // protocol's options and the kept options are applied. upload says which
    // byte counts the progress events carry. False without a libcurl handle.
    bool PrepareRequest(const wxString& relativeURL, bool upload);
    // The answer of the prepared request goes to the stream; without a
    // stream the kit keeps it (GetResponseBody).
    void SetOutputStream(wxOutputStream& stream);
    // The prepared request uploads the stream (CURLOPT_UPLOAD with the size
    // of the stream); false when the stream is not usable or its size unknown.
    bool SetUploadStream(wxInputStream& stream);
    // Runs the prepared request; true when libcurl reports success.
    bool Perform();
    // PrepareRequest, SetUploadStream and Perform in one.
    bool PerformUpload(wxInputStream& stream, const wxString& relativeURL);

    // Options a protocol sets on each request, before the kept ones.
    virtual void ApplyProtocolOptions() {}

    // libcurl callbacks over the streams of the request: the data is the
    // transfer object. They end the request when the abort flag is set.
    static size_t WriteToStream(char* data, size_t size, size_t count, void* self);
    static size_t ReadFromStream(char* buffer, size_t size, size_t count, void* self);

    static bool IsInRange(long code, long first, long last) { return code >= first && code <= last; }

private:
    using OptionSetter = std::function<CURLcode(CURL*)>;

    // Runs the prepared request in the object's multi handle, whose wait
    // SetAbort wakes; libcurl's result.
    CURLcode RunRequest();
    CURLcode FinishedResult();
    // Whether the running request's transfer has moved no byte for the
    // stall time; notes when its byte count last changed.
    bool HasStalled();
    // Shuts the running request's connections down (their sockets stay
    // open for libcurl to close).
    void ShutDownConnection();
    // libcurl's socket callbacks, which keep m_sockets.
    static curl_socket_t OpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
    static int CloseSocket(void* self, curl_socket_t socket);
    // The running request is to end: aborted or stalled.
    bool IsEnding() const { return m_abort.load() || m_stalled; }
    bool SetNumberOpt(CURLoption option, long long value);
    bool KeepOpt(CURLoption option, OptionSetter setter);
    void ApplyKitSettings(bool upload);
    void ApplyCertificateAuthority();

    static size_t KeepBody(char* data, size_t size, size_t count, void* self);
    static int OnProgressCallback(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                                  curl_off_t uploadTotal, curl_off_t uploaded);
    void OnProgress(curl_off_t total, curl_off_t done);
    void SendProgress();
    void SendPerformEvent(wxEventType type, bool succeeded);
    bool WantsEvents(long flag) const { return m_handler && (m_flags & flag); }

    CURL* m_handle;
    // Runs the requests of m_handle one at a time; its connection cache
    // keeps a connection from one request for the next.
    CURLM* m_multi;
    wxString m_url;
    wxString m_userName;
    wxString m_password;
    wxEvtHandler* m_handler;
    int m_id;
    long m_flags;
    std::vector<std::pair<CURLoption, OptionSetter>> m_options;
    std::atomic<bool> m_abort{false};
    long m_stallSeconds = 0;

    // State of the running request, touched only by the thread running it.
    std::string m_requestURL;
    bool m_upload = false;
    wxInputStream* m_uploadStream = nullptr;
    wxOutputStream* m_outputStream = nullptr;
    long m_responseCode = 0;
    std::string m_responseBody;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    curl_off_t m_total = 0;
    curl_off_t m_done = 0;
    curl_off_t m_sentDone = 0;
    std::chrono::steady_clock::time_point m_sentTime;
    // The sockets libcurl opened for this object and has not closed; the
    // thread running a request, or the destructor, touches them.
    std::vector<curl_socket_t> m_sockets;
    curl_off_t m_moved = -1;
    std::chrono::steady_clock::time_point m_movedTime;
    bool m_stalled = false;
};
