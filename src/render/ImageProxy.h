// A reference-counted picture produced on demand at the size the caller asks
// for. The proxy keeps the last result of each kind of request (whole
// picture, part of the picture, bitmap), so that drawing the same picture
// again costs nothing; every kept picture is counted in the image cache.
//
// Threads: the GUI thread, the thumbnail worker, the wizard's preload thread
// and the document loader may ask the same proxy. Every public operation
// takes the proxy's lock, a recursive mutex that a nested proxy shares with
// its inner proxy, so a chain of proxies over one file has one lock. The
// pointers the getters return belong to the proxy: another thread's request
// or the cache may replace or drop them at any moment, so a thread keeps
// the lock (Lock()) for as long as it reads such a picture, and copies that
// leave the lock are deep copies (wxImage::Copy), because the toolkit's
// picture data is shared through a plain, unlocked count. Lock order: a
// caching factory's lock, then a proxy's lock, then the image cache's locks;
// a proxy that draws other proxies (a page) takes its own lock before
// theirs. A reference that the cache lets go of is given back when the
// thread leaves its outermost proxy lock, so that a proxy ending there never
// waits for its lock while the thread holds another's. Bitmaps are made,
// drawn and deleted on the GUI thread only: a bitmap dropped on another
// thread is handed to the GUI thread to delete.
//
// A kind's own operations begin with `auto lock = Lock();`.
#pragma once

#include "foundation/RefCounter.h"
#include "render/ImageCacheEntry.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <mutex>

class FileImageProxy;
class wxBitmap;
class wxDateTime;
class wxImage;

class ImageProxy : public RefCounter
{
public:
    // Bits of the Release flags. Kinds test kReleaseLarge before kReleaseAll.
    enum ReleaseFlags : unsigned {
        kReleaseAll = 1,   // drop every cached picture and bitmap
        kReleaseDeep = 2,  // pass on to inner proxies; a file proxy forgets a failed read
        kReleaseLarge = 4, // drop only the pictures above the large-picture threshold
    };

    ImageProxy();
    ~ImageProxy() override;
    ImageProxy(const ImageProxy&) = delete;
    ImageProxy& operator=(const ImageProxy&) = delete;

    // A new picture of the whole picture at size; the caller owns it. Never null.
    virtual wxImage* LoadImage(const wxSize& size) = 0;
    // A new bitmap of the picture at size (GUI thread); the caller owns it.
    virtual wxBitmap* CreateBitmap(const wxSize& size);
    // A new picture of the part source of the full-size picture, scaled to size.
    virtual wxImage* CreateScaledImage(const wxRect& source, const wxSize& size);
    virtual bool IsOk() = 0;
    // The key of the picture: a file path, or a fixed text without a file.
    virtual const wxString& GetFileName() = 0;
    // The path under which the user chose the picture.
    virtual const wxString& GetOriginalFileName();
    // The file time the proxy remembers; null when unknown.
    virtual const wxDateTime* GetModificationTime();
    virtual bool HasFileChanged();
    virtual void SetModificationTime(const wxDateTime& time);
    // Looks at the file and drops the cached pictures when it changed.
    virtual void CheckFile();
    // The size of the whole picture as this proxy presents it.
    virtual wxSize GetSize() = 0;
    // The camera orientation 1 to 8 (1 = as stored).
    virtual int GetOrientation() = 0;
    // The sizes the cached items answer to; (0, 0) when there is none.
    virtual wxSize GetCachedImageSize();
    virtual wxSize GetCachedScaledImageSize();
    virtual wxSize GetCachedBitmapSize();
    // Drops cached pictures by ReleaseFlags.
    virtual void Release(unsigned flags);
    // Told once when the program ends.
    virtual void OnExit();
    // The proxy as one over a picture file, or null: what a save asks of
    // every picture, cheaper than a dynamic_cast.
    virtual FileImageProxy* AsFileProxy() { return nullptr; }

    // The whole picture at size, the part source at size, the whole picture
    // as a bitmap (GUI thread). The proxy owns the result; it stays valid
    // until the next request of the same kind with other arguments, a
    // release that drops it, or the proxy's end.
    wxImage* GetImage(const wxSize& size);
    wxImage* GetScaledImage(const wxRect& source, const wxSize& size);
    wxBitmap* GetBitmap(const wxSize& size);

    // Holds a proxy's lock for its scope. When a thread leaves its outermost
    // proxy lock, it gives back the cache references that the cache let go
    // of meanwhile (see ReleaseWhenUnlocked).
    class Locker
    {
    public:
        Locker(std::recursive_mutex& mutex, bool tryOnly);
        ~Locker();
        Locker(const Locker&) = delete;
        Locker& operator=(const Locker&) = delete;
        bool OwnsLock() const { return m_owns; }

    private:
        std::recursive_mutex& m_mutex;
        // The lock the thread took last before this one.
        const std::recursive_mutex* m_previous;
        bool m_owns;
        // The thread held this lock last already: nothing was locked.
        bool m_reentered = false;
    };

    // The proxy's lock, held by a thread for as long as it reads a picture
    // that a getter returned.
    Locker Lock() const;

    // For the image cache: Release(flags) unless another thread holds the
    // proxy's lock right now; answers whether it released.
    bool ReleaseIfUnused(unsigned flags);

    // Deletes the bitmaps that other threads dropped; runs on the GUI thread
    // (queued there by itself when a bitmap is dropped elsewhere).
    static void DeletePendingBitmaps();
    // Starts fetching the proxy's lock (for a caller about to take the
    // locks of many proxies).
    void PrefetchLock() const { __builtin_prefetch(m_mutex.get()); }

    // Gives back a reference now when the thread holds no proxy's lock, and
    // otherwise when it leaves its outermost one: a proxy that ends takes
    // its own lock (a nested one its inner proxy's), and waiting for it
    // while holding another proxy's lock could deadlock against a thread
    // that holds them the other way round.
    static void ReleaseWhenUnlocked(ImageProxy* proxy);

    // The proxy's places on the image cache's lists; for the cache only.
    ImageCacheEntry& GetCacheEntry() { return m_cacheEntry; }

protected:
    // A proxy that works on another's pictures shares that proxy's lock from
    // the start; without one it has a lock of its own.
    explicit ImageProxy(const ImageProxy* lockOwner);
    // Drops the three cached items with their pixel counts.
    void DropCachedItems();
    // Whether Release(flags) drops a kept picture of this size: with
    // kReleaseLarge only a large one, otherwise with kReleaseAll any.
    static bool IsReleased(const wxSize& size, unsigned flags);
    // Deletes a picture after taking its pixels out of the counters.
    static void DropPicture(wxImage*& picture);
    // Deletes a bitmap now on the GUI thread, later there from elsewhere.
    static void DisposeBitmap(wxBitmap* bitmap);
    // Disposes of a bitmap after taking its counted pixels out of the counters.
    static void DropBitmap(wxBitmap*& bitmap, const wxSize& counted);

    void OnLastRelease() override;

private:
    void DropBitmap();
    void DropScaledImage();

    std::shared_ptr<std::recursive_mutex> m_mutex;
    wxImage* m_image = nullptr;
    wxBitmap* m_bitmap = nullptr;
    wxSize m_bitmapSize;
    wxImage* m_scaledImage = nullptr;
    wxRect m_scaledSource;
    ImageCacheEntry m_cacheEntry;
};

// The picture scaled to cover size exactly, centred, the excess cut off
// equally on both sides; a picture of size already shares its data.
wxImage* CoverScaleImage(const wxImage& picture, const wxSize& size);
