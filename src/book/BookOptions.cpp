#include "book/BookOptions.h"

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
