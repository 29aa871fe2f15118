// A choice offered to the customer for a product or for one of its covers:
// one value, several, or a free ("custom") entry, with a heading and a
// description. The option owns its values.
#pragma once

#include "catalogue/LayoutKeywords.h"
#include "catalogue/UserOptionValue.h"
#include "foundation/NamedObject.h"

#include <memory>
#include <vector>

using UserOptionValueList = std::vector<std::unique_ptr<UserOptionValue>>;

class UserOption : public NamedObject
{
public:
    explicit UserOption(const wxString& name) : NamedObject(name) {}

    OptionSelection GetSelection() const { return m_selection; }
    void SetSelection(OptionSelection selection) { m_selection = selection; }

    // Appends the value and takes it over.
    void AddValue(UserOptionValue* value) { m_values.emplace_back(value); }
    const UserOptionValueList& GetValues() const { return m_values; }

    const wxString& GetHeading() const { return m_heading; }
    void SetHeading(const wxString& heading) { m_heading = heading; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }

    // A free entry needs no values; a choice needs at least one.
    bool IsValid() const { return m_selection == OptionSelection::Custom || !m_values.empty(); }

private:
    OptionSelection m_selection = OptionSelection::Single;
    UserOptionValueList m_values;
    wxString m_heading;
    wxString m_description;
};

using UserOptionList = std::vector<std::unique_ptr<UserOption>>;
