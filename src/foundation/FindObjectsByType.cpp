/*
 * Appends each visited object whose class is m_type or derives from it; a null type collects
 * nothing.
 */
#include "foundation/FindObjectsByType.h"

#include <wx/object.h>

void FindObjectsByType::Visit(const wxString& name, wxObject* object)
{
    if (m_type && object->IsKindOf(m_type))
        m_target->Append(object);
}
