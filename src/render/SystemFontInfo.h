// An installed face offered as it is: every variant exists under the face's
// own name (the toolkit makes bold and italic from it).
#pragma once

#include "render/FontInfo.h"

class SystemFontInfo : public FontInfo
{
public:
    explicit SystemFontInfo(const wxString& face) : m_face(face) {}

    bool HasRegular() const override { return true; }
    bool HasBold() const override { return true; }
    bool HasItalic() const override { return true; }
    bool HasBoldItalic() const override { return true; }
    const wxString& GetRegularName() const override { return m_face; }
    const wxString& GetBoldName() const override { return m_face; }
    const wxString& GetItalicName() const override { return m_face; }
    const wxString& GetBoldItalicName() const override { return m_face; }

private:
    wxString m_face;
};
