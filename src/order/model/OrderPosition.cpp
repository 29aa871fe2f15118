/*
 * Copies the document's product facts into the position once, when it is made, so later reads need
 * no document lookups. Price options keep the order in which they were first set.
 */
#include "order/model/OrderPosition.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/LayoutKeywords.h"
#include "catalogue/PageLayout.h"

#include <wx/filename.h>

#include <algorithm>

namespace {
// An unnamed cover yields the text "none" rather than an empty binding.
wxString BindingOf(const BookRoot& root)
{
    const wxString& name = root.GetCover().GetName();
    return name.empty() ? wxString("none") : name;
}

// A document made before creation times were kept has none.
wxDateTime CreationDateOf(const Book& document)
{
    const time_t seconds = document.GetCreationTime();
    // A time of zero or less gives a default, invalid wxDateTime.
    return seconds > 0 ? wxDateTime(seconds) : wxDateTime();
}
}

// For m_fileName, a path such as /data/Trip.book yields Trip.book; an empty path skips wxFileName
// and leaves the name empty.
OrderPosition::OrderPosition(const Book& document, int64_t copyCount)
    : m_document(document),
      m_productName(ProductTypeName(static_cast<int>(document.GetRoot().GetPageLayout().GetProductType()))),
      m_productVariant(document.GetRoot().GetPageLayout().GetName()),
      m_productBinding(BindingOf(document.GetRoot())),
      m_pageCount(document.GetRoot().GetProductPageCount()),
      m_copyCount(copyCount),
      m_fileName(document.GetPath().empty() ? wxString() : wxFileName(document.GetPath()).GetFullName()),
      m_creationDate(CreationDateOf(document)),
      m_configurationHash(document.GetTemplateHash()),
      m_templatePackage(document.GetRoot().GetPackage())
{
}

void OrderPosition::SetAttribute(const wxString& name, const wxString& value)
{
    // A linear search finds an existing name, so a new value replaces the old one in its place.
    // Setting A, then B, then A again leaves A before B, holding A's second value.
    const auto found = std::find_if(m_attributes.begin(), m_attributes.end(),
                                    [&name](const auto& attribute) { return attribute.first == name; });
    if (found != m_attributes.end())
        found->second = value;
    else
        m_attributes.emplace_back(name, value);
}
