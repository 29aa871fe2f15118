#include "render/CachingImageProxyFactory.h"

#include "render/ImageProxy.h"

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
    const wxArrayString names = m_proxies.GetKeys();
    for (const wxString& name : names) {
        ImageProxy* proxy = m_proxies.Get(name);
        // A count of 1 is the map's own reference: with no other holder,
        // a new one can only come through GetProxy, which waits for the lock.
        if (proxy->GetRefCount() != 1)
            continue;
        m_proxies.Remove(name);
        proxy->DecRef();
    }
}
