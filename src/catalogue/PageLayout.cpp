/*
 * Holds a product layout's geometry and owned parts, checks that a layout read from the file is
 * complete, and writes a summary element with its pages.
 */
#include "catalogue/PageLayout.h"

#include "catalogue/AttributeList.h"
#include "catalogue/WriteChildren.h"
#include "foundation/XMLWriter.h"

namespace {
// True when every value of the map is valid.
template <class Map>
bool AllValid(const Map& map)
{
    // An empty map counts as valid; IsValid checks for emptiness separately.
    for (size_t i = 0; i < map.GetCount(); ++i) {
        if (!map.GetAt(i)->IsValid())
            return false;
    }
    return true;
}
}

PageLayout::PageLayout(ProductType type, const wxString& name, const wxSize& size, const wxSize& pageSize,
                       const wxSize& outerSize, unsigned long margin, unsigned long snap, unsigned long dpi,
                       unsigned long maxScaling, unsigned long minPages, unsigned long maxPages,
                       unsigned long pageIncrement, bool drawBarcode)
    : NamedObject(name),
      m_productType(type),
      m_size(size),
      m_pageSize(pageSize),
      m_outerSize(outerSize),
      m_margin(margin),
      m_snap(snap),
      m_dpi(dpi),
      m_maxScaling(maxScaling),
      m_minPages(minPages),
      m_maxPages(maxPages),
      m_pageIncrement(pageIncrement),
      m_drawBarcode(drawBarcode)
{
}

LayoutVariant* PageLayout::GetDefaultVariant() const
{
    // Index 0 is the first name put, since putting a known name again keeps its place.
    return m_variants.IsEmpty() ? nullptr : m_variants.GetAt(0);
}

bool PageLayout::IsValid() const
{
    // Presence is checked first; pages and backgrounds need only exist, while content layouts,
    // covers and options must each be valid too.
    if (m_pages.empty() || m_backgrounds.IsEmpty() || m_contentLayouts.IsEmpty() || m_covers.IsEmpty())
        return false;
    if (!AllValid(m_contentLayouts) || !AllValid(m_covers))
        return false;
    for (const std::unique_ptr<UserOption>& option : m_options) {
        if (!option->IsValid())
            return false;
    }
    return true;
}

bool PageLayout::WriteXML(XMLWriter& writer)
{
    // Only geometry, resolution, scaling and margin are written; snap, page limits, product type
    // and barcode flag stay out.
    AttributeList attributes;
    attributes.Add(L"name", GetName())
        .Add(L"width", m_size.GetWidth())
        .Add(L"height", m_size.GetHeight())
        .Add(L"dpi", m_dpi)
        .Add(L"maxScaling", m_maxScaling)
        .Add(L"pageWidth", m_pageSize.GetWidth())
        .Add(L"pageHeight", m_pageSize.GetHeight())
        .Add(L"outerWidth", m_outerSize.GetWidth())
        .Add(L"outerHeight", m_outerSize.GetHeight())
        .Add(L"margin", m_margin);
    writer.StartElement(L"PageLayout", attributes.Get(), false);
    const bool written = WriteChildren(writer, m_pages);
    // The element is closed even when a page fails to write, and that failure becomes the result.
    writer.EndElement(L"PageLayout");
    return written;
}
