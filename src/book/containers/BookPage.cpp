/*
 * Implements a book page. Its size and margins come from the root's cover settings for cover kinds
 * and from its page layout otherwise. Its paddings come from the cover's padding sets, reordered
 * for the page's side and for stacked spreads. RenderContent lets an optional decorator draw
 * first, then the elements, then the editing aids; RenderOverlay clips and adds the barcode and
 * page number. Turned pages draw their aids and barcode half a turn about the page centre.
 */
#include "book/containers/BookPage.h"

#include "book/BookRoot.h"
#include "book/decorators/SimpleDecorator.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "catalogue/ContentLayout.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"
#include "render/BarcodePainter.h"
#include "render/EAN.h"
#include "render/FontRegistry.h"
#include "render/RectHelpers.h"
#include "render/RenderContext.h"

#include <wx/font.h>
#include <wx/pen.h>

#include <cmath>
#include <vector>

wxIMPLEMENT_ABSTRACT_CLASS(BookPage, ElementContainer);

namespace {

// One coordinate in layout units snapped to a grid of spacing inches with
// snap distance inches, measured from 0.
int SnapCoordinate(int value, double spacing, double snap, double dpi)
{
    // Works on the distance in inches from 0, moves it to the grid line below or above when within
    // snap, and restores the sign. At spacing 0.5, snap 0.1 and 300 dpi, 160 becomes 150, 290
    // becomes 300, and 200 stays.
    double a = std::fabs(value / dpi);
    const double rest = std::fmod(a, spacing);
    if (rest < snap)
        a -= rest;
    else if (rest > spacing - snap)
        a += spacing - rest;
    return static_cast<int>(std::lround((value < 0 ? -a : a) * dpi));
}

int ToInt(unsigned long value)
{
    return static_cast<int>(value);
}

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

const double kPi = 3.14159265358979323846;
const wxColour kGridColour(128, 128, 255);
const wxColour kWhite(255, 255, 255);
const wxColour kPageBlack(0, 0, 0);
// The face of the barcode digits and the page numbers.
const char* const kDecorationFace = "Verdana";
// The digits of a product without article number.
const char* const kFixedDigits = "212345678901";

void SetThinPen(RenderContext& context, const wxColour& colour)
{
    context.SetPen(colour, 1, wxJOIN_BEVEL, wxCAP_BUTT);
}

// A filled rectangle without outline.
void FillRectangle(RenderContext& context, const wxRect& rect, const wxColour& colour)
{
    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(colour);
    context.DrawRectangle(rect);
}

void SetDecorationFont(RenderContext& context, int size)
{
    context.SetFont(kDecorationFace, size, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
}

}

BookPage::BookPage(BookRoot& root) : ElementContainer(root)
{
    UpdateBackgroundSize();
}

BookPage::~BookPage() = default;

void BookPage::SetPageKind(int kind)
{
    if (kind == m_kind)
        return;
    // A new kind can change the padding set and the side order, so both the paddings and the
    // background size are recomputed.
    m_kind = kind;
    m_paddings = PaddingsOfKind(kind);
    UpdateBackgroundSize();
}

void BookPage::SetDecorator(SimpleDecorator* decorator)
{
    // The page takes ownership, and the previous decorator is released.
    m_decorator.reset(decorator);
}

bool BookPage::ApplyContentLayout(const ContentLayout* layout)
{
    // False when there is no layout, no frame set for this page's range, or ApplyFrames fails.
    const FrameSet* frames = layout ? layout->FindFrameSet(GetRangeFlags()) : nullptr;
    return frames && ApplyFrames(*frames);
}

wxSize BookPage::GetSize() const
{
    return IsCoverKind(m_kind) ? GetRoot().GetCover().GetPageSize() : GetRoot().GetPageLayout().GetPageSize();
}

Quadruple BookPage::GetMargins() const
{
    const BookRoot& root = GetRoot();
    return OuterSides(ToInt(IsCoverKind(m_kind) ? root.GetCover().GetMargin() : root.GetPageLayout().GetMargin()));
}

Quadruple BookPage::GetSnapMargins() const
{
    const BookRoot& root = GetRoot();
    return OuterSides(ToInt(IsCoverKind(m_kind) ? root.GetCover().GetSnap() : root.GetPageLayout().GetSnap()));
}

Quadruple BookPage::OuterSides(int m) const
{
    const BookRoot& root = GetRoot();
    const bool full = IsCoverKind(m_kind) ? root.HasFullCoverMargins() : root.HasFullPageMargins();
    // Otherwise exactly one side gets 0, chosen by whether the kind is left-hand and whether
    // spreads stack; PaddingsOfKind orders its sides the same way.
    if (full)
        return {m, m, m, m};
    const bool first = IsLeftHandKind(m_kind);
    if (root.HasTopBottomSpreads())
        return first ? Quadruple{m, m, m, 0} : Quadruple{m, 0, m, m};
    return first ? Quadruple{m, m, 0, m} : Quadruple{0, m, m, m};
}

Quadruple BookPage::PaddingsOfKind(int kind) const
{
    // No kind means zero paddings.
    if (kind == kNoPageKind)
        return Quadruple();
    const BookRoot& root = GetRoot();
    const Cover& cover = root.GetCover();
    // First and last pages take the cover paddings when the first spread has a left page.
    const bool coverSet =
        IsCoverKind(kind) || ((kind == kFirstPage || kind == kLastPage) && root.FirstSpreadHasLeftPage());
    const Paddings& p = coverSet ? cover.GetCoverPaddings() : cover.GetInnerPaddings();
    const int inside = ToInt(p.inside), outside = ToInt(p.outside), top = ToInt(p.top), bottom = ToInt(p.bottom);
    const bool first = IsLeftHandKind(kind);
    // On top/bottom spreads the layout's values are turned by a quarter turn.
    if (root.HasTopBottomSpreads())
        return first ? Quadruple{bottom, outside, top, inside} : Quadruple{bottom, inside, top, outside};
    return first ? Quadruple{outside, top, inside, bottom} : Quadruple{inside, top, outside, bottom};
}

int BookPage::GetRangeFlags() const
{
    return PageRangeOfKind(m_kind);
}

bool BookPage::AllowsBackground() const
{
    return !IsCoverKind(m_kind) || GetRoot().GetCover().HasBackground();
}

void BookPage::SnapPoint(wxPoint& point) const
{
    const BookRoot& root = GetRoot();
    const double spacing = root.GetGridSpacing();
    const double snap = root.GetSnapDistance();
    if (spacing <= 0 || snap <= 0)
        return;
    const double dpi = root.GetPageLayout().GetDpi();
    const int width = GetSize().x;
    // Left-hand pages measure x from their right edge, as DrawEditingAids mirrors the grid. With
    // width 2000, a point at 1850 is snapped as −150 and moved back.
    if (IsLeftHandKind(m_kind))
        point.x = SnapCoordinate(point.x - width, spacing, snap, dpi) + width;
    else
        point.x = SnapCoordinate(point.x, spacing, snap, dpi);
    point.y = SnapCoordinate(point.y, spacing, snap, dpi);
}

void BookPage::Accept(BookNodeVisitor& visitor)
{
    visitor.BeginPage(*this);
    ElementContainer::Accept(visitor);
    visitor.EndPage(*this);
}

bool BookPage::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    // A failing decorator stops the page: no elements, no aids, and false is returned.
    if (m_decorator && !m_decorator->RenderContent(context, rect, mode))
        return false;
    RenderElements(context, rect, mode);
    if (IsEditable())
        DrawEditingAids(context, mode);
    return true;
}

bool BookPage::RenderOverlay(RenderContext& context, const wxRect& rect, int mode)
{
    ElementContainer::RenderOverlay(context, rect, mode);
    context.SetClippingRect(ClipsToOuterRect(mode) ? rect : GetBounds());
    DrawBarcodeOfKind(context, rect);
    // Numbers go only on plain left and right pages, with paddings and margins scaled to device
    // pixels.
    if (GetRoot().HasPageNumbers() && (m_kind == kLeftPage || m_kind == kRightPage))
        DrawPageNumber(context, rect, ScaleQuadruple(m_paddings, GetScale()), ScaleQuadruple(GetMargins(), GetScale()));
    context.ResetClipping();
    return true;
}

void BookPage::DrawEditingAids(RenderContext& context, int mode) const
{
    const double spacing = GetRoot().GetGridSpacing();
    const bool marks = mode == kRenderEditing;
    // Nothing is drawn when there is no grid and the mode is not kRenderEditing.
    if (spacing <= 0 && !marks)
        return;
    const wxRect rect = GetBounds();
    Quadruple paddings = ScaleQuadruple(m_paddings, GetScale());
    // The paddings' halves are swapped to match the half turn.
    if (m_turned) {
        context.PushMatrix();
        context.RotateAround(RectCentre(rect), kPi);
        paddings = SwapQuadrupleHalves(paddings);
    }
    if (spacing > 0) {
        // The grid starts at the binding edge, as snapping does.
        const bool stacked = GetRoot().HasTopBottomSpreads();
        const bool bindingFirst = IsLeftHandKind(m_kind);
        DrawGrid(context, rect, bindingFirst && !stacked, bindingFirst && stacked);
    }
    if (marks) {
        DrawPaddingMarks(context, rect, paddings, m_kind == kLastPage || m_kind == kBackCover,
                         GetRoot().GetPageLayout().DrawsBarcode());
    }
    if (m_turned)
        context.PopMatrix();
}

void BookPage::DrawGrid(RenderContext& context, const wxRect& rect, bool mirrorX, bool mirrorY) const
{
    // Grid step in device pixels; the negated test also rejects NaN.
    const double step = GetRoot().GetPageLayout().GetDpi() * GetScale() * GetRoot().GetGridSpacing();
    if (!(step > 0))
        return;
    std::vector<wxPoint> points;
    // Offsets start one step in and stop before the far edge, so no point falls on the border;
    // mirrored axes count from the right or bottom. With step 37.5 the offsets are 38, 75, 113 and
    // so on.
    for (int j = 1;; ++j) {
        const int yo = Round(j * step);
        if (yo >= rect.height)
            break;
        const int y = rect.y + (mirrorY ? rect.height - yo : yo);
        for (int i = 1;; ++i) {
            const int xo = Round(i * step);
            if (xo >= rect.width)
                break;
            const int x = rect.x + (mirrorX ? rect.width - xo : xo);
            // Each grid point is drawn as a five-pixel plus.
            points.insert(points.end(), {{x, y - 1}, {x - 1, y}, {x, y}, {x + 1, y}, {x, y + 1}});
        }
    }
    SetThinPen(context, kGridColour);
    if (!points.empty())
        context.DrawPoints(points.data(), points.size());
}

void BookPage::DrawPaddingMarks(RenderContext& context, const wxRect& rect, const Quadruple& paddings,
                                bool withBarcodeArea, bool layoutDrawsBarcode) const
{
    const int left = rect.x + paddings.left;
    const int top = rect.y + paddings.top;
    const int right = rect.x + rect.width - paddings.right;
    const int bottom = rect.y + rect.height - paddings.bottom;
    std::vector<wxPoint> points{{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    // With a barcode field, the outline continues from the bottom right through a notch around it.
    // y2 lies on the bottom padding line, and y1 lies a field height plus half the bottom padding
    // above the page foot. The notch is as wide as the field plus the bottom padding, centred.
    if (withBarcodeArea && layoutDrawsBarcode) {
        const BarcodeMetrics metrics = GetBarcodeMetrics(context, true);
        const int u = rect.x + (rect.width - (metrics.fieldWidth + paddings.bottom)) / 2;
        const int x2 = u + metrics.fieldWidth + paddings.bottom;
        const int y1 = rect.y + rect.height - paddings.bottom / 2 - metrics.fieldHeight;
        const int y2 = y1 + metrics.fieldHeight - paddings.bottom / 2;
        points.insert(points.end(), {{x2, y2}, {x2, y1}, {u, y1}, {u, y2}});
    }
    SetThinPen(context, kGridColour);
    context.SetFillColour(wxColour());
    context.DrawPolygon(points.data(), points.size());
}

BookPage::BarcodeMetrics BookPage::GetBarcodeMetrics(RenderContext& context, bool withBars) const
{
    const double scale = GetScale();
    const unsigned long dpi = GetRoot().GetPageLayout().GetDpi();
    // One EAN module is 0.33 mm; the field holds 95 modules and the quiet zones.
    const int module = MulDivCeil(0.033, dpi, 2.54);
    BarcodeMetrics metrics;
    // At 300 dpi and scale 1 this gives 118 pixels per centimetre, a 452-pixel field, 380 pixels
    // of bars and a 20-pixel font.
    metrics.pixelsPerCentimetre = Round(scale * dpi / 2.54);
    metrics.fieldWidth = Round(113 * scale * module);
    metrics.barsWidth = Round(95 * scale * module);
    metrics.fontSize = metrics.barsWidth / 19;
    // The decoration font stays set on the context, and DrawBarcode's caption is drawn in it.
    SetDecorationFont(context, metrics.fontSize);
    // An empty caption is measured as a space, so there is a line to measure.
    metrics.caption = GetRoot().GetBarcodeCaption().empty() ? wxString(" ") : GetRoot().GetBarcodeCaption();
    context.GetTextExtent(metrics.caption, &metrics.captionWidth, &metrics.captionHeight);
    // Bars are 0.7 cm high; the field adds 0.2 cm and 1.2 caption heights, giving 82 + (236 + 12h)
    // / 10 at 118 pixels per centimetre.
    metrics.barHeight = withBars ? metrics.pixelsPerCentimetre * 7 / 10 : 0;
    metrics.fieldHeight = metrics.barHeight + (2 * metrics.pixelsPerCentimetre + 12 * metrics.captionHeight) / 10;
    return metrics;
}

void BookPage::DrawBarcodeOfKind(RenderContext& context, const wxRect& outer) const
{
    const BookRoot& root = GetRoot();
    const bool bars = root.GetPageLayout().DrawsBarcode();
    const Quadruple paddings = ScaleQuadruple(m_paddings, GetScale());
    const Quadruple margins = ScaleQuadruple(GetMargins(), GetScale());
    // A turned page always uses prefix 1 and its own margins, whatever its kind.
    if (m_turned) {
        context.PushMatrix();
        context.RotateAround(RectCentre(outer), kPi);
        DrawBarcode(context, outer, SwapQuadrupleHalves(paddings), SwapQuadrupleHalves(margins), 1, bars);
        context.PopMatrix();
        return;
    }
    // First page and front cover get a barcode only as the sole page or cover page with bars on,
    // the front cover with zero margins. The last page and back cover always get one, either with
    // bars or as a caption only.
    switch (m_kind) {
    case kFirstPage:
        if (root.GetPageCount() == 1 && bars)
            DrawBarcode(context, outer, paddings, margins, 1, true);
        break;
    case kLastPage:
        DrawBarcode(context, outer, paddings, margins, 1, bars);
        break;
    case kFrontCover:
        if (root.GetCoverPageCount() == 1 && bars)
            DrawBarcode(context, outer, paddings, Quadruple(), 2, true);
        break;
    case kBackCover:
        DrawBarcode(context, outer, paddings, margins, 2, bars);
        break;
    default:
        break;
    }
}

void BookPage::DrawBarcode(RenderContext& context, const wxRect& outer, const Quadruple& paddings,
                           const Quadruple& margins, unsigned prefixDigit, bool drawBars) const
{
    const wxString& article = GetRoot().GetArticleText();
    // A 10-character article becomes "2", the article and the prefix digit, 12 characters before
    // the check digit; anything else uses kFixedDigits.
    EAN ean(article.length() == 10 ? wxString::Format("2%s%u", article, prefixDigit) : wxString(kFixedDigits));
    ean.ComputeCheckDigit();
    const BarcodeMetrics metrics = GetBarcodeMetrics(context, drawBars);
    // Without bars, only the caption is drawn, turned a quarter about the bottom-right corner
    // inside margins and paddings, and nothing at all for an invalid code.
    if (!drawBars) {
        if (!ean.IsValid())
            return;
        const wxPoint corner(outer.x + outer.width - paddings.right - margins.right,
                             outer.y + outer.height - paddings.bottom - margins.bottom);
        context.SetFillColour(kPageBlack);
        context.PushMatrix();
        context.RotateAround(corner, kPi / 2);
        context.DrawText(corner, metrics.caption);
        context.PopMatrix();
        return;
    }
    // The field reaches from its height above the bottom margin into the bleed.
    const int x = outer.x + margins.left + (outer.width - margins.left - margins.right - metrics.fieldWidth) / 2;
    const int y = outer.y + outer.height - (margins.bottom + metrics.fieldHeight);
    FillRectangle(context, wxRect(x, y, metrics.fieldWidth, margins.bottom + metrics.fieldHeight - 1), kWhite);
    // An invalid code leaves the white field empty.
    if (!ean.IsValid())
        return;
    context.SetFillColour(kPageBlack);
    // The caption is centred a tenth of a centimetre below the field's top.
    context.DrawText(wxPoint(x + (metrics.fieldWidth - metrics.captionWidth) / 2, y + metrics.pixelsPerCentimetre / 10),
                     metrics.caption);
    bool available = false;
    const wxFont digits = MakeUnsharedFont(metrics.fontSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                           wxFONTWEIGHT_NORMAL, false, kDecorationFace, &available);
    // The bars are centred below the caption, their top 0.1 cm plus 1.2 caption heights below the
    // field's top.
    BarcodePainter(&ean).Draw(context, digits,
                              wxRect(x + (metrics.fieldWidth - metrics.barsWidth) / 2,
                                     y + (metrics.pixelsPerCentimetre + 12 * metrics.captionHeight) / 10,
                                     metrics.barsWidth, metrics.barHeight));
}

void BookPage::DrawPageNumber(RenderContext& context, const wxRect& outer, const Quadruple& paddings,
                              const Quadruple& margins) const
{
    // The root's index of this page.
    const wxString text = wxString::Format("%u", GetRoot().GetPageIndex(this));
    // 3 mm high.
    SetDecorationFont(context, static_cast<int>(MulDivRound(GetScale() * 3, GetRoot().GetPageLayout().GetDpi(), 25.4)));
    int width = 0;
    int height = 0;
    context.GetTextExtent(text, &width, &height);
    const int y = outer.y + outer.height - margins.bottom - paddings.bottom - height;
    // Left pages put the number inside the left margin and padding, other pages right-aligned
    // inside the right ones, on the same bottom line.
    const int x = m_kind == kLeftPage ? outer.x + margins.left + paddings.left
                                      : outer.x + outer.width - margins.right - paddings.right - width;
    // A white box blanks whatever lies under the number before it is drawn.
    FillRectangle(context, wxRect(x, y, width, height), kWhite);
    context.SetFillColour(kPageBlack);
    context.DrawText(wxPoint(x, y), text);
}
