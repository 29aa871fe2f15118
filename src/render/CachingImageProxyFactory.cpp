#include "render/CachingImageProxyFactory.h"

#include "render/ImageProxy.h"

#include <vector>

ImageProxy* CachingImageProxyFactory::GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ImageProxy* proxy = m_proxies.Get(fileName);
    if (!proxy) {
        proxy = CreateProxy(fileName, originalFileName, type);
        m_proxies.Put(fileName, proxy);
    }
    proxy->IncRef();
    return proxy;
}

void CachingImageProxyFactory::Purge()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A count of 1 is the map's own reference: with no other holder, a new
    // one can only come through GetProxy, which waits for the lock.
    std::vector<ImageProxy*> released;
    m_proxies.RemoveIf([&released](const wxString&, ImageProxy* proxy) {
        if (proxy->GetRefCount() != 1)
            return false;
        released.push_back(proxy);
        return true;
    });
    for (ImageProxy* proxy : released)
        proxy->DecRef();
}
