/*
 * Checks the version text, which joins the program version, build number, platform name and
 * toolkit version. It also checks that the platform table maps each of eight ids to a name and
 * back, and refuses ids and names outside it.
 */
#include "foundation/Version.h"

#include <gtest/gtest.h>
#include <wx/version.h>

TEST(VersionTest, VersionTextNamesProgramBuildPlatformAndToolkit)
{
    EXPECT_EQ(GetProgramVersion(), "2.12.3.0");
    // Built from the toolkit's version macros, so the expected text follows the library the test
    // is built against.
    const wxString toolkit = wxString::Format("%d.%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
    EXPECT_EQ(GetVersionText(), "2.12.3.0.2165-linux64/" + toolkit);
    EXPECT_TRUE(GetVersionText().StartsWith("2.12.3.0.2165-linux64/3.2."));
}

TEST(VersionTest, PlatformTableMapsIdsAndNamesBothWays)
{
    const char* const names[] = {"linux", "win32", "macos", "linux64", "win64", "macos64", "macosppc", "macosppc64"};
    for (int id = 0; id < 8; ++id) {
        EXPECT_EQ(GetPlatformName(id), names[id]);
        int parsed = -1;
        EXPECT_TRUE(ParsePlatformName(names[id], &parsed));
        EXPECT_EQ(parsed, id);
    }
    EXPECT_EQ(GetPlatformId(), 3);
    EXPECT_EQ(GetPlatformName(GetPlatformId()), "linux64");
    // A null out-pointer is allowed; the parse still reports that the name is known.
    EXPECT_TRUE(ParsePlatformName("win64", nullptr));
}

TEST(VersionTest, UnknownPlatformsAreRefused)
{
    EXPECT_EQ(GetPlatformName(8), "");
    EXPECT_EQ(GetPlatformName(-1), "");
    // Names must match exactly, so a different case, a trailing blank or an empty name is refused.
    for (const char* name : {"MacOS64", "linux64 ", "", "LINUX"}) {
        int id = 42;
        EXPECT_FALSE(ParsePlatformName(name, &id)) << name;
        // A refused name leaves the out-value untouched.
        EXPECT_EQ(id, 42) << name;
    }
}
