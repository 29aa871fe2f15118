#include "platform/InstanceChannel.h"

#include "support/TempDir.h"
#include "support/WaitForEvents.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>

#include <string>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A channel in the test's own folder, recording the paths it is handed.
class InstanceChannelTest : public testing::Test
{
protected:
    bool Listen(InstanceChannel& channel)
    {
        return channel.Listen([this](const wxString& path) { m_received.Add(path); });
    }

    // The listener has handled everything sent so far once a marker sent
    // after it has arrived: the channel serves one connection at a time, and
    // the paths reach the GUI thread in that order (a path taken just before
    // may still be on its way when the marker is sent).
    bool Settle()
    {
        return InstanceChannel::HandOver(m_socket, "/ende") &&
               WaitForEvents([&] { return !m_received.empty() && m_received.Last() == "/ende"; });
    }

    TempDir m_dir;
    wxString m_socket = m_dir.Path("instance.socket");
    wxArrayString m_received;
};

// A raw client: sends the bytes, closes its side and answers the byte that
// came back, or 'x' for none.
char SendRaw(const wxString& socketPath, const std::string& bytes)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath.utf8_string();
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    char answer = 'x';
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        if (::recv(fd, &answer, 1, 0) != 1)
            answer = 'x';
    }
    ::close(fd);
    return answer;
}

// A socket file that nobody listens on, as a program that was killed leaves it.
bool MakeStaleSocket(const wxString& socketPath)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    socketPath.utf8_string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return made;
}

int ModeOf(const wxString& path)
{
    struct stat info;
    return ::lstat(path.utf8_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}
}

TEST_F(InstanceChannelTest, SecondStartHandsItsFileToTheRunningOne)
{
    const wxString file = wxString::FromUTF8("/home/kundin/Bücher/Urlaub am Meer.lvb");
    {
        InstanceChannel running(m_socket);
        ASSERT_TRUE(Listen(running));
        EXPECT_EQ(ModeOf(m_socket), 0600);
        InstanceChannel second(m_socket);
        EXPECT_FALSE(Listen(second)) << "only one program listens";

        EXPECT_TRUE(InstanceChannel::HandOver(m_socket, file));
        ASSERT_TRUE(WaitForEvents([this] { return !m_received.empty(); }));
        EXPECT_EQ(m_received[0], file);
    }
    EXPECT_FALSE(wxFileExists(m_socket)) << "the socket goes with its channel";
    EXPECT_FALSE(InstanceChannel::HandOver(m_socket, file)) << "nobody listens any more";
    EXPECT_EQ(m_received.size(), 1u);
}

TEST_F(InstanceChannelTest, ReplacesASocketThatNobodyListensOn)
{
    ASSERT_TRUE(MakeStaleSocket(m_socket));
    EXPECT_FALSE(InstanceChannel::HandOver(m_socket, "/a.lvb"));
    InstanceChannel channel(m_socket);
    ASSERT_TRUE(Listen(channel));
    EXPECT_TRUE(InstanceChannel::HandOver(m_socket, "/a.lvb"));
    EXPECT_TRUE(WaitForEvents([this] { return m_received.size() == 1; }));
}

TEST_F(InstanceChannelTest, RefusesAFolderOpenToOthersAndAPlainFile)
{
    ASSERT_EQ(::chmod(m_dir.GetPath().utf8_str(), 0755), 0);
    InstanceChannel open(m_socket);
    EXPECT_FALSE(Listen(open)) << "a folder others can enter";
    ASSERT_EQ(::chmod(m_dir.GetPath().utf8_str(), 0700), 0);

    const wxString file = m_dir.Path("datei");
    ASSERT_TRUE(wxFile().Create(file));
    InstanceChannel onFile(file);
    EXPECT_FALSE(Listen(onFile)) << "a file that is no socket is not replaced";
    EXPECT_TRUE(wxFileExists(file));
}

TEST_F(InstanceChannelTest, RefusesMessagesThatAreNoAbsolutePath)
{
    InstanceChannel channel(m_socket);
    ASSERT_TRUE(Listen(channel));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"relative", "buch.lvb"},
        {"a NUL byte", std::string("/a\0b", 4)},
        {"no UTF-8", "/B\xfc" "cher"},
        {"too long", "/" + std::string(InstanceChannel::kMaxMessage, 'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendRaw(m_socket, c.bytes), '0') << c.what;
    EXPECT_EQ(SendRaw(m_socket, "/" + std::string(InstanceChannel::kMaxMessage - 1, 'a')), '1') << "the longest";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_received.size(), 2u);

    EXPECT_FALSE(InstanceChannel::HandOver(m_socket, "relativ.lvb")) << "the sender refuses it too";
    EXPECT_FALSE(InstanceChannel::HandOver(m_socket, "/" + wxString('a', InstanceChannel::kMaxMessage)));
}

// The listener hears only its own user: the uid it accepts is set apart from
// the test's own, so the test's hand-over comes from "another user".
TEST_F(InstanceChannelTest, IgnoresAnotherUsersHandOver)
{
    InstanceChannel channel(m_socket, InstanceChannel::GetCurrentUser() + 1);
    ASSERT_TRUE(Listen(channel));
    EXPECT_FALSE(InstanceChannel::HandOver(m_socket, "/fremd.lvb"));
    // A path taken is queued before the answer is sent: nothing can come later.
    wxYield();
    EXPECT_TRUE(m_received.empty());
}

// A sender does not give its path to a listener of another user: run as
// root, a child that has become "nobody" listens on a socket in a folder of
// its own.
TEST_F(InstanceChannelTest, DoesNotHandOverToAnotherUsersListener)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to start a listener as another user";
    const uid_t nobody = 65534;
    const wxString folder = m_dir.Path("nobody");
    ASSERT_TRUE(wxMkdir(folder, 0700));
    ASSERT_EQ(::chown(folder.utf8_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(m_dir.GetPath().utf8_str(), 0711), 0);
    const wxString socketPath = folder + "/instance.socket";
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    socketPath.utf8_string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only plain system calls after the fork.
        ::alarm(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 1) != 0)
            ::_exit(2);
        (void)!::write(ready[1], "r", 1);
        const int connection = ::accept(fd, nullptr, nullptr);
        char byte = 0;
        // Exit code 1 when the sender sent its path anyway.
        const bool sent = ::recv(connection, &byte, 1, 0) == 1;
        (void)!::send(connection, "1", 1, MSG_NOSIGNAL);
        ::_exit(sent ? 1 : 0);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    EXPECT_FALSE(InstanceChannel::HandOver(socketPath, "/geheim.lvb"));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the path was not sent";
}
