// A variant of a product layout (a calendar's month design, say), named by
// the module that draws it. Documents record the variant they use.
#pragma once

#include "foundation/NamedObject.h"
#include "foundation/OrderedMap.h"

class LayoutVariant : public NamedObject
{
public:
    LayoutVariant(const wxString& name, const wxString& module) : NamedObject(name), m_module(module) {}

    const wxString& GetModule() const { return m_module; }

private:
    wxString m_module;
};

class LayoutVariantMap : public OrderedMap<LayoutVariant>
{
public:
    LayoutVariantMap() { SetOwnsValues(true); }
};
