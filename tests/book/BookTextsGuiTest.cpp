// The whole-document operations that look at text boxes (which need a
// display): the fonts a book misses and the boxes the element finder
// collects.
#include "DejaVuFonts.h"
#include "DemoProducts.h"
#include "TestPictures.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/visitors/BookElementFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Registers the DejaVu fonts before the base setup runs, then makes a 24-page hard-cover book
// whose spine already holds a text box.
class BookTextsGuiTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        RegisterDejaVuFonts();
        DemoProductsTest::SetUp();
        // A hard cover: its spine holds a text box.
        m_book = Make("A4-hoch", "hard", 24);
        ASSERT_TRUE(m_book);
    }

    BookRoot& Root() { return m_book->GetRoot(); }

    // Adds a 500×200 text box at the page origin set to the given face at 40 points and returns it
    // so tests can compare pointers.
    TextElement* Text(BookPage& page, const wxString& face)
    {
        auto* box = new TextElement(Root(), 0, 0, 500, 200);
        box->SetFontByName(face, 40, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
        page.AddElement(box);
        return box;
    }

    HeldBook m_book;
};

// Converts to UTF-8 std::strings so EXPECT_EQ can compare against a brace list and print readable
// values.
std::vector<std::string> Texts(const wxArrayString& list)
{
    std::vector<std::string> texts;
    for (const wxString& text : list)
        texts.push_back(text.utf8_string());
    return texts;
}

}

TEST_F(BookTextsGuiTest, CollectsTheMissingFaceOfEveryTextBoxInVisitOrder)
{
    Text(*Root().GetPage(0), "Futura");
    // DejaVu Serif is registered in SetUp, so this box adds nothing to the missing list.
    Text(*Root().GetPage(0), "DejaVu Serif");
    Text(*Root().GetPage(5), "Futura");
    auto* spineText = dynamic_cast<TextElement*>(Root().GetSpine()->GetElement(0));
    ASSERT_TRUE(spineText);
    spineText->SetFontByName("Gill Sans", 30, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);

    wxArrayString fonts;
    m_book->CollectFonts(fonts);
    // Inner spreads first, then the cover spread with the spine last; a face
    // missing in two boxes is listed twice.
    EXPECT_EQ(Texts(fonts), (std::vector<std::string>{"Futura", "Futura", "Gill Sans"}));
}

TEST_F(BookTextsGuiTest, ElementFinderCollectsTextsOrPicturesButNoBackgroundOrClipArt)
{
    BookPage& page = *Root().GetPage(1);
    auto* picture = new ImageElement(Root(), 0, 0, 100, 100);
    page.AddElement(picture);
    TextElement* text = Text(page, "DejaVu Sans");
    page.AddElement(new GraphicsElement(Root(), 0, 0, 10, 10));
    HeldPicture background(Picture(wxSize(20, 20)));
    page.SetBackgroundImage(background.get());
    Element* spineText = Root().GetSpine()->GetElement(0);

    // Each case picks which kinds the finder collects; the graphics element and the page
    // background are never found. The picture comes before the text because it was added to the
    // page first, and the spine's text comes last.
    const struct {
        bool texts;
        bool pictures;
        std::vector<Element*> found;
    } cases[] = {
        {true, false, {text, spineText}},
        {false, true, {picture}},
        {true, true, {picture, text, spineText}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        // A fresh finder per case, so elements found by one case never carry over into the next.
        BookElementFinder finder(c.texts, c.pictures);
        Root().Accept(finder);
        EXPECT_EQ(finder.GetElements(), c.found) << c.texts << c.pictures;
    }
}
