// A file proxy that decodes its file once at a reduced scale and keeps a copy
// shrunk into a fixed size; every request that is not larger than that copy
// is served from it, and only larger requests read the whole file. A side of
// -1 in the preshrink size switches preshrinking off.
#pragma once

#include "render/FileImageProxy.h"

class PreshrinkImageProxy : public FileImageProxy
{
public:
    PreshrinkImageProxy(const wxString& fileName, const wxString& originalFileName, const wxSize& preshrinkSize, wxBitmapType type);
    // The preshrink size, without a preshrunk picture.
    PreshrinkImageProxy(const PreshrinkImageProxy& other);
    ~PreshrinkImageProxy() override;

    wxImage* LoadImage(const wxSize& size) override;
    wxImage* CreateScaledImage(const wxRect& source, const wxSize& size) override;
    wxSize GetSize() override;
    void Release(unsigned flags) override;
    // The preshrunk picture's size, (0, 0) when there is none.
    virtual wxSize GetPreshrunkSize();

    // The shrunk copy (owned by the proxy), made on first use.
    wxImage* GetPreshrunkImage();

private:
    bool IsPreshrinking() const;
    // The part of the preshrunk picture that shows source of the whole
    // picture, or null when it has too few pixels for size.
    wxImage* CutFromPreshrunk(const wxRect& source, const wxSize& size);

    wxSize m_preshrinkSize;
    wxImage* m_preshrunkImage = nullptr;
};
