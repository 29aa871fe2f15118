#include "foundation/Network.h"

#include "platform/SystemHttpProxy.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <wx/socket.h>

#include <cstdlib>

TEST(NetworkTest, StartsAndEndsTheToolkitSocketLayerAroundTheTransferLibrary)
{
    ASSERT_FALSE(wxSocketBase::IsInitialized());
    InitNetwork();
    EXPECT_TRUE(wxSocketBase::IsInitialized());
    CleanupNetwork();
    EXPECT_FALSE(wxSocketBase::IsInitialized());
}

// The proxy is looked up once per process, so each case runs in a process of
// its own (a death test that re-runs this test in a fresh executable).
TEST(NetworkTest, SystemProxyIsLookedUpOnceForTheWholeRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case
    {
        const char* first;
        const char* later;
        const char* expected;
    };
    const Case cases[] = {
        {"http://proxyhost:8080/", "", "proxyhost:8080"}, // switched off afterwards: still seen
        {"", "http://proxyhost:8080/", ""},               // none at first: none for the run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EXIT(
            {
                ScopedEnvironment environment;
                environment.IsolateFromSystemProxy();
                environment.Set("http_proxy", c.first);
                const bool first = GetSystemHttpProxy() == c.expected;
                environment.Set("http_proxy", c.later);
                const bool later = GetSystemHttpProxy() == c.expected && LookUpSystemHttpProxy() != c.expected;
                std::exit(first && later ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}
