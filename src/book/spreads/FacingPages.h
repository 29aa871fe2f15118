// A spread: what the user sees side by side. It owns up to two pages (first
// and second slot), splits its device rectangle among them, finds the page
// or element under a point and draws the pages in their phases with a fold
// line and marks for missing pages. The base draws two pages split along one
// axis; the left/right and top/bottom kinds choose the axis, the cover
// spread of a separate-cover book adds the spine between back and front.
#pragma once

#include "book/nodes/PrintableArea.h"

#include <memory>

class BookPage;

class FacingPages : public PrintableArea
{
public:
    explicit FacingPages(BookRoot& root);
    ~FacingPages() override;

    // The first slot's page: the left, upper or back cover page; null when empty.
    BookPage* GetLeftPage() const { return m_first.get(); }
    // The second slot's page: the right, lower or front cover page.
    BookPage* GetRightPage() const { return m_second.get(); }
    // Put a page (or null) into a slot; the spread owns it and becomes its
    // owner spread. Answers the page that was there, which the caller takes over.
    BookPage* SetLeftPage(BookPage* page);
    BookPage* SetRightPage(BookPage* page);
    // 0, 1 or 2.
    int GetPageCount() const;
    // Shared by both pages; only the cover spread draws it.
    bool HasCommonBackground() const { return m_commonBackground; }
    void SetCommonBackground(bool common) { m_commonBackground = common; }

    // The second slot's page from the spread's origin, in layout units.
    virtual wxPoint GetPageOffset() const = 0;
    // The second page from the first page shown: GetPageOffset with a first
    // page, else (0, 0).
    wxPoint GetSecondPageOffset() const;
    // Whether a box, its rectangle in the first page's coordinates, lies on
    // the first page rather than the second: its centre lies before the
    // second page along either axis. Joined spreads form one surface, on
    // which a box belongs to the page it lies on, whichever page holds it.
    bool IsOnFirstPage(const wxRect& box) const;
    // The page (on the cover spread also the spine) under the point, or null.
    virtual ElementContainer* PageAtPoint(const wxPoint& point);

    // The page layout's margin (snap) on all four sides.
    Quadruple GetMargins() const override;
    Quadruple GetSnapMargins() const override;
    int GetRangeFlags() const override;
    ElementContainer* GetFirstPage() override;
    wxPoint GetFirstPageOffset() const override;
    wxSize GetVisibleSize() const override;
    void SetContentVisible(bool visible) override;
    void SetBackgroundVisible(bool visible) override;

    // BeginSpread, the first and the second slot's page, EndSpread.
    void Accept(BookNodeVisitor& visitor) override;
    // True when a slot holds a page.
    bool IsValid() const override;
    // An element on the second page, one on the first, the second page, the
    // first page; never the spread.
    VisibleBookNode* HitTest(const wxPoint& point) override;

    // Fits the spread and gives each page its half.
    void SetBounds(const wxRect& target) override;
    void Render(RenderContext& context, int mode) override;
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override;

    // The mark of a missing page: a grey frame with its diagonals on white.
    static void DrawEmptySlot(RenderContext& context, const wxRect& rect);

protected:
    // The part of rect for slot 0 (first) or 1 (second), split at half the
    // size along the spread's axis (an odd last pixel goes to neither).
    virtual wxRect SlotRect(const wxRect& rect, int slot) const = 0;
    // The page of a slot; null when empty.
    BookPage* PageInSlot(int slot) const { return slot == 0 ? m_first.get() : m_second.get(); }
    // The page draws only its background, its content switched off meanwhile.
    static void RenderPageBackground(RenderContext& context, BookPage& page, int mode);
    // Resizes the background after a slot changed.
    BookPage* PutIntoSlot(std::unique_ptr<BookPage>& slot, BookPage* page);

private:
    // The white fold line between the two halves of rect.
    void DrawFold(RenderContext& context, const wxRect& rect) const;

    std::unique_ptr<BookPage> m_first;
    std::unique_ptr<BookPage> m_second;
    bool m_commonBackground = false;

    wxDECLARE_ABSTRACT_CLASS(FacingPages);
};
