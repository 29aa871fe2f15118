// Redrawing a photo-book spread in the editing view: a left and a right page
// with a background picture each, ten placed pictures whose scaled copies are
// already in the image cache and four text boxes, drawn through the document
// model at 1920 × 1080 in render mode 1, against drawing the same pictures,
// backgrounds and texts straight through AGGContext at the same places.
// Target: within 1.2 times. Prints redraws per second and how often the
// trimmed backgrounds were worked out (once per background picture).
//
// Text boxes take their size from the screen, so the benchmark needs a
// display; without one it runs itself again under xvfb-run.
//
// Usage: SpreadRedrawBench
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/RenderMode.h"
#include "book/roots/HardcoverRoot.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "render/AGGContext.h"
#include "render/FontFamily.h"
#include "render/ImageProxy.h"
#include "render/RotatedImageProxy.h"
#include "render/TextBlock.h"
#include "render/TransformedImageProxy.h"

#include "support/FontFixtures.h"

#include "PairedRuns.h"
#include "ToolkitBench.h"

#include <wx/font.h>
#include <wx/image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const wxSize kView(1920, 1080);
constexpr int kRedraws = 20;
constexpr int kPairs = 9;

// A photo held in memory, scaled on request.
class MemoryPicture : public ImageProxy
{
public:
    explicit MemoryPicture(const wxImage& picture) : m_picture(picture) {}
    wxImage* LoadImage(const wxSize& size) override
    {
        if (size.x <= 0 || size.y <= 0 || size == m_picture.GetSize())
            return new wxImage(m_picture.Copy());
        return new wxImage(m_picture.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR));
    }
    bool IsOk() override { return true; }
    const wxString& GetFileName() override
    {
        static const wxString name("<memory>");
        return name;
    }
    wxSize GetSize() override { return m_picture.GetSize(); }
    int GetOrientation() override { return 1; }

private:
    wxImage m_picture;
};

// Smooth colour fields, a different tint for each picture.
wxImage MakePhoto(int seed, const wxSize& size)
{
    wxImage photo(size.x, size.y, false);
    unsigned char* p = photo.GetData();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            *p++ = static_cast<unsigned char>(128 + 100 * std::sin(x * 0.01 + seed));
            *p++ = static_cast<unsigned char>(128 + 100 * std::cos(y * 0.012 + seed));
            *p++ = static_cast<unsigned char>(128 + 90 * std::sin((x + y) * 0.008 + seed));
        }
    }
    return photo;
}

RotatedImageProxy* NewPicture(int seed, const wxSize& size)
{
    return new RotatedImageProxy(new MemoryPicture(MakePhoto(seed, size)));
}

// Two pages of 2000 × 1500 at 300 dpi, five pictures on each, a text box
// under the pictures of each page and one more over them.
struct Spread {
    Spread()
        : layout(ProductType::Book, "buch", wxSize(4000, 1500), wxSize(2000, 1500), wxSize(4060, 1560), 30, 20, 300,
                 2, 24, 96, 2, true),
          cover(new Cover("hard", CoverType::Hard, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4380, 1680)))
    {
        layout.AddCover(cover);
        root = std::make_unique<HardcoverRoot>(layout, nullptr, *cover);
        for (int i = 0; i < 3; ++i)
            root->AddPage(new BookPage(*root));
        spread = root->GetSpread(1);
        int seed = 0;
        for (BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()}) {
            RotatedImageProxy* background = NewPicture(++seed, wxSize(1200, 900));
            page->SetBackgroundImage(background);
            background->DecRef();
            AddText(*page, wxRect(100, 80, 1800, 160), "Sommer am Meer");
            for (int i = 0; i < 5; ++i) {
                auto* box = new ImageElement(*root, 120 + (i % 3) * 600, 300 + (i / 3) * 560, 520, 480);
                // The holder takes over the new picture's reference.
                box->GetImageHolder().SetProxy(NewPicture(++seed, wxSize(1600, 1200)));
                page->AddElement(box);
            }
            AddText(*page, wxRect(1320, 1120, 560, 320), "Juli 2026\nmit Anna und Paul");
        }
    }

    void AddText(BookPage& page, const wxRect& rect, const wxString& text)
    {
        auto* box = new TextElement(*root, rect.x, rect.y, rect.width, rect.height);
        box->SetFont(wxFont(wxFontInfo(60).FaceName("DejaVu Sans")));
        box->GetTextBlock().SetText(text);
        page.AddElement(box);
    }

    // True when every picture box holds a readable picture, so that both
    // sides draw the photos and not the model's placeholders.
    bool PicturesReadable() const
    {
        for (BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()}) {
            for (size_t i = 0; i < page->GetElementCount(); ++i) {
                auto* picture = dynamic_cast<ImageElement*>(page->GetElement(i));
                if (picture && !picture->IsValid())
                    return false;
            }
        }
        return true;
    }

    unsigned TrimCount() const
    {
        return spread->GetLeftPage()->GetBackgroundTrimCount() + spread->GetRightPage()->GetBackgroundTrimCount();
    }

    PageLayout layout;
    Cover* cover;
    std::unique_ptr<HardcoverRoot> root;
    FacingPages* spread = nullptr;
};

// The same drawing without the document model: backgrounds, pictures and
// texts at the places the model laid them out.
class DirectDrawing
{
public:
    explicit DirectDrawing(FacingPages& spread)
    {
        for (BookPage* page : {spread.GetLeftPage(), spread.GetRightPage()}) {
            m_backgrounds.push_back({page->GetBounds(), &page->GetScaledBackground()});
            for (size_t i = 0; i < page->GetElementCount(); ++i)
                Add(*page->GetElement(i));
        }
    }

    void Draw(AGGContext& context)
    {
        context.Clear(wxColour(90, 90, 90));
        for (const auto& background : m_backgrounds) {
            context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
            context.SetFillColour(*wxWHITE);
            context.DrawRectangle(background.first);
            background.second->Draw(context, background.first);
        }
        for (const auto& picture : m_pictures)
            picture.second->Draw(context, picture.first);
        for (const auto& text : m_texts)
            text.block->DrawScaled(context, text.rect, text.reference);
    }

private:
    struct Text {
        wxRect rect;
        std::unique_ptr<TextBlock> block;
        wxSize reference;
    };

    void Add(Element& element)
    {
        if (auto* picture = dynamic_cast<ImageElement*>(&element)) {
            m_pictures.push_back({picture->GetBounds(), &picture->GetImageHolder()});
            return;
        }
        auto& text = dynamic_cast<TextElement&>(element);
        const double scale = text.GetScale();
        wxRect rect = text.GetBounds();
        rect.Deflate(int(std::lround(text.GetHorizontalPadding() * scale)),
                     int(std::lround(text.GetVerticalPadding() * scale)));
        auto block = std::make_unique<TextBlock>(text.GetFont());
        block->SetText(text.GetText());
        block->SetVerticalAlignment(TextBlock::kMiddle);
        m_texts.push_back({rect, std::move(block), text.GetInnerSize()});
    }

    std::vector<std::pair<wxRect, const ImageHolder*>> m_backgrounds;
    std::vector<std::pair<wxRect, const ImageHolder*>> m_pictures;
    std::vector<Text> m_texts;
};

// Both sides, paired; true when the target was met and each background was
// trimmed once.
bool Measure()
{
    if (!RegisterFontFile(std::string(kDejaVuFolder) + "DejaVuSans.ttf", 0, "DejaVu Sans", false, false)) {
        std::printf("DejaVu Sans cannot be registered\n");
        return false;
    }
    Spread spread;
    if (!spread.PicturesReadable()) {
        std::printf("the placed pictures cannot be read\n");
        return false;
    }
    wxImage view(kView.x, kView.y, false);
    AGGContext context(&view, wxRect(kView));
    auto redraw = [&] {
        context.Clear(wxColour(90, 90, 90));
        spread.spread->SetBounds(wxRect(kView));
        spread.spread->Render(context, kRenderEditing);
    };
    // The first redraw lays the spread out and fills the image cache.
    redraw();
    DirectDrawing direct(*spread.spread);
    direct.Draw(context);
    std::printf("Photo-book spread at %d x %d, mode 1: 10 pictures, 4 text boxes, 2 background pictures\n", kView.x,
                kView.y);
    const bench::Paired result = bench::RunPairedTimed(
        kPairs,
        [&] {
            for (int i = 0; i < kRedraws; ++i)
                redraw();
            return true;
        },
        [&] {
            for (int i = 0; i < kRedraws; ++i)
                direct.Draw(context);
            return true;
        });
    if (!result.failed) {
        std::printf("  document model %.1f redraws/s, straight through AGGContext %.1f redraws/s\n",
                    kRedraws / result.ours, kRedraws / result.theirs);
    }
    std::printf("  trimmed backgrounds worked out: %u (for 2 background pictures)\n", spread.TrimCount());
    return bench::Report("spread redraw", "AGGContext", result, 1.2) && spread.TrimCount() == 2;
}

}

wxIMPLEMENT_APP_NO_MAIN(bench::ToolkitApp);

int main(int argc, char** argv)
{
    return bench::RunWithToolkit(argc, argv, [] {
        wxInitAllImageHandlers();
        return Measure();
    });
}
