/*
 * Starts misbehavingserver.py as a child process with a private temporary folder, learns its port
 * from a file the script writes there, and counts lines in the connection log it keeps in that
 * folder.
 */
#include "MisbehavingServer.h"

#include "TestPaths.h"
#include "WebServer.h"

MisbehavingServer::MisbehavingServer(Kind kind, const TestServerSetup& setup, const std::string& target,
                                     size_t stallAfter)
    : m_address(setup.address)
{
    std::vector<std::string> arguments = {
        kTestPython, SourcePath("tests/support/misbehavingserver.py").utf8_string(),
        "--address", setup.address,
        "--port", std::to_string(setup.port),
        "--mode", KindName(kind),
        "--port-file", m_dir.Path("port").utf8_string(),
        "--log", m_dir.Path("connections.log").utf8_string(),
        "--lifetime", "900"};
    // Only the stalling kind forwards connections, so only it gets a target and a byte count.
    if (kind == Kind::Stall) {
        arguments.insert(arguments.end(), {"--target", target, "--after", std::to_string(stallAfter)});
    }
    if (!m_process.Start(arguments))
        return;
    // atoi gives 0 for an empty or non-numeric value, which IsRunning reads as not running.
    m_port = std::atoi(m_process.ReadWhenWritten(m_dir.Path("port"))["port"].c_str());
}

wxString MisbehavingServer::Url(const wxString& scheme, const wxString& path) const
{
    return wxString::Format("%s://%s:%d/%s", scheme, m_address, m_port, path);
}

size_t MisbehavingServer::GetConnections() const
{
    // The log is read again on each call, so the count covers connections up to the moment of the
    // call.
    return CountOccurrences(ReadWholeFile(m_dir.Path("connections.log")), "connection from");
}

size_t MisbehavingServer::GetStalls() const
{
    return CountOccurrences(ReadWholeFile(m_dir.Path("connections.log")), "stalled after");
}

const char* KindName(MisbehavingServer::Kind kind)
{
    switch (kind) {
    case MisbehavingServer::Kind::Silent:
        return "silent";
    case MisbehavingServer::Kind::Garbage:
        return "garbage";
    default:
        return "stall";
    }
}

std::string LoopbackTarget(int port)
{
    return "127.0.0.1:" + std::to_string(port);
}
