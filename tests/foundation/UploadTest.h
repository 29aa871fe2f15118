// Base of the upload tests: the network started, the system proxy kept out,
// a known-hosts file of the test's own, and a folder for the local files.
#pragma once

#include "foundation/FileUpload.h"
#include "foundation/Network.h"
#include "foundation/URL.h"

#include "platform/NetworkCAFile.h"
#include "platform/SshKnownHosts.h"

#include "support/FtpServer.h"
#include "support/NoSystemProxy.h"
#include "support/SshServer.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

// A loopback server for each upload kind.
struct UploadServers
{
    FtpServer ftp;
    SshServer ssh;
    WebServer web;

    bool AreRunning() const { return ftp.IsRunning() && ssh.IsRunning() && web.IsRunning(); }
};

class UploadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitNetwork();
        SshKnownHosts::SetFile(m_folder.Path("known_hosts"));
    }
    void TearDown() override
    {
        SshKnownHosts::SetFile(wxString());
        SetNetworkCAFile(wxString());
        CleanupNetwork();
    }

    // An upload by CreateFileUpload for the test servers' user.
    std::unique_ptr<FileUpload> Create(const wxString& address, const wxString& password = "geheim")
    {
        return std::unique_ptr<FileUpload>(CreateFileUpload(URL(address), "lorvanta", password));
    }
    wxString WriteLocal(const wxString& name, const std::string& content)
    {
        const wxString path = m_folder.Path(name);
        std::ofstream(path.fn_str(), std::ios::binary) << content;
        return path;
    }

    NoSystemProxy m_noSystemProxy;
    TempDir m_folder;
};
