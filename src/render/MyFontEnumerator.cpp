/*
 * Adds each face name the toolkit reports to the target array, and returns true so that
 * enumeration runs to the end.
 */
#include "render/MyFontEnumerator.h"

bool MyFontEnumerator::OnFacename(const wxString& face)
{
    m_target->Add(face);
    return true;
}

bool MyFontEnumerator::OnFontEncoding(const wxString&, const wxString&)
{
    return true;
}

void MyFontEnumerator::Collect()
{
    EnumerateFacenames(wxFONTENCODING_SYSTEM, false);
}
