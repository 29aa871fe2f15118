// An upload of local files to one server folder by FTP, SFTP/SCP or HTTP,
// either on the calling thread or on a worker thread that posts progress and
// finish command events to a handler. Failures are a false result or a finish
// event whose integer is 0, without any text; callers word their messages.
#pragma once

#include <wx/string.h>

class URL;
class wxEvtHandler;
struct TransferLimits;

class FileUpload
{
public:
    virtual ~FileUpload() = default;

    // The transfer fails when connecting takes longer than this, when an
    // answer takes longer, or when less than one byte per second moves for
    // this long.
    virtual void SetTimeout(long seconds) = 0;
    // The same with a limit of its own for each (TransferLimits).
    virtual void SetLimits(const TransferLimits& limits) = 0;
    // "host[:port]" of an HTTP proxy; only the HTTP kind uses it, and an
    // empty text changes nothing.
    virtual void SetProxy(const wxString& proxy) = 0;
    // FTP: logs in and changes to the server folder without sending a file;
    // false for an unreachable server, a refused login or a last reply
    // outside 200-298. The other kinds answer true without any traffic.
    virtual bool CheckConnection() = 0;
    // Stops a running upload or check first, then runs CheckConnection on a
    // worker thread, which the handler learns of by exactly one finish
    // command event (id 0) of finishType, posted, whose integer is 1 when the
    // check passed and 0 when it failed or was cancelled. Stop and Cancel end
    // it as they end an upload. False when the thread could not be started:
    // then no event comes.
    virtual bool StartCheckConnection(wxEvtHandler* handler, int finishType) = 0;
    // Sends the local file as remoteName into the server folder on the
    // calling thread; false when the file does not open or the transfer fails.
    virtual bool Upload(const wxString& localFile, const wxString& remoteName) = 0;
    // Stops a running upload first, then uploads on a worker thread. The
    // handler receives command events (id 0) by posting: progress events of
    // progressType (none when it is 0) whose integer, the part sent on the
    // scale, only grows; then exactly one finish event of finishType whose
    // integer is 1 for success and 0 for failure. False when the thread could
    // not be started: then no event comes.
    virtual bool StartUpload(const wxString& localFile, const wxString& remoteName, wxEvtHandler* handler,
                             int finishType, int progressType, unsigned long scale) = 0;
    // Waits until the running upload has ended and deletes its thread; true.
    virtual bool Stop() = 0;
    // Aborts the running upload at once, waits for its thread and deletes
    // it; its finish event carries 0. True.
    virtual bool Cancel() = 0;
    // Called before the object is deleted; has no effect.
    virtual void Disconnect() = 0;

    // SFTP and SCP: the SHA-256 fingerprint (base64) that the server's host
    // key must have; empty for none, when the known-hosts file decides. The
    // other kinds ignore it.
    virtual void SetHostKeyFingerprint(const wxString& fingerprint) = 0;
};

// The upload kind for the address's scheme ("ftp..." FTP, "sftp..." and
// "scp..." SFTP/SCP, anything else HTTP; case-sensitive), for the address
// with a "/" added when it does not end in one, with the system's HTTP proxy
// set and the default TransferLimits. The caller owns it.
FileUpload* CreateFileUpload(const URL& url, const wxString& user, const wxString& password);
