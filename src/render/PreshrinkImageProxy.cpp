/*
 * The proxy makes its shrunk copy lazily in GetPreshrunkImage. When preshrinking, it reads the
 * file at reduced scale and scales the result down to fit the preshrink size; otherwise it copies
 * the full image. LoadImage and CreateScaledImage serve requests from that copy when it has enough
 * pixels and otherwise fall back to the file proxy. Release and the destructor drop the copy.
 */
#include "render/PreshrinkImageProxy.h"

#include "foundation/Numbers.h"
#include "render/ImageCache.h"
#include "render/RectHelpers.h"

#include <wx/image.h>

#include <algorithm>

PreshrinkImageProxy::PreshrinkImageProxy(const wxString& fileName, const wxString& originalFileName, const wxSize& preshrinkSize,
    wxBitmapType type)
    : FileImageProxy(fileName, originalFileName, type), m_preshrinkSize(preshrinkSize)
{
}

PreshrinkImageProxy::PreshrinkImageProxy(const PreshrinkImageProxy& other)
    : FileImageProxy(other), m_preshrinkSize(other.m_preshrinkSize)
{
}

PreshrinkImageProxy::~PreshrinkImageProxy()
{
    auto lock = Lock();
    DropPicture(m_preshrunkImage);
}

wxImage* PreshrinkImageProxy::LoadImage(const wxSize& size)
{
    auto lock = Lock();
    // When preshrinking is off, the copy is the full picture, so every request is served from it.
    if (IsPreshrinking() && (size.x > m_preshrinkSize.x || size.y > m_preshrinkSize.y))
        return FileImageProxy::LoadImage(size);
    return CoverScaleImage(*GetPreshrunkImage(), size);
}

wxImage* PreshrinkImageProxy::CreateScaledImage(const wxRect& source, const wxSize& size)
{
    auto lock = Lock();
    // A result at least as wide as the source part needs the file's full resolution.
    if (size.x >= source.width)
        return FileImageProxy::CreateScaledImage(source, size);
    wxImage* part = CutFromPreshrunk(source, size);
    if (!part)
        return FileImageProxy::CreateScaledImage(source, size);
    // A cut that already has the requested size is returned without rescaling.
    if (part->GetSize() == size)
        return part;
    wxImage* scaled = CoverScaleImage(*part, size);
    delete part;
    return scaled;
}

wxImage* PreshrinkImageProxy::CutFromPreshrunk(const wxRect& source, const wxSize& size)
{
    const wxImage* preshrunk = GetPreshrunkImage();
    const int width = GetSize().x;
    const int pw = preshrunk->GetWidth();
    const int ph = preshrunk->GetHeight();
    // Example: a picture 4000 wide with a copy 1000 wide maps a source width of 800 to 200 pixels,
    // so a request 300 wide gets null.
    if (width <= 0 || MulDivRound(pw, source.width, width) < size.x)
        return nullptr;
    // The width ratio maps all four numbers into the preshrunk picture.
    wxRect mapped(MulDivRound(pw, source.x, width), MulDivRound(pw, source.y, width), MulDivRound(pw, source.width, width),
        MulDivRound(pw, source.height, width));
    // Rounding the four values separately can push the mapped part a pixel past the copy's edge,
    // so the part is clamped.
    if (mapped.x + mapped.width > pw)
        mapped.width = pw - mapped.x;
    if (mapped.y + mapped.height > ph)
        mapped.height = ph - mapped.y;
    if (mapped == wxRect(0, 0, pw, ph))
        return new wxImage(*preshrunk);
    // GetSubImage needs a non-empty rectangle that lies inside the picture.
    if (mapped.IsEmpty() || !wxRect(0, 0, pw, ph).Contains(mapped))
        return nullptr;
    return new wxImage(preshrunk->GetSubImage(mapped));
}

wxSize PreshrinkImageProxy::GetSize()
{
    auto lock = Lock();
    if (IsPreshrinking() && !IsSizeKnown())
        GetPreshrunkImage();
    return FileImageProxy::GetSize();
}

void PreshrinkImageProxy::Release(unsigned flags)
{
    auto lock = Lock();
    FileImageProxy::Release(flags);
    // The copy is dropped only when IsReleased accepts its size for these flags.
    if (m_preshrunkImage && IsReleased(m_preshrunkImage->GetSize(), flags))
        DropPicture(m_preshrunkImage);
}

wxSize PreshrinkImageProxy::GetPreshrunkSize()
{
    auto lock = Lock();
    return m_preshrunkImage ? m_preshrunkImage->GetSize() : wxSize(0, 0);
}

wxImage* PreshrinkImageProxy::GetPreshrunkImage()
{
    auto lock = Lock();
    if (m_preshrunkImage)
        return m_preshrunkImage;
    TouchCachedImage(this);
    if (!IsPreshrinking()) {
        m_preshrunkImage = new wxImage(*LoadFullImage());
    } else {
        wxImage* read = LoadReducedImage(m_preshrinkSize);
        // The reduced read may already fit the preshrink size, in which case it is kept as it is.
        if (read->GetWidth() <= m_preshrinkSize.x && read->GetHeight() <= m_preshrinkSize.y) {
            m_preshrunkImage = read;
        } else {
            wxRect fit;
            // FitRect keeps the aspect ratio. Using at least 1 pixel keeps a very thin picture
            // from scaling to a zero width or height.
            FitRect(wxRect(read->GetSize()), wxRect(m_preshrinkSize), &fit, 0);
            const wxImageResizeQuality quality = static_cast<wxImageResizeQuality>(GetImageScaleQuality());
            m_preshrunkImage = new wxImage(read->Scale(std::max(fit.width, 1), std::max(fit.height, 1), quality));
            delete read;
        }
    }
    AddCachedPixels(*m_preshrunkImage);
    return m_preshrunkImage;
}

bool PreshrinkImageProxy::IsPreshrinking() const
{
    // A value of -1 on either side switches preshrinking off.
    return m_preshrinkSize.x != -1 && m_preshrinkSize.y != -1;
}
