// Which style variants of a registered face exist, and the installed face
// name under which the toolkit finds each of them.
#pragma once

#include <wx/string.h>

class FontInfo
{
public:
    virtual ~FontInfo() = default;

    virtual bool HasRegular() const = 0;
    virtual bool HasBold() const = 0;
    virtual bool HasItalic() const = 0;
    virtual bool HasBoldItalic() const = 0;
    virtual const wxString& GetRegularName() const = 0;
    virtual const wxString& GetBoldName() const = 0;
    virtual const wxString& GetItalicName() const = 0;
    virtual const wxString& GetBoldItalicName() const = 0;
};
