#include "book/BookRoot.h"

#include "catalogue/Cover.h"
#include "foundation/XMLExportable.h"

wxIMPLEMENT_ABSTRACT_CLASS(BookRoot, BookNode);

BookRoot::BookRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : m_layout(&layout), m_variant(variant), m_cover(&cover)
{
}

BookRoot::~BookRoot() = default;

bool BookRoot::HasTopBottomSpreads() const
{
    return m_cover->GetType() == CoverType::Vertical || m_cover->GetType() == CoverType::Duplex;
}

unsigned BookRoot::GetUnsignedOption(const char* name) const
{
    return static_cast<unsigned>(XMLExportable::ParseULong(m_options.Get(name)));
}

void BookRoot::SetUnsignedOption(const char* name, unsigned value)
{
    m_options.Set(name, XMLExportable::FormatUInt(value));
}

bool BookRoot::GetBoolOption(const char* name) const
{
    return XMLExportable::ParseBool(m_options.Get(name));
}

void BookRoot::SetBoolOption(const char* name, bool value)
{
    m_options.Set(name, XMLExportable::FormatBool(value));
}

unsigned BookRoot::GetYear() const
{
    return GetUnsignedOption("year");
}

void BookRoot::SetYear(unsigned year)
{
    SetUnsignedOption("year", year);
}

unsigned BookRoot::GetMonth() const
{
    return GetUnsignedOption("month");
}

void BookRoot::SetMonth(unsigned month)
{
    SetUnsignedOption("month", month);
}

unsigned BookRoot::GetCopyCount() const
{
    return GetUnsignedOption("copyCount");
}

void BookRoot::SetCopyCount(unsigned count)
{
    SetUnsignedOption("copyCount", count);
}

wxString BookRoot::GetPackage() const
{
    return m_options.Get("package");
}

void BookRoot::SetPackage(const wxString& package)
{
    m_options.Set("package", package);
}

bool BookRoot::IsAutoLayout() const
{
    return GetBoolOption("autoLayout");
}

void BookRoot::SetAutoLayout(bool autoLayout)
{
    SetBoolOption("autoLayout", autoLayout);
}

bool BookRoot::HasPageNumbers() const
{
    return GetBoolOption("pageNumbers");
}

void BookRoot::SetPageNumbers(bool pageNumbers)
{
    SetBoolOption("pageNumbers", pageNumbers);
}
