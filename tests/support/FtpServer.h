// The loopback FTP server of the tests (ftpserver.py over pyftpdlib): one
// user with full rights in a temporary folder of its own, which is the
// user's "/"; with implicitTls it speaks FTPS with a test CA made when it
// starts.
#pragma once

#include "ServerProcess.h"
#include "TempDir.h"
#include "TestServerSetup.h"

#include <string>

class FtpServer
{
public:
    explicit FtpServer(bool implicitTls = false);
    // On the setup's address and port, for its user.
    explicit FtpServer(const TestServerSetup& setup, bool implicitTls = false);

    bool IsRunning() const { return m_port != 0; }
    int GetPort() const { return m_port; }
    // "ftp://127.0.0.1:<port>/<path>" ("ftps://" with TLS)
    wxString Url(const wxString& path, const wxString& host = "127.0.0.1") const;
    // The test CA's certificate (PEM) of the FTPS server.
    const wxString& GetCAFile() const { return m_caFile; }
    // The default setup's account.
    static wxString GetUser() { return "lorvanta"; }
    static wxString GetPassword() { return "geheim"; }
    // A path in the user's folder.
    wxString FilePath(const wxString& name) const;
    // Every command and reply ("<- TYPE A", "-> 200 ...").
    std::string GetLog() const;

private:
    TempDir m_dir;
    ServerProcess m_process;
    int m_port = 0;
    wxString m_caFile;
};
