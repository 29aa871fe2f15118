/*
 * Keeps a frame's picture as two proxies and a crop. m_picture carries rotation, mirror and colour
 * effect. m_transformed, built on m_picture, carries shape and gradient; the holder owns one
 * reference to it. Setters forward to the proxy that carries the setting, and changes to m_picture
 * release what m_transformed kept so it is made again. Draw fits the crop, given as size and
 * offset in m_picture, to the frame and draws m_transformed.
 */
#include "render/ImageHolder.h"

#include "render/ColorEffect.h"
#include "render/PictureLimits.h"
#include "render/RectHelpers.h"
#include "render/RenderContext.h"
#include "render/RotatedImageProxy.h"
#include "render/TransformedImageProxy.h"

#include <algorithm>

namespace {

const int kJoinBevel = 120;
const int kCapButt = 132;
const wxColour kUnavailableColour(192, 192, 192);

ColorEffect* CloneEffect(const ColorEffect* effect)
{
    // A separate copy of the effect, or null for null, so that it can be handed to a new proxy.
    return effect ? static_cast<ColorEffect*>(effect->Clone()) : nullptr;
}

}

ImageHolder::~ImageHolder()
{
    if (m_transformed)
        m_transformed->DecRef();
}

// Drops the holder's reference to the old transformed proxy and wraps picture in a new one; a null
// picture leaves both pointers null and the crop as it was.
void ImageHolder::TakePicture(RotatedImageProxy* picture)
{
    if (m_transformed)
        m_transformed->DecRef();
    m_transformed = nullptr;
    m_picture = picture;
    if (!picture)
        return;
    m_transformed = new TransformedImageProxy(picture);
    ClearCrop();
}

void ImageHolder::ClearCrop()
{
    m_cropSize = wxSize(0, 0);
    m_cropOffset = wxPoint(0, 0);
}

void ImageHolder::SetProxy(RotatedImageProxy* picture)
{
    // The same proxy changes nothing, so the crop and the transformed proxy are kept.
    if (picture == m_picture)
        return;
    TakePicture(picture);
}

// Keeps shape, gradient and a copy of the colour effect across the change, while the crop is
// cleared; with no new picture the copy has no owner and is deleted.
void ImageHolder::ReplaceProxy(RotatedImageProxy* picture)
{
    if (picture == m_picture)
        return;
    Shape* shape = GetShape();
    Gradient* gradient = GetGradient();
    ColorEffect* effect = CloneEffect(GetColorEffect());
    TakePicture(picture);
    if (!m_picture) {
        delete effect;
        return;
    }
    m_transformed->SetShape(shape);
    m_transformed->SetGradient(gradient);
    m_picture->SetColorEffect(effect);
}

void ImageHolder::SetImage(ImageProxy* file)
{
    ImageRotation* rotation = GetRotation();
    ImageMirror* mirror = GetMirror();
    ColorEffect* effect = CloneEffect(GetColorEffect());
    Shape* shape = GetShape();
    Gradient* gradient = GetGradient();
    // TakePicture clears the crop, so it is saved here and put back at the end.
    const wxSize cropSize = m_cropSize;
    const wxPoint cropOffset = m_cropOffset;

    TakePicture(new RotatedImageProxy(file));
    // Setting the rotation ends the new file's own orientation derivation.
    m_picture->SetRotation(rotation);
    // Each change to m_picture is followed by releasing the pictures m_transformed kept for the
    // state before it.
    m_transformed->Release(ImageProxy::kReleaseAll);
    m_picture->SetMirror(mirror);
    m_transformed->Release(ImageProxy::kReleaseAll);
    m_picture->SetColorEffect(effect);
    m_transformed->Release(ImageProxy::kReleaseAll);
    m_transformed->SetShape(shape);
    m_transformed->SetGradient(gradient);

    m_cropSize = cropSize;
    m_cropOffset = cropOffset;
}

ImageRotation* ImageHolder::GetRotation() const
{
    return m_picture ? m_picture->GetRotation() : nullptr;
}

ImageMirror* ImageHolder::GetMirror() const
{
    return m_picture ? m_picture->GetMirror() : nullptr;
}

ColorEffect* ImageHolder::GetColorEffect() const
{
    return m_picture ? m_picture->GetColorEffect() : nullptr;
}

Shape* ImageHolder::GetShape() const
{
    return m_transformed ? m_transformed->GetShape() : nullptr;
}

Gradient* ImageHolder::GetGradient() const
{
    return m_transformed ? m_transformed->GetGradient() : nullptr;
}

void ImageHolder::SetRotation(ImageRotation* rotation)
{
    if (!m_picture)
        return;
    m_picture->SetRotation(rotation);
    m_transformed->Release(ImageProxy::kReleaseAll);
    // Crop coordinates lie in the rotated picture, so a new rotation clears them; mirror and
    // colour effect keep the crop.
    ClearCrop();
}

void ImageHolder::SetMirror(ImageMirror* mirror)
{
    if (!m_picture)
        return;
    m_picture->SetMirror(mirror);
    m_transformed->Release(ImageProxy::kReleaseAll);
}

void ImageHolder::SetColorEffect(ColorEffect* effect)
{
    if (!m_picture)
        return;
    m_picture->SetColorEffect(effect);
    m_transformed->Release(ImageProxy::kReleaseAll);
}

void ImageHolder::SetShape(Shape* shape)
{
    if (m_transformed)
        m_transformed->SetShape(shape);
}

void ImageHolder::SetGradient(Gradient* gradient)
{
    if (m_transformed)
        m_transformed->SetGradient(gradient);
}

wxRect ImageHolder::GetSourceRectFor(const wxSize& frame, const wxSize& picture) const
{
    // A box of width or height 0 (a book file can make one) and a picture
    // whose size is unknown show nothing.
    if (frame.x <= 0 || frame.y <= 0 || picture.x <= 0 || picture.y <= 0)
        return wxRect();
    // Example with a 400×300 picture and no crop: offset (400, 50) keeps x, clamps it to 399, cuts
    // width to 1 and gives height 250; offset (450, 50) starts x again at 0.
    int x = m_cropOffset.x;
    int y = m_cropOffset.y;
    int width = m_cropSize == wxSize(0, 0) ? picture.x : m_cropSize.x;
    if (x < 0 || x > picture.x)
        x = 0;
    if (y < 0 || y > picture.y)
        y = 0;
    // A book file may give an offset right at the picture's edge or a crop
    // width below 1: the nearest part that still shows something is cut,
    // never an empty one (which would stand for the whole picture).
    x = std::min(x, picture.x - 1);
    y = std::min(y, picture.y - 1);
    width = std::max(width, 1);
    if (picture.x - x < width)
        width = picture.x - x;
    // The height always runs to the picture's bottom; m_cropSize.y is not used.
    const int height = picture.y - y;
    wxRect source;
    FitRect(wxRect(frame), wxRect(x, y, width, height), &source, 0);
    // A frame far wider or taller than the part still gets one row or column.
    if (source.IsEmpty())
        source.SetSize(wxSize(std::max(source.width, 1), std::max(source.height, 1)));
    return source;
}

wxSize ImageHolder::GetSourceRect(const wxSize& frame) const
{
    // Only the size of the source; (0, 0) without a picture.
    return m_picture ? GetSourceRectFor(frame, m_picture->GetSize()).GetSize() : wxSize(0, 0);
}

void ImageHolder::DrawUnavailable(RenderContext& ctx, const wxRect& rect)
{
    ctx.SetPen(wxColour(), 1, kJoinBevel, kCapButt);
    ctx.SetFillColour(kUnavailableColour);
    ctx.DrawRectangle(rect);
}

void ImageHolder::Draw(RenderContext& ctx, const wxRect& rect) const
{
    // No picture or an empty frame draws nothing, not even the unavailable box.
    if (!m_picture || rect.width <= 0 || rect.height <= 0)
        return;
    // A frame too large to scale the picture to shows it as unavailable.
    if (!m_picture->IsOk() || !IsWithinPictureLimit(rect.GetSize())) {
        DrawUnavailable(ctx, rect);
        return;
    }
    // The crop is laid on m_picture's size, and that part of m_transformed is drawn into rect.
    const wxRect source = GetSourceRectFor(rect.GetSize(), m_picture->GetSize());
    ctx.DrawImageProxy(*m_transformed, source, rect);
}
