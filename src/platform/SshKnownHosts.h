// The SSH host keys that SFTP and SCP transfers trust: a known-hosts file in
// OpenSSH's format, "known_hosts" in the per-user folder unless set otherwise.
// A host is named as OpenSSH names it: "host" for port 22, "[host]:port" for
// any other. libssh2 reads the file through libcurl and compares the server's
// key with it; this class records the key of a host seen for the first time.
#pragma once

#include <wx/string.h>

#include <string>

class SshKnownHosts
{
public:
    // Another file (tests); the empty text returns to the per-user one.
    // Transfers that start afterwards use it.
    static void SetFile(const wxString& path);
    // The file's path; creates the per-user folder when it is the default.
    static wxString GetFile();

    // Whether the file holds an entry for the host, of any key type.
    static bool Knows(const std::string& host, long port);
    // Appends an entry for the host with the key in SSH's wire form (which
    // begins with its type name); the file is created with mode 0600.
    static bool Record(const std::string& host, long port, const std::string& key);

    // "host" or "[host]:port".
    static std::string HostPattern(const std::string& host, long port);
};
