// The demo tenant's upload servers and account: SFTP for the order file,
// FTP for the packages (after an address where nothing listens), HTTP for
// the marker. They listen on the default ports of the addresses the demo
// tenant names, which only root may bind.
#pragma once

#include "support/FtpServer.h"
#include "support/SshServer.h"
#include "support/TestServerSetup.h"
#include "support/WebServer.h"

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
};
