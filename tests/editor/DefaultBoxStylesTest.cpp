// The remembered box styles read from preference files as the program and
// hand edits leave them, and written back.
#include "editor/DefaultBoxStyles.h"

#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

namespace {

// One row per fixture file. It holds whether the loaded styles should count as known, then the
// thirteen option values in getter order. A default-constructed wxColour stands for "no colour"
// and compares equal only to another invalid colour.
struct Expected {
    const char* file;
    bool known;
    const char* face;
    int size, style, weight;
    wxColour text;
    int lineSpacing;
    wxColour background;
    int opacity, borderWidth;
    wxColour border;
    int imageOpacity, imageBorderWidth;
    wxColour imageBorder;
};

// Loads a copy of the fixture file (loading may complete and keep the file).
DefaultBoxStyles LoadFixture(const char* name)
{
    TempDir folder;
    const wxString path = folder.Path("lorvanta.xml");
    // EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void. A failed copy or load is reported, and the styles are still returned.
    EXPECT_TRUE(wxCopyFile(SourcePath(wxString("tests/editor/data/") + name), path));
    UserPrefsFile file(path);
    EXPECT_TRUE(file.Load()) << name;
    DefaultBoxStyles styles;
    styles.Load(*file.GetUserPrefs());
    return styles;
}

}

// Each row is loaded from a fresh copy of its fixture, and the thirteen getters are checked in the
// same order as the fields of Expected.
TEST(DefaultBoxStylesTest, ReadsTheThirteenOptionsOfAPreferencesFile)
{
    const wxColour black(0, 0, 0);
    // An invalid colour. In the no-border-colours row the two border colours still read as black
    // while the background reads as this, so an absent border colour is expected to come back
    // black.
    const wxColour none;
    const Expected cases[] = {
        {"styles-confirmed.xml", true, "DejaVu Serif", 24, 93, 700, wxColour(0x1a, 0x2b, 0x3c), 150,
         wxColour(255, 255, 0), 70, 2, wxColour(255, 0, 0), 80, 5, wxColour(0, 255, 0)},
        {"styles-no-border-colours.xml", true, "DejaVu Sans", 10, 0, 0, black, 0, none, 100, 4, black, 100, 6,
         black},
        {"styles-garbled.xml", false, "DejaVu Sans", 0, 0, 0, none, 0, none, 100, 0, black, 100, 3, black},
    };
    for (const Expected& e : cases) {
        // Adds the file name to every failure inside this iteration, so a mismatch names the
        // fixture it came from.
        SCOPED_TRACE(e.file);
        const DefaultBoxStyles styles = LoadFixture(e.file);
        EXPECT_EQ(styles.IsKnown(), e.known);
        EXPECT_EQ(styles.GetFaceName(), e.face);
        EXPECT_EQ(styles.GetFontSize(), e.size);
        EXPECT_EQ(styles.GetFontStyle(), e.style);
        EXPECT_EQ(styles.GetFontWeight(), e.weight);
        EXPECT_EQ(styles.GetTextColour(), e.text);
        EXPECT_EQ(styles.GetLineSpacing(), e.lineSpacing);
        EXPECT_EQ(styles.GetBackgroundColour(), e.background);
        EXPECT_EQ(styles.GetOpacity(), e.opacity);
        EXPECT_EQ(styles.GetBorderWidth(), e.borderWidth);
        EXPECT_EQ(styles.GetBorderColour(), e.border);
        EXPECT_EQ(styles.GetImageOpacity(), e.imageOpacity);
        EXPECT_EQ(styles.GetImageBorderWidth(), e.imageBorderWidth);
        EXPECT_EQ(styles.GetImageBorderColour(), e.imageBorder);
    }
}

// Empty preferences: IsKnown is false both on a fresh object and after loading nothing.
TEST(DefaultBoxStylesTest, NothingStoredIsNotKnown)
{
    UserPrefs prefs;
    DefaultBoxStyles styles;
    EXPECT_FALSE(styles.IsKnown());
    styles.Load(prefs);
    EXPECT_FALSE(styles.IsKnown());
    // Opacity still reads 100 when nothing is stored; the message ties this to the absent border
    // colour.
    EXPECT_EQ(styles.GetOpacity(), 100) << "no border colour stored";
}

// Colours are written as six lower-case hex digits with no prefix. For example, the confirmed
// file's text colour wxColour(0x1a, 0x2b, 0x3c) is written "1a2b3c", while numbers stay decimal,
// so weight 700 is written "700".
TEST(DefaultBoxStylesTest, SavesDecimalsAndLowerCaseHexadecimals)
{
    const DefaultBoxStyles loaded = LoadFixture("styles-confirmed.xml");
    UserPrefs prefs;
    loaded.Save(prefs);
    EXPECT_EQ(prefs.GetOption("defaultColor"), "1a2b3c");
    EXPECT_EQ(prefs.GetOption("defaultFontWeight"), "700");
    // Exactly thirteen options, one per getter, so Save writes nothing extra and skips none.
    EXPECT_EQ(prefs.GetOptions().GetCount(), 13u);
    // Reloading what was saved must give back the same face and colours.
    DefaultBoxStyles again;
    again.Load(prefs);
    EXPECT_EQ(again.GetFaceName(), loaded.GetFaceName());
    EXPECT_EQ(again.GetBackgroundColour(), loaded.GetBackgroundColour());
    EXPECT_EQ(again.GetImageBorderColour(), loaded.GetImageBorderColour());

    const DefaultBoxStyles empty = LoadFixture("styles-no-border-colours.xml");
    // Saving into the same prefs overwrites the earlier values, so the invalid background replaces
    // "ffff00"-style text with the empty string.
    empty.Save(prefs);
    EXPECT_EQ(prefs.GetOption("defaultBackgroundColor"), "") << "no colour is the empty text";
}
