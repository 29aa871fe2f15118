/*
 * Keeps an owned bitmap and, made once from it, a picture. Picture requests scale that picture;
 * bitmap requests at the bitmap's own size share the bitmap, and other sizes go to the base class.
 */
#include "render/BitmapImageProxy.h"

#include <wx/bitmap.h>

namespace {

wxBitmap* ShareBitmap(const wxBitmap* bitmap)
{
    // wxBitmap's copy constructor shares the pixel data by reference counting rather than
    // duplicating it.
    return bitmap ? new wxBitmap(*bitmap) : nullptr;
}

wxImage ConvertBitmap(const wxBitmap* bitmap)
{
    // A null or invalid bitmap gives an empty picture, so LoadImage scales nothing.
    return bitmap && bitmap->IsOk() ? bitmap->ConvertToImage() : wxImage();
}

}

BitmapImageProxy::BitmapImageProxy(wxBitmap* bitmap)
    : m_bitmap(bitmap), m_size(bitmap ? bitmap->GetSize() : wxSize(0, 0)), m_picture(ConvertBitmap(bitmap))
{
}

BitmapImageProxy::BitmapImageProxy(const BitmapImageProxy& other)
    : ImageProxy(), m_bitmap(ShareBitmap(other.m_bitmap)), m_size(other.m_size), m_picture(other.m_picture.Copy())
{
}

BitmapImageProxy::~BitmapImageProxy()
{
    DisposeBitmap(m_bitmap);
}

wxImage* BitmapImageProxy::LoadImage(const wxSize& size)
{
    auto lock = Lock();
    return CoverScaleImage(m_picture, size);
}

wxBitmap* BitmapImageProxy::CreateBitmap(const wxSize& size)
{
    auto lock = Lock();
    // Only an exact size match takes this path; any other size, or a null bitmap, goes to the base
    // class.
    if (size == m_size && m_bitmap)
        return new wxBitmap(*m_bitmap);
    return ImageProxy::CreateBitmap(size);
}

bool BitmapImageProxy::IsOk()
{
    return m_bitmap != nullptr;
}

const wxString& BitmapImageProxy::GetFileName()
{
    static const wxString name("<bitmap>");
    return name;
}

wxSize BitmapImageProxy::GetSize()
{
    return m_size;
}

int BitmapImageProxy::GetOrientation()
{
    return 1;
}
