// The variants of one of the tenant's faces, as its font definitions
// registered them; a variant exists when its name is set.
#pragma once

#include "render/FontInfo.h"

class CustomFontInfo : public FontInfo
{
public:
    bool HasRegular() const override { return !m_regular.empty(); }
    bool HasBold() const override { return !m_bold.empty(); }
    bool HasItalic() const override { return !m_italic.empty(); }
    bool HasBoldItalic() const override { return !m_boldItalic.empty(); }
    const wxString& GetRegularName() const override { return m_regular; }
    const wxString& GetBoldName() const override { return m_bold; }
    const wxString& GetItalicName() const override { return m_italic; }
    const wxString& GetBoldItalicName() const override { return m_boldItalic; }

    // Stores name as the variant of the given style.
    void SetName(bool bold, bool italic, const wxString& name);

private:
    wxString m_regular;
    wxString m_bold;
    wxString m_italic;
    wxString m_boldItalic;
};
