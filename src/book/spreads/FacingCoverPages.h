// The cover of a book with a separate cover: back cover (first slot), spine
// and front cover (second slot) side by side, sized by the cover. With the
// common background on, the spread's own background runs across all three.
#pragma once

#include "book/spreads/FacingPages.h"

class Spine;

class FacingCoverPages : public FacingPages
{
public:
    explicit FacingCoverPages(BookRoot& root);
    ~FacingCoverPages() override;

    Spine* GetSpine() const { return m_spine.get(); }
    // As the page setters, for the spine.
    Spine* SetSpine(Spine* spine);
    // The spine's width in layout units; 0 without a spine.
    int GetSpineSize() const;

    // (2 × cover page width + spine width, cover page height).
    wxSize GetSize() const override;
    // (cover page width + spine width, 0).
    wxPoint GetPageOffset() const override;
    // Front, spine, back.
    ElementContainer* PageAtPoint(const wxPoint& point) override;
    // The cover's margin (snap) on all four sides.
    Quadruple GetMargins() const override;
    Quadruple GetSnapMargins() const override;
    int GetRangeFlags() const override;
    void SetContentVisible(bool visible) override;
    void SetBackgroundVisible(bool visible) override;

    // BeginCoverSpread, front, back, spine, the common background when on,
    // EndCoverSpread.
    void Accept(BookNodeVisitor& visitor) override;
    // Element hits of front, spine and back first, then the parts themselves.
    VisibleBookNode* HitTest(const wxPoint& point) override;

    // Back, spine (one pixel wider, so that no gap shows) and front.
    void SetBounds(const wxRect& target) override;
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override;

protected:
    // Back (0), front (1) or spine (2) part of a rectangle as wide as the
    // spread's device rectangle or its outer rectangle.
    wxRect SlotRect(const wxRect& rect, int slot) const override;

private:
    // Front, spine, back: the order of hit tests.
    ElementContainer* PartInHitOrder(int index) const;
    // The part draws only its background, its own one only without the
    // common background; both switches are on again afterwards.
    void RenderPartBackground(RenderContext& context, ElementContainer& part, int mode) const;

    std::unique_ptr<Spine> m_spine;
    int m_deviceSpineWidth = 0;

    wxDECLARE_ABSTRACT_CLASS(FacingCoverPages);
};
