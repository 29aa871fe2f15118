// The printed backs of cards and calendars, measured in rendered pages with
// ImageMagick: the stamp box, the postage hint and the calendar back field
// at the sizes worked out by hand; and that the printed matter lies under
// the customer's boxes.
#include "DejaVuFonts.h"
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/RenderMode.h"
#include "book/roots/CalendarRoot.h"
#include "book/roots/PostcardRoot.h"
#include "render/AGGContext.h"
#include "render/AGGTestSupport.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

// The page's back at the given scale on a white canvas, page area at (40, 40),
// drawn as into a picture (no outlines).
wxImage DrawBack(BookPage& page, double scale)
{
    const wxSize size(int(page.GetSize().x * scale), int(page.GetSize().y * scale));
    wxImage picture = Canvas(size.x + 80, size.y + 80, *wxWHITE);
    AGGContext context(&picture, wxRect(picture.GetSize()));
    page.SetBounds(wxRect(wxPoint(40, 40), size));
    page.Render(context, kRenderPicture);
    return picture;
}

// ImageMagick's answer for the format over the region of the picture.
std::string Measure(const wxImage& picture, const wxRect& region, const std::string& format)
{
    TempDir folder;
    const wxString path = folder.Path("back.png");
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    const std::string crop = std::to_string(region.width) + "x" + std::to_string(region.height) + "+" +
                             std::to_string(region.x) + "+" + std::to_string(region.y);
    std::string output;
    EXPECT_EQ(RunTool({"convert", path.utf8_string(), "-crop", crop, "+repage", "-format", format, "info:"}, {},
                      &output),
              0);
    return output;
}

// The bounding box "WxH+X+Y" of what is not white in the region.
std::string InkBox(const wxImage& picture, const wxRect& region)
{
    return Measure(picture, region, "%@");
}

// The ink box of a one-pixel outline of rect: the anti-aliased line is
// centred on the rectangle's edge and covers half of the pixels on both
// sides, so the ink reaches one pixel further on every side.
std::string OutlineInk(const wxRect& rect)
{
    return std::to_string(rect.width + 2) + "x" + std::to_string(rect.height + 2) + "+" + std::to_string(rect.x - 1) +
           "+" + std::to_string(rect.y - 1);
}

// Dark where a line runs between pixel x - 1 and x.
bool LineAt(const wxImage& picture, int x, int y)
{
    return PixelAt(picture, x, y).Red() < 160 && PixelAt(picture, x - 1, y).Red() < 160;
}

// A card layout and cover of the given page width at 300 dpi.
struct Card {
    explicit Card(int width)
        : layout(ProductType::Postcard, "karte", wxSize(2 * width, 1240), wxSize(width, 1240),
                 wxSize(2 * width + 60, 1300), 30, 20, 300, 2, 2, 2, 2, true),
          cover(new Cover("karte", CoverType::None, wxSize(2 * width, 1240), wxSize(width, 1240),
                          wxSize(2 * width + 60, 1300)))
    {
        layout.AddCover(cover);
        root = std::make_unique<PostcardRoot>(layout, nullptr, *cover, false);
        root->AddCoverPage(new BookPage(*root));
        root->AddCoverPage(new BookPage(*root));
    }

    BookPage& Back() const { return *root->GetCoverPage(1); }

    PageLayout layout;
    Cover* cover;
    std::unique_ptr<PostcardRoot> root;
};

}

TEST(PrintedBacksTest, ThePostcardStampBoxAndHintAtTheirMeasuredPlace)
{
    RegisterDejaVuFonts();
    // At 300 dpi and scale 1 one centimetre is 118 pixels: the stamp box is
    // 177 × 236 with its right edge 118 inside the page's right edge, 118
    // below its top. The region spans the right half above the address lines.
    for (int width : {1747, 1748}) {
        SCOPED_TRACE(width);
        Card card(width);
        const wxImage picture = DrawBack(card.Back(), 1);
        const int right = 40 + width;
        const int stampLeft = right - 118 - 177;
        const wxRect region(40 + width / 2 + 20, 40, width / 2 - 20, 600);
        EXPECT_EQ(InkBox(picture, region), OutlineInk(wxRect(stampLeft - region.x, 118, 177, 236)));
        // The inside of the box holds the hint only on the narrower card.
        const std::string darkest = Measure(picture, wxRect(stampLeft + 3, 40 + 121, 171, 230), "%[fx:minima]");
        if (width == 1747)
            EXPECT_LT(std::stod(darkest), 0.5);
        else
            EXPECT_EQ(std::stod(darkest), 1.0);
        // The dividing line and the three address lines show on both.
        const int middle = 40 + width / 2;
        EXPECT_TRUE(LineAt(picture, middle, 40 + 400));
        for (int line = 6; line <= 8; ++line) {
            const wxImage turned = picture.Rotate90(false);
            EXPECT_TRUE(LineAt(turned, 40 + line * 118, turned.GetHeight() - 1 - (middle + 200))) << line;
        }
    }
}

TEST(PrintedBacksTest, ThePrintedBackLiesUnderTheBoxesAndRefusesChanges)
{
    RegisterDejaVuFonts();
    Card card(1747);
    BookPage& back = card.Back();
    EXPECT_FALSE(back.IsEditable());
    back.SetEditable(true);
    auto* box = new ImageElement(*card.root, 1747 - 400, 50, 380, 400);
    box->GetImageHolder().SetProxy(Picture(wxSize(380, 400)));
    back.AddElement(box);
    back.SetEditable(false);
    const wxImage picture = DrawBack(back, 1);
    EXPECT_EQ(PixelAt(picture, 40 + 1747 - 118 - 177, 40 + 200), wxColour(0, 0, 255));
    EXPECT_FALSE(back.SetBackgroundColour(wxColour(255, 0, 0)));
}

TEST(PrintedBacksTest, TheCalendarBackFieldAtHalfScale)
{
    RegisterDejaVuFonts();
    ProductFixture product;
    auto root = product.MakeRoot<CalendarRoot>();
    root->AddCoverPage(new BookPage(*root));
    root->AddCoverPage(new BookPage(*root));
    // Cover pages of 2100 × 1600 at scale 0.5: 1050 × 800. The field is
    // lround(179.5) × lround(76) = 180 × 76, centred, its bottom 100 above
    // the page's bottom edge.
    const wxImage picture = DrawBack(*root->GetCoverPage(1), 0.5);
    EXPECT_EQ(InkBox(picture, wxRect(40, 40, 1050, 720)), OutlineInk(wxRect(435, 624, 180, 76)));
}
