// The single-instance channel: a Unix socket in the per-user folder through
// which a second start of the program hands a document to the one already
// running for the same user, and then ends. The socket has mode 0600 in the
// user's 0700 folder, and each side checks the other's user id with the
// kernel's peer credentials. A message is the document's absolute path in
// UTF-8, at most kMaxMessage bytes, ended by closing the sending side; the
// listener answers one byte, "1" taken or "0" refused.
//
// Start-up, with the file of the command line made absolute:
//
//     if (!file.empty() && InstanceChannel::HandOver(InstanceChannel::GetDefaultPath(), file))
//         return false;                 // the running designer opens it
//     m_instanceChannel = std::make_unique<InstanceChannel>();
//     m_instanceChannel->Listen([this](const wxString& path) { MacOpenFile(path); });
#pragma once

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class wxEvtHandler;

class InstanceChannel
{
public:
    // Called on the GUI thread, from the event loop, with each path taken.
    using FileHandler = std::function<void(const wxString& path)>;

    static constexpr size_t kMaxMessage = 4096;

    // GetUserFolder() + "instance.socket".
    static wxString GetDefaultPath();
    // The effective user id of this process.
    static unsigned GetCurrentUser();

    // Only peers running as acceptedUser are heard; the default is this
    // process's own user (another value serves tests).
    explicit InstanceChannel(const wxString& socketPath = GetDefaultPath(), unsigned acceptedUser = GetCurrentUser());
    // Stops listening and removes the socket, unless it is no longer the one
    // this channel made.
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    // Hands the absolute path to the program listening on the socket; true
    // when it took the path. False without a listener, when the listener
    // runs as another user or refuses the path, or when the path is not
    // absolute or too long. Waits at most a few seconds for the answer.
    static bool HandOver(const wxString& socketPath, const wxString& file);

    // Starts listening on a worker thread. False when another program
    // listens already, the socket's folder is not the user's alone, or the
    // socket cannot be made; a socket left by a program that ended is replaced.
    bool Listen(FileHandler handler);

private:
    bool Bind();
    void Serve();
    void Answer(int connection);

    wxString m_path;
    unsigned m_acceptedUser;
    FileHandler m_handler;
    std::unique_ptr<wxEvtHandler> m_events;
    int m_socket = -1;
    int m_wake[2] = {-1, -1};
    unsigned long m_inode = 0;
    std::thread m_thread;
};
