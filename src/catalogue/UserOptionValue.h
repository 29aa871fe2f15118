// One value a user option offers; its name is also its display name. The
// text is the value element's text.
#pragma once

#include "foundation/NamedObject.h"

class UserOptionValue : public NamedObject
{
public:
    explicit UserOptionValue(const wxString& name) : NamedObject(name) {}

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }

private:
    wxString m_text;
};
