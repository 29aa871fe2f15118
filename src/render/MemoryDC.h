// A memory device context that always has a bitmap selected: either the
// caller's or a program-wide 8×8 work bitmap (for measuring text). GUI thread
// only.
#pragma once

#include <wx/dcmemory.h>

class MemoryDC : public wxMemoryDC
{
public:
    MemoryDC();
    explicit MemoryDC(wxBitmap& bitmap);
    ~MemoryDC() override;

private:
    wxBitmap* m_bitmap;

    wxDECLARE_ABSTRACT_CLASS(MemoryDC);
};
