// The index finds what a look-up over the whole list finds: whole names
// only, the first of a name, present but empty values, names that share
// their length and first, middle and last characters (one slot), and a tag
// with more attributes than the index holds.
#include "foundation/AttributeIndex.h"
#include "foundation/XMLAttributes.h"

#include <gtest/gtest.h>

namespace {

wxArrayString List(std::initializer_list<const char*> texts)
{
    wxArrayString list;
    for (const char* text : texts)
        list.Add(wxString::FromUTF8(text));
    return list;
}

void ExpectSameAsList(const wxArrayString& list, std::initializer_list<const char*> names)
{
    AttributeIndex index;
    index.Reset(list);
    EXPECT_EQ(&index.GetList(), &list);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(index.Find(name), FindAttributeValue(list, name));
        EXPECT_EQ(index.Value(name), AttributeValue(list, name));
        EXPECT_EQ(index.Has(name), FindAttributeValue(list, name) != nullptr);
    }
}

} // namespace

TEST(AttributeIndexTest, FindsWhatTheListFinds)
{
    const wxArrayString list = List({"file", "a.jpg", "fileX", "b.jpg", "fil", "c.jpg", "leer", "", "file",
                                     "zweite.jpg", "größe", "12", "posX", "1", "posY", "2", "pasX", "3", "", "leerer Name",
                                     "ohneWert"});
    ExpectSameAsList(list, {"file", "fileX", "fil", "fi", "files", "leer", "ohneWert", "a.jpg", "", "FILE", "posX",
                            "posY", "pasX", "posZ", "pssX"});
    AttributeIndex index;
    index.Reset(list);
    EXPECT_EQ(index.Value("file"), "a.jpg");
    EXPECT_EQ(index.Value("posY"), "2");
    EXPECT_TRUE(index.Has("leer"));
    EXPECT_FALSE(index.Has("ohneWert"));
}

TEST(AttributeIndexTest, ManyAttributesAndAnEmptyList)
{
    wxArrayString many;
    for (int i = 0; i < 80; ++i) {
        many.Add(wxString::Format("a%d", i));
        many.Add(wxString::Format("%d", i));
    }
    ExpectSameAsList(many, {"a0", "a31", "a32", "a79", "a80", "b1"});
    // The index is used again for a shorter list: nothing of the long one is
    // found.
    AttributeIndex index;
    index.Reset(many);
    EXPECT_EQ(index.Value("a79"), "79");
    const wxArrayString few = List({"a1", "eins"});
    index.Reset(few);
    EXPECT_EQ(index.Value("a1"), "eins");
    EXPECT_FALSE(index.Has("a2"));
    const wxArrayString none;
    index.Reset(none);
    EXPECT_FALSE(index.Has("a1"));
    // Before any list it finds nothing.
    EXPECT_FALSE(AttributeIndex().Has("a1"));
}
