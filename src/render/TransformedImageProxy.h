// The picture of a page element as the drawing contexts receive it: the
// element's rotated proxy, cut to the part the frame shows, masked by a shape
// and faded at chosen edges by a gradient. The anti-aliased context asks for
// the shown part, masked (GetMaskedImage), and turns it and applies the
// gradient itself; the device-context context, which cannot turn bitmaps,
// sets the angle and centre and asks for a ready bitmap (GetDrawingBitmap).
//
// Turned pictures are made one pixel wider and taller than asked, so that no
// gap shows along the turned edges; the rotation offset tells where their
// top-left lies relative to the unturned picture's.
#pragma once

#include "render/ImageTransformation.h"
#include "render/NestedImageProxy.h"

class Gradient;
class Shape;

class TransformedImageProxy : public NestedImageProxy
{
public:
    // Takes over the caller's reference to inner (a rotated proxy).
    explicit TransformedImageProxy(ImageProxy* inner);
    ~TransformedImageProxy() override;

    // Whole degrees, counter-clockwise on the screen; normalised to 0..359.
    void SetAngle(int degrees);
    // The point turned about, relative to the picture's top-left.
    void SetCentre(const wxPoint& centre);
    // Registered objects, not owned; null for none.
    void SetShape(Shape* shape);
    Shape* GetShape();
    void SetGradient(Gradient* gradient);
    Gradient* GetGradient();
    // Where the last turned picture's top-left lies relative to the unturned one.
    wxPoint GetRotationOffset();

    // The part source scaled to size, masked and turned, as a bitmap (GUI
    // thread); owned by the proxy, kept until the request changes.
    wxBitmap* GetDrawingBitmap(const wxRect& source, const wxSize& size);
    // The part source scaled to size, unturned; masked when the shape masks
    // itself, else the rotated proxy's own picture. Owned by a proxy: read it
    // under this proxy's lock.
    wxImage* GetMaskedImage(const wxRect& source, const wxSize& size);

    wxImage* LoadImage(const wxSize& size) override;
    wxImage* CreateScaledImage(const wxRect& source, const wxSize& size) override;
    // The inner proxy's, not turned by the angle.
    wxSize GetSize() override;
    int GetOrientation() override;
    // The sizes last asked for: the pictures made are larger and turned.
    wxSize GetCachedImageSize() override;
    wxSize GetCachedScaledImageSize() override;
    // Also drops the drawing bitmap and the masked picture (with
    // kReleaseLarge only the large ones).
    void Release(unsigned flags) override;

private:
    // Stores a new shape or gradient and drops the pictures made with the old.
    template <class Setting>
    void Change(Setting*& field, Setting* value);
    // A new picture of picture turned by the angle; sets the rotation offset.
    wxImage* RotatePicture(const wxImage& picture);
    // The bounding box of the rectangle's corners under the transformation.
    wxRect MapRect(const wxRect& rect) const;
    // A new copy of picture cut to the shape's outline within size.
    wxImage* MaskPicture(const wxImage& picture, const wxSize& size) const;
    void DropDrawingBitmap();
    void DropMaskedImage();

    ImageTransformation m_transformation;
    wxPoint m_rotationOffset;
    wxSize m_lastImageSize;
    wxSize m_lastScaledSize;
    wxRect m_bitmapSource;
    wxSize m_bitmapSize;
    wxRect m_maskedSource;
    wxSize m_maskedSize;
    Shape* m_shape = nullptr;
    Gradient* m_gradient = nullptr;
    wxBitmap* m_drawingBitmap = nullptr;
    wxSize m_drawingBitmapPixels; // the bitmap's own size, as counted
    wxImage* m_maskedImage = nullptr;
};
