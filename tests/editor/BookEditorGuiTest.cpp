// The editing facade on text boxes (their fonts need the display): text and
// layout steps against the book file, frame transfer, the remembered box
// styles, and the refused copy of boxes of two pages.
#include "editor/EditorFixture.h"

#include "book/DejaVuFonts.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/TextElement.h"
#include "book/StubApplicationShell.h"
#include "catalogue/FrameSet.h"
#include "catalogue/UserPrefs.h"
#include "support/windows/DialogAnswers.h"

#include <gtest/gtest.h>

namespace {

// Preferences of the test's own in place of the application's.
class TestServices : public StubApplicationShell
{
public:
    // Points the inherited prefs pointer at the member, so preferences written during a test land
    // in this object and end with it.
    TestServices() : StubApplicationShell(nullptr) { prefs = &m_prefs; }

private:
    UserPrefs m_prefs;
};

// A book with its spine; page 0 holds a text box, a picture box and
// clip-art, page 1 a text box.
class BookEditorGuiTest : public testing::Test
{
protected:
    // The comma operator runs RegisterDejaVuFonts before the fixture is built and then passes 8 as
    // its first argument.
    BookEditorGuiTest() : book((RegisterDejaVuFonts(), 8), true)
    {
        text = AddText(book.Page(0), wxRect(100, 100, 600, 200), "Sommer");
        image = book.AddImage(book.Page(0), wxRect(800, 100, 400, 300), true);
        // Created with new and handed to the page by AddElement, like the boxes AddText makes.
        graphic = new GraphicsElement(book.Root(), 10, 10, 50, 50);
        book.Page(0).AddElement(graphic);
        other = AddText(book.Page(1), wxRect(0, 0, 300, 100), "Herbst");
    }

    // Builds a text box at rect with the given words, adds it to container and returns the raw
    // pointer for later checks.
    TextElement* AddText(ElementContainer& container, const wxRect& rect, const wxString& words)
    {
        auto* box = new TextElement(book.Root(), rect.x, rect.y, rect.width, rect.height);
        box->GetTextBlock().SetText(words);
        container.AddElement(box);
        return box;
    }

    // Returns the first text box among the spine's elements, or nullptr when there is none;
    // callers assert the result.
    TextElement* SpineText()
    {
        Spine& spine = *book.Root().GetSpine();
        for (size_t i = 0; i < spine.GetElementCount(); ++i) {
            if (auto* box = dynamic_cast<TextElement*>(spine.GetElement(i)))
                return box;
        }
        return nullptr;
    }

    // book must stay declared above editor: members initialise in declaration order, and editor
    // binds to book.editor.
    EditorFixture book;
    BookEditor& editor = book.editor;
    // Set in the constructor body. text and image are page 0's only text box and picture box, and
    // other is page 1's text box.
    TextElement* text;
    ImageElement* image;
    GraphicsElement* graphic;
    TextElement* other;
};

}

TEST_F(BookEditorGuiTest, TextAndLayoutStepsComeBackByteForByte)
{
    const Frame textFrame(FrameType::Text, wxPoint(50, 60), wxSize(700, 100), 0);
    const Frame imageFrame(FrameType::Image, wxPoint(900, 900), wxSize(300, 300), 90);
    FrameSet three(0);
    three.AddFrame(new Frame(textFrame));
    three.AddFrame(new Frame(imageFrame));
    three.AddFrame(new Frame(FrameType::Text, wxPoint(50, 1200), wxSize(700, 100), 0));
    // One image frame and no text frame, so applying it to text and image leaves the text box
    // without a frame.
    FrameSet imagesOnly(0);
    imagesOnly.AddFrame(new Frame(imageFrame));
    const struct {
        const char* name;
        std::function<void()> step;
    } cases[] = {
        {"text", [&] { editor.SetElementText(text, "Winter"); }},
        {"new text box", [&] { editor.InsertTextBox(&book.Page(2), {10, 10}, {500, 100}, 0, {2000, 1500}); }},
        {"layout that adds a text box", [&] { editor.ApplyLayout(&book.Page(0), {0, 0}, {text, image}, three, 1, 1); }},
        {"layout that drops a text box", [&] { editor.ApplyLayout(&book.Page(0), {0, 0}, {text, image}, imagesOnly, 1, 1); }},
        {"frame to the spread", [&] { editor.TransferFrameToSpread(text, false); }},
        {"book colour with the spine", [&] { editor.SetBookBackgroundColour(&book.Root(), *wxRED, false); }},
    };
    // Set directly, outside the history, so that a non-default border is part of the state every
    // case starts from and returns to after UndoAll.
    text->SetBorderWidth(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRoundTrip(book, c.step);
        // Undoes every recorded step so the next case begins from the constructor's book.
        book.UndoAll();
    }
}

TEST_F(BookEditorGuiTest, RemovingTheCoverPictureClearsTheSpineToo)
{
    BookRoot& root = book.Root();
    // Front cover, back cover and spine each get a picture. With the cover spread's common flag
    // set, removing the front cover's picture must clear all three in one step.
    ElementContainer* areas[] = {root.GetCoverPage(0), root.GetCoverPage(1), root.GetSpine()};
    for (ElementContainer* area : areas)
        area->SetBackgroundImage(HeldPicture(Picture(wxSize(90, 60))).get());
    root.GetCoverSpread()->SetCommonBackground(true);
    ExpectRoundTrip(book, [&] { editor.RemoveBackgroundImage(root.GetCoverPage(0)); });
    for (ElementContainer* area : areas)
        EXPECT_TRUE(area->GetBackgroundElement().IsEmpty());
    EXPECT_FALSE(root.GetCoverSpread()->HasCommonBackground());
}

TEST_F(BookEditorGuiTest, LayoutFillsTextFramesWithTextBoxes)
{
    const Frame imageFrame(FrameType::Image, wxPoint(900, 900), wxSize(300, 300), 90);
    FrameSet frames(0);
    frames.AddFrame(new Frame(FrameType::Text, wxPoint(50, 60), wxSize(700, 100), 0));
    frames.AddFrame(new Frame(imageFrame));
    frames.AddFrame(new Frame(FrameType::Text, wxPoint(50, 1200), wxSize(700, 100), 5));
    // graphic is clip-art and is not counted as a box that loses content; two text frames for one
    // text box and an image frame for the picture leave nothing without a place.
    EXPECT_FALSE(BookEditor::WouldLoseContent({text, image, graphic}, frames));
    editor.ApplyLayout(&book.Page(0), wxPoint(0, 0), {text, image, graphic}, frames, 1, 1);
    ElementContainer& page = book.Page(0);
    ASSERT_EQ(page.GetElementCount(), 4u);
    // Clip-art keeps its place, while the boxes the layout uses follow it in frame order.
    EXPECT_EQ(page.GetElement(0), graphic) << "clip-art is not touched";
    EXPECT_EQ(page.GetElement(1), text);
    EXPECT_EQ(text->GetRect(), wxRect(50, 60, 700, 100));
    EXPECT_EQ(page.GetElement(2), image);
    EXPECT_EQ(image->GetAngle(), 90);
    auto* added = dynamic_cast<TextElement*>(page.GetElement(3));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetRect(), wxRect(50, 1200, 700, 100));
    EXPECT_EQ(added->GetAngle(), 5);

    FrameSet pictureOnly(0);
    pictureOnly.AddFrame(new Frame(imageFrame));
    // text holds the words "Sommer" and pictureOnly has no text frame, so content would be lost.
    EXPECT_TRUE(BookEditor::WouldLoseContent({text, image}, pictureOnly));
    EXPECT_FALSE(BookEditor::WouldLoseContent({added}, pictureOnly)) << "an empty text box loses nothing";
}

TEST_F(BookEditorGuiTest, FrameTransferReachesTheRightKindsAndSkipsTheSpine)
{
    text->SetBorderWidth(9);
    text->SetBorderColour(wxColour(0, 0, 255));
    TextElement* spineText = SpineText();
    ASSERT_TRUE(spineText);
    // Read before the transfer so the spine box can be checked against its own earlier value.
    const int spineBorder = spineText->GetBorderWidth();

    editor.TransferFrameToBook(text, true);
    EXPECT_EQ(other->GetBorderWidth(), 9);
    EXPECT_EQ(other->GetBorderColour(), wxColour(0, 0, 255));
    EXPECT_EQ(image->GetBorderWidth(), 0) << "same kind only";
    EXPECT_EQ(spineText->GetBorderWidth(), spineBorder) << "never the spine";
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Rahmen übertragen");

    editor.TransferFrameToPage(text, false);
    EXPECT_EQ(image->GetBorderWidth(), 9);
    EXPECT_EQ(graphic->GetBorderWidth(), 0) << "clip-art is never a target";
    // Only the page transfer is undone, so image goes back to no border while other keeps the
    // frame from the book transfer.
    ASSERT_TRUE(book.History().Undo());
    EXPECT_EQ(image->GetBorderWidth(), 0);
}

TEST_F(BookEditorGuiTest, NewBoxesTakeTheLookOfTheLastConfirmedBoxes)
{
    // Must exist before the Remember calls, since the checks read the stored options back through
    // services.
    TestServices services;
    const wxSize bounds(2000, 1500);
    // A first run: nothing stored, new boxes look as their constructors make them.
    TextElement plain(book.Root(), 0, 0, 500, 100);
    TextElement* fresh = editor.InsertTextBox(&book.Page(2), {0, 0}, {500, 100}, 0, bounds);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetFont().GetFaceName(), plain.GetFont().GetFaceName());
    EXPECT_EQ(fresh->GetFont().GetPointSize(), plain.GetFont().GetPointSize());
    EXPECT_EQ(fresh->GetTextBlock().GetColour(), plain.GetTextBlock().GetColour());
    EXPECT_EQ(fresh->GetOpacity(), 100);
    EXPECT_EQ(fresh->GetBorderWidth(), 0);
    ImageElement* freshImage = editor.InsertImageBox(&book.Page(2), {0, 0}, {500, 100}, 0, bounds);
    EXPECT_EQ(freshImage->GetOpacity(), 100);
    EXPECT_EQ(freshImage->GetBorderWidth(), 0);

    // The text dialog was confirmed on a box with a 2-unit red border.
    text->SetFontByName("DejaVu Serif", 30, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    text->GetTextBlock().SetColour(wxColour(0, 100, 0));
    text->GetTextBlock().SetLineHeight(130);
    text->SetBackgroundColour(wxColour(255, 255, 200));
    text->SetOpacity(60);
    text->SetBorderWidth(2);
    text->SetBorderColour(wxColour(255, 0, 0));
    // Colours are stored as hex strings: red (255, 0, 0) becomes "ff0000", and the background
    // (255, 255, 200) becomes "ffffc8".
    BookEditor::RememberTextStyle(text);
    EXPECT_EQ(services.GetUserPrefs()->GetOption("defaultBorderColor"), "ff0000");
    EXPECT_EQ(services.GetUserPrefs()->GetOption("defaultFontName"), "DejaVu Serif");

    TextElement* styled = editor.InsertTextBox(&book.Page(2), {0, 0}, {500, 100}, 0, bounds);
    EXPECT_EQ(styled->GetFont().GetFaceName(), "DejaVu Serif");
    EXPECT_EQ(styled->GetFont().GetPointSize(), 30);
    EXPECT_EQ(styled->GetTextBlock().GetColour(), wxColour(0, 100, 0));
    EXPECT_EQ(styled->GetTextBlock().GetLineHeight(), 130);
    EXPECT_EQ(styled->GetBackgroundColour(), wxColour(255, 255, 200));
    EXPECT_EQ(styled->GetOpacity(), 60);
    EXPECT_EQ(styled->GetBorderWidth(), 2);
    EXPECT_EQ(styled->GetBorderColour(), wxColour(255, 0, 0));

    // On the spine: font, colour and line height, but its own frame and background.
    TextElement* spineText = SpineText();
    ASSERT_TRUE(spineText);
    const int spineBorder = spineText->GetBorderWidth();
    const int spineOpacity = spineText->GetOpacity();
    // The spine box takes the stored font, but its border width and opacity must keep the values
    // read above.
    BookEditor::ApplyDefaultTextStyle(spineText);
    EXPECT_EQ(spineText->GetFont().GetFaceName(), "DejaVu Serif");
    EXPECT_EQ(spineText->GetBorderWidth(), spineBorder);
    EXPECT_EQ(spineText->GetOpacity(), spineOpacity);
    spineText->SetFontByName("DejaVu Sans", 12, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    // Remembering from a spine box updates the font but leaves the stored border and background
    // untouched.
    BookEditor::RememberTextStyle(spineText);
    EXPECT_EQ(services.GetUserPrefs()->GetOption("defaultFontName"), "DejaVu Sans");
    EXPECT_EQ(services.GetUserPrefs()->GetOption("defaultBorderWidth"), "2") << "the stored frame stays";
    EXPECT_EQ(services.GetUserPrefs()->GetOption("defaultBackgroundColor"), "ffffc8");

    // The picture dialog was confirmed on a box with a 5-unit green frame at 80 %.
    image->SetOpacity(80);
    image->SetBorderWidth(5);
    image->SetBorderColour(wxColour(0, 255, 0));
    // Picture styles are stored apart from text styles, for example under "imageBorderWidth".
    BookEditor::RememberImageStyle(image);
    ImageElement* styledImage = editor.InsertImageBox(&book.Page(2), {0, 0}, {500, 100}, 0, bounds);
    EXPECT_EQ(styledImage->GetOpacity(), 80);
    EXPECT_EQ(styledImage->GetBorderWidth(), 5);
    EXPECT_EQ(styledImage->GetBorderColour(), wxColour(0, 255, 0));
    EXPECT_EQ(services.GetUserPrefs()->GetOption("imageBorderWidth"), "5");
}

TEST_F(BookEditorGuiTest, BoxesOfTwoPagesAreNotCopied)
{
    // A successful copy first, so the clipboard holds something the refused copy must then clear.
    ASSERT_TRUE(editor.CopyElements({image}, wxPoint(5, 5)));
    DialogAnswers answers;
    // Two OK answers are queued so that dialogs raised during the refused calls are answered
    // without a user.
    answers.Answer(wxID_OK).Answer(wxID_OK);
    // The selection holds text from page 0 and other from page 1, so it spans two pages.
    editor.GetSelection() = {text, other};
    EXPECT_FALSE(editor.CopySelection());
    EXPECT_FALSE(editor.CanPaste()) << "nothing is left to paste, not even the earlier copy";
    EXPECT_FALSE(editor.DuplicateSelection(wxSize(2000, 1500), 1, 1));
}
