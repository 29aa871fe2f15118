// Attributes looked up by a literal name find what a look-up by a text of
// the same name finds: whole names only, the first of a name, present but
// empty values.
#include "foundation/XMLAttributes.h"

#include <gtest/gtest.h>

TEST(XMLAttributesTest, LiteralNamesFindWhatTextNamesFind)
{
    wxArrayString attributes;
    for (const char* text : {"file", "a.jpg", "fileX", "b.jpg", "fil", "c.jpg", "leer", "", "file", "zweite.jpg",
                             "größe", "12", "ohneWert"})
        attributes.Add(wxString::FromUTF8(text));
    const struct {
        const char* name;
        bool present;
        const char* value;
    } cases[] = {
        {"file", true, "a.jpg"}, {"fileX", true, "b.jpg"}, {"fil", true, "c.jpg"}, {"fi", false, ""},
        {"files", false, ""},    {"leer", true, ""},       {"ohneWert", false, ""}, {"a.jpg", false, ""},
        {"", false, ""},         {"FILE", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxString byText, byLiteral;
        EXPECT_EQ(FindAttribute(attributes, wxString(c.name), &byText), c.present);
        EXPECT_EQ(FindAttribute(attributes, c.name, &byLiteral), c.present);
        EXPECT_EQ(byLiteral, wxString(c.value));
        EXPECT_EQ(byText, byLiteral);
        EXPECT_EQ(GetAttribute(attributes, c.name), wxString(c.value));
        EXPECT_EQ(AttributeValue(attributes, c.name), wxString(c.value));
        EXPECT_EQ(FindAttributeValue(attributes, c.name) != nullptr, c.present);
    }
    // A name beyond ASCII is found through its text.
    EXPECT_EQ(GetAttribute(attributes, wxString::FromUTF8("größe")), "12");
    // The value is the list's own, not a copy.
    EXPECT_EQ(&AttributeValue(attributes, "fileX"), &attributes[3]);
}
