// Finds the entry name of one object; a later match overwrites an earlier one.
#pragma once

#include "foundation/ObjectVisitor.h"

class FindObjectName : public ObjectVisitor
{
public:
    explicit FindObjectName(const wxObject* sought) : m_sought(sought) {}
    void Visit(const wxString& name, wxObject* object) override;

    // The name recorded last, or null when the object was not met.
    const wxString* GetFoundName() const { return m_found; }

private:
    const wxObject* m_sought;
    const wxString* m_found = nullptr;
};
