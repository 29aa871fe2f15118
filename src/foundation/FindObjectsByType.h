// Collects every visited object of a class or one derived from it.
#pragma once

#include "foundation/ObjectVisitor.h"

#include <wx/list.h>

class wxClassInfo;

class FindObjectsByType : public ObjectVisitor
{
public:
    FindObjectsByType(wxClassInfo* type, wxObjectList* target) : m_type(type), m_target(target) {}
    void Visit(const wxString& name, wxObject* object) override;

private:
    wxClassInfo* m_type;
    wxObjectList* m_target;
};
