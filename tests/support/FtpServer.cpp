/*
 * Starts ftpserver.py as a child process in its own temporary folder and learns the port, and
 * under TLS the CA file, from a file the script writes; the other members derive URLs and paths
 * from that state.
 */
#include "FtpServer.h"

#include "TestPaths.h"
#include "WebServer.h"

#include <wx/filename.h>

FtpServer::FtpServer(bool implicitTls) : FtpServer(TestServerSetup(), implicitTls)
{
}

FtpServer::FtpServer(const TestServerSetup& setup, bool implicitTls)
{
    // The home folder must exist before the script serves it as the user's root.
    wxFileName::Mkdir(m_dir.Path("home"));
    std::vector<std::string> arguments = {
        kTestPython, SourcePath("tests/support/ftpserver.py").utf8_string(),
        "--address", setup.address,
        "--port", std::to_string(setup.port),
        "--root", m_dir.Path("home").utf8_string(),
        "--user", setup.user,
        "--password", setup.password,
        "--port-file", m_dir.Path("port").utf8_string(),
        "--log", m_dir.Path("ftp.log").utf8_string(),
        "--lifetime", "900"};
    if (implicitTls) {
        arguments.push_back("--tls-dir");
        arguments.push_back(m_dir.Path("tls").utf8_string());
    }
    // After a failed start m_port stays 0, so IsRunning reports false.
    if (!m_process.Start(arguments))
        return;
    auto values = m_process.ReadWhenWritten(m_dir.Path("port"));
    m_port = std::atoi(values["port"].c_str());
    m_caFile = wxString::FromUTF8(values["ca"]);
}

wxString FtpServer::Url(const wxString& path, const wxString& host) const
{
    // An empty CA file selects plain ftp.
    const char* scheme = m_caFile.empty() ? "ftp" : "ftps";
    return wxString::Format("%s://%s:%d/%s", scheme, host, m_port, path);
}

wxString FtpServer::FilePath(const wxString& name) const
{
    return m_dir.Path("home/" + name);
}

std::string FtpServer::GetLog() const
{
    return ReadWholeFile(m_dir.Path("ftp.log"));
}
