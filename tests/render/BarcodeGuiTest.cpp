// Barcodes drawn by both drawing contexts decode with zbar to the same
// thirteen digits, check digit included.
#include "render/AGGContext.h"
#include "render/BarcodePainter.h"
#include "render/DCContext.h"
#include "render/EAN.h"
#include "render/FontFamily.h"

#include "support/FontFixtures.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <functional>
#include <string>

namespace {

// The family name under which DejaVu Sans is registered for the anti-aliased path; the DC path
// instead selects the installed "DejaVu Sans" through wxFont.
const char* const kFace = "Barcode Test Sans";
// Bars end at x = 315, leaving 30 px on the left and 45 px on the right as quiet zone.
const wxSize kPicture(360, 140);
// Three pixels a module, with a quiet zone of ten modules on each side.
const wxRect kBars(30, 10, 3 * 95, 120);

using Painter = std::function<wxImage(const EAN&, const wxFont&)>;

wxImage DrawWithDC(const EAN& ean, const wxFont& font)
{
    wxBitmap bitmap(kPicture.x, kPicture.y, 24);
    {
        // The memory DC is destroyed at the end of this block, releasing the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        DCContext ctx(&dc);
        ctx.Clear(*wxWHITE);
        ctx.SetWxFont(font);
        BarcodePainter(&ean).Draw(ctx, font, kBars);
    }
    return bitmap.ConvertToImage();
}

wxImage DrawAntiAliased(const EAN& ean, const wxFont& font)
{
    wxImage image(kPicture.x, kPicture.y, false);
    image.SetRGB(wxRect(kPicture), 255, 255, 255);
    AGGContext ctx(&image, wxRect(kPicture));
    // The anti-aliased context draws text in the registered face at 12 pt, the same size as the
    // wxFont that is also given to Draw.
    ctx.SetFont(kFace, 12, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    BarcodePainter(&ean).Draw(ctx, font, kBars);
    return image;
}

// What zbar reads from the picture, without the line end.
std::string Decode(const wxImage& image, const wxString& path)
{
    EXPECT_TRUE(PictureFixtures::SavePng(image, path));
    std::string text = PictureFixtures::Output({"zbarimg", "-q", "--raw", path});
    // zbarimg ends its output with a line end, which is stripped so the digits compare directly.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}

TEST(BarcodeGuiTest, DrawnCodesDecodeWithZbar)
{
    ASSERT_TRUE(RegisterFontFile(std::string(kDejaVuFolder) + "DejaVuSans.ttf", 0, kFace, false, false));
    const wxFont font(wxFontInfo(12).FaceName("DejaVu Sans"));
    const struct {
        const char* name;
        Painter paint;
    } painters[] = {{"dc", DrawWithDC}, {"agg", DrawAntiAliased}};
    // Twelve digits each; ComputeCheckDigit supplies the thirteenth, which zbar must read back as
    // well.
    const char* const numbers[] = {"400638133393", "978316148410", "590123412345", "000000000000", "123456789012"};
    TempDir dir;
    for (const auto& painter : painters) {
        for (const char* number : numbers) {
            EAN ean(number);
            ean.ComputeCheckDigit();
            const wxImage image = painter.paint(ean, font);
            // The text line lies below the bars.
            EXPECT_EQ(image.GetRed(kBars.x + 1, kBars.y + 5), 0) << painter.name;
            const wxString path = dir.Path(wxString::Format("%s-%s.png", painter.name, number));
            // zbar is expected to return the 13 digits without the spaces that GetText(true)
            // inserts.
            EXPECT_EQ(Decode(image, path), ean.GetText(false).ToStdString()) << painter.name << " " << number;
        }
    }
}
