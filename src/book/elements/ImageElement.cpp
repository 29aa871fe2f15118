/*
 * Picture box: the image holder supplies the picture and its crop, and Render chooses between
 * nothing (background elements), the placeholder and the framed picture by mode and state.
 * Sharpness compares the inner size with the shown source size times the page layout's max
 * scaling, both for the warning mark and for the optimal size. The placeholder for empty boxes is
 * one process-wide reference-counted proxy, replaced through SetPlaceholderImage and made blank on
 * first use when none was set.
 */
#include "book/elements/ImageElement.h"

#include "book/BookRoot.h"
#include "book/elements/SharedTextBlocks.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/PageLayout.h"
#include "render/BitmapImageProxy.h"
#include "render/PictureLimits.h"
#include "render/RenderContext.h"
#include "render/RotatedImageProxy.h"
#include "render/Shape.h"
#include "render/TextBlock.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(ImageElement, Element);

namespace {

const int kPlaceholderSize = 32;

// The placeholder picture of empty boxes; GUI thread.
ImageProxy*& Placeholder()
{
    // A raw static pointer that holds the current proxy; nothing releases it at exit.
    static ImageProxy* placeholder = nullptr;
    return placeholder;
}

ImageProxy& GetPlaceholder()
{
    // On first use without a set image, a blank white placeholder is made.
    if (!Placeholder())
        ImageElement::SetPlaceholderImage(nullptr);
    return *Placeholder();
}

// Inner size below pixels × k in both directions (strictly).
bool IsSharp(const wxSize& inner, const wxSize& pixels, int k)
{
    // The comparison is strict: an inner width of 600 with 200 pixels and k = 3 is not sharp,
    // while 599 is.
    return inner.y < pixels.y * k && inner.x < pixels.x * k;
}

wxSize InnerSize(const wxSize& size, int border)
{
    return wxSize(std::max(0, size.x - 2 * border), std::max(0, size.y - 2 * border));
}

}

ImageElement::ImageElement(BookRoot& root, int x, int y, int width, int height)
    : ImageElement(&root, x, y, width, height)
{
}

ImageElement::ImageElement(BookRoot* root, int x, int y, int width, int height) : Element(root, x, y, width, height)
{
}

ImageElement::ImageElement(BookRoot& root, const Frame& frame) : Element(root, frame) {}

void ImageElement::SetPlaceholderImage(const wxBitmap* bitmap)
{
    wxBitmap* picture = bitmap ? new wxBitmap(*bitmap) : new wxBitmap(kPlaceholderSize, kPlaceholderSize);
    // For null, the empty bitmap is replaced by a 32 × 32 picture filled white.
    if (!bitmap) {
        wxImage blank(kPlaceholderSize, kPlaceholderSize);
        blank.SetRGB(wxRect(0, 0, kPlaceholderSize, kPlaceholderSize), 255, 255, 255);
        *picture = wxBitmap(blank);
    }
    // The new proxy is installed before the old one gives up its reference.
    ImageProxy* old = Placeholder();
    Placeholder() = new BitmapImageProxy(picture);
    if (old)
        old->DecRef();
}

bool ImageElement::HasSufficientResolution(const wxSize& pixels, int borderWidth) const
{
    return IsSharp(InnerSize(GetSize(), borderWidth), pixels, GetMaxScaling());
}

void ImageElement::Accept(BookNodeVisitor& visitor)
{
    visitor.VisitImage(*this);
}

bool ImageElement::IsValid() const
{
    // IsEmpty is checked first, so the proxy is non-null when it is dereferenced.
    return IsEmpty() || m_holder.GetProxy()->IsOk();
}

wxString ImageElement::GetWarningText() const
{
    return wxString::FromUTF8("Bildqualität nicht ausreichend");
}

bool ImageElement::IsEmpty() const
{
    return !m_holder.GetProxy();
}

bool ImageElement::CopyFrom(const Element& source, bool withGeometry)
{
    const auto* other = dynamic_cast<const ImageElement*>(&source);
    if (!other)
        return false;
    CopyCommonFrom(source, withGeometry);
    RotatedImageProxy* picture = other->m_holder.GetProxy();
    // Each box gets its own copy of the proxy, so changes to one box's picture chain do not reach
    // the other.
    m_holder.SetProxy(picture ? new RotatedImageProxy(*picture) : nullptr);
    // The crop is cleared and taken over only when the sizes match, since it was set for the
    // source's size; copying with geometry always makes them match.
    m_holder.SetCropOffset(wxPoint());
    m_holder.SetCropSize(wxSize());
    m_holder.SetShape(other->m_holder.GetShape());
    m_holder.SetGradient(other->m_holder.GetGradient());
    if (GetSize() == other->GetSize()) {
        m_holder.SetCropOffset(other->m_holder.GetCropOffset());
        m_holder.SetCropSize(other->m_holder.GetCropSize());
    }
    return true;
}

bool ImageElement::IsQualityOk() const
{
    if (IsEmpty())
        return true;
    // Uses the source rectangle for the box's size, so only the shown part of the picture counts.
    return IsSharp(GetInnerSize(), m_holder.GetSourceRect(GetSize()), GetMaxScaling());
}

wxSize ImageElement::GetOptimalSize() const
{
    const wxSize source = m_holder.GetSourceRect(GetSize());
    const int k = GetMaxScaling();
    const int border = 2 * GetBorderWidth();
    // Derived from the strict bound: with a shown width of 200, k = 3 and a border of 5, (199 × 3)
    // + 10 gives 607, whose inner width 597 stays below 600.
    return wxSize((source.x - 1) * k + border, (source.y - 1) * k + border);
}

void ImageElement::Render(RenderContext& context, int mode)
{
    // Background elements are drawn by their area, so Render draws nothing for them.
    if (m_background)
        return;
    if (mode == kRenderLayoutPreview) {
        DrawPlaceholder(context);
        return;
    }
    // In editing, an empty or unproducible box shows the placeholder with the "Ihr Bild" label and
    // skips the warning mark.
    if (mode == kRenderEditing && (IsEmpty() || !IsValid())) {
        DrawPlaceholder(context);
        SharedTextBlocks::Get().ImagePlaceholder().Draw(context, GetBounds());
        return;
    }
    DrawPicture(context);
    RenderCommon(context, mode);
}

Element* ImageElement::CreateOnFrame(const Frame& frame) const
{
    return new ImageElement(GetRoot(), frame);
}

int ImageElement::GetMaxScaling() const
{
    // The layout's maximum scaling is truncated to a whole number.
    return static_cast<int>(GetRoot().GetPageLayout().GetMaxScaling());
}

void ImageElement::DrawPlaceholder(RenderContext& context) const
{
    const wxRect& r = GetBounds();
    if (r.width <= 0 || r.height <= 0)
        return;
    // Too large to scale the placeholder to, as a picture would be.
    if (!IsWithinPictureLimit(r.GetSize())) {
        ImageHolder::DrawUnavailable(context, r);
        return;
    }
    ImageProxy& placeholder = GetPlaceholder();
    // The proxy stays locked while the image is fetched and drawn.
    auto lock = placeholder.Lock();
    if (const wxImage* picture = placeholder.GetImage(r.GetSize()))
        context.DrawImage(r.GetTopLeft(), *picture);
}

void ImageElement::DrawPicture(RenderContext& context) const
{
    const wxRect& r = GetBounds();
    context.SetOpacity(GetOpacity());
    // The border width is converted to device pixels with the layout scale.
    const int b = static_cast<int>(std::lround(GetBorderWidth() * GetScale()));
    wxRect pictureRect = r;
    bool drawn = false;
    if (b != 0) {
        const Shape* shape = m_holder.GetShape();
        // A shape drawn on top takes the whole rectangle before the frame, so the frame is painted
        // over it; drawn keeps the picture from being drawn a second time.
        if (shape && shape->IsOnTop()) {
            m_holder.Draw(context, r);
            drawn = true;
        }
        // The frame line is 2b wide on a rectangle inset by b + 1: the
        // picture covers its inner half, so b pixels of frame show with one
        // pixel of gap to the box's edge.
        pictureRect = r;
        pictureRect.Deflate(b + 1);
        context.SetFillColour(wxColour());
        if (shape) {
            // Shaped frames use round joins and caps to follow curves; rectangles use mitred
            // corners.
            context.SetPen(GetBorderColour(), 2 * b, wxJOIN_ROUND, wxCAP_ROUND);
            context.DrawShape(*shape, pictureRect);
        } else {
            context.SetPen(GetBorderColour(), 2 * b, wxJOIN_MITER, wxCAP_BUTT);
            context.DrawRectangle(pictureRect);
        }
    }
    if (!drawn)
        m_holder.Draw(context, pictureRect);
    context.SetOpacity(100);
}
