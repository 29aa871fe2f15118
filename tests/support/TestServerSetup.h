// Where a loopback test server listens and whom it lets in. By default the
// server takes 127.0.0.1, a port the system picks, and the user "lorvanta"
// with the password "geheim"; the order tests put the upload servers on the
// default ports of the addresses the demo tenant names, with its account
// (binding ports below 1024 needs root, as CI runs).
#pragma once

#include <string>

struct TestServerSetup
{
    std::string address = "127.0.0.1";
    // 0: a free port the system picks.
    int port = 0;
    std::string user = "lorvanta";
    std::string password = "geheim";
};
