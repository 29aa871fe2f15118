/*
 * Matches objects by address and keeps a pointer to the visited name, not a copy.
 */
#include "foundation/FindObjectName.h"

void FindObjectName::Visit(const wxString& name, wxObject* object)
{
    if (object == m_sought)
        m_found = &name;
}
