/*
 * Builds image rows and works out the file stamp that thumbnail jobs compare failures against.
 * Each row draws its id from a process-wide atomic counter, so rows made on any thread get
 * distinct ids, and the row gives back its proxy reference when it is destroyed.
 */
#include "controls/pickers/ImageListImageEntry.h"

#include "render/ImageProxy.h"

#include <wx/filename.h>

namespace {
std::atomic<uint64_t> g_nextId{1};
}

ImageListImageEntry::ImageListImageEntry(ImageProxy* proxy, const wxString& name, const wxString& path,
                                         int64_t sortKey, bool ready)
    : name(name), sortKey(sortKey), ready(ready), path(path), m_proxy(proxy), m_id(g_nextId++)
{
}

ImageListImageEntry::~ImageListImageEntry()
{
    m_proxy->DecRef();
}

int64_t ThumbnailState::FileStamp(const wxString& path)
{
    wxDateTime modified;
    // A file whose times cannot be read gets kNoFailure + 1, a single value that is not
    // kNoFailure, so a failed decode of such a file is still recorded.
    if (!wxFileName(path).GetTimes(nullptr, &modified, nullptr))
        return kNoFailure + 1;
    // wxDateTime::GetValue gives milliseconds since 1970; dividing by 1000 gives seconds.
    return modified.GetValue().GetValue() / 1000;
}
