// An image row of an ImageListBox: a thumbnail of the row's picture proxy,
// optionally a tick and detail lines. The row holds one reference on its
// proxy. Its thumbnail state is shared with the jobs queued for it, so that a
// job may end after the row is gone without touching it.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

class ImageProxy;

// Written by the thumbnail worker, read by the GUI thread.
struct ThumbnailState {
    // A job for the row is queued or running.
    std::atomic<bool> queued{false};
    // The file's modification time (seconds since 1970) when decoding it
    // last failed; kNoFailure when it did not.
    std::atomic<int64_t> failedStamp{kNoFailure};
    static constexpr int64_t kNoFailure = INT64_MIN;
    // What failedStamp compares: the file's modification time, or one
    // value for every file that is missing or cannot be looked at.
    static int64_t FileStamp(const wxString& path);
};

class ImageListImageEntry
{
public:
    // Takes over the caller's reference to proxy.
    ImageListImageEntry(ImageProxy* proxy, const wxString& name, const wxString& path, int64_t sortKey, bool ready);
    ~ImageListImageEntry();
    ImageListImageEntry(const ImageListImageEntry&) = delete;
    ImageListImageEntry& operator=(const ImageListImageEntry&) = delete;

    ImageProxy* GetProxy() const { return m_proxy; }
    // Identifies the row to its jobs; unique for the process.
    uint64_t GetId() const { return m_id; }
    const std::shared_ptr<ThumbnailState>& GetThumbnailState() const { return m_thumbnail; }

    wxString name;
    int64_t sortKey;
    std::unique_ptr<wxClientData> clientData;
    bool used = false;
    // The picture may be drawn at once, without background decoding.
    bool ready;
    wxString path;

private:
    ImageProxy* m_proxy;
    uint64_t m_id;
    std::shared_ptr<ThumbnailState> m_thumbnail = std::make_shared<ThumbnailState>();
};

// The image rows of a list, in list order; the list owns them.
using ImageListImageEntries = std::vector<std::unique_ptr<ImageListImageEntry>>;
