// A page of a product. Its kind decides its size (cover or inner page), its
// margins and paddings and its side; it snaps points to the root's grid, may
// carry a decorator that draws before its elements (the printed back of
// cards and calendars), and may be drawn turned upside down.
#pragma once

#include "book/containers/ElementContainer.h"

#include <memory>

class ContentLayout;
class SimpleDecorator;

class BookPage : public ElementContainer
{
public:
    // Kind 0, no paddings, no decorator.
    explicit BookPage(BookRoot& root);
    ~BookPage() override;

    int GetPageKind() const { return m_kind; }
    // Takes the kind's paddings and resizes the background; nothing for the
    // same kind.
    void SetPageKind(int kind);
    // Takes the decorator over (null removes it).
    void SetDecorator(SimpleDecorator* decorator);
    SimpleDecorator* GetDecorator() const { return m_decorator.get(); }
    bool IsTurned() const { return m_turned; }
    void SetTurned(bool turned) { m_turned = turned; }

    // Applies the layout's first frame set allowed for the page's range;
    // false for no layout, no fitting frame set or a locked page.
    bool ApplyContentLayout(const ContentLayout* layout);

    // The cover's page size for cover kinds, else the layout's.
    wxSize GetSize() const override;
    Quadruple GetMargins() const override;
    Quadruple GetSnapMargins() const override;
    int GetRangeFlags() const override;
    Quadruple GetPadding() const override { return m_paddings; }
    bool AllowsBackground() const override;
    void OnElementAdded(Element& element) override {}
    // A point within the snap distance of a grid line lands on it; the grid
    // starts at the binding edge.
    void SnapPoint(wxPoint& point) const override;

    void Accept(BookNodeVisitor& visitor) override;
    // The decorator first; the elements only when it answers true; then on
    // an editable page the grid (when the root has one) and, while editing,
    // the padding marks.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    // The outline, then the barcode and the page number.
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override;

    // The sizes of the barcode field at the page's scale, in device pixels.
    struct BarcodeMetrics {
        int pixelsPerCentimetre = 0;
        int fieldWidth = 0;
        int barsWidth = 0;
        int fontSize = 0;
        wxString caption;
        int captionWidth = 0;
        int captionHeight = 0;
        int barHeight = 0;
        int fieldHeight = 0;
    };
    // Also sets the caption font on the context.
    BarcodeMetrics GetBarcodeMetrics(RenderContext& context, bool withBars) const;
    // Grid points one grid step apart inside rect, counted from its right
    // (mirrorX) or bottom (mirrorY) edge, so that they start at the binding.
    void DrawGrid(RenderContext& context, const wxRect& rect, bool mirrorX, bool mirrorY) const;
    // The safe zone's outline, with the barcode's place cut out of its
    // bottom edge when withBarcodeArea and the layout draws barcodes.
    void DrawPaddingMarks(RenderContext& context, const wxRect& rect, const Quadruple& paddings, bool withBarcodeArea,
                          bool layoutDrawsBarcode) const;
    // The EAN-13 field centred between the margins at the bottom of the
    // outer rectangle, or without bars the caption alone, turned a quarter
    // turn at the safe zone's inner bottom-right corner.
    void DrawBarcode(RenderContext& context, const wxRect& outer, const Quadruple& paddings, const Quadruple& margins,
                     unsigned prefixDigit, bool drawBars) const;
    // The page's number in the outer bottom corner of the safe zone.
    void DrawPageNumber(RenderContext& context, const wxRect& outer, const Quadruple& paddings,
                        const Quadruple& margins) const;

private:
    // Grid and padding marks, turned with the page.
    void DrawEditingAids(RenderContext& context, int mode) const;
    // The barcode the page's kind and the root ask for, if any.
    void DrawBarcodeOfKind(RenderContext& context, const wxRect& outer) const;

    // The outer sides of the page get value; all four on roots with full
    // margins for this kind.
    Quadruple OuterSides(int value) const;
    Quadruple PaddingsOfKind(int kind) const;

    int m_kind = 0;
    Quadruple m_paddings;
    std::unique_ptr<SimpleDecorator> m_decorator;
    bool m_turned = false;

    wxDECLARE_ABSTRACT_CLASS(BookPage);
};
