// The rendered previews a picker made for its book, each held by one
// reference that Clear gives back. Entries keep the catalogue object they
// show (a background or a content layout), for its display name and range.
#pragma once

#include <vector>

class NamedObject;
class RangeRestricted;
class RenderedImageProxy;

struct Preview {
    RenderedImageProxy* proxy;
    const NamedObject* object;
    const RangeRestricted* range;
};

class PreviewList
{
public:
    PreviewList() = default;
    ~PreviewList() { Clear(); }
    PreviewList(const PreviewList&) = delete;
    PreviewList& operator=(const PreviewList&) = delete;

    // Takes over the proxy's reference.
    void Add(RenderedImageProxy* proxy, const NamedObject& object, const RangeRestricted& range)
    {
        m_previews.push_back({proxy, &object, &range});
    }
    void Clear();

    std::vector<Preview>::const_iterator begin() const { return m_previews.begin(); }
    std::vector<Preview>::const_iterator end() const { return m_previews.end(); }

private:
    std::vector<Preview> m_previews;
};
