// Collects the face names of the system's installed fonts (every face of the
// system encoding, fixed-width and proportional) into a sorted array.
#pragma once

#include <wx/arrstr.h>
#include <wx/fontenum.h>

class MyFontEnumerator : public wxFontEnumerator
{
public:
    explicit MyFontEnumerator(wxSortedArrayString* target) : m_target(target) {}

    bool OnFacename(const wxString& face) override;
    bool OnFontEncoding(const wxString& face, const wxString& encoding) override;

    // Enumerates the installed faces into the target.
    void Collect();

private:
    wxSortedArrayString* m_target;
};
