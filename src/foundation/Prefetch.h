// Asks the processor to start fetching memory that will be read soon, so
// that objects which lie apart are fetched side by side instead of one after
// the other as they are reached. A hint only: nothing is read or checked.
#pragma once

#include <cstddef>

constexpr size_t kCacheLineSize = 64;

// Nothing for a null start.
inline void PrefetchBytes(const void* start, size_t bytes)
{
    if (!start)
        return;
    const char* at = static_cast<const char*>(start);
    for (size_t offset = 0; offset < bytes; offset += kCacheLineSize)
        __builtin_prefetch(at + offset);
}

template <class Object>
void PrefetchObject(const Object* object)
{
    PrefetchBytes(object, sizeof(Object));
}
