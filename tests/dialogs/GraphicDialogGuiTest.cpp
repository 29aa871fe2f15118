// The clip-art dialog on the demo tenant's hard-cover book: its controls,
// the hidden mirror buttons, the colour chooser's answers and the command
// it builds, read back from the saved book.
#include "dialogs/GraphicDialog.h"

#include "DialogDriving.h"

#include "book/BookRoot.h"
#include "book/DemoProducts.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDocument.h"
#include "book/elements/GraphicsElement.h"
#include "catalogue/ResourceRegistry.h"
#include "editor/ColourChooser.h"
#include "editor/commands/Command.h"
#include "foundation/Numbers.h"
#include "render/Graphic.h"

#include "support/windows/PointerLock.h"
#include "support/windows/Screenshot.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

#include <memory>

namespace {
// Before each test, builds a book with Make and gives the document a command processor. It places
// one GraphicsElement holding the "sonne" graphic on page 1 at (200, 300, 900, 900), with opacity
// 60, border width 50 and colour (1, 2, 3); the tests compare against these values.
class GraphicDialogGuiTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        // The PointerLock is taken before the base SetUp runs, and as the first member it is
        // destroyed after the other members.
        m_pointer = std::make_unique<PointerLock>();
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        // A failed base SetUp leaves nothing to build on, so the rest is skipped.
        if (HasFatalFailure())
            return;
        HeldBook book = Make("A4-hoch", "hard", 24);
        ASSERT_TRUE(book);
        // History() dereferences this processor, so it must exist before any Submit, Undo or Redo.
        m_document.SetCommandProcessor(m_document.OnCreateCommandProcessor());
        // release() hands the book to the document; the HeldBook is empty afterwards.
        m_document.SetBook(book.release());
        m_graphic = ResourceRegistry::CreateGraphic("sonne");
        ASSERT_TRUE(m_graphic);
        m_box = new GraphicsElement(Root(), 200, 300, 900, 900);
        m_box->SetGraphic(m_graphic);
        m_box->SetOpacity(60);
        m_box->SetBorderWidth(50); // 4.2 mm at 300 dpi
        m_box->SetBorderColour(wxColour(1, 2, 3));
        Root().GetPage(1)->AddElement(m_box);
    }

    void TearDown() override
    {
        // Drops the stub chooser a test installed, so it cannot answer in a later test.
        SetColourChooser(nullptr);
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    BookRoot& Root() { return m_document.GetBook()->GetRoot(); }
    wxCommandProcessor& History() { return *m_document.GetCommandProcessor(); }

    // The box as the saved book has it.
    const GraphicsElement* Saved(HeldBook& read)
    {
        // Finds the box by its index on page 1 of the live book and takes the element at that
        // index in the read-back book; null if that element is not a GraphicsElement.
        return dynamic_cast<GraphicsElement*>(
            read->GetRoot().GetPage(1)->GetElement(Root().GetPage(1)->IndexOf(m_box)));
    }

    std::unique_ptr<PointerLock> m_pointer;
    BookDocument m_document;
    std::shared_ptr<Graphic> m_graphic;
    GraphicsElement* m_box = nullptr;
};
}

TEST_F(GraphicDialogGuiTest, OkGivesOneUndoStepThatTheSavedBookKeeps)
{
    // Snapshot of the serialised book: running the dialog to OK must leave it unchanged until the
    // command is submitted.
    const std::string before = Write(*m_document.GetBook());
    // The stub checks that the chooser starts from the box's frame colour, then answers a new one.
    SetColourChooser([](wxWindow*, const wxColour& initial) {
        EXPECT_EQ(initial, wxColour(1, 2, 3));
        return wxColour(9, 80, 200);
    });
    GraphicDialog dialog(m_box, 0, m_style.get(), m_frame, "Clipart bearbeiten");
    EXPECT_EQ(dialog.GetTitle(), "Clipart bearbeiten - Sonne");
    EXPECT_EQ(dialog.GetName(), "cropBox");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(960, 700));
    EXPECT_EQ(Spin(dialog, GraphicDialog::ID_OPACITY)->GetValue(), 60);
    // The 50-dot frame shows in whole millimetres: 50 × 25.4 / 300 ≈ 4.23, shown as 4.
    EXPECT_EQ(Spin(dialog, GraphicDialog::ID_FRAME_WIDTH)->GetValue(), 4);
    RunToOk(dialog, [&] {
        // A graphic has no mirror: its buttons are not offered.
        for (int id : {GraphicDialog::ID_MIRROR_H, GraphicDialog::ID_MIRROR_V}) {
            ASSERT_TRUE(dialog.FindWindow(id)) << id;
            EXPECT_FALSE(dialog.FindWindow(id)->IsShownOnScreen()) << id;
        }
        EXPECT_TRUE(dialog.FindWindow(GraphicDialog::ID_OPACITY)->IsShownOnScreen());
        SaveScreenshot(&dialog, "graphic-dialog.png");
        ChangeSpin(dialog, GraphicDialog::ID_OPACITY, 35);
        ChangeSpin(dialog, GraphicDialog::ID_FRAME_WIDTH, 1);
        ClickTool(dialog, GraphicDialog::ID_FRAME_COLOUR);
    });
    EXPECT_EQ(Write(*m_document.GetBook()), before);

    // The dialog's values reach the book only through this command, so the whole change is one
    // undo step.
    ASSERT_TRUE(History().Submit(dialog.CreateCommand(m_document)));
    const std::string after = Write(*m_document.GetBook());
    HeldBook read = Read(after);
    ASSERT_TRUE(read);
    const GraphicsElement* saved = Saved(read);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetOpacity(), 35);
    // 1 mm at 300 dpi: 300 / 25.4 ≈ 11.8 dots, as MulDivRound gives it.
    EXPECT_EQ(saved->GetBorderWidth(), MulDivRound(1, 300, 25.4));
    EXPECT_EQ(saved->GetBorderColour(), wxColour(9, 80, 200));
    // Position, size and graphic are left as they were by the dialog.
    EXPECT_EQ(saved->GetRect(), wxRect(200, 300, 900, 900));
    ASSERT_TRUE(saved->GetGraphic());
    EXPECT_EQ(saved->GetGraphic()->GetName(), "sonne");

    // Undo must restore the exact serialisation from before, and Redo the one from after.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(Write(*m_document.GetBook()), before);
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(Write(*m_document.GetBook()), after);
}

// Unchanged, the box keeps its values, except that its frame passes through
// whole millimetres; a cancelled chooser keeps the frame colour.
TEST_F(GraphicDialogGuiTest, UnchangedOkKeepsTheValuesInWholeMillimetres)
{
    // A default wxColour answers the chooser; the frame colour must then stay (1, 2, 3).
    SetColourChooser([](wxWindow*, const wxColour&) { return wxColour(); });
    GraphicDialog dialog(m_box, 0, m_style.get(), m_frame, "Clipart bearbeiten");
    ShowOnScreen(dialog);
    ClickTool(dialog, GraphicDialog::ID_FRAME_COLOUR);
    dialog.Hide();
    ASSERT_TRUE(History().Submit(dialog.CreateCommand(m_document)));
    EXPECT_EQ(m_box->GetOpacity(), 60);
    // The untouched spinner's 4 mm goes back as 4 × 300 / 25.4 ≈ 47.2 dots, not the original 50.
    EXPECT_EQ(m_box->GetBorderWidth(), MulDivRound(4, 300, 25.4));
    EXPECT_EQ(m_box->GetBorderColour(), wxColour(1, 2, 3));
}

// The two sections' panels keep their content a gap away from the plate
// around them: "Deckkraft:" and the frame colour button do not touch it.
TEST_F(GraphicDialogGuiTest, SectionsKeepTheirContentOffThePlate)
{
    constexpr int kLeastGap = 8;
    GraphicDialog dialog(m_box, 0, m_style.get(), m_frame, "Clipart bearbeiten");
    // Lays out first, so the rectangles read below are final without showing the dialog.
    dialog.Layout();
    wxWindow* opacity = FindTextStartingWith(dialog, "Deckkraft");
    wxWindow* colour = dialog.FindWindow(GraphicDialog::ID_FRAME_COLOUR);
    for (wxWindow* content : {opacity, colour}) {
        ASSERT_TRUE(content);
        // GetRect is relative to the parent panel, so x and y are the gaps to its left and top
        // edges.
        const wxRect inPanel = content->GetRect();
        const wxSize panel = content->GetParent()->GetClientSize();
        EXPECT_GE(inPanel.x, kLeastGap) << content->GetLabel();
        EXPECT_GE(inPanel.y, kLeastGap) << content->GetLabel();
        // GetBottom() + 1 is the first row below the control; in a panel 100 high it may be at
        // most 92.
        EXPECT_LE(inPanel.GetBottom() + 1, panel.y - kLeastGap) << content->GetLabel();
    }
}
