#include "foundation/Utf8Codeset.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <locale.h>

#include <string>

// From the "C" locale of an empty environment, texts with umlauts convert
// in full once the character set is switched, and numbers keep their dot.
TEST(Utf8CodesetTest, TextsWithUmlautsSurviveTheCLocale)
{
    const std::string previous = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "C");
    EXPECT_TRUE(UseUtf8Codeset());
    EXPECT_EQ(wxString("Größe ändern").length(), 12u);
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_TRUE(UseUtf8Codeset());
    setlocale(LC_ALL, previous.c_str());
}
