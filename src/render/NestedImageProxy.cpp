/*
 * Forwards questions about the file to the inner proxy and copies its pictures, taking the shared
 * lock around all cache work. Reference counting ties the inner proxy's life to every nested proxy
 * that holds it, and the copy constructor adds a reference of its own.
 */
#include "render/NestedImageProxy.h"

#include <wx/image.h>

NestedImageProxy::NestedImageProxy(ImageProxy* inner) : ImageProxy(inner), m_inner(inner)
{
}

NestedImageProxy::NestedImageProxy(const NestedImageProxy& other) : ImageProxy(other.m_inner), m_inner(other.m_inner)
{
    if (m_inner)
        m_inner->IncRef();
}

NestedImageProxy::~NestedImageProxy()
{
    // The cached pictures share data with the inner proxy's, which other
    // threads may reach: drop them under the shared lock, before the inner
    // proxy may end.
    {
        auto lock = Lock();
        DropCachedItems();
    }
    if (m_inner)
        m_inner->DecRef();
}

wxImage* NestedImageProxy::LoadImage(const wxSize& size)
{
    // The lock covers the inner proxy's cache while GetImage finds or loads the picture; the new
    // wxImage shares that picture's data through the toolkit's reference counting.
    auto lock = Lock();
    return new wxImage(*m_inner->GetImage(size));
}

bool NestedImageProxy::IsOk()
{
    // A proxy without an inner one is never OK.
    return m_inner && m_inner->IsOk();
}

const wxString& NestedImageProxy::GetFileName()
{
    return m_inner->GetFileName();
}

const wxString& NestedImageProxy::GetOriginalFileName()
{
    return m_inner->GetOriginalFileName();
}

// Null when there is no inner proxy.
const wxDateTime* NestedImageProxy::GetModificationTime()
{
    return m_inner ? m_inner->GetModificationTime() : nullptr;
}

bool NestedImageProxy::HasFileChanged()
{
    return m_inner && m_inner->HasFileChanged();
}

void NestedImageProxy::SetModificationTime(const wxDateTime& time)
{
    if (m_inner)
        m_inner->SetModificationTime(time);
}

void NestedImageProxy::CheckFile()
{
    if (m_inner)
        m_inner->CheckFile();
}

void NestedImageProxy::Release(unsigned flags)
{
    // The flags pass on unchanged, so a nested inner proxy passes a deep release further down the
    // chain.
    auto lock = Lock();
    ImageProxy::Release(flags);
    if ((flags & kReleaseDeep) && m_inner)
        m_inner->Release(flags);
}
