// The base of every proxy that works on the picture of another proxy: it
// holds the inner proxy, forwards the questions about the file to it, and
// shares its lock, so that a chain of proxies over one file has one lock.
// The inner proxy keeps its pictures in its own cache, the nested proxy its
// transformed ones. Kinds supply GetSize and GetOrientation.
#pragma once

#include "render/ImageProxy.h"

class NestedImageProxy : public ImageProxy
{
public:
    // Takes over the reference the caller passes in.
    explicit NestedImageProxy(ImageProxy* inner);
    // Shares the other's inner proxy with a reference of its own.
    NestedImageProxy(const NestedImageProxy& other);
    ~NestedImageProxy() override;

    // A picture sharing the inner proxy's picture of that size.
    wxImage* LoadImage(const wxSize& size) override;
    bool IsOk() override;
    const wxString& GetFileName() override;
    const wxString& GetOriginalFileName() override;
    const wxDateTime* GetModificationTime() override;
    bool HasFileChanged() override;
    void SetModificationTime(const wxDateTime& time) override;
    void CheckFile() override;
    // Drops this proxy's pictures, and with kReleaseDeep the inner's too.
    void Release(unsigned flags) override;

    ImageProxy* GetInner() const { return m_inner; }
    // The inner proxy when it is one over a picture file, else null.
    FileImageProxy* GetFileProxy() const { return m_inner ? m_inner->AsFileProxy() : nullptr; }

private:
    ImageProxy* m_inner;
};
