// A string-keyed map that remembers the order in which keys were first added
// and may own (delete) its values. Readers walk the keys in that order, so the
// first entry read from a file stays the first one offered.
#pragma once

#include <wx/arrstr.h>
#include <wx/hashmap.h>
#include <wx/string.h>

WX_DECLARE_STRING_HASH_MAP(void*, OrderedMap_P);

template <class T>
class OrderedMap
{
public:
    OrderedMap() : m_entries(100) {}
    ~OrderedMap() { Clear(); }
    OrderedMap(const OrderedMap&) = delete;
    OrderedMap& operator=(const OrderedMap&) = delete;

    // Stores value under key. A new key goes to the end of the key order; an
    // existing key keeps its place and an owning map deletes the old value
    // (unless the caller hands back the very value that is stored).
    void Put(const wxString& key, T* value)
    {
        OrderedMap_P::iterator it = m_entries.find(key);
        if (it == m_entries.end()) {
            m_keys.Add(key);
            m_entries[key] = value;
            return;
        }
        T* old = static_cast<T*>(it->second);
        if (m_ownsValues && old && old != value)
            delete old;
        it->second = value;
    }

    // The value under key, or null when the key is not in the map.
    T* Get(const wxString& key) const
    {
        OrderedMap_P::const_iterator it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : static_cast<T*>(it->second);
    }

    bool Contains(const wxString& key) const { return m_entries.find(key) != m_entries.end(); }

    // Removes key and its value (deleted when owning); false when key is absent.
    bool Remove(const wxString& key)
    {
        OrderedMap_P::iterator it = m_entries.find(key);
        if (it == m_entries.end())
            return false;
        if (m_ownsValues)
            delete static_cast<T*>(it->second);
        m_entries.erase(it);
        m_keys.Remove(key);
        return true;
    }

    // Removes, going through the keys in order, every entry for which
    // remove(key, value) is true (deleting the value when owning); the key
    // order is mended once at the end, so a purge of many keys stays linear.
    template <class Predicate>
    size_t RemoveIf(Predicate remove)
    {
        size_t kept = 0;
        for (size_t i = 0; i < m_keys.GetCount(); ++i) {
            OrderedMap_P::iterator it = m_entries.find(m_keys[i]);
            T* value = static_cast<T*>(it->second);
            if (!remove(static_cast<const wxString&>(m_keys[i]), value)) {
                if (kept != i)
                    m_keys[kept].swap(m_keys[i]);
                ++kept;
                continue;
            }
            if (m_ownsValues)
                delete value;
            m_entries.erase(it);
        }
        const size_t removed = m_keys.GetCount() - kept;
        if (removed > 0)
            m_keys.RemoveAt(kept, removed);
        return removed;
    }

    // Removes every entry, deleting the values when owning.
    void Clear()
    {
        if (m_ownsValues) {
            for (OrderedMap_P::iterator it = m_entries.begin(); it != m_entries.end(); ++it)
                delete static_cast<T*>(it->second);
        }
        m_entries.clear();
        m_keys.Clear();
    }

    void SetOwnsValues(bool owns) { m_ownsValues = owns; }
    bool OwnsValues() const { return m_ownsValues; }

    // The keys in insertion order.
    const wxArrayString& GetKeys() const { return m_keys; }
    size_t GetCount() const { return m_keys.GetCount(); }
    bool IsEmpty() const { return m_keys.IsEmpty(); }
    const wxString& GetKey(size_t index) const { return m_keys[index]; }
    // The value under the key at position index of the key order.
    T* GetAt(size_t index) const { return Get(m_keys[index]); }

private:
    OrderedMap_P m_entries;
    wxArrayString m_keys;
    bool m_ownsValues = false;
};
