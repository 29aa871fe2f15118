// A font alias of the resource description: the face it stands for and a
// percentage applied to point sizes. FontMappingMap maps aliases to mappings
// and does not delete them.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

class FontMapping
{
public:
    FontMapping(const wxString& face, long scale) : m_face(face), m_scale(scale) {}

    const wxString& GetFace() const { return m_face; }
    long GetScale() const { return m_scale; }

    // face becomes the mapped face; pointSize is scaled by the percentage, rounded.
    void Apply(int& pointSize, wxString& face) const;

private:
    wxString m_face;
    long m_scale;
};

WX_DECLARE_STRING_HASH_MAP(FontMapping*, FontMappingMap);
