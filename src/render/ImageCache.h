// The process-wide budget of decoded pictures. Every picture or bitmap that a
// proxy keeps is counted here by its pixels (width × height, never bytes), in
// the large counter when it has more pixels than the large-picture threshold
// and in the small counter otherwise. Proxies that make pictures move to the
// recent end of a least-recently-used list; when the large counter is above
// its budget the oldest proxies give back their large pictures and move to
// the idle list, and when the small counter is above its budget idle proxies
// give back all their pictures.
//
// Threads: the GUI thread, the thumbnail worker, the wizard's preload thread
// and the document loader all come here. Three locks guard the lists, always
// taken in this order: recent-list lock, proxy-list lock, idle-list lock. A
// caching factory's lock comes before all three, and a proxy's own lock
// (ImageProxy::Lock) before the recent-list lock; the cache itself only ever
// tries a proxy's lock and passes over a proxy that another thread is using.
// Cache references are given back only after the locks are left, and after
// the thread has left its proxy locks too, so that a proxy that ends there
// can take its own lock. The counters, budgets,
// threshold and resize quality are atomics.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class ImageProxy;
class wxBitmap;
class wxImage;

// The resize quality (a wxImageResizeQuality) used whenever a proxy scales a
// picture; bicubic unless changed.
void SetImageScaleQuality(int quality);
int GetImageScaleQuality();

// Pictures with more pixels than this are large; 0 until set.
void SetLargeImageThreshold(int pixels);
int GetLargeImageThreshold();
bool IsLargeImage(const wxSize& size);

// The budgets in pixels; each setter releases at once when its counter is
// already above the new budget.
void SetLargeImageCacheLimit(size_t pixels);
size_t GetLargeImageCacheLimit();
void SetSmallImageCacheLimit(size_t pixels);
size_t GetSmallImageCacheLimit();

// The pixels now counted in each class.
uint64_t GetLargeCachedPixels();
uint64_t GetSmallCachedPixels();

// "Pixel Cache: <threshold>K / <large budget>M / <small budget>M\n" for the
// program's information text.
wxString FormatImageCacheSettings();

// Called by a proxy before it makes a new picture: the proxy becomes the most
// recent one and the budgets are enforced.
void TouchCachedImage(ImageProxy* proxy);

// Count a kept picture in, or out, by its size at that moment.
void AddCachedPixels(const wxSize& size);
void AddCachedPixels(const wxImage& image);
void AddCachedPixels(const wxBitmap& bitmap);
void RemoveCachedPixels(const wxSize& size);
void RemoveCachedPixels(const wxImage& image);
void RemoveCachedPixels(const wxBitmap& bitmap);

// Called by the proxy's constructor and when it ends.
void RegisterImageProxy(ImageProxy* proxy);
void UnregisterImageProxy(ImageProxy* proxy);

// Takes back the large pictures of every proxy on the recent list (when a
// document closes and at exit); proxies that only the cache still held end.
void ReleaseLargeImages();

// Tells every live proxy that the program ends.
void NotifyImageProxiesAtExit();
