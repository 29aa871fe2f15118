// The loopback FTP server of the tests (ftpserver.py over pyftpdlib): one
// user with full rights in a temporary folder of its own.
#pragma once

#include "ServerProcess.h"
#include "TempDir.h"

#include <string>

class FtpServer
{
public:
    FtpServer();

    bool IsRunning() const { return m_port != 0; }
    // "ftp://127.0.0.1:<port>/<path>"
    wxString Url(const wxString& path) const;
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
};
