/*
 * Builds an sshd setup inside m_dir (home folder, host key, passwd and group files, config) and
 * runs sshd through env with nss_wrapper preloaded. The accounts and key are made once, while the
 * config and Start are repeated for each port attempt because the config names the port. m_port is
 * nonzero only after a successful Start, which IsRunning checks; on any failure the object stays
 * without a server.
 */
#include "SshServer.h"

#include "LoopbackPorts.h"
#include "RunTool.h"
#include "WebServer.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {
const char* const kSshd = "/usr/sbin/sshd";

std::string Trimmed(std::string text)
{
    // Strips the tool output's line end, so that the hash fits in one passwd field.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}
}

SshServer::SshServer() : SshServer(TestServerSetup())
{
}

SshServer::SshServer(const TestServerSetup& setup) : m_setup(setup)
{
    wxFileName::Mkdir(m_dir.Path("home"), 0755);
    // Running as root, sshd insists on its privilege-separation folder.
    if (::geteuid() == 0 && !wxFileName::DirExists("/run/sshd"))
        ::mkdir("/run/sshd", 0755);
    if (!MakeHostKey("ed25519") || !WriteAccounts())
        return;
    // Another process may take a free port between the look-up and sshd's
    // start; a given port is tried once.
    const int attempts = setup.port ? 1 : 3;
    for (int attempt = 0; attempt < attempts && !IsRunning(); ++attempt) {
        // With port 0, up to three free ports are tried. A failed attempt resets m_port to 0, so
        // IsRunning stays false and the loop goes on.
        m_port = setup.port ? setup.port : FindFreeLoopbackPort();
        if (!WriteConfig() || !Start())
            m_port = 0;
    }
}

wxString SshServer::Url(const wxString& scheme, const wxString& path) const
{
    return wxString::Format("%s://%s:%d/~/%s", scheme, m_setup.address, m_port, path);
}

wxString SshServer::FilePath(const wxString& name) const
{
    // FilePath("") is the home folder itself with a trailing separator; WriteAccounts uses it as
    // the user's home.
    return m_dir.Path("home/" + name);
}

std::string SshServer::GetHostKeyFingerprint() const
{
    std::string output;
    if (RunTool({"ssh-keygen", "-l", "-E", "sha256", "-f", m_dir.Path("hostkey.pub").utf8_string()}, {},
                &output)
        != 0)
        return std::string();
    // ssh-keygen -l prints "<bits> SHA256:<base64> <comment> (<type>)". The 7 characters of
    // "SHA256:" are skipped, and the text up to the next space, or to the end, is taken.
    const size_t start = output.find("SHA256:");
    if (start == std::string::npos)
        return std::string();
    const size_t end = output.find(' ', start);
    return output.substr(start + 7, end - start - 7);
}

std::string SshServer::GetHostPublicKey() const
{
    std::istringstream line(ReadWholeFile(m_dir.Path("hostkey.pub")));
    std::string type, key;
    // The first two whitespace-separated words are the key type and its base64; the comment is
    // dropped.
    line >> type >> key;
    return type + " " + key;
}

bool SshServer::ReplaceHostKey(const std::string& type)
{
    // Stops sshd before making the new key so that the restart reads it. The config is not
    // rewritten, so the port stays the same.
    m_process.Stop();
    return MakeHostKey(type) && Start();
}

std::string SshServer::GetLog() const
{
    return ReadWholeFile(m_dir.Path("sshd.log"));
}

bool SshServer::MakeHostKey(const std::string& type)
{
    // The old key files are removed first, so ssh-keygen finds no file it would ask about
    // overwriting. The key gets no passphrase.
    const std::string key = m_dir.Path("hostkey").utf8_string();
    ::unlink(key.c_str());
    ::unlink((key + ".pub").c_str());
    return RunTool({"ssh-keygen", "-q", "-t", type, "-N", "", "-C", "lorvanta-test", "-f", key}) == 0;
}

bool SshServer::WriteAccounts()
{
    std::string hash;
    // openssl reads the password from standard input and prints its SHA-512 crypt hash.
    if (RunTool({"openssl", "passwd", "-6", "-stdin"}, m_setup.password + "\n", &hash) != 0)
        return false;
    // The system's accounts (sshd's privilege-separation user among them) and the test user.
    std::ofstream passwd(m_dir.Path("passwd").fn_str());
    // The test user is appended after the system's entries, with the current process's uid and
    // gid.
    passwd << ReadWholeFile("/etc/passwd") << m_setup.user << ":" << Trimmed(hash) << ":"
           << ::getuid() << ":" << ::getgid() << ":Lorvanta Test:" << FilePath("").utf8_string()
           << ":/bin/sh\n";
    std::ofstream group(m_dir.Path("group").fn_str());
    group << ReadWholeFile("/etc/group");
    return passwd.good() && group.good();
}

bool SshServer::WriteConfig()
{
    std::ofstream config(m_dir.Path("sshd_config").fn_str());
    // Written for each port attempt, because ListenAddress carries the current m_port.
    config << "ListenAddress " << m_setup.address << ":" << m_port << "\n"
           << "HostKey " << m_dir.Path("hostkey").utf8_string() << "\n"
           << "PidFile none\n"
              "UsePAM no\n"
              "PasswordAuthentication yes\n"
              "KbdInteractiveAuthentication no\n"
              "PubkeyAuthentication no\n"
              "PermitRootLogin yes\n"
              "StrictModes no\n"
              "AllowUsers "
           << m_setup.user << "\n"
           << "Subsystem sftp internal-sftp\n"
              "LogLevel VERBOSE\n";
    return config.good();
}

bool SshServer::Start()
{
    // env sets the nss_wrapper variables for sshd alone without a shell. -D keeps sshd in the
    // foreground, so ServerProcess watches sshd itself. -E sends the log to the file that GetLog
    // reads.
    const std::vector<std::string> arguments = {"/usr/bin/env",
                                                "LD_PRELOAD=libnss_wrapper.so",
                                                "NSS_WRAPPER_PASSWD=" + m_dir.Path("passwd").utf8_string(),
                                                "NSS_WRAPPER_GROUP=" + m_dir.Path("group").utf8_string(),
                                                kSshd,
                                                "-D",
                                                "-f",
                                                m_dir.Path("sshd_config").utf8_string(),
                                                "-E",
                                                m_dir.Path("sshd.log").utf8_string()};
    if (!m_process.Start(arguments))
        return false;
    // Polls every 20 ms for up to 10 s. Success needs both the listening line in the log and an
    // accepted connection. A "Bind to port" line or a child that has exited ends the wait early,
    // so the caller can try another port.
    for (int waited = 0; waited < 10000; waited += 20) {
        if (GetLog().find("Server listening") != std::string::npos && LoopbackAccepts(m_port, m_setup.address.c_str()))
            return true;
        if (GetLog().find("Bind to port") != std::string::npos || !m_process.IsRunning())
            break;
        wxMilliSleep(20);
    }
    // A failed attempt leaves no process behind.
    m_process.Stop();
    return false;
}
