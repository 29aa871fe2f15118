// The edits of the editing view that run through the program's dialogs:
// each element dialog opened by double-click, by "Eigenschaften..." and by
// operation 15, answered OK (one undo step the saved book shows) and Cancel
// (nothing changes); the background colour through the colour chooser and
// the range dialog, over every range; the frame transfer; and which page of
// a spread an edit acts on.
#include "EditorViewShellFixture.h"

#include "book/elements/GraphicsElement.h"
#include "book/elements/TextElement.h"
#include "catalogue/ResourceRegistry.h"
#include "dialogs/CropDialog.h"
#include "dialogs/GraphicDialog.h"
#include "dialogs/SelectElementRangeDialog.h"
#include "dialogs/SelectPageDialog.h"
#include "dialogs/SelectPageRangeDialog.h"
#include "dialogs/TextEntryDialog.h"
#include "editor/ColourChooser.h"
#include "render/Graphic.h"

#include "dialogs/DialogDriving.h"
#include "support/windows/BoxAnswers.h"

#include <wx/richtext/richtextctrl.h>

namespace {

class EditorViewDialogsGuiTest : public EditorViewShellFixture
{
protected:
    void SetUp() override
    {
        EditorViewShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_text = AddText(*m_spread->GetLeftPage(), wxRect(1200, 900, 500, 300), "Sommer");
        m_graphic = ResourceRegistry::CreateGraphic("sonne");
        ASSERT_TRUE(m_graphic) << "the fixture resources hold the demo's clip art";
        m_clipArt = new GraphicsElement(m_fixture.Root(), 1200, 100, 300, 300);
        m_clipArt->SetGraphic(m_graphic);
        m_spread->GetLeftPage()->AddElement(m_clipArt);
        Drawn();
    }

    void TearDown() override
    {
        SetColourChooser(nullptr);
        EditorViewShellFixture::TearDown();
    }

    void DoubleClick(const wxPoint& point) { MouseAt(wxEVT_LEFT_DCLICK, point); }

    // A chooser that records what it was opened with and answers colour.
    void ChooseColourWith(const wxColour& colour)
    {
        SetColourChooser([this, colour](wxWindow* parent, const wxColour& initial) {
            m_chooserParents.push_back(parent);
            m_chooserStarts.push_back(initial);
            return colour;
        });
    }

    std::shared_ptr<Graphic> m_graphic;
    TextElement* m_text = nullptr;
    GraphicsElement* m_clipArt = nullptr;
    std::vector<wxWindow*> m_chooserParents;
    std::vector<wxColour> m_chooserStarts;
};

// Ends a shown dialog with OK after change, or with Cancel.
DialogAnswers::Action OkAfter(std::function<void(wxDialog&)> change)
{
    return [change](wxDialog& dialog) {
        change(dialog);
        return static_cast<int>(wxID_OK);
    };
}

} // namespace

// Each box's dialog, opened by double-click: Cancel changes nothing, OK
// gives one undo step that the saved book keeps. The first edit switches
// the double-click hints off.
TEST_F(EditorViewDialogsGuiTest, BoxesOpenTheirDialogs)
{
    struct Case {
        const char* name;
        Element* box;
        DialogAnswers::Filter which;
        std::function<void(wxDialog&)> change;
        std::function<bool()> changed;
    };
    const Case cases[] = {
        {"text box", m_text, DialogAnswers::For<TextEntryDialog>(),
         [](wxDialog& dialog) {
             dynamic_cast<wxRichTextCtrl*>(dialog.FindWindow(TextEntryDialog::ID_TEXT))->SetValue("Winter");
         },
         [this] { return m_text->GetTextBlock().GetText() == "Winter"; }},
        {"picture box", m_left, DialogAnswers::For<CropDialog>(),
         [](wxDialog& dialog) { ChangeSpin(dialog, CropDialog::ID_OPACITY, 40); },
         [this] { return m_left->GetOpacity() == 40; }},
        {"clip art", m_clipArt, DialogAnswers::For<GraphicDialog>(),
         [](wxDialog& dialog) { ChangeSpin(dialog, GraphicDialog::ID_OPACITY, 30); },
         [this] { return m_clipArt->GetOpacity() == 30; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = m_fixture.Bytes();
        Selection().clear();
        {
            DialogAnswers answers(c.which);
            answers.Answer(wxID_CANCEL);
            DoubleClick(Centre(*c.box));
        }
        EXPECT_FALSE(m_fixture.History().CanUndo()) << "Cancel";
        EXPECT_EQ(m_fixture.Bytes(), before);
        EXPECT_FALSE(m_view->ShowsDoubleClickHints());
        {
            DialogAnswers answers(c.which);
            answers.AnswerShown(OkAfter(c.change));
            DoubleClick(Centre(*c.box));
        }
        EXPECT_TRUE(c.changed());
        EXPECT_NE(m_fixture.Bytes(), before);
        EXPECT_EQ(m_fixture.UndoAll(), 1);
        EXPECT_EQ(m_fixture.Bytes(), before);
        m_fixture.History().ClearCommands();
    }
}

// An empty picture box (and clip art without drawing) cannot be edited:
// a note says how to fill it, and the double-click hints stay on.
TEST_F(EditorViewDialogsGuiTest, EmptyBoxesExplainHowToFillThem)
{
    ImageElement* empty = AddBox(*m_spread->GetLeftPage(), wxRect(100, 900, 300, 300));
    m_clipArt->SetGraphic(nullptr);
    Drawn();
    for (Element* box : std::initializer_list<Element*>{empty, m_clipArt}) {
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        Selection() = {box};
        Run(kProperties);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message,
                  wxString::FromUTF8("Um ein Bild einzufügen, wählen Sie auf der linken Seite ein Bild aus und "
                                     "ziehen es mit der Maus auf diese Bildbox."));
        EXPECT_EQ(boxes.boxes[0].caption, "Lorvanta-Designer");
        EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    }
    EXPECT_TRUE(m_view->ShowsDoubleClickHints());
    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// "Eigenschaften..." from a box's menu opens the same dialog as a
// double-click; with one box selected, a double-click anywhere edits it.
TEST_F(EditorViewDialogsGuiTest, PropertiesEntryAndSelectedBoxOpenTheDialog)
{
    {
        DialogAnswers answers(DialogAnswers::For<TextEntryDialog>());
        answers.Answer(wxID_CANCEL);
        RightClick(Centre(*m_text), EditorView::ID_PROPERTIES);
    }
    EXPECT_FALSE(m_view->ShowsDoubleClickHints());
    Selection() = {m_left};
    DialogAnswers answers(DialogAnswers::For<CropDialog>());
    answers.Answer(wxID_CANCEL);
    DoubleClick(FreeSpotOfLeftPage());
}

// A page without background picture opens the colour chooser with the
// page's colour; a cancelled chooser ends there. A page with a background
// picture opens the picture dialog for it. A locked page opens nothing.
TEST_F(EditorViewDialogsGuiTest, PagesOpenTheColourChooserOrTheirPicture)
{
    ElementContainer& page = *m_spread->GetLeftPage();
    page.SetBackgroundColour(wxColour(200, 210, 220));
    const std::string before = m_fixture.Bytes();
    ChooseColourWith(wxColour());
    DoubleClick(FreeSpotOfLeftPage());
    ASSERT_EQ(m_chooserStarts.size(), 1u);
    EXPECT_EQ(m_chooserStarts[0], wxColour(200, 210, 220));
    EXPECT_EQ(m_chooserParents[0], m_main);
    EXPECT_EQ(m_fixture.Bytes(), before) << "a cancelled chooser changes nothing";

    ChooseColourWith(wxColour(1, 2, 3));
    {
        DialogAnswers answers;
        ChooseIn<SelectPageRangeDialog>(answers, {6000});
        DoubleClick(FreeSpotOfLeftPage());
    }
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(1, 2, 3));
    EXPECT_EQ(m_fixture.UndoAll(), 1);

    HeldPicture picture(Picture(wxSize(2100, 1600)));
    m_view->GetEditor()->SetBackgroundImage(&page, picture.get());
    m_fixture.History().ClearCommands();
    const std::string withPicture = m_fixture.Bytes();
    {
        DialogAnswers answers(DialogAnswers::For<CropDialog>());
        answers.Answer(wxID_CANCEL);
        DoubleClick(FreeSpotOfLeftPage());
    }
    EXPECT_EQ(m_fixture.Bytes(), withPicture);
    {
        DialogAnswers answers(DialogAnswers::For<CropDialog>());
        answers.AnswerShown(OkAfter([](wxDialog& dialog) { ChangeSpin(dialog, CropDialog::ID_OPACITY, 50); }));
        DoubleClick(FreeSpotOfLeftPage());
    }
    EXPECT_NE(m_fixture.Bytes(), withPicture);
    EXPECT_EQ(m_fixture.UndoAll(), 1);

    m_spread->GetRightPage()->SetEditable(false);
    m_chooserStarts.clear();
    DoubleClick(Centre(*m_spread->GetRightPage()) + wxPoint(0, 60));
    EXPECT_TRUE(m_chooserStarts.empty());
}

// The background colour by range: this page, this spread, all pages without
// a background picture and then this page (two steps), all pages.
TEST_F(EditorViewDialogsGuiTest, BackgroundColourGoesToTheChosenRange)
{
    const wxColour chosen(12, 34, 56);
    BookPage& left = *m_spread->GetLeftPage();
    BookPage& right = *m_spread->GetRightPage();
    BookPage& elsewhere = m_fixture.Page(6);
    BookPage& pictured = m_fixture.Page(7);
    HeldPicture picture(Picture(wxSize(2100, 1600)));
    pictured.SetBackgroundImage(picture.get());
    left.SetBackgroundImage(picture.get());
    const struct {
        int choice;
        bool right, elsewhere, pictured;
        int steps;
    } cases[] = {
        {6000, false, false, false, 1},
        {6001, true, false, false, 1},
        {6002, true, true, false, 2},
        {6003, true, true, true, 1},
    };
    ChooseColourWith(chosen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        {
            DialogAnswers answers;
            ChooseIn<SelectPageRangeDialog>(answers, {c.choice});
            ASSERT_TRUE(RightClick(FreeSpotOfLeftPage(), EditorView::ID_BACKGROUND_COLOUR));
        }
        EXPECT_EQ(left.GetBackgroundColour(), chosen);
        EXPECT_TRUE(left.GetBackgroundElement().IsEmpty()) << "the colour replaces this page's picture";
        EXPECT_EQ(right.GetBackgroundColour() == chosen, c.right);
        EXPECT_EQ(elsewhere.GetBackgroundColour() == chosen, c.elsewhere);
        EXPECT_EQ(pictured.GetBackgroundColour() == chosen, c.pictured);
        EXPECT_EQ(pictured.GetBackgroundElement().IsEmpty(), c.pictured);
        EXPECT_EQ(m_fixture.UndoAll(), c.steps);
        m_fixture.History().ClearCommands();
    }
    // Cancelling the range changes nothing.
    const std::string before = m_fixture.Bytes();
    {
        DialogAnswers answers;
        ChooseIn<SelectPageRangeDialog>(answers, {6001}, true);
        RightClick(FreeSpotOfLeftPage(), EditorView::ID_BACKGROUND_COLOUR);
    }
    EXPECT_EQ(m_fixture.Bytes(), before);

    // "Farbe übertragen..." carries the page's own colour without a chooser.
    left.SetBackgroundColour(wxColour(90, 80, 70));
    m_chooserStarts.clear();
    {
        DialogAnswers answers;
        ChooseIn<SelectPageRangeDialog>(answers, {6001});
        RightClick(FreeSpotOfLeftPage(), EditorView::ID_TRANSFER_COLOUR);
    }
    EXPECT_TRUE(m_chooserStarts.empty());
    EXPECT_EQ(right.GetBackgroundColour(), wxColour(90, 80, 70));
}

// "Rahmen übertragen..." carries the box's frame over the chosen range and
// box kinds.
TEST_F(EditorViewDialogsGuiTest, FrameTransferFollowsTheRangeDialog)
{
    m_left->SetBorderWidth(12);
    m_left->SetBorderColour(wxColour(250, 0, 0));
    ImageElement* elsewhere = AddBox(m_fixture.Page(6), wxRect(0, 0, 300, 300));
    const struct {
        std::vector<int> choices;
        bool cancel;
        bool other, text, elsewhere;
    } cases[] = {
        {{6003}, false, true, false, false},
        {{6001, 6003}, false, true, true, false},
        {{6004}, false, true, false, true},
        {{6001, 6004}, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.choices.back() << (c.cancel ? " cancelled" : ""));
        {
            DialogAnswers answers;
            ChooseIn<SelectElementRangeDialog>(answers, c.choices, c.cancel);
            Selection().clear();
            ASSERT_TRUE(RightClick(Centre(*m_left), EditorView::ID_TRANSFER_FRAME));
        }
        EXPECT_EQ(m_other->GetBorderWidth() == 12, c.other);
        EXPECT_EQ(m_text->GetBorderWidth() == 12, c.text);
        EXPECT_EQ(elsewhere->GetBorderWidth() == 12, c.elsewhere);
        m_fixture.UndoAll();
        m_fixture.History().ClearCommands();
    }
}

// Which page of the spread an edit acts on: the only editable one without
// asking, else the one the user picks; a spread's missing page counts as
// none.
TEST_F(EditorViewDialogsGuiTest, ThePageOfASpreadIsChosenOnlyWhenBothCanBe)
{
    BookPage* left = m_spread->GetLeftPage();
    BookPage* right = m_spread->GetRightPage();
    const struct {
        const char* name;
        bool leftEditable, rightEditable;
        int choice; // the dialog's answer; 0: no dialog, -1: cancelled
        ElementContainer* chosen;
    } cases[] = {
        {"both, left picked", true, true, 6000, left},
        {"both, right picked", true, true, 6002, right},
        {"both, cancelled", true, true, -1, nullptr},
        {"only the right editable", false, true, 0, right},
        {"only the left editable", true, false, 0, left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        left->SetEditable(c.leftEditable);
        right->SetEditable(c.rightEditable);
        DialogAnswers answers;
        if (c.choice != 0) {
            answers.AnswerShown([&c](wxDialog& dialog) {
                EXPECT_TRUE(dynamic_cast<SelectPageDialog*>(&dialog));
                EXPECT_EQ(dialog.GetTitle(), "Hintergrundfarbe");
                EXPECT_FALSE(dialog.FindWindow(6001)) << "no spine on an inner spread";
                if (c.choice > 0)
                    SendMouseEvent(dialog.FindWindow(c.choice + 1000), wxEVT_LEFT_DOWN);
                return static_cast<int>(c.choice > 0 ? wxID_OK : wxID_CANCEL);
            });
        }
        EXPECT_EQ(m_view->ChoosePage("Hintergrundfarbe", true), c.chosen);
    }

    // Operation 13 with only the right page editable goes straight to the
    // colour chooser with that page's colour.
    left->SetEditable(false);
    right->SetEditable(true);
    right->SetBackgroundColour(wxColour(5, 6, 7));
    ChooseColourWith(wxColour());
    Run(kBackgroundColour);
    ASSERT_EQ(m_chooserStarts.size(), 1u);
    EXPECT_EQ(m_chooserStarts[0], wxColour(5, 6, 7));
}
