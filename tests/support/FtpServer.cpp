#include "FtpServer.h"

#include "TestPaths.h"
#include "WebServer.h"

#include <wx/filename.h>

FtpServer::FtpServer()
{
    wxFileName::Mkdir(m_dir.Path("home"));
    const std::vector<std::string> arguments = {
        kTestPython, SourcePath("tests/support/ftpserver.py").utf8_string(),
        "--root", m_dir.Path("home").utf8_string(),
        "--user", GetUser().utf8_string(),
        "--password", GetPassword().utf8_string(),
        "--port-file", m_dir.Path("port").utf8_string(),
        "--log", m_dir.Path("ftp.log").utf8_string(),
        "--lifetime", "900"};
    if (m_process.Start(arguments))
        m_port = std::atoi(m_process.ReadWhenWritten(m_dir.Path("port"))["port"].c_str());
}

wxString FtpServer::Url(const wxString& path) const
{
    return wxString::Format("ftp://127.0.0.1:%d/%s", m_port, path);
}

wxString FtpServer::FilePath(const wxString& name) const
{
    return m_dir.Path("home/" + name);
}

std::string FtpServer::GetLog() const
{
    return ReadWholeFile(m_dir.Path("ftp.log"));
}
