// Book files with text boxes, which need a display: texts with XML's special
// characters and sequences come back exactly, the spine's text box with its
// styling, and hard and layflat books save, load and save again to the same
// bytes.
#include "DemoProducts.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/TextElement.h"

#include <string>

using BookFileGuiTest = DemoProductsTest;

TEST_F(BookFileGuiTest, TextsComeBackExactlyAndSavesRepeatByteForByte)
{
    const wxString text = wxString::FromUTF8("a<b>&c ]]> d\n\"e\" 'f' ]] > äö€ 😀");
    for (const char* cover : {"hard", "layflat"}) {
        SCOPED_TRACE(cover);
        HeldBook book = Make("A4-hoch", cover, 24);
        ASSERT_TRUE(book);
        BookRoot& root = book->GetRoot();
        auto* box = new TextElement(root, 10, -20, 400, 300);
        box->GetTextBlock().SetText(text);
        box->GetTextBlock().SetHorizontalAlignment(3);
        box->GetTextBlock().SetVerticalAlignment(2);
        box->GetTextBlock().SetColour(wxColour(0x80, 0x40, 0x20));
        box->SetBackgroundColour(wxColour(1, 2, 3));
        root.GetPage(0)->AddElement(box);
        Spine* spine = root.GetSpine();
        ASSERT_TRUE(spine);
        ASSERT_GE(spine->GetElementCount(), 1u);
        auto* spineText = dynamic_cast<TextElement*>(spine->GetElement(0));
        ASSERT_TRUE(spineText);
        spineText->GetTextBlock().SetText("Urlaub & <Meer>");

        const std::string first = Write(*book);
        HeldBook second = Read(first);
        ASSERT_TRUE(second);
        const auto* read = dynamic_cast<TextElement*>(second->GetRoot().GetPage(0)->GetElement(0));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetText(), text);
        EXPECT_EQ(read->GetTextBlock().GetHorizontalAlignment(), 3);
        EXPECT_EQ(read->GetTextBlock().GetVerticalAlignment(), 2);
        EXPECT_EQ(read->GetRect(), wxRect(10, -20, 400, 300));
        const auto* readSpine = dynamic_cast<TextElement*>(second->GetRoot().GetSpine()->GetElement(0));
        ASSERT_TRUE(readSpine);
        EXPECT_EQ(readSpine->GetText(), "Urlaub & <Meer>");
        const std::string secondBytes = Write(*second);
        HeldBook third = Read(secondBytes);
        ASSERT_TRUE(third);
        EXPECT_EQ(Write(*third), secondBytes);
    }
}

// Larger point sizes than the font engine draws (from a damaged or made-up
// file) are read as its largest; a number beyond 32 bits wraps to a small one.
TEST_F(BookFileGuiTest, PointSizesBeyondTheFontEngineAreReadAsItsLargest)
{
    HeldBook book = Make("A4-hoch", "hard", 24);
    ASSERT_TRUE(book);
    BookRoot& root = book->GetRoot();
    auto* box = new TextElement(root, 10, 20, 400, 300);
    box->SetFontByName("DejaVu Sans", 24, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    root.GetPage(0)->AddElement(box);
    const std::string written = Write(*book);
    const size_t at = written.find(" size=\"24\"");
    ASSERT_NE(at, std::string::npos);
    const struct {
        const char* size;
        int read;
    } cases[] = {{"12288", 12288}, {"2097152", 12288}, {"2147483647", 12288}, {"4294967295", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::string file = written;
        file.replace(at, 10, std::string(" size=\"") + c.size + "\"");
        HeldBook read = Read(file);
        ASSERT_TRUE(read);
        const auto* text = dynamic_cast<TextElement*>(read->GetRoot().GetPage(0)->GetElement(0));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetFont().GetPointSize(), c.read);
        const std::string again = Write(*read);
        EXPECT_NE(again.find(" size=\"" + std::to_string(c.read) + "\""), std::string::npos);
    }
}
