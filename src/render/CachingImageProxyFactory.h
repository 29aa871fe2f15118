// A factory that keeps one proxy per file name, so that every element that
// shows the same file shares one proxy and its cached pictures. Proxies stay
// filed until Purge finds that nobody else holds them.
//
// Threads: GetProxy and Purge run under the factory's own lock, which comes
// before any proxy's lock and the image cache's locks.
#pragma once

#include "render/ImageProxyFactory.h"
#include "render/ImageProxyMap.h"

#include <mutex>

class CachingImageProxyFactory : public ImageProxyFactory
{
public:
    CachingImageProxyFactory() = default;
    // The proxies still filed are not released: purge before the end.
    ~CachingImageProxyFactory() override = default;
    CachingImageProxyFactory(const CachingImageProxyFactory&) = delete;
    CachingImageProxyFactory& operator=(const CachingImageProxyFactory&) = delete;

    // The proxy filed under fileName, made when there is none; an existing
    // proxy keeps its original file name and type.
    ImageProxy* GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type) override;
    // A new proxy with one reference.
    virtual ImageProxy* CreateProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type) = 0;

    // Releases, in key order, every proxy that only the factory holds.
    void Purge();

private:
    ImageProxyMap m_proxies;
    std::mutex m_lock;
};
