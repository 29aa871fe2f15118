/*
 * Stores a shape or graphic entry's drawing names and its two flags next to the name and display
 * name kept by NamedObject.
 */
#include "catalogue/ShapeDefinition.h"

ShapeDefinition::ShapeDefinition(const wxString& name, const wxString& displayName, const wxString& file,
                                 const wxString& interior, bool colored, bool onTop)
    : NamedObject(name, displayName), m_file(file), m_interior(interior), m_colored(colored), m_onTop(onTop)
{
}
