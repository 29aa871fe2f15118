// The loopback SSH server of the tests: OpenSSH's sshd on a port of its own
// with its own configuration and a host key made for it (ssh-keygen), serving
// SFTP (internal-sftp) and SCP to one user with a password. The user's
// passwd entry, with its password hash and the current user's uid, reaches
// sshd through nss_wrapper, so neither PAM nor the system's accounts are
// involved, and the server runs as root (CI) and as any other user alike.
// Running as root, sshd needs its privilege-separation folder /run/sshd,
// which is created when it is missing.
#pragma once

#include "ServerProcess.h"
#include "TempDir.h"
#include "TestServerSetup.h"

#include <string>

class SshServer
{
public:
    SshServer();
    // On the setup's address and port, for its user.
    explicit SshServer(const TestServerSetup& setup);

    bool IsRunning() const { return m_port != 0 && m_process.IsRunning(); }
    int GetPort() const { return m_port; }
    // "<scheme>://<address>:<port>/~/<path>": path in the user's home folder.
    wxString Url(const wxString& scheme, const wxString& path) const;
    // The default setup's account.
    static wxString GetUser() { return "lorvanta"; }
    static wxString GetPassword() { return "geheim"; }
    // A path in the user's home folder.
    wxString FilePath(const wxString& name) const;

    // The SHA-256 fingerprint of the host key in base64 without padding, as
    // ssh-keygen -l shows it after "SHA256:".
    std::string GetHostKeyFingerprint() const;
    // "<type> <base64>" of the host key, as in its ".pub" file.
    std::string GetHostPublicKey() const;
    // Makes a new host key of the type ("ed25519", "ecdsa", "rsa") and
    // restarts the server with it on the same port.
    bool ReplaceHostKey(const std::string& type = "ed25519");
    // sshd's log.
    std::string GetLog() const;

private:
    bool MakeHostKey(const std::string& type);
    bool WriteAccounts();
    bool WriteConfig();
    bool Start();

    TempDir m_dir;
    TestServerSetup m_setup;
    ServerProcess m_process;
    int m_port = 0;
};
