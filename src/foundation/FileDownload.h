// A download of one address over HTTP or HTTPS into a local file, either on
// the calling thread or on a worker thread that posts progress and finish
// command events to a handler. Failures are a false result or a finish event
// whose integer is 0, without any text; callers word their messages.
#pragma once

#include <wx/string.h>

class URL;
class wxEvtHandler;
struct TransferLimits;

class FileDownload
{
public:
    virtual ~FileDownload() = default;

    // The transfer fails when connecting takes longer than this, when an
    // answer takes longer, or when less than one byte per second arrives for
    // this long.
    virtual void SetTimeout(long seconds) = 0;
    // With a limit of its own for connecting, an answer and a stall
    // (TransferLimits).
    virtual void SetLimits(const TransferLimits& limits) = 0;
    // "host[:port]"; an empty text changes nothing.
    virtual void SetProxy(const wxString& proxy) = 0;
    // Downloads into the file (created or truncated) on the calling thread;
    // true for a complete transfer with a status from 200 to 299. An error
    // answer's body stays in the file.
    virtual bool Download(const wxString& localFile) = 0;
    // Stops a running download first, then downloads on a worker thread.
    // The handler receives command events (id 0) by posting: progress events
    // of progressType (none when it is 0) whose integer, the part done on the
    // scale, only grows and ends at scale for a complete transfer of known
    // length; then exactly one finish event of finishType whose integer is 1
    // for success and 0 for failure. False when the thread could not be
    // started: then no event comes.
    virtual bool StartDownload(const wxString& localFile, wxEvtHandler* handler, int finishType,
                               int progressType, unsigned long scale) = 0;
    // Waits until the running download has ended and deletes its thread; true.
    virtual bool Stop() = 0;
    // Aborts the running download at once, waits for its thread and deletes
    // it; its finish event carries 0. True.
    virtual bool Cancel() = 0;
};

// A download of the address with the system's HTTP proxy and the default
// TransferLimits set; the caller owns it.
FileDownload* CreateFileDownload(const URL& url, const wxString& user, const wxString& password);
