// Reads the preferences file into a new UserPrefs. The customer data is read
// by a CustomerDataParser that gets the CustomerData element handed over.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class CustomerDataParser;
class UserPrefs;

class UserPrefsParser : public ParserDelegate
{
public:
    UserPrefsParser();
    ~UserPrefsParser() override;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // The preferences read, or null when the root was not UserPrefs; the
    // caller owns them.
    UserPrefs* TakeUserPrefs();

private:
    int StartRoot(const wxString& name, const wxArrayString& attributes);
    int StartChild(int state, const wxString& name, const wxArrayString& attributes,
                   ParserDelegate** sub);
    void EndFile();
    void EndCustomerData();

    std::unique_ptr<UserPrefs> m_prefs;
    std::unique_ptr<CustomerDataParser> m_customerParser;
    wxString m_optionName;
    wxString m_text;
    int m_colourIndex = 0;
    bool m_cart = false;
};
