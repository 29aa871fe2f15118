/*
 * Binds a loopback socket to a port the system picks (the zeroed address has port 0), listens with
 * a backlog of 0 and fills the queue with non-blocking connects that are never accepted. m_port
 * stays 0 when bind, listen or getsockname fails.
 */
#include "SilentListener.h"

#include <wx/utils.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

SilentListener::SilentListener()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // getsockname writes the chosen port back into address, which the fillers then connect to.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(m_listener, 0) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    // Connections that fill the queue; later requests are dropped.
    for (int i = 0; i < 3; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        m_fillers.push_back(filler);
    }
    // Gives the fillers' handshakes time to complete before the port is handed out.
    wxMilliSleep(100);
    m_port = ntohs(address.sin_port);
}

SilentListener::~SilentListener()
{
    for (int filler : m_fillers)
        ::close(filler);
    if (m_listener >= 0)
        ::close(m_listener);
}
