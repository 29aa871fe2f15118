#include "render/CachingImageProxyFactory.h"

#include "render/ImageProxy.h"

ImageProxy* CachingImageProxyFactory::GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto [found, added] = m_proxies.try_emplace(fileName, nullptr);
    if (added) {
        // A name whose proxy cannot be made is not left filed without one.
        try {
            found->second = CreateProxy(fileName, originalFileName, type);
        } catch (...) {
            m_proxies.erase(found);
            throw;
        }
        m_order.push_back(&*found);
    }
    found->second->IncRef();
    return found->second;
}

void CachingImageProxyFactory::Purge()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A count of 1 is the map's own reference: with no other holder, a new
    // one can only come through GetProxy, which waits for the lock.
    std::vector<ImageProxy*> released;
    size_t kept = 0;
    for (ProxyMap::value_type* entry : m_order) {
        if (entry->second->GetRefCount() != 1) {
            m_order[kept++] = entry;
            continue;
        }
        released.push_back(entry->second);
        m_proxies.erase(entry->first);
    }
    m_order.resize(kept);
    for (ImageProxy* proxy : released)
        proxy->DecRef();
}
