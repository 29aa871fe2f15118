/*
 * Holds the spine size that applies to covers from a page count on, with its own frame set, and
 * writes the page count and size as one XML element.
 */
#include "catalogue/SpineVariant.h"

#include "catalogue/AttributeList.h"
#include "foundation/XMLWriter.h"

SpineVariant::SpineVariant(unsigned long pages, const wxSize& size)
    : m_pages(pages), m_size(size), m_frames(PageRange::Cover)
{
}

bool SpineVariant::WriteXML(XMLWriter& writer)
{
    AttributeList attributes;
    attributes.Add(L"pages", m_pages).Add(L"width", m_size.GetWidth()).Add(L"height", m_size.GetHeight());
    // Only the page count and size are written; the frames are not part of this element.
    writer.StartElement(L"Spine", attributes.Get(), true);
    return true;
}
