/*
 * Keeps the options as pairs in a vector that is searched linearly, so Set preserves first-set
 * order and Get answers by scanning.
 */
#include "book/BookOptions.h"

#include "catalogue/AttributeList.h"
#include "foundation/XMLWriter.h"

void BookOptions::Set(const wxString& name, const wxString& value)
{
    for (auto& option : m_options) {
        if (option.first == name) {
            option.second = value;
            return;
        }
    }
    m_options.emplace_back(name, value);
}

wxString BookOptions::Get(const wxString& name) const
{
    for (const auto& option : m_options) {
        if (option.first == name)
            return option.second;
    }
    return wxString();
}

bool BookOptions::WriteXML(XMLWriter& writer)
{
    // The flag makes an empty list a self-closing Options element, so the early return must come
    // before EndElement.
    writer.StartElement(L"Options", nullptr, m_options.empty());
    if (m_options.empty())
        return true;
    for (const auto& option : m_options) {
        AttributeList attributes;
        attributes.Add(L"name", option.first).Add(L"value", option.second);
        // Each Option element closes itself.
        writer.StartElement(L"Option", attributes.Get(), true);
    }
    writer.EndElement(L"Options");
    return true;
}
