// The index finds what a pass over the whole list finds: whole names only,
// the first of a name, present but empty values, names that share their
// length and first, middle and last characters (one slot), and a tag with
// more attributes than the index holds. Values are decoded only on request.
#include "foundation/AttributeIndex.h"
#include "foundation/SAXAttributes.h"
#include "foundation/SAXStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A start tag's attributes as expat hands them over.
class Tag
{
public:
    explicit Tag(std::vector<std::string> texts) : m_texts(std::move(texts))
    {
        for (const std::string& text : m_texts)
            m_raw.push_back(text.c_str());
        m_raw.push_back(nullptr);
    }
    const char** Raw() { return m_raw.data(); }

    // The value of the first attribute of that name, by a pass over the list.
    const char* Lookup(const char* name) const
    {
        for (size_t i = 0; i + 1 < m_texts.size(); i += 2) {
            if (m_texts[i] == name)
                return m_raw[i + 1];
        }
        return nullptr;
    }

private:
    std::vector<std::string> m_texts;
    std::vector<const char*> m_raw;
};

void ExpectSameAsList(Tag& tag, std::initializer_list<const char*> names)
{
    SAXStrings strings;
    SAXAttributes attributes(strings);
    attributes.Reset(tag.Raw());
    AttributeIndex index;
    index.Reset(attributes);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(index.Find(name), tag.Lookup(name));
        EXPECT_EQ(index.Has(name), tag.Lookup(name) != nullptr);
        EXPECT_EQ(index.Text(name), wxString::FromUTF8(tag.Lookup(name) ? tag.Lookup(name) : ""));
    }
}

} // namespace

TEST(AttributeIndexTest, FindsWhatTheListFinds)
{
    Tag tag({"file", "a.jpg", "fileX", "b.jpg", "fil", "c.jpg", "leer", "", "file", "zweite.jpg", "größe", "12 µm",
             "posX", "1", "posY", "2", "pasX", "3"});
    ExpectSameAsList(tag, {"file", "fileX", "fil", "fi", "files", "leer", "a.jpg", "", "FILE", "posX", "posY",
                           "pasX", "posZ", "pssX", "größe"});
    SAXStrings strings;
    SAXAttributes attributes(strings);
    attributes.Reset(tag.Raw());
    AttributeIndex index;
    index.Reset(attributes);
    EXPECT_STREQ(index.Find("file"), "a.jpg");
    EXPECT_EQ(index.Text("größe"), wxString(L"12 \u00b5m"));
    EXPECT_TRUE(index.Has("leer"));
    EXPECT_FALSE(index.Has("ohneWert"));
    // An absent attribute leaves the text as it was.
    wxString value = "vorher";
    EXPECT_FALSE(index.FindText("ohneWert", value));
    EXPECT_EQ(value, "vorher");
    EXPECT_TRUE(index.FindText("leer", value));
    EXPECT_TRUE(value.empty());
}

TEST(AttributeIndexTest, ManyAttributesAndAnEmptyList)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 80; ++i) {
        texts.push_back("a" + std::to_string(i));
        texts.push_back(std::to_string(i));
    }
    Tag many(texts);
    ExpectSameAsList(many, {"a0", "a31", "a32", "a79", "a80", "b1"});
    // The index is used again for a shorter list: nothing of the long one is
    // found.
    SAXStrings strings;
    SAXAttributes attributes(strings);
    AttributeIndex index;
    attributes.Reset(many.Raw());
    index.Reset(attributes);
    EXPECT_STREQ(index.Find("a79"), "79");
    Tag few({"a1", "eins"});
    attributes.Reset(few.Raw());
    index.Reset(attributes);
    EXPECT_STREQ(index.Find("a1"), "eins");
    EXPECT_FALSE(index.Has("a2"));
    Tag none({});
    attributes.Reset(none.Raw());
    index.Reset(attributes);
    EXPECT_FALSE(index.Has("a1"));
    // Before any list it finds nothing.
    EXPECT_FALSE(AttributeIndex().Has("a1"));
    EXPECT_TRUE(AttributeIndex().Text("a1").empty());
}
