/*
 * Makes the turned, masked pictures of an inner proxy and keeps two extra results of its own: an
 * unturned masked picture and a ready bitmap, each cached with the source and size it was made for
 * and counted with AddCachedPixels. LoadImage and CreateScaledImage ask the inner proxy for one
 * pixel more each way, mask the scaled picture when a shape is set, and turn it through
 * RotatePicture, which also records the rotation offset. Changing the angle, centre, shape or
 * gradient releases everything made so far. The setters and picture methods hold the proxy's lock.
 */
#include "render/TransformedImageProxy.h"

#include "foundation/Numbers.h"
#include "render/BoundingBox.h"
#include "render/DCContext.h"
#include "render/ImageCache.h"
#include "render/MaskDC.h"
#include "render/Shape.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/image.h>
#include <wx/thread.h>

#include <memory>

namespace {

// Pictures are made this much wider and taller than asked before turning.
const wxSize kBorder(1, 1);

// The picture turned by any angle about centre. The toolkit fills what the
// turned picture leaves uncovered with its mask colour, or else with opaque
// black; without a mask those corners become transparent through the alpha
// channel, found by turning an all-white picture the same way.
wxImage TurnFreely(const wxImage& picture, double radians, const wxPoint& centre, wxPoint* offset)
{
    wxImage turned = picture.Rotate(radians, centre, false, offset);
    // With a mask the uncovered corners already carry the mask colour, and a failed turn is handed
    // back unchanged.
    if (picture.HasMask() || !turned.IsOk())
        return turned;
    // The coverage picture is left uninitialised and then painted all white, so after the same
    // turn its covered pixels stay white and the uncovered ones get the black fill.
    wxImage coverage(picture.GetWidth(), picture.GetHeight(), false);
    coverage.SetRGB(wxRect(picture.GetSize()), 255, 255, 255);
    const wxImage covered = coverage.Rotate(radians, centre, false);
    // The pixel indices of the two pictures only line up when both turns give the same size;
    // otherwise the picture keeps no transparency.
    if (covered.GetSize() != turned.GetSize())
        return turned;
    if (!turned.HasAlpha())
        turned.InitAlpha();
    unsigned char* alpha = turned.GetAlpha();
    const unsigned char* white = covered.GetData();
    const size_t pixels = size_t(turned.GetWidth()) * size_t(turned.GetHeight());
    for (size_t i = 0; i < pixels; ++i) {
        // Turning without interpolation copies source pixels exactly, so a red value of 0 can only
        // come from the fill, never from the white picture.
        if (white[3 * i] == 0)
            alpha[i] = wxIMAGE_ALPHA_TRANSPARENT;
    }
    return turned;
}

}

TransformedImageProxy::TransformedImageProxy(ImageProxy* inner) : NestedImageProxy(inner) {}

TransformedImageProxy::~TransformedImageProxy()
{
    auto lock = Lock();
    DropDrawingBitmap();
    DropMaskedImage();
}

// The stored angle is compared rather than degrees, so a value that leaves the stored angle
// unchanged keeps the cached pictures.
void TransformedImageProxy::SetAngle(int degrees)
{
    auto lock = Lock();
    const int before = m_transformation.GetAngle();
    m_transformation.SetAngle(degrees);
    if (m_transformation.GetAngle() != before)
        Release(kReleaseAll);
}

void TransformedImageProxy::SetCentre(const wxPoint& centre)
{
    auto lock = Lock();
    if (centre == m_transformation.GetCentre())
        return;
    m_transformation.SetCentre(centre);
    Release(kReleaseAll);
}

// Only the pointer is compared: the same shape or gradient with changed contents does not release
// anything.
template <class Setting>
void TransformedImageProxy::Change(Setting*& field, Setting* value)
{
    auto lock = Lock();
    if (value == field)
        return;
    field = value;
    Release(kReleaseAll);
}

void TransformedImageProxy::SetShape(Shape* shape)
{
    Change(m_shape, shape);
}

Shape* TransformedImageProxy::GetShape()
{
    auto lock = Lock();
    return m_shape;
}

void TransformedImageProxy::SetGradient(Gradient* gradient)
{
    Change(m_gradient, gradient);
}

Gradient* TransformedImageProxy::GetGradient()
{
    auto lock = Lock();
    return m_gradient;
}

wxPoint TransformedImageProxy::GetRotationOffset()
{
    auto lock = Lock();
    return m_rotationOffset;
}

// The bitmap is reused only for the same source and size. Its own size is recorded, because the
// turned picture can differ from size, and that recorded size is what Release and the pixel count
// use.
wxBitmap* TransformedImageProxy::GetDrawingBitmap(const wxRect& source, const wxSize& size)
{
    wxASSERT_MSG(wxIsMainThread(), "bitmaps belong to the GUI thread");
    auto lock = Lock();
    if (m_drawingBitmap && m_bitmapSize == size && m_bitmapSource == source)
        return m_drawingBitmap;
    DropDrawingBitmap();
    TouchCachedImage(this);
    m_drawingBitmap = new wxBitmap(*GetScaledImage(source, size), -1, 1.0);
    m_drawingBitmapPixels = m_drawingBitmap->GetSize();
    AddCachedPixels(m_drawingBitmapPixels);
    m_bitmapSource = source;
    m_bitmapSize = size;
    return m_drawingBitmap;
}

// Without a shape, or with one that cannot mask through AGG, the inner proxy's own scaled picture
// is returned uncopied and nothing is cached here.
wxImage* TransformedImageProxy::GetMaskedImage(const wxRect& source, const wxSize& size)
{
    auto lock = Lock();
    if (!m_shape || !m_shape->CanDrawWithAGG())
        return GetInner()->GetScaledImage(source, size);
    if (m_maskedImage && m_maskedSize == size && m_maskedSource == source)
        return m_maskedImage;
    DropMaskedImage();
    TouchCachedImage(this);
    // MaskPicture works on a copy, so the inner proxy's cached picture stays unmasked.
    m_maskedImage = MaskPicture(*GetInner()->GetScaledImage(source, size), size);
    AddCachedPixels(*m_maskedImage);
    m_maskedSource = source;
    m_maskedSize = size;
    return m_maskedImage;
}

// For size 200×100 the inner picture is asked at 201×101. An upright picture then reports an
// offset of (-1, -1), since kBorder is subtracted after turning.
wxImage* TransformedImageProxy::LoadImage(const wxSize& size)
{
    auto lock = Lock();
    m_lastImageSize = size;
    wxImage* turned = RotatePicture(*GetInner()->GetImage(size + kBorder));
    m_rotationOffset -= kBorder;
    return turned;
}

wxImage* TransformedImageProxy::CreateScaledImage(const wxRect& source, const wxSize& size)
{
    auto lock = Lock();
    m_lastScaledSize = size;
    const wxSize larger = size + kBorder;
    const wxImage* scaled = GetInner()->GetScaledImage(source, larger);
    // The mask is cut at the enlarged size so that it covers the border pixel too. Without a shape
    // a plain copy is made so that the unique_ptr always owns the intermediate, which is freed
    // once RotatePicture has made its own copy.
    std::unique_ptr<wxImage> masked(m_shape ? MaskPicture(*scaled, larger) : new wxImage(*scaled));
    wxImage* turned = RotatePicture(*masked);
    m_rotationOffset -= kBorder;
    return turned;
}

// Needs a shape; m_shape is dereferenced without a check.
wxImage* TransformedImageProxy::MaskPicture(const wxImage& picture, const wxSize& size) const
{
    auto* masked = new wxImage(picture.Copy());
    if (m_shape->CanDrawWithAGG()) {
        m_shape->ApplyMask(*masked, wxRect(size));
        return masked;
    }
    // Polygon shapes are painted black on white into a one-bit bitmap, and
    // white becomes the picture's mask colour. Only the drawing bitmap comes
    // this way, so this runs on the GUI thread.
    wxASSERT_MSG(wxIsMainThread(), "bitmaps belong to the GUI thread");
    wxBitmap mask(size.x, size.y, 1);
    {
        MaskDC dc(mask);
        dc.SetBrush(*wxBLACK_BRUSH);
        DCContext ctx(&dc);
        ctx.DrawShape(*m_shape, wxRect(size));
    }
    const wxColour white = MaskDC::GetMaskColour();
    // Pixels whose counterpart in the mask bitmap has the mask colour become the picture's masked
    // pixels.
    masked->SetMaskFromImage(mask.ConvertToImage(), white.Red(), white.Green(), white.Blue());
    return masked;
}

wxImage* TransformedImageProxy::RotatePicture(const wxImage& picture)
{
    const int angle = m_transformation.GetAngle();
    if (angle == 0) {
        m_rotationOffset = wxPoint(0, 0);
        return new wxImage(picture);
    }
    // For quarter turns the offset is the top-left of the picture's turned bounding box. The
    // toolkit's Rotate90(false) turns counter-clockwise and Rotate90(true) clockwise. Mirroring
    // both ways is the remaining half turn.
    if (angle % 90 == 0) {
        m_rotationOffset = MapRect(wxRect(picture.GetSize())).GetTopLeft();
        if (angle == 90)
            return new wxImage(picture.Rotate90(false));
        if (angle == 270)
            return new wxImage(picture.Rotate90(true));
        return new wxImage(picture.Mirror(true).Mirror(false));
    }
    // wxImage::Rotate turns counter-clockwise on the screen too.
    return new wxImage(TurnFreely(picture, DegreesToRadians(angle), m_transformation.GetCentre(), &m_rotationOffset));
}

// The right and bottom corners are taken at x + width and y + height, the outer edges, so the box
// spans whole pixels.
wxRect TransformedImageProxy::MapRect(const wxRect& rect) const
{
    BoundingBox box;
    box.AddPoint(m_transformation.Apply(rect.GetTopLeft()));
    box.AddPoint(m_transformation.Apply(wxPoint(rect.x + rect.width, rect.y)));
    box.AddPoint(m_transformation.Apply(wxPoint(rect.x, rect.y + rect.height)));
    box.AddPoint(m_transformation.Apply(wxPoint(rect.x + rect.width, rect.y + rect.height)));
    return box.GetRect();
}

wxSize TransformedImageProxy::GetSize()
{
    return GetInner()->GetSize();
}

int TransformedImageProxy::GetOrientation()
{
    return GetInner()->GetOrientation();
}

wxSize TransformedImageProxy::GetCachedImageSize()
{
    auto lock = Lock();
    return m_lastImageSize;
}

wxSize TransformedImageProxy::GetCachedScaledImageSize()
{
    auto lock = Lock();
    return m_lastScaledSize;
}

// The base proxy releases its pictures first. The bitmap is judged by its recorded size and the
// masked picture by its current size.
void TransformedImageProxy::Release(unsigned flags)
{
    auto lock = Lock();
    NestedImageProxy::Release(flags);
    if (m_drawingBitmap && IsReleased(m_drawingBitmapPixels, flags))
        DropDrawingBitmap();
    if (m_maskedImage && IsReleased(m_maskedImage->GetSize(), flags))
        DropMaskedImage();
}

void TransformedImageProxy::DropDrawingBitmap()
{
    DropBitmap(m_drawingBitmap, m_drawingBitmapPixels);
}

void TransformedImageProxy::DropMaskedImage()
{
    DropPicture(m_maskedImage);
}
