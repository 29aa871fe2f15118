/*
 * Text box: a text block with its own font, optional paddings of half a space on each axis, an
 * optional background colour and a frame of bars. Paddings and the fit check measure on the shared
 * measuring context under its lock, so the loader thread and the GUI thread do not interleave font
 * changes on it. IsQualityOk asks FitsText, which caches its last answer. RenderToImage lays the
 * box out on its container's full size and renders it onto a picture with a masked key colour.
 * Font changes go through SetFont, which remeasures the paddings and updates the block.
 */
#include "book/elements/TextElement.h"

#include "book/BookRoot.h"
#include "book/containers/ElementContainer.h"
#include "book/elements/SharedMeasuringContext.h"
#include "book/elements/SharedTextBlocks.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/PageLayout.h"
#include "render/AGGContext.h"
#include "render/FontFamily.h"
#include "render/FontRegistry.h"
#include "render/RenderContext.h"

#include <wx/pen.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(TextElement, Element);

namespace {

// A new box's text is as large as 28 screen pixels look on screen.
const int kNewBoxScreenSize = 28;

// The font every new box starts with, made for this box alone.
wxFont NewBoxFont(const BookRoot& root)
{
    // The layout's dpi is truncated, then the 28 screen pixels are converted to a size at that
    // dpi.
    const int dpi = static_cast<int>(root.GetPageLayout().GetDpi());
    return MakeUnsharedDefaultFont(ScreenToDPI(kNewBoxScreenSize, dpi));
}

// Half the width of a space in font, for each switched-on axis.
void MeasurePaddings(const wxFont& font, bool horizontal, bool vertical, int* px, int* py)
{
    int space = 0;
    // The space is measured only when some axis is on; a 10-pixel space gives 5 on each
    // switched-on axis and 0 on the others.
    if (horizontal || vertical) {
        SharedMeasuringContext& shared = SharedMeasuringContext::Get();
        // The lock is held across setting the font and measuring, since the font is state of the
        // shared context.
        auto lock = shared.Lock();
        shared.GetContext().SetWxFont(font);
        shared.GetContext().GetTextExtent(" ", &space, nullptr);
    }
    *px = horizontal ? space / 2 : 0;
    *py = vertical ? space / 2 : 0;
}

// Each channel moved by 2 towards the middle, so that it differs from colour.
wxColour KeyColourFor(const wxColour& colour)
{
    // 0 becomes 2, 128 becomes 130, 129 becomes 127 and 255 becomes 253, so the key never equals
    // the text colour and the text's own pixels are not masked out.
    auto shift = [](unsigned char c) { return static_cast<unsigned char>(c <= 128 ? c + 2 : c - 2); };
    return wxColour(shift(colour.Red()), shift(colour.Green()), shift(colour.Blue()));
}

}

TextElement::TextElement(BookRoot& root, int x, int y, int width, int height)
    : Element(root, x, y, width, height), m_font(NewBoxFont(root)), m_block(m_font)
{
    m_block.SetVerticalAlignment(TextBlock::kMiddle);
    UpdatePaddings();
}

TextElement::TextElement(BookRoot& root, const Frame& frame)
    : Element(root, frame), m_font(NewBoxFont(root)), m_block(m_font)
{
    m_block.SetVerticalAlignment(TextBlock::kMiddle);
    UpdatePaddings();
}

// m_font is default-built here; SetFontByName sets it, updates the block and measures the
// paddings.
TextElement::TextElement(BookRoot& root, const wxRect& frame, const wxString& face, int pointSize, int style,
                         int weight)
    : Element(root, frame.x, frame.y, frame.width, frame.height), m_block(m_font)
{
    m_block.SetVerticalAlignment(TextBlock::kMiddle);
    SetFontByName(face, pointSize, style, weight);
}

void TextElement::SetFont(const wxFont& font)
{
    m_font = font;
    // SetFontByName records a missing face only after this has cleared it.
    m_missingFace.clear();
    UpdatePaddings();
    m_block.SetFont(m_font);
}

bool TextElement::SetFontByName(const wxString& face, int pointSize, int style, int weight)
{
    bool available = false;
    // available reports whether the face was found; the font is set in either case.
    SetFont(MakeUnsharedFont(pointSize, wxFONTFAMILY_DEFAULT, style, weight, false, face, &available));
    if (!available)
        m_missingFace = face;
    return available;
}

void TextElement::SetHorizontalPadding(bool on)
{
    m_horizontalPaddingOn = on;
    UpdatePaddings();
}

void TextElement::SetVerticalPadding(bool on)
{
    m_verticalPaddingOn = on;
    UpdatePaddings();
}

void TextElement::UpdatePaddings()
{
    MeasurePaddings(m_font, m_horizontalPaddingOn, m_verticalPaddingOn, &m_horizontalPadding, &m_verticalPadding);
}

bool TextElement::FitsText(const wxString& text, const wxFont& font, int borderWidth) const
{
    int px = 0;
    int py = 0;
    MeasurePaddings(font, m_horizontalPaddingOn, m_verticalPaddingOn, &px, &py);
    // The paddings are measured for the font being tried, not the stored one: a 200 × 100 box with
    // border 5 and paddings of 4 leaves 182 × 82.
    const wxSize available(std::max(0, GetSize().x - 2 * (px + borderWidth)),
                           std::max(0, GetSize().y - 2 * (py + borderWidth)));
    SharedMeasuringContext& shared = SharedMeasuringContext::Get();
    auto lock = shared.Lock();
    // The cache is read and written only under the shared lock; it is keyed by text, font, space,
    // line height, rotation and font generation, so any of these changing forces a new
    // measurement.
    FitCheck& last = m_lastFit;
    const unsigned fonts = GetFontVariantGeneration();
    if (last.done && last.available == available && last.lineHeight == m_block.GetLineHeight() &&
        last.rotation == m_block.GetRotation() && last.fonts == fonts && last.text == text && last.font == font)
        return last.fits;
    // The block's own wrapping (line height, rotation) with another text and font.
    const wxSize extent = m_block.GetExtent(text, shared.GetContext(), font, available);
    last = {text, font, available, m_block.GetLineHeight(), m_block.GetRotation(), fonts,
            extent.y <= available.y && extent.x <= available.x, true};
    return last.fits;
}

wxImage TextElement::RenderToImage()
{
    if (!GetOwner())
        return wxImage();
    // As a side effect, the element is laid out on its container's full size, so its bounds and
    // scale change.
    SetBounds(wxRect(GetOwner()->GetSize()));
    const wxRect& r = GetBounds();
    if (r.width <= 0 || r.height <= 0)
        return wxImage();
    wxImage picture(r.width, r.height, false);
    const wxColour key = KeyColourFor(m_block.GetColour());
    {
        // The context is scoped so that it is destroyed before the mask is set on the picture.
        AGGContext context(&picture, wxRect(0, 0, r.width, r.height));
        context.Clear(key);
        // The shift puts the element's bounds at the picture's origin.
        context.Translate(-r.x, -r.y);
        Render(context, kRenderPicture);
    }
    picture.SetMaskColour(key.Red(), key.Green(), key.Blue());
    return picture;
}

void TextElement::Accept(BookNodeVisitor& visitor)
{
    visitor.VisitText(*this);
}

wxString TextElement::GetWarningText() const
{
    return "Textbox zu klein";
}

bool TextElement::IsEmpty() const
{
    // A box with a background colour counts as filled even without text.
    return !m_backgroundColour.IsOk() && m_block.GetText().empty();
}

bool TextElement::CopyFrom(const Element& source, bool withGeometry)
{
    const auto* other = dynamic_cast<const TextElement*>(&source);
    if (!other)
        return false;
    CopyCommonFrom(source, withGeometry);
    m_backgroundColour = other->m_backgroundColour;
    m_horizontalPaddingOn = other->m_horizontalPaddingOn;
    m_verticalPaddingOn = other->m_verticalPaddingOn;
    // SetFont runs after the padding flags are copied, so the paddings are measured with the new
    // flags.
    SetFont(other->m_font);
    const TextBlock& block = other->m_block;
    m_block.SetText(block.GetText());
    m_block.SetColour(block.GetColour());
    m_block.SetHorizontalAlignment(block.GetHorizontalAlignment());
    m_block.SetVerticalAlignment(block.GetVerticalAlignment());
    m_block.SetRotation(block.GetRotation());
    m_block.SetLineHeight(block.GetLineHeight());
    return true;
}

bool TextElement::IsQualityOk() const
{
    return FitsText(m_block.GetText(), m_font, GetBorderWidth());
}

wxSize TextElement::GetInnerSize() const
{
    const wxSize inner = Element::GetInnerSize();
    return wxSize(std::max(0, inner.x - 2 * m_horizontalPadding), std::max(0, inner.y - 2 * m_verticalPadding));
}

wxSize TextElement::GetOptimalSize() const
{
    SharedMeasuringContext& shared = SharedMeasuringContext::Get();
    auto lock = shared.Lock();
    const wxSize extent =
        m_block.GetExtent(m_block.GetText(), shared.GetContext(), m_font, GetInnerSize());
    // The extent gets 2 pixels plus padding and border on both sides: 100 × 20 with paddings of 3
    // and border 2 gives 112 × 32.
    return wxSize(extent.x + 2 + 2 * (m_horizontalPadding + GetBorderWidth()),
                  extent.y + 2 + 2 * (m_verticalPadding + GetBorderWidth()));
}

void TextElement::Render(RenderContext& context, int mode)
{
    const wxRect& r = GetBounds();
    if (mode == kRenderLayoutPreview) {
        SharedTextBlocks::Get().SampleText().Draw(context, r);
        return;
    }
    // Only a borderless empty box shows the grey placeholder; one with a border still draws its
    // frame.
    if (mode == kRenderEditing && IsEmpty() && GetBorderWidth() == 0) {
        DrawEmptyPlaceholder(context);
        return;
    }
    if (m_backgroundColour.IsOk()) {
        context.SetOpacity(GetOpacity());
        context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.SetFillColour(m_backgroundColour);
        context.DrawRectangle(r);
        context.SetOpacity(100);
    }
    const int b = Scaled(GetBorderWidth(), GetScale());
    wxRect text = r;
    // Insetting by b + 1 keeps the text clear of the frame bars, which reach b pixels into the
    // box.
    if (b != 0)
        text.Deflate(b + 1);
    text.Deflate(Scaled(m_horizontalPadding, GetScale()), Scaled(m_verticalPadding, GetScale()));
    // The inner size in layout units is passed alongside the device rectangle.
    m_block.DrawScaled(context, text, GetInnerSize());
    if (b != 0)
        DrawFrame(context, b);
    RenderCommon(context, mode);
}

void TextElement::DrawEmptyPlaceholder(RenderContext& context)
{
    context.SetPen(wxColour(0, 0, 0), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour(128, 128, 128));
    context.DrawRectangle(GetBounds());
    TextBlock& placeholder = SharedTextBlocks::Get().TextPlaceholder();
    // The shared placeholder takes this box's rotation before each drawing.
    placeholder.SetRotation(m_block.GetRotation());
    placeholder.Draw(context, GetBounds());
}

// Four bars in the border colour reaching one pixel beyond the box and b
// pixels into it.
void TextElement::DrawFrame(RenderContext& context, int b) const
{
    const wxRect& r = GetBounds();
    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(GetBorderColour());
    // Each bar starts one pixel outside the box: with b = 3 the top bar runs from y − 1 to y + 2.
    context.DrawRectangle(wxRect(r.x - 1, r.y - 1, r.width + 2, b + 1));
    context.DrawRectangle(wxRect(r.x - 1, r.y - 1, b + 1, r.height + 2));
    context.DrawRectangle(wxRect(r.x - 1, r.y + r.height - b, r.width + 2, b + 1));
    context.DrawRectangle(wxRect(r.x + r.width - b, r.y - 1, b + 1, r.height + 2));
}

Element* TextElement::CreateOnFrame(const Frame& frame) const
{
    return new TextElement(GetRoot(), frame);
}
