/*
 * Checks how a GUI style picks its kind, font, colours and factory products from the resource
 * description. Cases that need their own archive write it as resource.db into a temporary folder,
 * make that folder the working directory and run in a fresh process, because the working directory
 * and the fonts registered at start-up belong to the whole process. The other tests load the
 * fixture resources and check the accessors, the Apply methods and the frame and button factories
 * on real windows.
 */
#include "controls/GuiStyle.h"

#include "controls/BackgroundButton.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton1.h"

#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"
#include "support/windows/FixtureResources.h"

#include "catalogue/ResourceRegistry.h"
#include "render/FontRegistry.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include <cmath>
#include <iostream>
#include <string>

namespace {
// One resource description with the kind and font the style should make from it.
struct StyleCase
{
    const char* name;
    // The resource description's style text and font section.
    const char* resources;
    GuiStyleKind kind;
    // The font's em size in pixels.
    int pixels;
    // Null: the system's interface font.
    const char* face;
};

// The width of "MMMMMMMMMM" in DejaVu Sans: ten advances of 1767/2048 em.
double DejaVuSansWidthOfTenM(int pixels)
{
    // For 13 px this is 10 * 13 * 1767 / 2048 ≈ 112.2 px; StyleMatches accepts a measured width
    // within 4 px of it.
    return 10 * pixels * 1767.0 / 2048.0;
}

int WidthOfTenM(const wxFont& font)
{
    // The bitmap only gives the memory DC something to draw into; the text extent comes from the
    // font.
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    return dc.GetTextExtent("MMMMMMMMMM").x;
}

// Runs in a fresh process: the registry reads the row's archive, its fonts
// are registered as at start-up, then the style is made.
bool StyleMatches(const StyleCase& row)
{
    TempDir folder;
    // The row's fragments are wrapped in the root element, so an empty row gives
    // "<Resources></Resources>".
    const std::string description = std::string("<Resources>") + row.resources + "</Resources>";
    if (!WriteZip(folder.Path("resource.db"), {{"resource.xml", description}}) ||
        !wxSetWorkingDirectory(folder.GetPath()))
        return false;
    // Registration must come after the working directory changes, so that it reads the row's
    // archive and not the one before it.
    ResourceRegistry::RegisterResourceFonts();
    const GuiStyle style;
    const wxFont& font = style.GetFont();
    // A row with no face expects the face name of the system GUI font.
    const wxString face = row.face ? wxString(row.face)
                                   : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
    const int width = WidthOfTenM(font);
    // Turns the font's point size back into pixels at the screen DPI, so that the row's whole
    // pixel count can be compared within 0.01.
    const double emPixels = font.GetFractionalPointSize() * GetScreenDPI() / 72.0;
    // Writes the measured values to stderr, so a failing row shows what it actually got.
    std::cerr << row.name << ": kind " << static_cast<int>(style.GetKind()) << ", face " << font.GetFaceName()
              << ", em " << emPixels << " px, ten M " << width << " px\n";
    // The glyph-width check runs only for rows that name DejaVu Sans, since the system font's
    // advances are unknown.
    const bool sizeMatches = std::abs(emPixels - row.pixels) < 0.01 &&
                             (!row.face || std::abs(width - DejaVuSansWidthOfTenM(row.pixels)) <= 4);
    return style.GetKind() == row.kind && font.GetFaceName() == face && sizeMatches;
}

// Pastes the size into the attribute by string-literal concatenation, so FONTS("10") becomes
// guiSize="10".
#define FONTS(size) "<Fonts guiName=\"DejaVu Sans\" guiSize=\"" size "\"/>"

// The rows show that the style text must match exactly, including case and trailing blanks. A size
// of 0, a negative size or a missing font section all fall back to the 12 px system font, and a
// size of 0 still keeps the KVR kind.
const StyleCase kStyleCases[] = {
    {"KVR", "<Strings><String name=\"style\">KVR</String></Strings>" FONTS("10"), GuiStyleKind::KVR, 13,
     "DejaVu Sans"},
    {"Tessaline", "<Strings><String name=\"style\">Tessaline</String></Strings>" FONTS("9"),
     GuiStyleKind::Tessaline, 12, "DejaVu Sans"},
    {"LowerCaseIsNotKVR", "<Strings><String name=\"style\">kvr</String></Strings>" FONTS("11"),
     GuiStyleKind::Default, 14, "DejaVu Sans"},
    {"TrailingBlankIsNotTessaline", "<Strings><String name=\"style\">Tessaline </String></Strings>" FONTS("15"),
     GuiStyleKind::Default, 20, "DejaVu Sans"},
    {"SizeOneGivesOnePixel", "<Strings><String name=\"style\"></String></Strings>" FONTS("1"),
     GuiStyleKind::Default, 1, "DejaVu Sans"},
    {"SizeZeroGivesTheSystemFont", "<Strings><String name=\"style\">KVR</String></Strings>" FONTS("0"),
     GuiStyleKind::KVR, 12, nullptr},
    {"NegativeSizeGivesTheSystemFont", FONTS("-4"), GuiStyleKind::Default, 12, nullptr},
    {"NoFontSectionNoStyleText", "", GuiStyleKind::Default, 12, nullptr},
};

// Every colour accessor in order with its resource name.
struct ColourAccessor
{
    const char* name;
    // A pointer to a const GuiStyle member function, called as (style.*get)().
    wxColour (GuiStyle::*get)() const;
};

const ColourAccessor kColourAccessors[] = {
    {"background", &GuiStyle::GetBackgroundColour},
    {"text", &GuiStyle::GetTextColour},
    {"headline", &GuiStyle::GetHeadlineColour},
    {"warning", &GuiStyle::GetWarningColour},
    {"linkBackground", &GuiStyle::GetLinkBackgroundColour},
    {"linkText", &GuiStyle::GetLinkTextColour},
    {"buttonBackground", &GuiStyle::GetButtonBackgroundColour},
    {"buttonText", &GuiStyle::GetButtonTextColour},
    {"buttonActiveBackground", &GuiStyle::GetButtonActiveBackgroundColour},
    {"buttonActiveText", &GuiStyle::GetButtonActiveTextColour},
    {"buttonDisabledBackground", &GuiStyle::GetButtonDisabledBackgroundColour},
    {"buttonDisabledText", &GuiStyle::GetButtonDisabledTextColour},
    {"dialogOuterBorder", &GuiStyle::GetDialogOuterBorderColour},
    {"dialogTitleBackground", &GuiStyle::GetDialogTitleBackgroundColour},
    {"dialogTitleText", &GuiStyle::GetDialogTitleTextColour},
    {"dialogInnerBorder", &GuiStyle::GetDialogInnerBorderColour},
    {"dialogBackground", &GuiStyle::GetDialogBackgroundColour},
    {"dialogText", &GuiStyle::GetDialogTextColour},
    {"leftBackground", &GuiStyle::GetLeftBackgroundColour},
    {"leftText", &GuiStyle::GetLeftTextColour},
    {"rightBackground", &GuiStyle::GetRightBackgroundColour},
    {"rightText", &GuiStyle::GetRightTextColour},
    {"tabBackground", &GuiStyle::GetTabBackgroundColour},
    {"tabText", &GuiStyle::GetTabTextColour},
    {"tabActiveBackground", &GuiStyle::GetTabActiveBackgroundColour},
    {"tabActiveText", &GuiStyle::GetTabActiveTextColour},
    {"menuBackground", &GuiStyle::GetMenuBackgroundColour},
    {"menuText", &GuiStyle::GetMenuTextColour},
    {"border", &GuiStyle::GetBorderColour},
};

bool MissingColoursGiveTheRegistryDefault()
{
    TempDir folder;
    if (!WriteZip(folder.Path("resource.db"), {{"resource.xml", "<Resources/>"}}) ||
        !wxSetWorkingDirectory(folder.GetPath()))
        return false;
    const GuiStyle style;
    for (const ColourAccessor& accessor : kColourAccessors) {
        // With an empty description, each accessor must give exactly what the registry returns for
        // that name, whatever that default is.
        if ((style.*accessor.get)() != ResourceRegistry::GetColour(accessor.name))
            return false;
    }
    return true;
}
}

TEST(GuiStyleGuiTest, KindAndFontFollowTheResources)
{
    for (const StyleCase& row : kStyleCases) {
        SCOPED_TRACE(row.name);
        // SCOPED_TRACE names the row in any failure that the fresh-process check reports.
        EXPECT_IN_FRESH_PROCESS(StyleMatches(row));
    }
}

TEST(GuiStyleGuiTest, KindOfTextIsExactAndCaseSensitive)
{
    EXPECT_EQ(GuiStyle::KindOf("KVR"), GuiStyleKind::KVR);
    EXPECT_EQ(GuiStyle::KindOf("Tessaline"), GuiStyleKind::Tessaline);
    // Anything other than the two exact texts, including an empty text, gives the default kind.
    for (const char* other : {"", "kvr", "KVR ", "tessaline", "Standard"})
        EXPECT_EQ(GuiStyle::KindOf(other), GuiStyleKind::Default) << other;
}

TEST(GuiStyleGuiTest, ColoursComeByNameFromTheArchive)
{
    ASSERT_TRUE(UseFixtureResources());
    const GuiStyle style;
    for (const ColourAccessor& accessor : kColourAccessors) {
        const wxColour expected = FixtureColour(accessor.name);
        // Asserting first means a colour missing from the fixture fails here, instead of comparing
        // two invalid colours.
        ASSERT_TRUE(expected.IsOk()) << accessor.name;
        EXPECT_EQ((style.*accessor.get)(), expected) << accessor.name;
    }
}

TEST(GuiStyleGuiTest, MissingColoursGiveTheRegistryDefault)
{
    EXPECT_IN_FRESH_PROCESS(MissingColoursGiveTheRegistryDefault());
}

TEST(GuiStyleGuiTest, ApplyingSetsColoursAndFontAndIgnoresNull)
{
    ASSERT_TRUE(UseFixtureResources());
    const GuiStyle style;
    // The frame and dialog live on the stack; the panel is heap-allocated as the frame's child, so
    // the frame deletes it.
    wxFrame frame(nullptr, wxID_ANY, "Stil");
    wxDialog dialog(&frame, wxID_ANY, "Dialog");
    auto* panel = new wxPanel(&frame);
    style.ApplyToFrame(&frame);
    style.ApplyToDialog(&dialog);
    style.ApplyToPanel(panel);
    for (wxWindow* window : {static_cast<wxWindow*>(&frame), static_cast<wxWindow*>(&dialog),
                             static_cast<wxWindow*>(panel)}) {
        EXPECT_EQ(window->GetBackgroundColour(), FixtureColour("background"));
        EXPECT_EQ(window->GetForegroundColour(), FixtureColour("text"));
        EXPECT_EQ(window->GetFont(), style.GetFont());
    }
    // The null calls must simply return: the test passes as long as they do not crash.
    style.ApplyToFrame(nullptr);
    style.ApplyToDialog(nullptr);
    style.ApplyToPanel(nullptr);
}

namespace {
// The frame classes each kind's factories build: info dialog, dialog, page.
struct FrameCase
{
    // The expected class name for each factory product under one resource variant.
    const char* variant;
    const char* infoDialog;
    const char* dialog;
    const char* page;
};

const FrameCase kFrameCases[] = {
    {"default", "ControlDecorator1", "ControlDecorator1", "ControlDecorator1"},
    {"KVR", "ControlDecorator3", "ControlDecorator3", "ControlDecorator3"},
    {"Tessaline", "ControlDecorator1", "ControlDecorator5", "ControlDecorator1"},
};

bool FramesMatch(const FrameCase& row)
{
    if (!UseFixtureResources(row.variant))
        return false;
    const GuiStyle style;
    // Heap-allocated, because a top-level frame is removed with Destroy; the decorators are its
    // children and go with it.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Rahmen");
    const struct
    {
        ControlDecorator* made;
        const char* expected;
    } frames[] = {{style.CreateInfoDialogFrame(frame), row.infoDialog},
                  {style.CreateDialogFrame(frame), row.dialog},
                  {style.CreatePageFrame(frame), row.page}};
    bool matches = true;
    for (const auto& each : frames) {
        const wxString made = each.made->GetClassInfo()->GetClassName();
        std::cerr << row.variant << ": " << made << " for " << each.expected << "\n";
        // The log line is written before this check, so every product is logged even after the
        // first mismatch. Each product must also carry the window name ControlDecorator and have
        // the frame as its parent.
        matches = matches && made == each.expected && each.made->GetName() == "ControlDecorator" &&
                  each.made->GetParent() == frame;
    }
    frame->Destroy();
    return matches;
}
}

TEST(GuiStyleGuiTest, FrameFactoriesFollowTheKind)
{
    for (const FrameCase& row : kFrameCases) {
        SCOPED_TRACE(row.variant);
        EXPECT_IN_FRESH_PROCESS(FramesMatch(row));
    }
}

TEST(GuiStyleGuiTest, ButtonFactoriesBuildTheirKinds)
{
    ASSERT_TRUE(UseFixtureResources());
    const GuiStyle style;
    wxFrame frame(nullptr, wxID_ANY, "Knöpfe");
    style.ApplyToFrame(&frame);
    BackgroundButton* large = style.CreateLargeButton(&frame, 6000, "Neues Fotobuch");
    BackgroundButton* menu = style.CreateMenuButton(&frame, 6001, "Datei");
    // A large button is at least 150 wide, and wider if its content needs it; a menu button is at
    // least 100 wide.
    EXPECT_EQ(large->GetMinSize().x, std::max(150, large->GetContentSize().x));
    EXPECT_EQ(menu->GetMinSize().x, std::max(100, menu->GetContentSize().x));
    EXPECT_EQ(menu->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // Only the menu button is bold; the large button keeps the weight of the font the frame got
    // from the style.
    EXPECT_EQ(large->GetFont().GetWeight(), frame.GetFont().GetWeight());
    CustomButton1* tool = style.CreateBitmapButton(&frame, 6002, "Drehen", "button-copy", "", "");
    ASSERT_TRUE(tool->GetToolTip());
    EXPECT_EQ(tool->GetToolTip()->GetTip(), "Drehen");
    EXPECT_EQ(tool->GetId(), 6002);
    // The bitmap button takes its label as tooltip, keeps the given id and is sized by its named
    // bitmap.
    EXPECT_EQ(tool->GetContentSize(), ResourceRegistry::GetBitmap("button-copy")->GetSize());
}
