// The spine of a book with a separate cover: as wide as the spine variant
// that fits the page count, as high as a cover page. Its boxes come from
// the variant's frames; its text boxes read upwards, centred.
#pragma once

#include "book/containers/ElementContainer.h"

class SpineVariant;

class Spine : public ElementContainer
{
public:
    // Applies the variant's frames, which creates the spine's boxes. The
    // variant belongs to the cover.
    Spine(BookRoot& root, const SpineVariant* variant);

    const SpineVariant* GetVariant() const { return m_variant; }
    // Another variant: the background is resized and its frames applied to
    // the existing boxes; ignored for null or the same variant.
    void SetVariant(const SpineVariant* variant);

    // (variant width, cover page height).
    wxSize GetSize() const override;
    // The cover's margin (snap) at top and bottom.
    Quadruple GetMargins() const override;
    Quadruple GetSnapMargins() const override;
    int GetRangeFlags() const override { return 0; }
    Quadruple GetPadding() const override { return Quadruple(); }
    bool AllowsBackground() const override;
    void SnapPoint(wxPoint& point) const override {}
    // A text box becomes spine text: no horizontal padding, turned by three
    // quarter turns, centred both ways.
    void OnElementAdded(Element& element) override;

    void Accept(BookNodeVisitor& visitor) override;

private:
    void ApplyVariantFrames();

    const SpineVariant* m_variant;

    wxDECLARE_ABSTRACT_CLASS(Spine);
};
