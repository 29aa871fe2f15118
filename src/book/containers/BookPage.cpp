#include "book/containers/BookPage.h"

#include "book/BookRoot.h"
#include "book/decorators/SimpleDecorator.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/PageLayout.h"

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(BookPage, ElementContainer);

namespace {

// One coordinate in layout units snapped to a grid of spacing inches with
// snap distance inches, measured from 0.
int SnapCoordinate(int value, double spacing, double snap, double dpi)
{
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
    m_kind = kind;
    m_paddings = PaddingsOfKind(kind);
    UpdateBackgroundSize();
}

void BookPage::SetDecorator(SimpleDecorator* decorator)
{
    m_decorator.reset(decorator);
}

bool BookPage::ApplyContentLayout(const ContentLayout* layout)
{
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
    if (full)
        return {m, m, m, m};
    const bool first = IsLeftHandKind(m_kind);
    if (root.HasTopBottomSpreads())
        return first ? Quadruple{m, m, m, 0} : Quadruple{m, 0, m, m};
    return first ? Quadruple{m, m, 0, m} : Quadruple{0, m, m, m};
}

Quadruple BookPage::PaddingsOfKind(int kind) const
{
    if (kind == kNoPageKind)
        return Quadruple();
    const BookRoot& root = GetRoot();
    const Cover& cover = root.GetCover();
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
    if (m_decorator && !m_decorator->RenderContent(context, rect, mode))
        return false;
    RenderElements(context, rect, mode);
    return true;
}
