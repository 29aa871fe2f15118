/*
 * Writes a tinyproxy config for a free loopback port into m_dir and runs tinyproxy in the
 * foreground under timeout. m_port is set only once that port accepts connections, so IsRunning is
 * false after any failure.
 */
#include "TinyProxy.h"

#include "LoopbackPorts.h"
#include "WebServer.h"

#include <wx/utils.h>

#include <fstream>

TinyProxy::TinyProxy()
{
    const int port = FindFreeLoopbackPort();
    const wxString config = m_dir.Path("tinyproxy.conf");
    {
        std::ofstream out(config.fn_str());
        out << "Port " << port << "\nListen 127.0.0.1\nTimeout 60\nMaxClients 20\n"
            << "Allow 127.0.0.1\nLogLevel Info\nLogFile \"" << m_dir.Path("tinyproxy.log").utf8_string()
            << "\"\nDisableViaHeader No\n";
    }
    // timeout ends tinyproxy after 900 s, even if the object is never destroyed.
    if (!m_process.Start({"/usr/bin/timeout", "900", "/usr/bin/tinyproxy", "-d", "-c", config.utf8_string()}))
        return;
    // Waits up to 250 × 20 ms = 5 s.
    for (int i = 0; i < 250; ++i) {
        if (LoopbackAccepts(port)) {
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
