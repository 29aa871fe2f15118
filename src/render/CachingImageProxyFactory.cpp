#include "render/CachingImageProxyFactory.h"

#include "render/ImageProxy.h"

ImageProxy* CachingImageProxyFactory::GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_proxies.find(fileName);
    if (found == m_proxies.end()) {
        found = m_proxies.emplace(fileName, CreateProxy(fileName, originalFileName, type)).first;
        m_order.push_back(fileName);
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
    for (wxString& name : m_order) {
        const auto found = m_proxies.find(name);
        if (found->second->GetRefCount() != 1) {
            m_order[kept++].swap(name);
            continue;
        }
        released.push_back(found->second);
        m_proxies.erase(found);
    }
    m_order.resize(kept);
    for (ImageProxy* proxy : released)
        proxy->DecRef();
}
