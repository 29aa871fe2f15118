#include "controls/pickers/ImageWorkItem.h"

#include "controls/pickers/ImageListImageEntry.h"
#include "render/ImageProxy.h"
#include "render/RectHelpers.h"

#include <algorithm>

ImageWorkItem::ImageWorkItem(const ImageListImageEntry& row, const wxSize& size)
    : m_proxy(row.GetProxy()), m_rowId(row.GetId()), m_state(row.GetThumbnailState()), m_size(size)
{
    m_proxy->IncRef();
    m_state->queued = true;
}

ImageWorkItem::~ImageWorkItem()
{
    m_state->queued = false;
    m_proxy->DecRef();
}

wxSize ImageWorkItem::FittedSize(const wxSize& picture, const wxSize& box)
{
    if (picture.x <= 0 || picture.y <= 0)
        return wxSize(0, 0);
    wxRect fitted;
    if (FitRect(wxRect(picture), wxRect(box), &fitted, wxALIGN_CENTER) <= 0)
        return wxSize(0, 0);
    return wxSize(std::max(1, fitted.width), std::max(1, fitted.height));
}

void ImageWorkItem::Run()
{
    Decode();
    // Cleared before the worker reports the job, so that the redraw the
    // report causes finds the row no longer queued.
    m_state->queued = false;
}

// The picture is decoded at the size the row draws it, so that the GUI
// thread only turns it into a bitmap. A picture that cannot be decoded
// notes its file's time: the row is not queued again until the file changes.
// The time is taken before the file is read, so that a file rewritten while
// it is decoded counts as changed and is queued again.
void ImageWorkItem::Decode()
{
    const int64_t stamp = ThumbnailState::FileStamp(m_proxy->GetFileName());
    auto lock = m_proxy->Lock();
    // After a failure the file changed: the placeholder the failed read left
    // in the proxies goes, so that the file is read anew.
    if (m_state->failedStamp != ThumbnailState::kNoFailure)
        m_proxy->Release(ImageProxy::kReleaseAll | ImageProxy::kReleaseDeep);
    const wxSize fitted = FittedSize(m_proxy->GetSize(), m_size);
    if (m_proxy->IsOk() && fitted.x > 0)
        m_proxy->GetImage(fitted);
    if (m_proxy->IsOk() && fitted.x > 0) {
        m_state->failedStamp = ThumbnailState::kNoFailure;
        return;
    }
    m_state->failedStamp = stamp;
}
