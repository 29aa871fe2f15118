/*
 * Shows an inner proxy's picture turned, mirrored and colour-filtered, in that order. The turn and
 * mirror are taken from the orientation table at most once per proxy, on the first query or load,
 * unless a setter has already cleared the pending flag. Sizes and loads go through InnerSize,
 * which turns a requested size into the size the inner proxy must supply. ApplyFilters then builds
 * the shown picture from a copy. Every accessor takes the proxy lock. A setter calls
 * Release(kReleaseAll) only when the filter really changes.
 */
#include "render/RotatedImageProxy.h"

#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"

#include <wx/image.h>

namespace {

struct OrientationFilters {
    const char* rotation;
    const char* mirror;
};

// The camera's EXIF orientation 1 to 8 as the turn and mirror that make the
// stored picture upright (the turn is applied first).
const OrientationFilters kOrientationFilters[] = {
    {"", ""},          // 1: as stored
    {"", "h"},         // 2
    {"", "both"},      // 3
    {"", "v"},         // 4
    {"left", "v"},     // 5
    {"right", ""},     // 6
    {"right", "v"},    // 7
    {"left", ""},      // 8
};

}

// Filters stay null and the orientation stays pending, so the first size query or load derives
// them.
RotatedImageProxy::RotatedImageProxy(ImageProxy* inner) : NestedImageProxy(inner) {}

// No other thread reaches the proxy before it is made: the filters need no lock.
RotatedImageProxy::RotatedImageProxy(ImageProxy* inner, ImageRotation* rotation, ImageMirror* mirror,
                                     ColorEffect* effect)
    : NestedImageProxy(inner), m_rotation(rotation), m_mirror(mirror), m_effect(effect), m_orientationPending(false)
{
}

RotatedImageProxy::RotatedImageProxy(const RotatedImageProxy& other) : NestedImageProxy(other)
{
    // The source's lock is held while its filters are read, so a setter running at the same time
    // cannot leave a half-copied state.
    auto lock = other.Lock();
    m_rotation = other.m_rotation;
    m_mirror = other.m_mirror;
    // The colour effect is owned, so it is cloned; sharing it would make both destructors delete
    // it.
    m_effect = other.m_effect ? static_cast<ColorEffect*>(other.m_effect->Clone()) : nullptr;
    m_orientationPending = other.m_orientationPending;
}

RotatedImageProxy::~RotatedImageProxy()
{
    auto lock = Lock();
    delete m_effect;
}

void RotatedImageProxy::DeriveOrientation()
{
    if (!m_orientationPending)
        return;
    // Cleared before the inner orientation is read, so an out-of-range value (0, 1, 9) is asked
    // for only once and leaves the filters as they are.
    m_orientationPending = false;
    // With no inner proxy the picture counts as upright (1).
    const int orientation = GetInner() ? GetInner()->GetOrientation() : 1;
    if (orientation < 2 || orientation > 8)
        return;
    // Orientation 6 reads entry 5, {"right", ""}: a right turn and no mirror.
    const OrientationFilters& filters = kOrientationFilters[orientation - 1];
    m_rotation = FindImageRotation(filters.rotation);
    m_mirror = FindImageMirror(filters.mirror);
}

template <class Filter>
void RotatedImageProxy::SetFilter(Filter*& field, Filter* filter)
{
    auto lock = Lock();
    // Even setting the same filter ends the derivation, so the file's orientation can never later
    // overwrite an explicit choice.
    m_orientationPending = false;
    if (filter == field)
        return;
    // The release comes before the field changes, and only when the filter differs.
    Release(kReleaseAll);
    field = filter;
}

template <class Filter>
Filter* RotatedImageProxy::GetFilter(Filter* const& field)
{
    auto lock = Lock();
    // Deriving first means a query before any load already sees the orientation's filters.
    DeriveOrientation();
    return field;
}

void RotatedImageProxy::SetRotation(ImageRotation* rotation)
{
    SetFilter(m_rotation, rotation);
}

ImageRotation* RotatedImageProxy::GetRotation()
{
    return GetFilter(m_rotation);
}

void RotatedImageProxy::SetMirror(ImageMirror* mirror)
{
    SetFilter(m_mirror, mirror);
}

ImageMirror* RotatedImageProxy::GetMirror()
{
    return GetFilter(m_mirror);
}

void RotatedImageProxy::SetColorEffect(ColorEffect* effect)
{
    auto lock = Lock();
    if (effect == m_effect)
        return;
    Release(kReleaseAll);
    // The old effect is owned by this proxy and is deleted; the new one is adopted.
    delete m_effect;
    m_effect = effect;
}

ColorEffect* RotatedImageProxy::GetColorEffect()
{
    auto lock = Lock();
    return m_effect;
}

wxSize RotatedImageProxy::GetSize()
{
    auto lock = Lock();
    DeriveOrientation();
    // An inner size of 4000×3000 under a quarter turn is reported as 3000×4000.
    return InnerSize(GetInner()->GetSize());
}

int RotatedImageProxy::GetOrientation()
{
    return GetInner()->GetOrientation();
}

wxSize RotatedImageProxy::InnerSize(const wxSize& size) const
{
    if (!m_rotation)
        return size;
    wxRect turned;
    // The whole-picture rectangle's transformed size is the turned size; for a quarter turn the
    // swap is the same in both directions, so a request of 300×400 asks the inner proxy for
    // 400×300.
    m_rotation->TransformRect(wxRect(size), size, &turned);
    return turned.GetSize();
}

wxImage* RotatedImageProxy::LoadImage(const wxSize& size)
{
    auto lock = Lock();
    DeriveOrientation();
    return ApplyFilters(*GetInner()->GetImage(InnerSize(size)));
}

wxImage* RotatedImageProxy::CreateScaledImage(const wxRect& source, const wxSize& size)
{
    auto lock = Lock();
    DeriveOrientation();
    // The source rectangle is given in the turned frame of this size.
    const wxSize turnedSize = GetSize();
    // Back into the file's picture: undo the mirror, then the turn.
    wxRect part = source;
    if (m_mirror)
        m_mirror->TransformRect(part, turnedSize, &part);
    if (m_rotation)
        m_rotation->TransformRect(part, turnedSize, &part);
    // The inner part is scaled to the unturned size and then filtered exactly like a full load.
    return ApplyFilters(*GetInner()->GetScaledImage(part, InnerSize(size)));
}

wxImage* RotatedImageProxy::ApplyFilters(const wxImage& picture) const
{
    // Each filter returns a new picture from the previous one, so the inner proxy's picture is not
    // changed.
    wxImage result = picture;
    if (m_rotation)
        result = m_rotation->Apply(result);
    if (m_mirror)
        result = m_mirror->Apply(result);
    if (m_effect)
        result = m_effect->Apply(result);
    return new wxImage(result);
}
