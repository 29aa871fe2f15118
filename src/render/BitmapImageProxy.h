// A bitmap already in memory presented as a proxy (the placeholder picture of
// empty picture elements). Made on the GUI thread; the bitmap's pixels are
// converted to a picture there once, so that other threads can ask for
// pictures without touching the bitmap.
#pragma once

#include "render/ImageProxy.h"

#include <wx/image.h>

class BitmapImageProxy : public ImageProxy
{
public:
    // Takes ownership of bitmap, which may be null (IsOk() is then false).
    explicit BitmapImageProxy(wxBitmap* bitmap);
    // A new bitmap sharing the other's bitmap data.
    BitmapImageProxy(const BitmapImageProxy& other);
    ~BitmapImageProxy() override;

    wxImage* LoadImage(const wxSize& size) override;
    // At the bitmap's own size a bitmap sharing its data, without a picture.
    wxBitmap* CreateBitmap(const wxSize& size) override;
    bool IsOk() override;
    // "<bitmap>".
    const wxString& GetFileName() override;
    wxSize GetSize() override;
    int GetOrientation() override;

private:
    wxBitmap* m_bitmap;
    wxSize m_size;
    wxImage m_picture;
};
