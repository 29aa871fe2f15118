#include "platform/UserFolder.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <sys/stat.h>

TEST(UserFolderTest, FollowsAnAbsoluteConfigHomeElseTheHomeFolder)
{
    struct Case {
        std::optional<std::string> configHome;
        wxString expected;
    };
    const wxString fallback = wxGetHomeDir() + "/.config/lorvanta/";
    const Case cases[] = {
        {std::string("/srv/cfg"), "/srv/cfg/lorvanta/"},
        {std::string("/srv/cfg/"), "/srv/cfg/lorvanta/"},
        {std::string("relative/cfg"), fallback},
        {std::string(""), fallback},
        {std::nullopt, fallback},
    };
    for (const Case& c : cases) {
        ScopedEnvironmentVariable home("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(GetUserFolder(), c.expected) << c.configHome.value_or("(unset)");
    }
}

TEST(UserFolderTest, CreatedWithParentsAndOnlyForItsOwner)
{
    TempDir folder;
    ScopedEnvironmentVariable home("XDG_CONFIG_HOME", std::string((folder.GetPath() + "/a/b").utf8_str()));
    ASSERT_TRUE(CreateUserFolder());
    struct stat info;
    ASSERT_EQ(stat(GetUserFolder().fn_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A folder left open to others by an earlier run is closed again.
    chmod(GetUserFolder().fn_str(), 0755);
    ASSERT_TRUE(CreateUserFolder());
    ASSERT_EQ(stat(GetUserFolder().fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}
