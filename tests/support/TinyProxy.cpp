#include "TinyProxy.h"

#include "WebServer.h"

#include <wx/utils.h>

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port nobody listens on right now (the system picks it).
int FindFreePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

bool Accepts(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(port);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return connected;
}
}

TinyProxy::TinyProxy()
{
    const int port = FindFreePort();
    const wxString config = m_dir.Path("tinyproxy.conf");
    {
        std::ofstream out(config.fn_str());
        out << "Port " << port << "\nListen 127.0.0.1\nTimeout 60\nMaxClients 20\n"
            << "Allow 127.0.0.1\nLogLevel Info\nLogFile \"" << m_dir.Path("tinyproxy.log").utf8_string()
            << "\"\nDisableViaHeader No\n";
    }
    if (!m_process.Start({"/usr/bin/timeout", "900", "/usr/bin/tinyproxy", "-d", "-c", config.utf8_string()}))
        return;
    for (int i = 0; i < 250; ++i) {
        if (Accepts(port)) {
            m_port = port;
            return;
        }
        wxMilliSleep(20);
    }
}

wxString TinyProxy::GetAddress() const
{
    return wxString::Format("127.0.0.1:%d", m_port);
}

std::string TinyProxy::GetLog() const
{
    return ReadWholeFile(m_dir.Path("tinyproxy.log"));
}
