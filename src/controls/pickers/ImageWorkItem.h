// The thumbnail job of one image row, run on the list's worker: it decodes
// the row's picture at thumbnail size into the proxy. The job holds its own
// reference to the proxy and the row's thumbnail state, never the row, so a
// row removed meanwhile is not reached.
#pragma once

#include "foundation/WorkItem.h"

#include <wx/gdicmn.h>

#include <cstdint>
#include <memory>

class ImageListImageEntry;
class ImageProxy;
struct ThumbnailState;

class ImageWorkItem : public WorkItem
{
public:
    // Marks the row as queued.
    ImageWorkItem(const ImageListImageEntry& row, const wxSize& size);
    // Clears the row's queued flag and gives the proxy back.
    ~ImageWorkItem() override;

    void Run() override;
    uint64_t GetRowId() const { return m_rowId; }

    // The size at which a picture of size is drawn into the thumbnail box.
    static wxSize FittedSize(const wxSize& picture, const wxSize& box);

private:
    // Decodes the picture at the size the row draws it; notes a failure.
    void Decode();

    ImageProxy* m_proxy;
    uint64_t m_rowId;
    std::shared_ptr<ThumbnailState> m_state;
    wxSize m_size;
};
