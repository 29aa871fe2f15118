// Redrawing the editing view while the user drags a box: a photo-book spread
// shown at 1600 × 900 with 8 picture boxes on camera JPEGs of 12 and 24
// megapixels, 6 text boxes of about 200 words each and one clip-art box.
// One picture box is moved by a stepped drag through the view's mouse
// handling, each step followed by a redraw of the view into a window-sized
// bitmap, with the pictures warm in the cache. Prints the milliseconds per
// frame, and the JPEG decodes and full-size rescales per frame (the goal for
// both is 0 once warm).
//
// Reference, measured in the same run: the same frame drawn by the
// toolkit's Cairo graphics context from copies of the pictures already
// scaled to their screen sizes, the texts wrapped once beforehand and the
// clip art as a picture at its screen size, the moved picture at the same
// place as in the view, and the view's warning band on the text boxes that
// are too small for their text. Target: within 1.5 times.
//
// Text boxes take their size from the screen, so the benchmark needs a
// display; without one it runs itself again under xvfb-run.
//
// Usage: DragRedrawBench [frames=40] [pairs=5]
#include "book/Book.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDocument.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/roots/HardcoverRoot.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "editor/BookEditor.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/views/EditLayoutView.h"
#include "render/AGGSVGGraphic.h"
#include "render/FileImageProxy.h"
#include "render/FontEngine.h"
#include "render/PreshrinkImageProxy.h"
#include "render/FontFamily.h"
#include "render/ImageHandlers.h"
#include "render/LoadSVG.h"
#include "render/RotatedImageProxy.h"
#include "render/TextBlock.h"

#include "support/FontFixtures.h"
#include "support/JpegDecodeCounter.h"
#include "support/TempDir.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"
#include "ToolkitBench.h"

#include <agg_trans_affine.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const wxSize kView(1600, 900);
constexpr int kStep = 6; // device pixels per drag step

// Every picture the file proxies scale from the whole decoded file.
std::atomic<int> g_rescales{0};

class CountingFileProxy : public PreshrinkImageProxy
{
public:
    explicit CountingFileProxy(const wxString& path) : PreshrinkImageProxy(path, path, wxSize(480, 480), wxBITMAP_TYPE_JPEG) {}
    wxImage* LoadImage(const wxSize& size) override
    {
        ++g_rescales;
        return PreshrinkImageProxy::LoadImage(size);
    }
    wxImage* CreateScaledImage(const wxRect& source, const wxSize& size) override
    {
        ++g_rescales;
        return PreshrinkImageProxy::CreateScaledImage(source, size);
    }
};

const char kClipArt[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<circle cx='50' cy='50' r='40' fill='#e07020' stroke='#303030' stroke-width='4'/>"
    "<path d='M20 80 L50 10 L80 80 Z' fill='#2060c0' opacity='0.7'/></svg>";

// About 200 words of running text.
wxString Words()
{
    static const char* const words[] = {"Sommer", "am", "Meer", "mit", "Anna", "und", "Paul,", "die", "Wellen",
                                        "rauschten", "den", "ganzen", "Tag", "lang."};
    wxString text;
    for (int i = 0; i < 200; ++i)
        text << words[i % 14] << (i % 23 == 22 ? "\n" : " ");
    return text;
}

// Two pages of 2000 × 1500 at 300 dpi: four pictures on each page, three
// text boxes on each and one clip-art box on the left page.
struct Spread {
    explicit Spread(const std::vector<wxString>& photos)
        : layout(ProductType::Book, "buch", wxSize(4000, 1500), wxSize(2000, 1500), wxSize(4060, 1560), 30, 20, 300,
                 2, 24, 96, 2, true),
          cover(new Cover("hard", CoverType::Hard, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4380, 1680)))
    {
        layout.AddCover(cover);
        auto* root = new HardcoverRoot(layout, nullptr, *cover);
        for (int i = 0; i < 3; ++i)
            root->AddPage(new BookPage(*root));
        document.SetCommandProcessor(document.OnCreateCommandProcessor());
        document.SetBook(new Book(root, nullptr, "bench"));
        FacingPages* spread = root->GetSpread(1);
        size_t photo = 0;
        for (BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()}) {
            for (int i = 0; i < 4; ++i) {
                auto* box = new ImageElement(*root, 80 + (i % 2) * 960, 80 + (i / 2) * 520, 880, 480);
                box->GetImageHolder().SetProxy(new RotatedImageProxy(new CountingFileProxy(photos[photo++])));
                page->AddElement(box);
            }
            for (int i = 0; i < 3; ++i) {
                auto* text = new TextElement(*root, 80 + i * 640, 1100, 600, 360);
                text->SetFont(wxFont(wxFontInfo(24).FaceName("DejaVu Sans")));
                text->GetTextBlock().SetText(Words());
                page->AddElement(text);
            }
        }
        auto* clipArt = new GraphicsElement(*root, 1500, 1050, 400, 400);
        clipArt->SetGraphic(std::make_shared<AGGSVGGraphic>("bench", LoadSVG(kClipArt, int(std::strlen(kClipArt)))));
        spread->GetLeftPage()->AddElement(clipArt);
        view = std::make_unique<EditLayoutView>(new EditorDecoratorStack(new BookEditor(&document)));
        view->SetNavigationStrategy(new FacingNavigation(*document.GetBook()));
        view->SetCurrentUnit(1);
        moved = dynamic_cast<ImageElement*>(spread->GetLeftPage()->GetElement(0));
    }

    PageLayout layout;
    Cover* cover;
    BookDocument document;
    std::unique_ptr<EditLayoutView> view;
    ImageElement* moved = nullptr;
};

void Mouse(wxView& view, wxEventType type, const wxPoint& point)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.m_leftDown = type != wxEVT_LEFT_UP;
    view.ProcessEvent(event);
}

// The drag's pointer at a frame: to the right and back, so that the box
// stays on its page however many frames run.
wxPoint PointerAt(const wxPoint& start, int frame)
{
    const int leg = frame % 40;
    return start + wxPoint(kStep * (leg < 20 ? leg : 40 - leg), kStep / 2 * (leg < 20 ? leg : 40 - leg));
}

wxGraphicsRenderer& Cairo()
{
    return *wxGraphicsRenderer::GetCairoRenderer();
}

// The same frame through the toolkit's Cairo context: what the view laid
// out, drawn from ready screen-size copies.
class CairoFrame
{
public:
    explicit CairoFrame(Spread& spread)
    {
        FacingPages& unit = *dynamic_cast<FacingPages*>(spread.view->GetUnit());
        wxBitmap probe(8, 8);
        wxMemoryDC dc(probe);
        std::unique_ptr<wxGraphicsContext> measure(Cairo().CreateContext(dc));
        for (BookPage* page : {unit.GetLeftPage(), unit.GetRightPage()}) {
            m_pages.push_back(page->GetBounds());
            for (size_t i = 0; i < page->GetElementCount(); ++i)
                Add(*page->GetElement(i), *measure, page->GetElement(i) == spread.moved);
        }
    }

    void Draw(wxBitmap& target, const wxPoint& movedShift)
    {
        wxMemoryDC dc(target);
        std::unique_ptr<wxGraphicsContext> gc(Cairo().CreateContext(dc));
        gc->SetBrush(wxBrush(wxColour(90, 90, 90)));
        gc->DrawRectangle(0, 0, kView.x, kView.y);
        gc->SetBrush(*wxWHITE_BRUSH);
        for (const wxRect& page : m_pages)
            gc->DrawRectangle(page.x, page.y, page.width, page.height);
        for (const Picture& picture : m_pictures) {
            const wxPoint at = picture.rect.GetPosition() + (picture.moved ? movedShift : wxPoint());
            gc->DrawBitmap(picture.bitmap, at.x, at.y, picture.rect.width, picture.rect.height);
        }
        for (const Text& text : m_texts) {
            gc->SetFont(text.font, *wxBLACK);
            for (size_t i = 0; i < text.lines.size(); ++i)
                gc->DrawText(text.lines[i], text.rect.x, text.rect.y + i * text.lineHeight);
            if (text.tooSmall)
                DrawWarning(*gc, text.rect);
        }
    }

private:
    // The view marks a box whose text does not fit: a red band along the
    // diagonal with the warning in white bold letters along it.
    void DrawWarning(wxGraphicsContext& gc, const wxRect& r)
    {
        const int band = 12; // device pixels, as the view draws it
        wxGraphicsPath path = gc.CreatePath();
        path.MoveToPoint(r.x, r.y);
        path.AddLineToPoint(r.x + band, r.y);
        path.AddLineToPoint(r.x + r.width, r.y + r.height - band);
        path.AddLineToPoint(r.x + r.width, r.y + r.height);
        path.AddLineToPoint(r.x + r.width - band, r.y + r.height);
        path.AddLineToPoint(r.x, r.y + band);
        path.CloseSubpath();
        gc.SetBrush(wxBrush(wxColour(255, 0, 0)));
        gc.FillPath(path);
        gc.PushState();
        gc.Translate(r.x + r.width / 2.0, r.y + r.height / 2.0);
        gc.Rotate(std::atan2(-r.height, r.width));
        gc.SetFont(m_warningFont, *wxWHITE);
        double width, height;
        gc.GetTextExtent(kWarning, &width, &height);
        gc.DrawText(kWarning, -width / 2, -height / 2);
        gc.PopState();
    }

    const wxString kWarning = "Textbox zu klein";
    const wxFont m_warningFont = wxFont(wxFontInfo(9).FaceName("DejaVu Sans").Bold());

    struct Picture {
        wxRect rect;
        wxGraphicsBitmap bitmap;
        bool moved;
    };
    struct Text {
        wxRect rect;
        wxFont font;
        std::vector<wxString> lines;
        double lineHeight;
        bool tooSmall;
    };

    void Add(Element& element, wxGraphicsContext& measure, bool moved)
    {
        const wxRect rect = element.GetBounds();
        if (auto* picture = dynamic_cast<ImageElement*>(&element)) {
            // A scaled copy of the file, made once here.
            RotatedImageProxy* proxy = picture->GetImageHolder().GetProxy();
            std::unique_ptr<wxImage> scaled(proxy->LoadImage(rect.GetSize()));
            m_pictures.push_back({rect, Cairo().CreateBitmapFromImage(*scaled), moved});
        } else if (auto* clipArt = dynamic_cast<GraphicsElement*>(&element)) {
            wxImage image(rect.width, rect.height);
            image.InitAlpha();
            std::memset(image.GetAlpha(), 0, size_t(rect.width) * rect.height);
            clipArt->GetGraphic()->Draw(image, wxRect(rect.GetSize()), 255, agg::trans_affine());
            m_pictures.push_back({rect, Cairo().CreateBitmapFromImage(image), false});
        } else if (auto* text = dynamic_cast<TextElement*>(&element)) {
            AddText(*text, rect, measure);
        }
    }

    // Greedy word wrap of each paragraph at the box's width, with the font
    // at its screen size; the lines that fit in the box, as the view shows.
    void AddText(TextElement& element, const wxRect& rect, wxGraphicsContext& measure)
    {
        // Points at the text engine's resolution, shown at the page's scale,
        // as the view draws them.
        wxFont font = element.GetFont();
        font.SetPixelSize(
            wxSize(0, int(std::lround(font.GetFractionalPointSize() / 72 * GetEngineDPI() * element.GetScale()))));
        measure.SetFont(font, *wxBLACK);
        Text text{rect, font, {}, 0, !element.IsQualityOk()};
        double width, height;
        measure.GetTextExtent("Ag", &width, &height);
        text.lineHeight = height;
        for (const wxString& paragraph : wxSplit(element.GetText(), '\n')) {
            wxString line;
            for (const wxString& word : wxSplit(paragraph, ' ')) {
                const wxString longer = line.empty() ? word : line + " " + word;
                measure.GetTextExtent(longer, &width, &height);
                if (width > rect.width && !line.empty()) {
                    text.lines.push_back(line);
                    line = word;
                } else {
                    line = longer;
                }
            }
            text.lines.push_back(line);
        }
        text.lines.resize(std::min(text.lines.size(), size_t(rect.height / text.lineHeight)));
        m_texts.push_back(text);
    }

    std::vector<wxRect> m_pages;
    std::vector<Picture> m_pictures;
    std::vector<Text> m_texts;
};

bool Measure(int frames, int pairs)
{
    if (!RegisterFontFile(std::string(kDejaVuFolder) + "DejaVuSans.ttf", 0, "DejaVu Sans", false, false)) {
        std::printf("DejaVu Sans cannot be registered\n");
        return false;
    }
    // 12 and 24 megapixels, in folders of their own (the photo names repeat).
    TempDir twelve, twentyFour;
    std::vector<wxString> photos = bench::MakeCameraPhotos(twelve, 4, wxSize(4240, 2832), 2);
    const std::vector<wxString> large = bench::MakeCameraPhotos(twentyFour, 4, wxSize(6000, 4000), 2);
    if (photos.empty() || large.empty()) {
        std::printf("the camera photos cannot be made\n");
        return false;
    }
    photos.insert(photos.end(), large.begin(), large.end());
    JpegDecodeCounter decodes;
    Spread spread(photos);
    wxBitmap window(kView.x, kView.y, 24);
    auto redraw = [&] {
        wxMemoryDC dc(window);
        dc.SetBackground(wxBrush(wxColour(90, 90, 90)));
        spread.view->Draw(dc, wxRect(kView));
    };
    // The first frames decode and scale the pictures; the drag then runs warm.
    redraw();
    redraw();
    const wxRect moved = spread.moved->GetBounds();
    const wxPoint start = moved.GetPosition() + wxPoint(moved.width / 2, moved.height / 2);
    CairoFrame reference(spread);
    reference.Draw(window, wxPoint());
    Mouse(*spread.view, wxEVT_LEFT_DOWN, start);
    int frame = 0;
    decodes.Reset();
    g_rescales = 0;
    std::printf("Drag redraw at %d x %d: 8 pictures of 12 and 24 MP, 6 text boxes of 200 words, 1 clip art\n",
                kView.x, kView.y);
    const bench::Paired result = bench::RunPairedTimed(
        pairs,
        [&] {
            for (int i = 0; i < frames; ++i) {
                Mouse(*spread.view, wxEVT_MOTION, PointerAt(start, ++frame));
                redraw();
            }
            return true;
        },
        [&] {
            for (int i = 0; i < frames; ++i)
                reference.Draw(window, PointerAt(start, i) - start);
            return true;
        });
    Mouse(*spread.view, wxEVT_LEFT_UP, PointerAt(start, frame));
    const double decodesPerFrame = double(decodes.GetCount()) / std::max(frame, 1);
    const double rescalesPerFrame = double(g_rescales) / std::max(frame, 1);
    if (!result.failed) {
        std::printf("  editing view %.2f ms/frame, Cairo from screen-size copies %.2f ms/frame\n",
                    1000 * result.ours / frames, 1000 * result.theirs / frames);
    }
    std::printf("  per frame once warm: %.3f JPEG decodes, %.3f full-size rescales (goal 0)\n", decodesPerFrame,
                rescalesPerFrame);
    return bench::Report("drag redraw", "Cairo", result, 1.5) && decodes.GetCount() == 0 && g_rescales == 0;
}

}

wxIMPLEMENT_APP_NO_MAIN(bench::ToolkitApp);

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    return bench::RunWithToolkit(argc, argv, [frames, pairs] {
        InstallImageHandlers();
        return Measure(frames, pairs);
    });
}
