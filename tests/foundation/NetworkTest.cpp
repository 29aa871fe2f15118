#include "foundation/Network.h"

#include "platform/SystemHttpProxy.h"

#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"

#include <gtest/gtest.h>
#include <wx/socket.h>

TEST(NetworkTest, StartsAndEndsTheToolkitSocketLayerAroundTheTransferLibrary)
{
    ASSERT_FALSE(wxSocketBase::IsInitialized());
    InitNetwork();
    EXPECT_TRUE(wxSocketBase::IsInitialized());
    CleanupNetwork();
    EXPECT_FALSE(wxSocketBase::IsInitialized());
}

namespace {
// The first lookup's answer, a proxy or none, stays for the run even after
// the setting changed.
bool KeepsTheFirstAnswer(const char* first, const char* later, const char* expected)
{
    NoSystemProxy noSystemProxy;
    ScopedEnvironmentVariable before("http_proxy", std::string(first));
    const bool firstSeen = GetSystemHttpProxy() == expected;
    ScopedEnvironmentVariable after("http_proxy", std::string(later));
    return firstSeen && GetSystemHttpProxy() == expected && LookUpSystemHttpProxy() != expected;
}
}

// The proxy is looked up once per process, so each case runs in a fresh one.
TEST(NetworkTest, SystemProxyIsLookedUpOnceForTheWholeRun)
{
    EXPECT_IN_FRESH_PROCESS(KeepsTheFirstAnswer("http://proxyhost:8080/", "", "proxyhost:8080"));
    EXPECT_IN_FRESH_PROCESS(KeepsTheFirstAnswer("", "http://proxyhost:8080/", ""));
}
