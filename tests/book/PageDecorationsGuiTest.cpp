// The decorations a page draws besides its boxes: the grid and the padding
// marks while editing, the EAN-13 field that zbarimg must read back, and the
// page numbers; positions against hand-computed values, never glyph pixels.
#include "DejaVuFonts.h"
#include "ProductFixture.h"

#include "book/containers/BookPage.h"
#include "book/nodes/PageKind.h"
#include "book/nodes/RenderMode.h"
#include "book/roots/CalendarRoot.h"
#include "book/roots/PostcardRoot.h"
#include "book/roots/SoftcoverRoot.h"
#include "render/AGGContext.h"
#include "render/AGGTestSupport.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cmath>

namespace {

const wxColour kGrid(128, 128, 255);
const wxColour kWhite(255, 255, 255);
const wxColour kGrey(90, 90, 90);
// 300 dpi, 1 cm grid: 118.11 pixels per step at scale 1.
const double kCentimetre = 1 / 2.54;

// The page at scale 1 on a grey canvas with room for its margins: the page
// area starts at (margin, margin).
wxImage DrawPage(BookPage& page, int mode, int border = 40)
{
    const wxSize size = page.GetSize();
    wxImage picture = Canvas(size.x + 2 * border, size.y + 2 * border, kGrey);
    AGGContext context(&picture, wxRect(picture.GetSize()));
    page.SetBounds(wxRect(wxPoint(border, border), size));
    page.Render(context, mode);
    return picture;
}

bool IsColour(const wxImage& picture, int x, int y, const wxColour& colour)
{
    return x >= 0 && y >= 0 && x < picture.GetWidth() && y < picture.GetHeight() && PixelAt(picture, x, y) == colour;
}

// Centres of grid crosses: a grid pixel with grid pixels on all four sides.
std::vector<wxPoint> Crosses(const wxImage& picture)
{
    std::vector<wxPoint> found;
    for (int y = 1; y + 1 < picture.GetHeight(); ++y) {
        for (int x = 1; x + 1 < picture.GetWidth(); ++x) {
            if (IsColour(picture, x, y, kGrid) && IsColour(picture, x - 1, y, kGrid) &&
                IsColour(picture, x + 1, y, kGrid) && IsColour(picture, x, y - 1, kGrid) &&
                IsColour(picture, x, y + 1, kGrid))
                found.emplace_back(x, y);
        }
    }
    return found;
}

// Grid lines strictly inside a length: lround(k × step) < length for k ≥ 1.
int GridLines(double step, int length)
{
    int lines = 0;
    while (std::lround((lines + 1) * step) < length)
        ++lines;
    return lines;
}

// What zbarimg reads from the picture; empty when nothing.
std::string Decode(const wxImage& picture)
{
    TempDir folder;
    const wxString path = folder.Path("page.png");
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    std::string output;
    RunTool({"zbarimg", "--quiet", "--raw", path.utf8_string()}, {}, &output);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

class PageDecorationsTest : public testing::Test
{
protected:
    PageDecorationsTest() { RegisterDejaVuFonts(); }

    // A hardcover book with count inner pages and both cover pages.
    std::unique_ptr<HardcoverRoot> Book(unsigned count)
    {
        auto root = product.MakeRoot<HardcoverRoot>();
        WithPages(root.get(), count);
        root->AddCoverPage(new BookPage(*root));
        root->AddCoverPage(new BookPage(*root));
        return root;
    }

    ProductFixture product;
};

}

TEST_F(PageDecorationsTest, GridCrossesStartAtTheBindingEdgeOnBothSides)
{
    auto root = Book(3);
    root->SetGridSpacing(kCentimetre);
    const double step = 300 * kCentimetre;
    const int columns = GridLines(step, 2000);
    const int rows = GridLines(step, 1500);
    ASSERT_EQ(columns, 16);
    ASSERT_EQ(rows, 12);
    // The top-left cross: 118 pixels from the left edge of a right page;
    // on a left page the 16th line from the right edge, lround(1889.76).
    const struct {
        unsigned page;
        int kind;
        int firstX;
    } cases[] = {{1, kLeftPage, 2000 - 1890}, {2, kRightPage, 118}};
    for (const auto& c : cases) {
        BookPage& page = *root->GetPage(c.page);
        ASSERT_EQ(page.GetPageKind(), c.kind);
        for (int mode : {kRenderEditing, kRenderThumbnail, kRenderPreview}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", mode " << mode);
            const std::vector<wxPoint> crosses = Crosses(DrawPage(page, mode));
            EXPECT_EQ(int(crosses.size()), rows * columns);
            ASSERT_FALSE(crosses.empty());
            EXPECT_EQ(crosses.front(), wxPoint(40 + c.firstX, 40 + 118));
        }
    }
    // A locked page and a grid of 0 show no grid.
    root->GetPage(1)->SetEditable(false);
    EXPECT_TRUE(Crosses(DrawPage(*root->GetPage(1), kRenderEditing)).empty());
    root->SetGridSpacing(0);
    EXPECT_TRUE(Crosses(DrawPage(*root->GetPage(2), kRenderEditing)).empty());
}

TEST_F(PageDecorationsTest, TheBarcodeFieldReadsBackAsTheDigitsOfItsPage)
{
    // A green page, so that the white field stands out; zbarimg reads it.
    const struct {
        const char* name;
        unsigned pages;
        const char* article;
        int page;  // inner page index, or -1 front, -2 back cover
        bool onlyFront;
        std::string digits;
    } cases[] = {
        {"last page", 2, "", 1, false, "2123456789010"},
        {"last page with article", 2, "4006381333", 1, false, "2400638133312"},
        {"back cover with article", 2, "4006381333", -2, false, "2400638133329"},
        {"article of 9 characters", 2, "400638133", 1, false, "2123456789010"},
        {"article of 11 characters", 2, "40063813331", 1, false, "2123456789010"},
        {"first of two pages", 2, "", 0, false, ""},
        {"only page", 1, "4006381333", 0, false, "2400638133312"},
        {"inner right page", 3, "", 2, false, ""},
        {"front beside a back", 2, "", -1, false, ""},
        {"only front", 2, "4006381333", -1, true, "2400638133329"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = product.MakeRoot<HardcoverRoot>();
        WithPages(root.get(), c.pages);
        root->AddCoverPage(new BookPage(*root));
        if (!c.onlyFront)
            root->AddCoverPage(new BookPage(*root));
        root->SetArticleText(c.article);
        BookPage& page = *(c.page >= 0 ? root->GetPage(c.page) : root->GetCoverPage(c.page == -1 ? 0 : 1));
        page.SetBackgroundColour(wxColour(0, 160, 0));
        EXPECT_EQ(Decode(DrawPage(page, kRenderPreview)), c.digits);
    }
}

TEST_F(PageDecorationsTest, TheBarcodeFieldSitsCentredOnTheBottomMargin)
{
    // 300 dpi: a module of 4 layout units, so at scale 1 the field is 452
    // pixels wide, centred between the margins of 30 (the outer rectangle
    // runs from 10 to 2070). It ends one pixel above the outer bottom edge,
    // which shows where the overlay is clipped to the outer rectangle.
    auto root = Book(2);
    root->SetBarcodeCaption("Lorvanta");
    BookPage& last = *root->GetPage(1);
    last.SetBackgroundColour(wxColour(0, 160, 0));
    const int left = 10 + 30 + (2060 - 60 - 452) / 2;
    const wxImage picture = DrawPage(last, kRenderPreview);
    EXPECT_EQ(PixelAt(picture, left, 1530), kWhite);
    EXPECT_EQ(PixelAt(picture, left + 451, 1530), kWhite);
    EXPECT_EQ(PixelAt(picture, left - 1, 1530), wxColour(0, 160, 0));
    EXPECT_EQ(PixelAt(picture, left + 452, 1530), wxColour(0, 160, 0));
    EXPECT_EQ(PixelAt(picture, left, 1545), kGrey) << "clipped to the page in the preview";
    const wxImage bleed = DrawPage(last, kRenderPicture);
    EXPECT_EQ(PixelAt(bleed, left, 1568), kWhite);
    EXPECT_EQ(PixelAt(bleed, left + 451, 1568), kWhite);
    EXPECT_EQ(PixelAt(bleed, left, 1569), kGrey);
    EXPECT_EQ(PixelAt(bleed, left - 1, 1568), kGrey);
    // The caption is drawn in black somewhere in the field's top part.
    int dark = 0;
    for (int y = 1450; y < 1569; ++y)
        for (int x = left; x < left + 452; ++x)
            dark += PixelAt(picture, x, y).Red() < 100 && PixelAt(picture, x, y).Green() < 100;
    EXPECT_GT(dark, 0);
}

TEST_F(PageDecorationsTest, PaddingMarksShowOnlyWhileEditingAndLeaveRoomForTheBarcode)
{
    auto root = Book(2);
    // Kind 1 (first page): inside 11 on the left, bottom 14.
    BookPage& first = *root->GetPage(0);
    BookPage& last = *root->GetPage(1);
    const auto bluish = [](const wxColour& c) { return c.Blue() > c.Red() + 60 && c.Blue() > c.Green() + 60; };
    wxImage editing = DrawPage(first, kRenderEditing);
    EXPECT_TRUE(bluish(PixelAt(editing, 40 + 11, 800)));
    EXPECT_TRUE(bluish(PixelAt(editing, 1000, 40 + 1500 - 14)));
    EXPECT_FALSE(bluish(PixelAt(DrawPage(first, kRenderThumbnail), 40 + 11, 800)));
    // The last page's bottom edge is cut where the barcode goes.
    wxImage cut = DrawPage(last, kRenderEditing);
    EXPECT_FALSE(bluish(PixelAt(cut, 40 + 1000, 40 + 1500 - 14)));
    EXPECT_TRUE(bluish(PixelAt(cut, 40 + 300, 40 + 1500 - 14)));
    first.SetEditable(false);
    EXPECT_FALSE(bluish(PixelAt(DrawPage(first, kRenderEditing), 40 + 11, 800)));
}

TEST_F(PageDecorationsTest, PageNumbersSitInTheOuterBottomCornerOfTheSafeZone)
{
    auto root = Book(3);
    // Pixels that are not page background, inside the page's outline
    // (40 to 2039 across, 40 to 1539 down).
    const auto inked = [](const wxImage& picture, int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = std::max(y0, 41); y < std::min(y1, 1539); ++y)
            for (int x = std::max(x0, 41); x < std::min(x1, 2039); ++x)
                count += PixelAt(picture, x, y) != wxColour(0, 160, 0);
        return count;
    };
    for (unsigned i = 0; i < 3; ++i)
        root->GetPage(i)->SetBackgroundColour(wxColour(0, 160, 0));
    // Left page (number 2): safe zone's left edge at 40 + 12, bottom at
    // 40 + 1500 - 14; right page (number 3): right edge at 40 + 2000 - 12.
    const int bottom = 40 + 1500 - 14;
    EXPECT_EQ(inked(DrawPage(*root->GetPage(1), kRenderPreview), 52, 200, bottom - 60, bottom), 0);
    root->SetPageNumbers(true);
    const wxImage left = DrawPage(*root->GetPage(1), kRenderPreview);
    EXPECT_GT(inked(left, 52, 200, bottom - 60, bottom), 0);
    EXPECT_EQ(inked(left, 40, 52, 40, 1540), 0);
    EXPECT_EQ(inked(left, 52, 2040, bottom, 1540), 0);
    EXPECT_EQ(inked(left, 1800, 2040, 40, 1540), 0);
    const wxImage right = DrawPage(*root->GetPage(2), kRenderPreview);
    EXPECT_GT(inked(right, 1800, 2028, bottom - 60, bottom), 0);
    EXPECT_EQ(inked(right, 2028, 2040, 40, 1540), 0);
    EXPECT_EQ(inked(right, 40, 1800, 40, 1540), 0);
    // The first page has no number.
    EXPECT_EQ(inked(DrawPage(*root->GetPage(0), kRenderPreview), 40, 2040, 40, 1540), 0);
}
