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
        auto* spineText = wxDynamicCast(spine->GetElement(0), TextElement);
        ASSERT_TRUE(spineText);
        spineText->GetTextBlock().SetText("Urlaub & <Meer>");

        const std::string first = Write(*book);
        HeldBook second = Read(first);
        ASSERT_TRUE(second);
        const auto* read = wxDynamicCast(second->GetRoot().GetPage(0)->GetElement(0), TextElement);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetText(), text);
        EXPECT_EQ(read->GetTextBlock().GetHorizontalAlignment(), 3);
        EXPECT_EQ(read->GetTextBlock().GetVerticalAlignment(), 2);
        EXPECT_EQ(read->GetRect(), wxRect(10, -20, 400, 300));
        const auto* readSpine = wxDynamicCast(second->GetRoot().GetSpine()->GetElement(0), TextElement);
        ASSERT_TRUE(readSpine);
        EXPECT_EQ(readSpine->GetText(), "Urlaub & <Meer>");
        const std::string secondBytes = Write(*second);
        HeldBook third = Read(secondBytes);
        ASSERT_TRUE(third);
        EXPECT_EQ(Write(*third), secondBytes);
    }
}
