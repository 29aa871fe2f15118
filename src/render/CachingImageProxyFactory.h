// A factory that keeps one proxy per file name, so that every element that
// shows the same file shares one proxy and its cached pictures. Proxies stay
// filed until Purge finds that nobody else holds them.
//
// Threads: GetProxy and Purge run under the factory's own lock, which comes
// before any proxy's lock and the image cache's locks.
#pragma once

#include "render/ImageProxyFactory.h"

#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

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

    // Releases, in the order the names were first asked for, every proxy
    // that only the factory holds.
    void Purge();

private:
    struct NameHash {
        size_t operator()(const wxString& name) const
        {
            return std::hash<std::wstring_view>()(std::wstring_view(name.wc_str(), name.length()));
        }
    };

    using ProxyMap = std::unordered_map<wxString, ImageProxy*, NameHash>;

    // The proxies by name, each with the factory's reference, and their
    // entries in the order they were first asked for (an entry stays where
    // it is while the map grows). A book that is opened asks for each of its
    // pictures: the map keeps each name's hash, so that a look-up compares
    // the name only with its own entry, and a new name is hashed and copied
    // once.
    ProxyMap m_proxies;
    std::vector<ProxyMap::value_type*> m_order;
    std::mutex m_lock;
};
