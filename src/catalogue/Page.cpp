/*
 * Writes a page as an empty element carrying its position; writing never reports failure.
 */
#include "catalogue/Page.h"

#include "catalogue/AttributeList.h"
#include "foundation/XMLWriter.h"

bool Page::WriteXML(XMLWriter& writer)
{
    AttributeList attributes;
    attributes.Add(L"positionX", m_position.x).Add(L"positionY", m_position.y);
    writer.StartElement(L"Page", attributes.Get(), true);
    return true;
}
