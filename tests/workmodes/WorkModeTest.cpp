// The registry of the work modes and the texts and choices of the seven
// kinds that need no document.
#include "foundation/ObjectDirectory.h"
#include "workmodes/BookWorkMode.h"
#include "workmodes/CalendarWorkMode.h"
#include "workmodes/CanvasWorkMode.h"
#include "workmodes/FlipchartWorkMode.h"
#include "workmodes/FoldingcardWorkMode.h"
#include "workmodes/GreetingcardWorkMode.h"
#include "workmodes/PostcardWorkMode.h"
#include "workmodes/WorkModes.h"

#include <gtest/gtest.h>

TEST(WorkModeRegistryTest, RegistersOneWorkModePerKindUnderItsKeyword)
{
    // RegisterWorkModes returns the book mode, and a second call returns the same pointer instead
    // of registering again.
    WorkMode* bookMode = RegisterWorkModes();
    EXPECT_EQ(RegisterWorkModes(), bookMode) << "later calls register nothing new";
    // The kinds run from 0 to 6, each with its directory keyword and the class its mode must have.
    const struct {
        int kind;
        const char* keyword;
        wxClassInfo* type;
    } kinds[] = {
        {0, "Lorvanta", wxCLASSINFO(BookWorkMode)},
        {1, "Kalender", wxCLASSINFO(CalendarWorkMode)},
        {2, "Postkarte", wxCLASSINFO(PostcardWorkMode)},
        {3, "Grusskarte", wxCLASSINFO(GreetingcardWorkMode)},
        {4, "Klappkarte", wxCLASSINFO(FoldingcardWorkMode)},
        {5, "Flipchart", wxCLASSINFO(FlipchartWorkMode)},
        {6, "Leinwand", wxCLASSINFO(CanvasWorkMode)},
    };
    for (const auto& k : kinds) {
        // Modes are looked up by the integer of their kind.
        WorkMode* mode = FindWorkMode(k.kind);
        ASSERT_TRUE(mode) << k.keyword;
        EXPECT_TRUE(mode->IsKindOf(k.type)) << k.keyword;
        // The same object has to be reachable under the path "workmode/" plus its keyword, and its
        // directory name has to be that keyword.
        EXPECT_EQ(ObjectDirectory::FindPath(wxString("workmode/") + k.keyword, wxCLASSINFO(WorkMode)), mode);
        EXPECT_EQ(ObjectDirectory::GetName(mode), k.keyword);
        // The classes are not dynamic, so none of them can be created by class name.
        EXPECT_FALSE(k.type->IsDynamic()) << "no work mode is made by name";
    }
    EXPECT_TRUE(bookMode->IsKindOf(wxCLASSINFO(BookWorkMode)));
    // -1 and 7 lie just outside the range 0 to 6 and find nothing.
    EXPECT_FALSE(FindWorkMode(-1));
    EXPECT_FALSE(FindWorkMode(7));
    // Looking up the keyword with ß finds no mode.
    EXPECT_FALSE(ObjectDirectory::Find("workmode", "Grußkarte", wxCLASSINFO(WorkMode))) << "spelled with ss";
}

TEST(WorkModeRegistryTest, TextsAndChoicesOfEveryKind)
{
    // RegisterWorkModes is called again here so this test does not depend on running after the
    // first one; a repeated call registers nothing new.
    RegisterWorkModes();
    const struct {
        int kind;
        bool changesPageCount;
        bool copyCounts;
        const char* save;
        const char* order;
        const char* newLabel;
        const char* counts[3];
    } kinds[] = {
        {0, true, false, "Lorvanta speichern", "Lorvanta bestellen...", "Neues Lorvanta...",
         {"0 Lorvantas", "1 Lorvanta", "2 Lorvantas"}},
        {1, false, false, "Kalender speichern", "Kalender bestellen...", "Neuer Kalender...",
         {"0 Kalender", "1 Kalender", "2 Kalender"}},
        {2, false, true, "Postkarte speichern", "Postkarte bestellen...", "Neue Postkarte...",
         {"0 Postkarten", "1 Postkarte", "2 Postkarten"}},
        {3, false, true, "Grußkarte speichern", "Grußkarte bestellen...", "Neue Grußkarte...",
         {"0 Grußkarten", "1 Grußkarte", "2 Grußkarten"}},
        {4, false, true, "Klappkarte speichern", "Klappkarte bestellen...", "Neue Klappkarte...",
         {"0 Klappkarten", "1 Klappkarte", "2 Klappkarten"}},
        {5, false, true, "Flipchart speichern", "Flipchart bestellen...", "Neues Flipchart...",
         {"0 Flipcharts", "1 Flipchart", "2 Flipcharts"}},
        {6, false, false, "Leinwand speichern", "Leinwand bestellen...", "Neue Leinwand...",
         {"0 Leinwände", "1 Leinwand", "2 Leinwände"}},
    };
    for (const auto& k : kinds) {
        const WorkMode& mode = *FindWorkMode(k.kind);
        EXPECT_EQ(mode.CanChangePageCount(), k.changesPageCount) << k.save;
        EXPECT_EQ(mode.HasCopyCountChoice(), k.copyCounts) << k.save;
        EXPECT_EQ(mode.GetSaveLabel(), wxString::FromUTF8(k.save));
        // Every kind shares the same Save As and Open Other labels; only the save, order and new
        // labels and the count texts differ.
        EXPECT_EQ(mode.GetSaveAsLabel(), "Speichern unter...");
        EXPECT_EQ(mode.GetOrderLabel(), wxString::FromUTF8(k.order));
        EXPECT_EQ(mode.GetOpenOtherLabel(), wxString::FromUTF8("Andere Datei öffnen..."));
        EXPECT_EQ(mode.GetNewLabel(), wxString::FromUTF8(k.newLabel));
        // 0 and 2 take the plural form, 1 the singular; the calendar's plural has the same
        // spelling as its singular.
        for (unsigned count = 0; count < 3; ++count)
            EXPECT_EQ(mode.GetCountText(count), wxString::FromUTF8(k.counts[count]));
    }
    // A count of 1000 is written with plain digits and no grouping separator.
    EXPECT_EQ(FindWorkMode(0)->GetCountText(1000), "1000 Lorvantas");
}
