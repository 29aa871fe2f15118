#include "render/MemoryDC.h"

wxIMPLEMENT_ABSTRACT_CLASS(MemoryDC, wxMemoryDC);

namespace {

// Shared by every default-constructed context; created on first use and kept
// for the life of the process.
wxBitmap& WorkBitmap()
{
    static wxBitmap* bitmap = new wxBitmap(8, 8, -1);
    return *bitmap;
}

}

MemoryDC::MemoryDC() : MemoryDC(WorkBitmap())
{
}

MemoryDC::MemoryDC(wxBitmap& bitmap) : m_bitmap(&bitmap)
{
    SelectObject(*m_bitmap);
}

MemoryDC::~MemoryDC()
{
    SelectObject(wxNullBitmap);
}
