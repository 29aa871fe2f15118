// The loopback web server of the tests (webserver.py, see there for its
// paths) in a temporary folder of its own: plain HTTP, and with https also
// HTTPS with a test CA made by openssl when it starts. It also stands in for
// the demo tenant's web services, answering from the build's demo data.
#pragma once

#include "ServerProcess.h"
#include "TempDir.h"
#include "TestServerSetup.h"

#include <string>
#include <vector>

class WebServer
{
public:
    explicit WebServer(bool https = false);
    // Plain HTTP on the setup's address and port (its account plays no
    // part); the uploadRoutes ("/fertig/melden.php/") take form uploads
    // like /upload/.
    WebServer(const TestServerSetup& setup, const std::vector<std::string>& uploadRoutes);

    bool IsRunning() const { return m_port != 0; }
    int GetPort() const { return m_port; }
    // "http://127.0.0.1:<port>/<path>"
    wxString Url(const wxString& path) const;
    // "https://<host>:<https port>/<path>"; the certificate names 127.0.0.1 and localhost.
    wxString HttpsUrl(const wxString& path, const wxString& host = "127.0.0.1") const;
    // The test CA's certificate (PEM).
    const wxString& GetCAFile() const { return m_caFile; }

    // A file in the served folder, which /files/<name> serves.
    wxString FilePath(const wxString& name) const;
    bool WriteFile(const wxString& name, const std::string& content) const;
    // A file the server stored from an upload.
    wxString UploadPath(const wxString& name) const;
    // The request log: one JSON line per request.
    std::string GetLog() const;
    // One line per form part received at /upload/: "field=... filename=...
    // type=... size=... sha256=... auth=..." (see webserver.py).
    std::string GetFormLog() const;
    // How many requests asked for the path (without query).
    size_t CountRequests(const std::string& path) const;
    // Chooses the tenant services' scenarios, e.g. "update=newer&prices=expired".
    bool ChooseScenario(const std::string& query) const;

    // The bytes /bytes/<size> serves: byte i is i % 251.
    static std::string Pattern(size_t size);

private:
    void Start(const TestServerSetup& setup, const std::vector<std::string>& uploadRoutes, bool https);

    TempDir m_dir;
    std::string m_address;
    ServerProcess m_process;
    int m_port = 0;
    int m_httpsPort = 0;
    wxString m_caFile;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const wxString& path);
// How often part occurs in text (a server's log, for one).
size_t CountOccurrences(const std::string& text, const std::string& part);
