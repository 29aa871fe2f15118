/*
 * Looks up an export method's named text parameters in its string map. HasParameter is the only
 * way to tell a missing name from an empty value.
 */
#include "catalogue/ExportMethod.h"

ExportMethod::ExportMethod(const wxString& name) : NamedObject(name), m_parameters(100) {}

wxString ExportMethod::GetParameter(const wxString& name) const
{
    StringMap::const_iterator it = m_parameters.find(name);
    // Uses find rather than operator[], so a lookup never inserts an empty entry.
    return it == m_parameters.end() ? wxString() : it->second;
}

bool ExportMethod::HasParameter(const wxString& name) const
{
    return m_parameters.find(name) != m_parameters.end();
}
