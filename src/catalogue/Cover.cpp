/*
 * Holds a cover's geometry and its owned spine variants and options. It picks the spine for a page
 * count, checks that hard and soft covers have a fallback spine, and writes the geometry and
 * spines as XML.
 */
#include "catalogue/Cover.h"

#include "catalogue/AttributeList.h"
#include "catalogue/WriteChildren.h"
#include "foundation/XMLWriter.h"

Cover::Cover(const wxString& name, CoverType type, const wxSize& size, const wxSize& pageSize,
             const wxSize& outerSize)
    : NamedObject(name), m_type(type), m_size(size), m_pageSize(pageSize), m_outerSize(outerSize)
{
}

SpineVariant* Cover::FindSpineVariant(unsigned long pageCount) const
{
    SpineVariant* found = nullptr;
    for (const std::unique_ptr<SpineVariant>& spine : m_spines) {
        // Thresholds above the page count cannot apply.
        if (spine->GetPages() > pageCount)
            continue;
        // The strict comparison keeps the first of equal thresholds. Example: thresholds 0, 100
        // and 200 with 150 pages pick 100.
        if (!found || spine->GetPages() > found->GetPages())
            found = spine.get();
    }
    return found;
}

bool Cover::IsValid() const
{
    // Only hard and soft covers need spines at all.
    if (m_type != CoverType::Hard && m_type != CoverType::Soft)
        return true;
    for (const std::unique_ptr<SpineVariant>& spine : m_spines) {
        // A threshold of 0 means FindSpineVariant finds a spine for every page count.
        if (spine->GetPages() == 0)
            return true;
    }
    return false;
}

bool Cover::WriteXML(XMLWriter& writer)
{
    AttributeList attributes;
    // Sizes and lengths are written as decimal numbers, and background as FormatBool text.
    attributes.Add(L"name", GetName())
        .Add(L"type", CoverTypeName(static_cast<int>(m_type)))
        .Add(L"width", m_size.GetWidth())
        .Add(L"height", m_size.GetHeight())
        .Add(L"pageWidth", m_pageSize.GetWidth())
        .Add(L"pageHeight", m_pageSize.GetHeight())
        .Add(L"outerWidth", m_outerSize.GetWidth())
        .Add(L"outerHeight", m_outerSize.GetHeight())
        .Add(L"margin", m_margin)
        .Add(L"wrap", m_wrap)
        .Add(L"background", FormatBool(m_background));
    writer.StartElement(L"Cover", attributes.Get(), false);
    const bool written = WriteChildren(writer, m_spines);
    // The element is closed even when writing a child fails; that failure is still returned.
    writer.EndElement(L"Cover");
    return written;
}
