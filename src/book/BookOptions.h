// The ordered name/value list of a product root's options ("year", "month",
// "copyCount", "package", "autoLayout", "pageNumbers"), written into the book
// file. Names are unique; order is the order in which names were first set.
#pragma once

#include "foundation/XMLExportable.h"

#include <wx/string.h>

#include <utility>
#include <vector>

class BookOptions : public XMLExportable
{
public:
    BookOptions() = default;
    BookOptions(const BookOptions& other) = default;
    // Replaces the whole list by a copy of the other's pairs, in order.
    BookOptions& operator=(const BookOptions& other) = default;

    // Replaces the value of that name (exact comparison) or appends the pair.
    void Set(const wxString& name, const wxString& value);
    // The value; empty when the name is absent.
    wxString Get(const wxString& name) const;

    size_t GetCount() const { return m_options.size(); }
    const wxString& GetNameAt(size_t index) const { return m_options[index].first; }
    const wxString& GetValueAt(size_t index) const { return m_options[index].second; }

    // "Options" with one empty "Option" (name, value) per pair in order;
    // written even when the list is empty. Always true.
    bool WriteXML(XMLWriter& writer) override;

private:
    std::vector<std::pair<wxString, wxString>> m_options;
};
