/*
 * Runs the single-instance handshake over a Unix stream socket. HandOver connects, checks the
 * listener's user, sends the path, closes its sending side and reads one answer byte. Listen binds
 * the socket in a private folder, replacing a stale one, then a worker thread polls it together
 * with a wake pipe, answers each connection in turn and posts a taken path to the GUI thread. The
 * destructor wakes and joins that thread before closing descriptors and removing the socket it
 * made.
 */
#include "platform/InstanceChannel.h"

#include "platform/UserFolder.h"

#include <wx/event.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// How long either side waits for the other's bytes.
const int kTimeoutSeconds = 3;
// HandOver starts from kRefused, so a missing answer byte counts as a refusal.
const char kTaken = '1';
const char kRefused = '0';

bool MakeAddress(const wxString& path, sockaddr_un& address)
{
    const std::string bytes = path.utf8_string();
    // Zeroing first leaves a NUL after the copied bytes; the size check refuses a path that would
    // fill sun_path completely, so that NUL always remains.
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (bytes.empty() || bytes.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.data(), bytes.size());
    return true;
}

int NewSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

void SetTimeouts(int fd)
{
    // Both directions get the limit, so a peer that stops sending or reading makes recv or send
    // fail instead of blocking indefinitely.
    const timeval timeout = {kTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
}

bool PeerIs(int fd, unsigned user)
{
    ucred credentials;
    socklen_t length = sizeof(credentials);
    // The kernel reports the peer's credentials from when the connection was made; a failed query
    // counts as another user.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == user;
}

// A connected socket to the listener at the path, or -1.
int Connect(const wxString& path)
{
    sockaddr_un address;
    if (!MakeAddress(path, address))
        return -1;
    const int fd = NewSocket();
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool SendAll(int fd, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE; a
        // short send continues where it stopped.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Up to limit bytes until the peer closes its side; false when more come,
// the wait times out or the connection fails.
bool ReceiveAll(int fd, std::string& bytes, size_t limit)
{
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        // With limit 4096 and 4000 bytes held, a further 200-byte chunk totals 4200 and fails the
        // whole message instead of truncating it.
        if (n < 0 || bytes.size() + static_cast<size_t>(n) > limit)
            return false;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

// The path a message names: absolute, UTF-8, no NUL byte; else empty.
wxString ReadPath(const std::string& message)
{
    // A leading slash is the only absoluteness test.
    if (message.empty() || message[0] != '/' || message.find('\0') != std::string::npos)
        return wxString();
    return wxString::FromUTF8(message.data(), message.size());
}

// True when the folder is a real folder of the user's, closed to everyone else.
bool IsPrivateFolder(const wxString& folder)
{
    struct stat info;
    // lstat does not follow a symbolic link, so a link to a folder fails S_ISDIR; any group or
    // other permission bit fails the mask.
    return ::lstat(folder.utf8_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

bool IsSocket(const wxString& path)
{
    struct stat info;
    return ::lstat(path.utf8_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}
}

wxString InstanceChannel::GetDefaultPath()
{
    return GetUserFolder() + "instance.socket";
}

unsigned InstanceChannel::GetCurrentUser()
{
    return ::geteuid();
}

InstanceChannel::InstanceChannel(const wxString& socketPath, unsigned acceptedUser)
    : m_path(socketPath), m_acceptedUser(acceptedUser)
{
}

InstanceChannel::~InstanceChannel()
{
    if (m_thread.joinable()) {
        // Any byte in the wake pipe makes Serve's poll return; the thread is joined before the
        // descriptors it polls are closed.
        const char stop = 0;
        (void)!::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (int fd : {m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
    if (m_socket < 0)
        return;
    ::close(m_socket);
    struct stat info;
    // The inode recorded in Bind identifies this channel's socket; a socket another program has
    // since put at the path is left in place.
    if (::lstat(m_path.utf8_str(), &info) == 0 && info.st_ino == m_inode)
        ::unlink(m_path.utf8_str());
}

bool InstanceChannel::HandOver(const wxString& socketPath, const wxString& file)
{
    const std::string message = file.utf8_string();
    if (ReadPath(message).empty() || message.size() > kMaxMessage)
        return false;
    const int fd = Connect(socketPath);
    if (fd < 0)
        return false;
    SetTimeouts(fd);
    char answer = kRefused;
    // The steps stop at the first failure: the listener's user is checked before anything is sent,
    // and shutting the write side is what ends the listener's ReceiveAll successfully.
    const bool taken = PeerIs(fd, GetCurrentUser()) && SendAll(fd, message) && ::shutdown(fd, SHUT_WR) == 0 &&
                       ::recv(fd, &answer, 1, 0) == 1 && answer == kTaken;
    ::close(fd);
    return taken;
}

bool InstanceChannel::Listen(FileHandler handler)
{
    // A set m_socket means Listen already succeeded; the folder check runs before Bind so no
    // socket is made in a folder others can enter.
    if (m_socket >= 0 || !IsPrivateFolder(wxFileName(m_path).GetPath()) || !Bind())
        return false;
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        return false;
    // Both are set before the thread starts, since Answer uses them.
    m_handler = std::move(handler);
    m_events = std::make_unique<wxEvtHandler>();
    m_thread = std::thread([this] { Serve(); });
    return true;
}

bool InstanceChannel::Bind()
{
    sockaddr_un address;
    if (!MakeAddress(m_path, address))
        return false;
    const int fd = NewSocket();
    if (fd < 0)
        return false;
    const auto bind = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0; };
    bool bound = bind();
    // IsSocket keeps any other kind of file from being unlinked; a successful connect means a live
    // listener, which is left alone so Listen fails.
    if (!bound && errno == EADDRINUSE && IsSocket(m_path)) {
        // A socket nobody answers on is left from a program that ended.
        const int live = Connect(m_path);
        if (live >= 0)
            ::close(live);
        else if (::unlink(m_path.utf8_str()) == 0)
            bound = bind();
    }
    struct stat info;
    // The folder is closed to others, so nobody can change the socket
    // between binding and narrowing its mode.
    if (!bound || ::chmod(m_path.utf8_str(), 0600) != 0 || ::lstat(m_path.utf8_str(), &info) != 0 ||
        ::listen(fd, 8) != 0) {
        // Only a socket this call bound is removed on failure.
        if (bound)
            ::unlink(m_path.utf8_str());
        ::close(fd);
        return false;
    }
    // The inode lets the destructor tell this socket from a later replacement at the same path.
    m_inode = info.st_ino;
    m_socket = fd;
    return true;
}

void InstanceChannel::Serve()
{
    pollfd watched[2] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    for (;;) {
        // No timeout: the loop wakes only for a connection, the wake pipe or a signal; an
        // interrupted poll is retried.
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The wake pipe wins over a pending connection.
        if (watched[1].revents)
            return;
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            Answer(connection);
            ::close(connection);
        }
    }
}

// One connection at a time: a peer is served within the timeouts or dropped.
void InstanceChannel::Answer(int connection)
{
    SetTimeouts(connection);
    std::string message;
    const wxString path = PeerIs(connection, m_acceptedUser) && ReceiveAll(connection, message, kMaxMessage)
                              ? ReadPath(message)
                              : wxString();
    // A refusal is answered too, so the peer reads a definite byte.
    const char answer = path.empty() ? kRefused : kTaken;
    ::send(connection, &answer, 1, MSG_NOSIGNAL);
    if (path.empty())
        return;
    // wxString's reference counting is not thread-safe: the event gets its own copy.
    const std::string bytes = path.utf8_string();
    // CallAfter queues the call on the GUI thread's event loop, so the handler never runs on this
    // worker thread.
    m_events->CallAfter([this, bytes] { m_handler(wxString::FromUTF8(bytes)); });
}
