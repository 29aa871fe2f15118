// The option list of a product root: order, replacement, copies and its
// element in the book file.
#include "book/BookOptions.h"
#include "foundation/XMLWriter.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>

#include <algorithm>
#include <string>

namespace {

std::string Written(BookOptions& options)
{
    wxString text;
    wxStringOutputStream stream(&text);
    {
        // The writer lives in its own scope, so the text is read only after the writer is gone.
        XMLWriter writer(&stream);
        EXPECT_TRUE(options.WriteXML(writer));
    }
    std::string xml = text.utf8_string();
    // Drops the XML declaration, up to and including "?>".
    xml = xml.substr(xml.find("?>") + 2);
    // The writer ends lines after elements; they say nothing here.
    xml.erase(std::remove(xml.begin(), xml.end(), '\n'), xml.end());
    return xml;
}

}

TEST(BookOptionsTest, NamesKeepTheirFirstPlaceAndCopiesAreWhole)
{
    BookOptions options;
    options.Set("year", "2027");
    options.Set("package", "Urlaub");
    // Setting a name again replaces its value in place: "year" stays first with "2028". "Year"
    // differs in case and becomes a third entry.
    options.Set("year", "2028");
    options.Set("Year", "1");
    ASSERT_EQ(options.GetCount(), 3u);
    EXPECT_EQ(options.GetNameAt(0), "year");
    EXPECT_EQ(options.GetValueAt(0), "2028");
    EXPECT_EQ(options.GetNameAt(2), "Year");
    EXPECT_EQ(options.Get("package"), "Urlaub");
    EXPECT_EQ(options.Get("month"), "");

    BookOptions copy(options);
    BookOptions assigned;
    assigned.Set("copyCount", "5");
    // Assignment replaces the target's earlier "copyCount". Neither copy sees the later change to
    // "1999".
    assigned = options;
    options.Set("year", "1999");
    for (const BookOptions* other : {&copy, &assigned}) {
        ASSERT_EQ(other->GetCount(), 3u);
        EXPECT_EQ(other->Get("year"), "2028");
        EXPECT_EQ(other->Get("copyCount"), "");
    }
}

TEST(BookOptionsTest, WritesOneOptionElementPerPairAndAnEmptyListToo)
{
    BookOptions options;
    // An empty list still writes its element, self-closed.
    EXPECT_EQ(Written(options), "<Options/>");
    options.Set("package", "Zoo & \"Tiere\"");
    options.Set("autoLayout", "true");
    EXPECT_EQ(Written(options), "<Options><Option name=\"package\" value=\"Zoo &amp; &quot;Tiere&quot;\"/>"
                                "<Option name=\"autoLayout\" value=\"true\"/></Options>");
}
