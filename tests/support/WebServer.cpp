/*
 * Runs webserver.py under the test Python with every folder it uses inside its own temporary
 * directory, reads the ports and CA file it reports from its ports file, and builds URLs and reads
 * its logs from those folders. Until Start has read the ports file the ports stay 0, which
 * IsRunning reports.
 */
#include "WebServer.h"

#include "DownloadNow.h"
#include "TestPaths.h"

#include "foundation/URL.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <fstream>
#include <sstream>

WebServer::WebServer(bool https)
{
    Start(TestServerSetup(), {}, https);
}

WebServer::WebServer(const TestServerSetup& setup, const std::vector<std::string>& uploadRoutes)
{
    Start(setup, uploadRoutes, false);
}

void WebServer::Start(const TestServerSetup& setup, const std::vector<std::string>& uploadRoutes, bool https)
{
    m_address = setup.address;
    // Only the served folder is made before the server runs.
    wxFileName::Mkdir(m_dir.Path("root"));
    std::vector<std::string> arguments = {
        kTestPython, SourcePath("tests/support/webserver.py").utf8_string(),
        "--address", setup.address,
        "--port", std::to_string(setup.port),
        "--root", m_dir.Path("root").utf8_string(),
        "--upload-dir", m_dir.Path("uploads").utf8_string(),
        "--port-file", m_dir.Path("ports").utf8_string(),
        "--log", m_dir.Path("requests.log").utf8_string(),
        "--form-log", m_dir.Path("forms.log").utf8_string(),
        "--lifetime", "900",
        // The demo tenant's services answer from the build's demo data.
        "--demo-web", BinaryPath("demo-web").utf8_string(),
        "--prices-dir", SourcePath("data/demo/prices").utf8_string(),
        "--installed", BinaryPath("program/update.xml").utf8_string()};
    for (const std::string& route : uploadRoutes) {
        arguments.push_back("--upload-route");
        arguments.push_back(route);
    }
    if (https) {
        arguments.push_back("--tls-dir");
        arguments.push_back(m_dir.Path("tls").utf8_string());
    }
    // When the script cannot be started the ports stay 0.
    if (!m_process.Start(arguments))
        return;
    // Waits until the server has written its ports file; atoi turns text that is no number into 0.
    auto values = m_process.ReadWhenWritten(m_dir.Path("ports"));
    m_port = std::atoi(values["http"].c_str());
    m_httpsPort = std::atoi(values["https"].c_str());
    m_caFile = wxString::FromUTF8(values["ca"]);
}

wxString WebServer::Url(const wxString& path) const
{
    return wxString::Format("http://%s:%d/%s", m_address, m_port, path);
}

wxString WebServer::HttpsUrl(const wxString& path, const wxString& host) const
{
    return wxString::Format("https://%s:%d/%s", host, m_httpsPort, path);
}

wxString WebServer::FilePath(const wxString& name) const
{
    return m_dir.Path("root/" + name);
}

bool WebServer::WriteFile(const wxString& name, const std::string& content) const
{
    // Binary mode writes the content byte for byte; good() reports a failed open or write.
    std::ofstream out(FilePath(name).fn_str(), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return out.good();
}

wxString WebServer::UploadPath(const wxString& name) const
{
    return m_dir.Path("uploads/" + name);
}

std::string WebServer::GetLog() const
{
    return ReadWholeFile(m_dir.Path("requests.log"));
}

std::string WebServer::GetFormLog() const
{
    return ReadWholeFile(m_dir.Path("forms.log"));
}

size_t WebServer::CountRequests(const std::string& path) const
{
    // The closing quote is part of the match, so "/a" does not also count requests for "/ab".
    return CountOccurrences(GetLog(), "\"path\": \"" + path + "\"");
}

bool WebServer::ChooseScenario(const std::string& query) const
{
    // Only whether a download came back matters: the file is removed at once, and an empty name
    // means failure.
    const wxString answer = DownloadNow(URL(Url("_control?" + query)));
    wxRemoveFile(answer);
    return !answer.empty();
}

std::string WebServer::Pattern(size_t size)
{
    std::string pattern(size, '\0');
    // For example byte 250 is 250, byte 251 is 0 and byte 300 is 49.
    for (size_t i = 0; i < size; ++i)
        pattern[i] = static_cast<char>(i % 251);
    return pattern;
}

std::string ReadWholeFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream content;
    // A file that does not open leaves the content empty.
    content << in.rdbuf();
    return content.str();
}

size_t CountOccurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Searching again from at + 1 counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
