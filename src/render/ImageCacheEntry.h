// Where a picture proxy stands on the image cache's lists, kept in the proxy
// so that the cache takes it off a list in constant time. A node is null
// while the proxy is not on that list; each is read and changed only under
// the lock of its list. The list of every live proxy runs through the
// entries themselves, so that making a proxy allocates nothing for it.
#pragma once

#include "render/ImageProxyList.h"

struct ImageCacheEntry {
    ImageProxy* previousLive = nullptr;               // proxy-list lock
    ImageProxy* nextLive = nullptr;                   // proxy-list lock
    bool live = false;                                // proxy-list lock
    ImageProxyList::compatibility_iterator recent{};  // recent-list lock
    ImageProxyList::compatibility_iterator idle{};    // idle-list lock
};
