// The overview of a 100-page photo book (the demo tenant's hardcover A4, 51
// spreads) in a 1280 × 800 client, three cells a row. Every page holds three
// photos of 12 to 24 megapixels (camera-size JPEGs, a few distinct ones
// under 300 file names, read through the program's preshrinking picture
// factory with the application's cache budgets), warm in the image cache.
// Measured: one full paint, and a ten-step scroll (ten paints, 80 pixels
// further down each), each against drawing the same visible cells by the
// toolkit's Cairo graphics context from copies of the pictures already
// scaled to their places: white pages, the pictures, the pages' outlines,
// the cross of a missing page and the page numbers.
// Target: within 1.5 times for each; prints the milliseconds of both sides.
//
// Usage: OverviewPaintBench [pairs=9]
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/GuiStyle.h"
#include "editor/views/MultiFacingView.h"
#include "render/ImageCache.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

#include "support/DemoBookFactory.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"
#include "ToolkitBench.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const wxSize kClient(1280, 800);
constexpr unsigned kPages = 100;
constexpr int kPhotosPerSize = 150;
constexpr int kScrollSteps = 10;
constexpr int kScrollStep = 80;
// The application's cache settings on a 1280-pixel display with 640 MB or more.
constexpr int kQuarter = 1280 / 4;
constexpr size_t kMemoryFigure = 640;
const wxColour kAround(240, 240, 240);

// Three boxes a page, in layout units of the A4 page (2480 × 3508).
const wxRect kBoxes[] = {wxRect(200, 200, 2080, 1400), wxRect(200, 1750, 990, 1500), wxRect(1290, 1750, 990, 1500)};

// What one cell shows, at the places the overview laid it out.
struct Cell {
    std::vector<wxRect> pages;
    // The slot of a missing page, crossed out.
    std::vector<wxRect> missing;
    std::vector<std::pair<wxRect, wxBitmap>> pictures;
    std::vector<std::pair<wxPoint, wxString>> labels;
};

void PlacePhotos(Book& book, const std::vector<wxString>& photos)
{
    BookRoot& root = book.GetRoot();
    size_t next = 0;
    for (unsigned p = 0; p < root.GetPageCount(); ++p) {
        for (const wxRect& rect : kBoxes) {
            const wxString& path = photos[next++ % photos.size()];
            auto* box = new ImageElement(root, rect.x, rect.y, rect.width, rect.height);
            box->GetImageHolder().SetProxy(new RotatedImageProxy(book.CreateImageProxy(path, path)));
            root.GetPage(p)->AddElement(box);
        }
    }
}

// The cells as the overview lays them out, with scaled copies of their
// pictures and the page numbers of a hardcover book.
std::vector<Cell> CopyCells(const MultiFacingView& view, BookRoot& root, const wxSize& cellSize)
{
    std::vector<Cell> cells;
    wxBitmap measure(1, 1);
    wxMemoryDC dc(measure);
    dc.SetFont(view.GetLabelFont());
    unsigned seed = 0;
    const unsigned count = root.GetSpreadCount();
    for (unsigned k = 0; k < count; ++k) {
        Cell cell;
        const wxRect rect = view.GetCellRect(int(k), cellSize);
        // Laid out here, not by a paint: the warm paints reach only the
        // first rows.
        FacingPages& spread = *root.GetSpread(k);
        spread.SetBounds(rect);
        for (BookPage* page : {spread.GetLeftPage(), spread.GetRightPage()}) {
            if (!page) {
                cell.missing.push_back(spread.GetLeftPage() ? wxRect(rect.x + rect.width / 2, rect.y, rect.width / 2, rect.height)
                                                            : wxRect(rect.x, rect.y, rect.width / 2, rect.height));
                continue;
            }
            cell.pages.push_back(page->GetBounds());
            for (size_t i = 0; i < page->GetElementCount(); ++i) {
                const wxRect at = page->GetElement(i)->GetBounds();
                const wxImage copy = PictureFixtures::Pattern(at.GetSize(), ++seed % 6 + 1);
                cell.pictures.push_back({at, wxBitmap(copy)});
            }
        }
        const unsigned numbers[] = {k == 0 ? 0 : 2 * k, k + 1 == count ? 0 : 2 * k + 1};
        for (int slot = 0; slot < 2; ++slot) {
            if (numbers[slot] == 0)
                continue;
            const wxString text = wxString::Format("%u", numbers[slot]);
            const int width = dc.GetTextExtent(text).x;
            cell.labels.push_back({wxPoint(rect.x + (1 + 2 * slot) * rect.width / 4 - width / 2, rect.GetBottom() + 1), text});
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

void Clear(wxMemoryDC& dc)
{
    dc.SetDeviceOrigin(0, 0);
    dc.SetBackground(wxBrush(kAround));
    dc.Clear();
}

// The overview's paint as its canvas runs it: cleared, prepared for the
// scroll position, drawn.
void PaintOverview(MultiFacingView& view, wxMemoryDC& dc, int scroll)
{
    Clear(dc);
    dc.SetDeviceOrigin(0, -scroll);
    view.OnDraw(&dc);
}

// The same visible cells through a Cairo graphics context.
void PaintReference(const MultiFacingView& view, const std::vector<Cell>& cells, const wxSize& cellSize,
                    wxMemoryDC& dc, int scroll)
{
    Clear(dc);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    gc->Translate(0, -scroll);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(*wxWHITE_BRUSH);
    gc->SetFont(view.GetLabelFont(), *wxBLACK);
    for (size_t k = 0; k < cells.size(); ++k) {
        const wxRect rect = view.GetCellRect(int(k), cellSize);
        if (rect.y + cellSize.y < scroll || rect.y >= scroll + kClient.y)
            continue;
        for (const wxRect& page : cells[k].pages)
            gc->DrawRectangle(page.x, page.y, page.width, page.height);
        for (const auto& [at, copy] : cells[k].pictures)
            gc->DrawBitmap(copy, at.x, at.y, at.width, at.height);
        gc->SetPen(*wxBLACK_PEN);
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        for (const wxRect& page : cells[k].pages)
            gc->DrawRectangle(page.x, page.y, page.width, page.height);
        for (const wxRect& slot : cells[k].missing) {
            gc->StrokeLine(slot.x, slot.y, slot.x + slot.width, slot.y + slot.height);
            gc->StrokeLine(slot.x + slot.width, slot.y, slot.x, slot.y + slot.height);
        }
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(*wxWHITE_BRUSH);
        for (const auto& [at, text] : cells[k].labels)
            gc->DrawText(text, at.x, at.y);
    }
}

bool Measure(int pairs)
{
    SetLargeImageThreshold(kQuarter * kQuarter);
    SetLargeImageCacheLimit(size_t(kMemoryFigure * 60 / 300) << 20);
    SetSmallImageCacheLimit(size_t(kMemoryFigure * 40 / 300) << 20);
    TempDir small, large;
    std::vector<wxString> photos = bench::MakeCameraPhotos(small, kPhotosPerSize, wxSize(4000, 3000), 3);
    const std::vector<wxString> largePhotos = bench::MakeCameraPhotos(large, kPhotosPerSize, wxSize(6000, 4000), 3);
    if (photos.empty() || largePhotos.empty()) {
        std::printf("the camera photos cannot be written\n");
        return false;
    }
    photos.insert(photos.end(), largePhotos.begin(), largePhotos.end());

    // The interface font comes from the tenant's resources, as at start-up.
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(BinaryPath("program"));
    ResourceRegistry::RegisterResourceFonts();
    GuiStyle style;
    wxSetWorkingDirectory(previous);

    PreshrinkImageProxyFactory pictures(wxSize(kQuarter, kQuarter));
    std::unique_ptr<BookFactory> factory = MakeDemoBookFactory(&pictures);
    Book* book = factory ? factory->CreateBook("A4-hoch", "", "hard", kPages) : nullptr;
    if (!book) {
        std::printf("the demo photo book cannot be made\n");
        return false;
    }
    PlacePhotos(*book, photos);
    auto* document = new BookDocument;
    document->SetBook(book);
    auto* view = new MultiFacingView(1, false, style);
    view->SetDocument(document);
    view->OnCreate(document, 0);

    wxBitmap target(kClient.x, kClient.y, 24);
    wxMemoryDC dc(target);
    const wxSize cellSize = view->GetCellSize(kClient);
    // Warm: every scroll position once, which lays the cells out and fills
    // the cache with the scaled pictures.
    for (int step = 0; step <= kScrollSteps; ++step)
        PaintOverview(*view, dc, step * kScrollStep);
    const std::vector<Cell> cells = CopyCells(*view, book->GetRoot(), cellSize);
    for (int step = 0; step <= kScrollSteps; ++step)
        PaintReference(*view, cells, cellSize, dc, step * kScrollStep);

    std::printf("Overview of a %u-page photo book (%zu cells, %zu photos) in %d x %d\n", kPages, cells.size(),
                photos.size(), kClient.x, kClient.y);
    const bench::Paired paint = bench::RunPairedTimed(
        pairs,
        [&] {
            PaintOverview(*view, dc, 0);
            return true;
        },
        [&] {
            PaintReference(*view, cells, cellSize, dc, 0);
            return true;
        });
    const bench::Paired scroll = bench::RunPairedTimed(
        pairs,
        [&] {
            for (int step = 1; step <= kScrollSteps; ++step)
                PaintOverview(*view, dc, step * kScrollStep);
            return true;
        },
        [&] {
            for (int step = 1; step <= kScrollSteps; ++step)
                PaintReference(*view, cells, cellSize, dc, step * kScrollStep);
            return true;
        });
    std::printf("  full paint: overview %.1f ms, Cairo %.1f ms\n", paint.ours * 1000, paint.theirs * 1000);
    std::printf("  ten-step scroll: overview %.1f ms, Cairo %.1f ms\n", scroll.ours * 1000, scroll.theirs * 1000);
    const bool paintMet = bench::Report("overview paint", "Cairo", paint, 1.5);
    const bool scrollMet = bench::Report("overview scroll", "Cairo", scroll, 1.5);
    dc.SelectObject(wxNullBitmap);
    delete view; // and the document with it
    return paintMet && scrollMet;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(bench::ToolkitApp);

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 9;
    return bench::RunWithToolkit(argc, argv, [pairs] {
        wxInitAllImageHandlers();
        return Measure(pairs > 0 ? pairs : 9);
    });
}
