// Finds the object of a given name; the last one visited wins when several
// share it.
#pragma once

#include "catalogue/TemplateObjectVisitor.h"

#include <wx/string.h>

class ObjectFinder : public TemplateObjectVisitor
{
public:
    explicit ObjectFinder(const wxString& name) : m_name(name) {}

    void VisitObject(TemplateObject& object) override;

    // The match, or null.
    TemplateObject* GetResult() const { return m_result; }

private:
    wxString m_name;
    TemplateObject* m_result = nullptr;
};
