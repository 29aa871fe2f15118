#include "platform/FontDirectories.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

TEST(FontDirectoriesTest, ListsExistingFoldersOnceEach)
{
    const wxArrayString folders = ListFontDirectories();
    ASSERT_FALSE(folders.empty());
    for (size_t i = 0; i < folders.size(); ++i) {
        EXPECT_TRUE(wxDirExists(folders[i])) << folders[i];
        EXPECT_EQ(folders.Index(folders[i]), int(i)) << folders[i];
    }
    // The Debian font packages the build installs put their faces here.
    EXPECT_NE(folders.Index("/usr/share/fonts/truetype/dejavu"), wxNOT_FOUND);
}
