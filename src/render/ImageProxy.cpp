#include "render/ImageProxy.h"

#include "render/ImageCache.h"
#include "render/RectHelpers.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// Bitmaps dropped on threads other than the GUI thread wait here until the
// GUI thread deletes them. The lock is a leaf: nothing else is taken under it.
struct PendingBitmaps {
    std::mutex lock;
    std::vector<wxBitmap*> bitmaps;
    std::atomic<bool> queued{false};
};

// How many proxy locks this thread holds, and the references it gives back
// when it holds none.
thread_local int t_lockDepth = 0;
thread_local std::vector<ImageProxy*> t_unlockedReleases;
// The proxy lock this thread took last and still holds. Lockers live on the
// stack, so they end in the reverse order they began.
thread_local const std::recursive_mutex* t_innermostLock = nullptr;

PendingBitmaps& Pending()
{
    // Never destroyed: proxies may still end during static destruction.
    static PendingBitmaps* pending = new PendingBitmaps;
    return *pending;
}

bool IsWholePicture(const wxRect& source, const wxSize& size)
{
    return source.x == 0 && source.y == 0 && source.GetSize() == size;
}

// The program only asks for parts inside the picture; anything else is cut
// to the picture, and a part wholly outside it stands for the whole.
wxRect ClampToPicture(const wxRect& source, const wxSize& size)
{
    const wxRect whole(size);
    const wxRect part = source.Intersect(whole);
    return part.IsEmpty() ? whole : part;
}

}

ImageProxy::ImageProxy() : ImageProxy(nullptr)
{
}

ImageProxy::ImageProxy(const ImageProxy* lockOwner)
    : m_mutex(lockOwner ? lockOwner->m_mutex : std::make_shared<std::recursive_mutex>())
{
    RegisterImageProxy(this);
}

ImageProxy::~ImageProxy()
{
    {
        auto lock = Lock();
        DropCachedItems();
    }
    UnregisterImageProxy(this);
}

void ImageProxy::OnLastRelease()
{
    // Off the cache's lists first, so that no other thread reaches the proxy
    // while its destructors run.
    UnregisterImageProxy(this);
    delete this;
}

ImageProxy::Locker::Locker(std::recursive_mutex& mutex, bool tryOnly)
    : m_mutex(mutex), m_previous(t_innermostLock), m_owns(true)
{
    // The getters of a chain of proxies lock again what their caller holds:
    // that costs nothing.
    if (t_innermostLock == &mutex) {
        m_reentered = true;
        return;
    }
    if (tryOnly)
        m_owns = m_mutex.try_lock();
    else
        m_mutex.lock();
    if (!m_owns)
        return;
    ++t_lockDepth;
    t_innermostLock = &mutex;
}

ImageProxy::Locker::~Locker()
{
    if (!m_owns || m_reentered)
        return;
    t_innermostLock = m_previous;
    m_mutex.unlock();
    if (--t_lockDepth > 0 || t_unlockedReleases.empty())
        return;
    std::vector<ImageProxy*> releases;
    releases.swap(t_unlockedReleases);
    for (ImageProxy* proxy : releases)
        proxy->DecRef();
}

ImageProxy::Locker ImageProxy::Lock() const
{
    return Locker(*m_mutex, false);
}

void ImageProxy::ReleaseWhenUnlocked(ImageProxy* proxy)
{
    if (t_lockDepth > 0)
        t_unlockedReleases.push_back(proxy);
    else
        proxy->DecRef();
}

bool ImageProxy::ReleaseIfUnused(unsigned flags)
{
    Locker lock(*m_mutex, true);
    if (!lock.OwnsLock())
        return false;
    Release(flags);
    return true;
}

wxBitmap* ImageProxy::CreateBitmap(const wxSize& size)
{
    auto lock = Lock();
    return new wxBitmap(*GetImage(size), -1, 1.0);
}

wxImage* ImageProxy::CreateScaledImage(const wxRect& source, const wxSize& size)
{
    auto lock = Lock();
    const wxImage* full = GetImage(GetSize());
    const wxRect part = ClampToPicture(source, full->GetSize());
    wxImage* cut = IsWholePicture(part, full->GetSize()) ? new wxImage(*full) : new wxImage(full->GetSubImage(part));
    if (part.GetSize() == size)
        return cut;
    wxImage* scaled = CoverScaleImage(*cut, size);
    delete cut;
    return scaled;
}

const wxString& ImageProxy::GetOriginalFileName()
{
    return GetFileName();
}

const wxDateTime* ImageProxy::GetModificationTime()
{
    return nullptr;
}

bool ImageProxy::HasFileChanged()
{
    return false;
}

void ImageProxy::SetModificationTime(const wxDateTime&)
{
}

void ImageProxy::CheckFile()
{
}

wxSize ImageProxy::GetCachedImageSize()
{
    auto lock = Lock();
    return m_image ? m_image->GetSize() : wxSize(0, 0);
}

wxSize ImageProxy::GetCachedScaledImageSize()
{
    auto lock = Lock();
    return m_scaledImage ? m_scaledImage->GetSize() : wxSize(0, 0);
}

wxSize ImageProxy::GetCachedBitmapSize()
{
    auto lock = Lock();
    return m_bitmap ? m_bitmapSize : wxSize(0, 0);
}

void ImageProxy::Release(unsigned flags)
{
    auto lock = Lock();
    if (m_image && IsReleased(m_image->GetSize(), flags))
        DropPicture(m_image);
    if (m_bitmap && IsReleased(m_bitmapSize, flags))
        DropBitmap();
    if (m_scaledImage && IsReleased(m_scaledImage->GetSize(), flags))
        DropScaledImage();
}

bool ImageProxy::IsReleased(const wxSize& size, unsigned flags)
{
    if (flags & kReleaseLarge)
        return IsLargeImage(size);
    return (flags & kReleaseAll) != 0;
}

void ImageProxy::OnExit()
{
}

wxImage* ImageProxy::GetImage(const wxSize& size)
{
    auto lock = Lock();
    if (m_image && GetCachedImageSize() == size)
        return m_image;
    DropPicture(m_image);
    TouchCachedImage(this);
    m_image = LoadImage(size);
    AddCachedPixels(*m_image);
    return m_image;
}

wxImage* ImageProxy::GetScaledImage(const wxRect& source, const wxSize& size)
{
    auto lock = Lock();
    if (m_scaledImage && GetCachedScaledImageSize() == size && m_scaledSource == source)
        return m_scaledImage;
    DropScaledImage();
    TouchCachedImage(this);
    m_scaledImage = CreateScaledImage(source, size);
    m_scaledSource = source;
    AddCachedPixels(*m_scaledImage);
    return m_scaledImage;
}

wxBitmap* ImageProxy::GetBitmap(const wxSize& size)
{
    wxASSERT_MSG(wxIsMainThread(), "bitmaps belong to the GUI thread");
    DeletePendingBitmaps();
    auto lock = Lock();
    if (m_bitmap && GetCachedBitmapSize() == size)
        return m_bitmap;
    DropBitmap();
    TouchCachedImage(this);
    m_bitmap = CreateBitmap(size);
    m_bitmapSize = m_bitmap->GetSize();
    AddCachedPixels(m_bitmapSize);
    return m_bitmap;
}

void ImageProxy::DropCachedItems()
{
    DropPicture(m_image);
    DropBitmap();
    DropScaledImage();
}

void ImageProxy::DropPicture(wxImage*& picture)
{
    if (!picture)
        return;
    RemoveCachedPixels(*picture);
    delete picture;
    picture = nullptr;
}

void ImageProxy::DropBitmap()
{
    DropBitmap(m_bitmap, m_bitmapSize);
}

void ImageProxy::DropBitmap(wxBitmap*& bitmap, const wxSize& counted)
{
    if (!bitmap)
        return;
    RemoveCachedPixels(counted);
    DisposeBitmap(bitmap);
    bitmap = nullptr;
}

void ImageProxy::DropScaledImage()
{
    DropPicture(m_scaledImage);
    m_scaledSource = wxRect();
}

void ImageProxy::DisposeBitmap(wxBitmap* bitmap)
{
    if (!bitmap)
        return;
    if (wxIsMainThread()) {
        delete bitmap;
        return;
    }
    PendingBitmaps& pending = Pending();
    {
        std::lock_guard<std::mutex> guard(pending.lock);
        pending.bitmaps.push_back(bitmap);
    }
    if (wxTheApp && !pending.queued.exchange(true))
        wxTheApp->CallAfter(&ImageProxy::DeletePendingBitmaps);
}

void ImageProxy::DeletePendingBitmaps()
{
    wxASSERT(wxIsMainThread());
    PendingBitmaps& pending = Pending();
    std::vector<wxBitmap*> bitmaps;
    {
        std::lock_guard<std::mutex> guard(pending.lock);
        bitmaps.swap(pending.bitmaps);
        pending.queued = false;
    }
    for (wxBitmap* bitmap : bitmaps)
        delete bitmap;
}

wxImage* CoverScaleImage(const wxImage& picture, const wxSize& requested)
{
    // Sizes are positive in every call the program makes; an empty side
    // gets one pixel rather than an invalid picture.
    const wxSize size(std::max(requested.x, 1), std::max(requested.y, 1));
    if (picture.GetSize() == size)
        return new wxImage(picture);
    wxRect cover;
    CoverRect(wxRect(picture.GetSize()), wxRect(size), &cover, wxALIGN_CENTRE);
    const wxImage scaled = picture.Scale(cover.width, cover.height, static_cast<wxImageResizeQuality>(GetImageScaleQuality()));
    if (scaled.GetSize() == size)
        return new wxImage(scaled);
    // The covering rectangle never leaves a border, so the middle part is
    // cut out; the toolkit's resize with a filled border is the fallback.
    const wxRect middle(-cover.x, -cover.y, size.x, size.y);
    if (wxRect(scaled.GetSize()).Contains(middle))
        return new wxImage(scaled.GetSubImage(middle));
    return new wxImage(scaled.Size(size, cover.GetPosition(), -1, -1, -1));
}
