/*
 * Checks that an ErrorList keeps messages from Add and AddAll in order, each followed by a line
 * feed, and that GetTextLimited cuts after that many messages.
 */
#include "foundation/ErrorList.h"

#include <gtest/gtest.h>

TEST(ErrorListTest, JoinsMessagesInOrderWithLineFeeds)
{
    ErrorList errors;
    EXPECT_FALSE(errors.HasErrors());
    EXPECT_EQ(errors.GetText(), "");
    errors.Add("eins");
    errors.Add("zwei");
    ErrorList more;
    more.Add("drei");
    errors.AddAll(more);
    EXPECT_EQ(errors.GetCount(), 3u);
    EXPECT_EQ(errors.GetText(), "eins\nzwei\ndrei\n");
    EXPECT_EQ(errors.GetTextLimited(2), "eins\nzwei\n");
    EXPECT_EQ(errors.GetTextLimited(0), "");
    // A limit above the count gives the whole text.
    EXPECT_EQ(errors.GetTextLimited(10), errors.GetText());
    errors.Clear();
    EXPECT_FALSE(errors.HasErrors());
}
