// A list that owns its items: a null item is not added, a lookup past the
// end gives null, and the items go with the list.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class OwningList
{
public:
    // Takes over item; null is ignored.
    void Add(T* item)
    {
        if (item)
            m_items.emplace_back(item);
    }
    size_t GetCount() const { return m_items.size(); }
    T* Get(size_t index) const { return index < m_items.size() ? m_items[index].get() : nullptr; }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};
