// The picture of a photo as the user sees it: the inner (file) proxy's
// picture turned by quarter turns, mirrored and coloured, in that order.
// Until a rotation or mirror is set, both are derived once from the camera
// orientation the file tells, so that photos taken with a turned camera
// appear upright; setting either ends the derivation without performing it.
#pragma once

#include "render/NestedImageProxy.h"

class ColorEffect;
class ImageMirror;
class ImageRotation;

class RotatedImageProxy : public NestedImageProxy
{
public:
    // Takes over the caller's reference to inner.
    explicit RotatedImageProxy(ImageProxy* inner);
    // The same with its filters set at once, as a stored picture names them
    // (each may be null): the file's orientation is not derived. Takes over
    // effect.
    RotatedImageProxy(ImageProxy* inner, ImageRotation* rotation, ImageMirror* mirror, ColorEffect* effect);
    // Shares inner proxy, rotation and mirror; copies the colour effect.
    RotatedImageProxy(const RotatedImageProxy& other);
    ~RotatedImageProxy() override;

    // Rotation and mirror are registered objects, not owned; null for none.
    void SetRotation(ImageRotation* rotation);
    ImageRotation* GetRotation();
    void SetMirror(ImageMirror* mirror);
    ImageMirror* GetMirror();
    // Takes over effect (null for none) and drops the old one.
    void SetColorEffect(ColorEffect* effect);
    ColorEffect* GetColorEffect();

    // The inner size, swapped by a quarter turn.
    wxSize GetSize() override;
    // The file's orientation, whether applied or not.
    int GetOrientation() override;
    wxImage* LoadImage(const wxSize& size) override;
    wxImage* CreateScaledImage(const wxRect& source, const wxSize& size) override;

private:
    // Rotation and mirror: setting one ends the derivation and drops this
    // proxy's pictures when it changes; asking derives first.
    template <class Filter>
    void SetFilter(Filter*& field, Filter* filter);
    template <class Filter>
    Filter* GetFilter(Filter* const& field);
    // Applies the file's orientation when it is still pending.
    void DeriveOrientation();
    // The size the inner picture must have to give size after the rotation.
    wxSize InnerSize(const wxSize& size) const;
    // A new picture: rotation, then mirror, then colour effect.
    wxImage* ApplyFilters(const wxImage& picture) const;

    ImageRotation* m_rotation = nullptr;
    ImageMirror* m_mirror = nullptr;
    ColorEffect* m_effect = nullptr;
    bool m_orientationPending = true;
};
