// The loader thread builds and styles boxes while the GUI thread draws: a
// box's construction and SetFontByName must share nothing with the GUI
// thread. Run in the ThreadSanitizer build to see the races themselves.
#include "DejaVuFonts.h"
#include "ProductFixture.h"

#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PageKind.h"
#include "book/nodes/RenderMode.h"
#include "render/AGGContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

const int kPages = 60;

struct Style {
    const char* face;
    int pointSize;
    int weight;
};

const Style kStyles[] = {
    {"DejaVu Sans", 40, wxFONTWEIGHT_NORMAL},
    {"DejaVu Sans", 72, wxFONTWEIGHT_BOLD},
    {"DejaVu Serif", 55, wxFONTWEIGHT_NORMAL},
    {"Gibt Es Nicht", 48, wxFONTWEIGHT_NORMAL},
};

// A page as the book reader builds it: styled text boxes, a picture box, a colour.
std::unique_ptr<BookPage> BuildPage(BookRoot& root, int index)
{
    auto page = std::make_unique<BookPage>(root);
    page->SetPageKind(index % 2 ? kLeftPage : kRightPage);
    for (int i = 0; i < 3; ++i) {
        const Style& style = kStyles[(index + i) % 4];
        auto* text = new TextElement(root, 100, 100 + 300 * i, 1600, 250);
        text->SetFontByName(style.face, style.pointSize, wxFONTSTYLE_NORMAL, style.weight);
        text->GetTextBlock().SetText(wxString::Format("Seite %d, Kasten %d", index, i));
        text->GetTextBlock().SetColour(wxColour(index, i, 0));
        text->SetBackgroundColour(wxColour(250, 250, 200 + i));
        text->SetBorderColour(wxColour(0, 0, index));
        text->SetVerticalPadding(i != 1);
        text->IsQualityOk();
        page->AddElement(text);
    }
    auto* picture = new ImageElement(root, 100, 1000, 400, 300);
    picture->SetBorderColour(wxColour(3, 2, 1));
    page->AddElement(picture);
    page->SetBackgroundColour(wxColour(index, 100, 100));
    return page;
}

}

TEST(BoxThreadsGuiTest, BoxesAreBuiltOnAWorkerWhileTheGuiThreadDrawsText)
{
    RegisterDejaVuFonts();
    ProductFixture product;
    auto root = product.MakeRoot();
    // What start-up does before any document is read.
    GetScreenDPI();

    std::unique_ptr<BookPage> shown = BuildPage(*root, 0);
    std::vector<std::unique_ptr<BookPage>> built(kPages);
    std::atomic<bool> finished{false};
    std::thread loader([&] {
        for (int i = 0; i < kPages; ++i)
            built[i] = BuildPage(*root, i);
        finished = true;
    });
    int drawings = 0;
    wxImage picture(400, 300);
    while (!finished || drawings < 3) {
        AGGContext context(&picture, wxRect(0, 0, 400, 300));
        shown->SetBounds(wxRect(0, 0, 400, 300));
        shown->Render(context, kRenderEditing);
        // The GUI thread's own fonts from the toolkit's shared list.
        const wxFont font = MakeFont(30 + drawings % 20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, false, "DejaVu Sans");
        context.SetWxFont(font);
        context.DrawText(wxPoint(5, 5), "Vorschau");
        ++drawings;
    }
    loader.join();

    // Every box came out as if the GUI thread had built it.
    for (int i = 0; i < kPages; ++i) {
        const std::unique_ptr<BookPage> same = BuildPage(*root, i);
        ASSERT_EQ(built[i]->GetElementCount(), 4u);
        for (size_t e = 0; e < 3; ++e) {
            auto* text = dynamic_cast<TextElement*>(built[i]->GetElement(e));
            auto* expected = dynamic_cast<TextElement*>(same->GetElement(e));
            ASSERT_TRUE(text && expected);
            EXPECT_EQ(text->GetFont().GetFaceName(), expected->GetFont().GetFaceName());
            EXPECT_EQ(text->GetFont().GetPointSize(), expected->GetFont().GetPointSize());
            EXPECT_EQ(text->GetFont().GetWeight(), expected->GetFont().GetWeight());
            EXPECT_EQ(text->GetMissingFaceName(), expected->GetMissingFaceName());
            EXPECT_EQ(text->GetHorizontalPadding(), expected->GetHorizontalPadding());
            EXPECT_EQ(text->GetVerticalPadding(), expected->GetVerticalPadding());
            EXPECT_EQ(text->IsQualityOk(), expected->IsQualityOk());
        }
        EXPECT_EQ(built[i]->GetBackgroundColour(), wxColour(i, 100, 100));
    }
    EXPECT_EQ(dynamic_cast<TextElement*>(built[3]->GetElement(0))->GetMissingFaceName(), "Gibt Es Nicht");
}
