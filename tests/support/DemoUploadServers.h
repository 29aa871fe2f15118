// The demo tenant's upload servers and account: SFTP for the order file,
// FTP for the packages (after an address where nothing listens), HTTP for
// the marker. They listen on the default ports of the addresses the demo
// tenant names, which only root may bind.
#pragma once

#include "foundation/FileUtils.h"

#include "support/FtpServer.h"
#include "support/SshServer.h"
#include "support/TestServerSetup.h"
#include "support/WebServer.h"

#include <wx/filename.h>

#include <set>
#include <string>

inline constexpr char kUser[] = "demo";
inline constexpr char kPassword[] = "demo-upload";
inline constexpr char kFtpAddress[] = "127.0.0.2";

inline TestServerSetup DemoServer(const char* address, int port)
{
    return {address, port, kUser, kPassword};
}

struct DemoServers
{
    FtpServer ftp{DemoServer(kFtpAddress, 21)};
    SshServer ssh{DemoServer("127.0.0.3", 22)};
    WebServer web{DemoServer("127.0.0.4", 80), {"/fertig/melden.php/"}};

    // The folder the order files go into; it must exist before the upload.
    wxString OrdersFolder() const { return ssh.FilePath("bestellungen"); }

    // Where a file of an order's set arrives: the order file by SFTP into
    // the orders folder, the packages by FTP into "daten", the marker as
    // the web server's upload.
    wxString ArrivedPath(const wxString& name) const
    {
        if (name.EndsWith("-0.dat"))
            return wxFileName(OrdersFolder(), name).GetFullPath();
        return name.EndsWith("-N.dat") ? web.UploadPath(name) : wxFileName(ftp.FilePath("daten"), name).GetFullPath();
    }

    // The names of the files that arrived, with the set's marker when it came.
    std::set<std::string> Arrived(const wxString& base) const
    {
        std::set<std::string> names;
        for (const wxString& folder : {OrdersFolder(), ftp.FilePath("daten")}) {
            wxArrayString files;
            ListPlainFiles(folder, files);
            for (const wxString& file : files)
                names.insert(file.utf8_string());
        }
        if (wxFileExists(ArrivedPath(base + "-N.dat")))
            names.insert((base + "-N.dat").utf8_string());
        return names;
    }
};
