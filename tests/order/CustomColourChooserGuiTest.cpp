// The program's colour chooser: the full colour dialog titled "Farbe
// wählen" beside the main window, starting on the given colour (white for
// none) with the stored custom colours, which only OK writes back.
#include "order/CustomColourChooser.h"

#include "book/StubApplicationShell.h"
#include "catalogue/UserPrefs.h"
#include "support/windows/ColourDialogAnswer.h"

#include <gtest/gtest.h>
#include <wx/app.h>

namespace {
class CustomColourChooserGuiTest : public testing::Test
{
protected:
    CustomColourChooserGuiTest()
    {
        m_shell.prefs = &m_prefs;
        m_prefs.SetCustomColour(0, *wxBLUE);
    }

    UserPrefs m_prefs;
    StubApplicationShell m_shell{nullptr};
};
}

TEST_F(CustomColourChooserGuiTest, TheDialogStartsOnTheColourOrWhiteWithTheStoredCustomColours)
{
    const struct
    {
        wxColour initial;
        wxColour shown;
    } cases[] = {
        {wxColour(), *wxWHITE},
        {wxColour(12, 34, 56), wxColour(12, 34, 56)},
    };
    for (const auto& c : cases) {
        ColourDialogAnswer answer(wxID_CANCEL, *wxGREEN);
        EXPECT_FALSE(CustomColourChooser::ChooseColour(nullptr, c.initial).IsOk());
        ASSERT_EQ(answer.shown, 1);
        EXPECT_EQ(answer.data.GetColour(), c.shown);
        EXPECT_TRUE(answer.data.GetChooseFull());
        EXPECT_EQ(answer.data.GetCustomColour(0), *wxBLUE);
        EXPECT_EQ(answer.title, wxString::FromUTF8("Farbe wählen"));
    }
}

TEST_F(CustomColourChooserGuiTest, OnlyOkStoresTheCustomColours)
{
    {
        ColourDialogAnswer answer(wxID_CANCEL, *wxGREEN);
        EXPECT_FALSE(CustomColourChooser::ChooseColour(nullptr, *wxRED).IsOk());
    }
    EXPECT_FALSE(m_prefs.GetCustomColour(7).IsOk()) << "cancel keeps the custom colours";
    {
        ColourDialogAnswer answer(wxID_OK, *wxGREEN);
        // The toolkit's dialog reads its colour back from its own widget,
        // which stays on the colour it was opened with.
        EXPECT_EQ(CustomColourChooser::ChooseColour(nullptr, *wxRED), *wxRED);
    }
    EXPECT_EQ(m_prefs.GetCustomColour(7), *wxGREEN);
    EXPECT_EQ(m_prefs.GetCustomColour(0), *wxBLUE);
}
