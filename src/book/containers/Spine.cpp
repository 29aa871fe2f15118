/*
 * Implements the spine. Its size and margins come from the current variant and the root's cover,
 * and its boxes are rebuilt from the variant's frames whenever the variant changes. Each text box
 * added, including those ApplyFrames creates, is made upward-reading, centred spine text.
 */
#include "book/containers/Spine.h"

#include "book/BookRoot.h"
#include "book/elements/TextElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "catalogue/Cover.h"
#include "catalogue/SpineVariant.h"

wxIMPLEMENT_ABSTRACT_CLASS(Spine, ElementContainer);

namespace {

const int kReadingUpwards = 3;

}

Spine::Spine(BookRoot& root, const SpineVariant* variant) : ElementContainer(root), m_variant(variant)
{
    // The background is resized to the variant before any boxes are made from its frames.
    UpdateBackgroundSize();
    ApplyVariantFrames();
}

void Spine::SetVariant(const SpineVariant* variant)
{
    if (!variant || variant == m_variant)
        return;
    m_variant = variant;
    UpdateBackgroundSize();
    ApplyVariantFrames();
}

void Spine::ApplyVariantFrames()
{
    if (m_variant)
        ApplyFrames(m_variant->GetFrames());
}

wxSize Spine::GetSize() const
{
    // Without a variant the width is 0, while the height still follows the cover.
    return wxSize(m_variant ? m_variant->GetSize().x : 0, GetRoot().GetCover().GetPageSize().y);
}

Quadruple Spine::GetMargins() const
{
    const int m = static_cast<int>(GetRoot().GetCover().GetMargin());
    return {0, m, 0, m};
}

Quadruple Spine::GetSnapMargins() const
{
    const int s = static_cast<int>(GetRoot().GetCover().GetSnap());
    return {0, s, 0, s};
}

bool Spine::AllowsBackground() const
{
    return GetRoot().GetCover().HasBackground();
}

void Spine::OnElementAdded(Element& element)
{
    auto* text = dynamic_cast<TextElement*>(&element);
    if (!text)
        return;
    text->SetHorizontalPadding(false);
    text->SetVerticalPadding(true);
    TextBlock& block = text->GetTextBlock();
    // The rotation counts quarter turns, so 3 makes the text read upwards along the spine.
    block.SetRotation(kReadingUpwards);
    block.SetHorizontalAlignment(TextBlock::kCentre);
    block.SetVerticalAlignment(TextBlock::kMiddle);
}

void Spine::Accept(BookNodeVisitor& visitor)
{
    // The visitor hears the spine begin before its elements and background are visited, and end
    // after them.
    visitor.BeginSpine(*this);
    ElementContainer::Accept(visitor);
    visitor.EndSpine(*this);
}
