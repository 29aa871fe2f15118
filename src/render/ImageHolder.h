// The picture of a picture element or page background: the rotated proxy
// (turn, mirror, colour effect), the transformed proxy over it (shape and
// edge gradient) that the drawing contexts receive, and the crop that says
// which part of the turned picture the frame shows. The holder owns one
// reference, to the transformed proxy, which keeps the rotated one alive.
// GUI thread.
#pragma once

#include <wx/gdicmn.h>

class ColorEffect;
class Gradient;
class ImageMirror;
class ImageProxy;
class ImageRotation;
class RenderContext;
class RotatedImageProxy;
class Shape;
class TransformedImageProxy;

class ImageHolder
{
public:
    ImageHolder() = default;
    ~ImageHolder();
    ImageHolder(const ImageHolder&) = delete;
    ImageHolder& operator=(const ImageHolder&) = delete;

    // Takes over the caller's reference to picture (null for none) with a
    // new transformed proxy and no crop; nothing when it is the current one.
    void SetProxy(RotatedImageProxy* picture);
    // As SetProxy, but the old picture's shape, gradient and colour effect
    // (a copy; none when it had none) go over to the new picture, which
    // keeps its own rotation and mirror.
    void ReplaceProxy(RotatedImageProxy* picture);
    // Another file under the same settings: rotation, mirror, colour effect,
    // shape, gradient and crop stay; the new file's orientation is not
    // applied. Takes over the caller's reference to file.
    void SetImage(ImageProxy* file);

    RotatedImageProxy* GetProxy() const { return m_picture; }
    TransformedImageProxy* GetTransformedProxy() const { return m_transformed; }

    // The picture's settings; null without a picture.
    ImageRotation* GetRotation() const;
    ImageMirror* GetMirror() const;
    ColorEffect* GetColorEffect() const;
    Shape* GetShape() const;
    Gradient* GetGradient() const;

    // Without a picture these do nothing (an effect is then not taken over).
    // A turn clears the crop; the others keep it.
    void SetRotation(ImageRotation* rotation);
    void SetMirror(ImageMirror* mirror);
    void SetColorEffect(ColorEffect* effect);
    void SetShape(Shape* shape);
    void SetGradient(Gradient* gradient);

    // Stored as given; clamped when the source rectangle is worked out.
    void SetCropOffset(const wxPoint& offset) { m_cropOffset = offset; }
    void SetCropSize(const wxSize& size) { m_cropSize = size; }
    const wxPoint& GetCropOffset() const { return m_cropOffset; }
    const wxSize& GetCropSize() const { return m_cropSize; }

    // The part of a picture of the given size that a frame shows: from the
    // crop offset, the crop width (the whole width for no crop), the height
    // the frame's aspect ratio gives, inside the picture. Empty when the
    // frame or the picture has no area (an unknown size included).
    wxRect GetSourceRectFor(const wxSize& frame, const wxSize& picture) const;
    // The size of that part for the held picture; (0, 0) without one.
    wxSize GetSourceRect(const wxSize& frame) const;

    // The shown part into rect; a light grey box when the picture cannot be
    // read or rect is beyond the picture limit (PictureLimits.h); nothing
    // without a picture or for an empty rectangle.
    void Draw(RenderContext& ctx, const wxRect& rect) const;
    // What stands for a picture that cannot be read: a light grey box.
    static void DrawUnavailable(RenderContext& ctx, const wxRect& rect);

private:
    // Drops the transformed proxy and takes picture with a new one, no crop.
    void TakePicture(RotatedImageProxy* picture);
    void ClearCrop();

    RotatedImageProxy* m_picture = nullptr;
    TransformedImageProxy* m_transformed = nullptr;
    wxSize m_cropSize;
    wxPoint m_cropOffset;
};
