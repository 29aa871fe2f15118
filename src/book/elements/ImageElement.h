// A picture box: a picture chain with its crop (the image holder) drawn
// inside an optional frame. Every printable area also carries one as its
// background element, which its area draws.
#pragma once

#include "book/elements/Element.h"
#include "render/ImageHolder.h"

class wxBitmap;

class ImageElement : public Element
{
public:
    ImageElement(BookRoot& root, int x, int y, int width, int height);
    ImageElement(BookRoot& root, const Frame& frame);
    // The background element of an area that belongs to no document (null root).
    ImageElement(BookRoot* root, int x, int y, int width, int height);

    ImageHolder& GetImageHolder() { return m_holder; }
    const ImageHolder& GetImageHolder() const { return m_holder; }
    bool IsBackground() const { return m_background; }
    void SetBackground(bool background) { m_background = background; }

    // Replaces the picture empty boxes show (a copy of bitmap; a blank
    // 32 × 32 picture for null). GUI thread; the application sets it once at
    // start-up.
    static void SetPlaceholderImage(const wxBitmap* bitmap);

    // Whether a picture of that pixel size looks sharp in this box with that
    // border: the inner size stays below the pixel size times the layout's
    // maxScaling.
    bool HasSufficientResolution(const wxSize& pixels, int borderWidth) const;

    void Accept(BookNodeVisitor& visitor) override;
    // True when empty, else whether the picture can be produced.
    bool IsValid() const override;
    wxString GetWarningText() const override;
    bool IsEmpty() const override;
    bool CopyFrom(const Element& source, bool withGeometry) override;
    bool IsQualityOk() const override;
    // The largest size at which the shown part still counts as sharp.
    wxSize GetOptimalSize() const override;
    void Render(RenderContext& context, int mode) override;

protected:
    Element* CreateOnFrame(const Frame& frame) const override;

private:
    int GetMaxScaling() const;
    void DrawPlaceholder(RenderContext& context) const;
    void DrawPicture(RenderContext& context) const;

    ImageHolder m_holder;
    bool m_background = false;

    wxDECLARE_ABSTRACT_CLASS(ImageElement);
};
