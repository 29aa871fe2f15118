// What the program remembers about its user between runs: the customer data
// for orders, the recently opened documents, the documents of the shopping
// cart, the colour chooser's 16 custom colours, named options (the editor's
// default styles), the time of the last online check with the interval
// between checks, and the countries offered in the customer-data forms,
// filled anew on every run.
#pragma once

#include "catalogue/CountryMap.h"
#include "catalogue/CustomerData.h"
#include "foundation/OrderedStringMap.h"
#include "foundation/XMLExportable.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

#include <memory>
#include <vector>

class wxColourData;
class wxFileHistory;

class UserPrefs : public XMLExportable
{
public:
    static constexpr int kCustomColourCount = 16;
    static constexpr long long kDefaultCheckInterval = 86400;

    UserPrefs();
    ~UserPrefs() override;
    UserPrefs(const UserPrefs&) = delete;
    UserPrefs& operator=(const UserPrefs&) = delete;

    // Writes the preferences file's root element with everything under it;
    // the result is that of writing the customer data.
    bool WriteXML(XMLWriter& writer) override;

    CustomerData& GetCustomerData() { return m_customerData; }
    // Paths of recently opened documents, most recent first.
    wxArrayString& GetHistory() { return m_history; }
    // Paths of the documents in the shopping cart.
    wxArrayString& GetCartFiles() { return m_cartFiles; }
    // The countries of the customer-data forms, in insertion order.
    const CountryMap& GetCountries() const { return m_countries; }

    // Replaces the history with the files of the toolkit's file history, most
    // recent first.
    void SetHistory(const wxFileHistory& history);

    // A new name goes to the end of the key order; a known one keeps its place.
    void SetOption(const wxString& name, const wxString& text);
    // The empty text for an unknown name.
    wxString GetOption(const wxString& name) const;
    // The leading decimal number of the value; 0 when there is none.
    long GetOptionInt(const wxString& name) const;
    void SetOptionInt(const wxString& name, long value);
    const OrderedStringMap& GetOptions() const { return m_options; }

    // An index above 15 is ignored; an invalid colour unsets the slot.
    void SetCustomColour(int index, const wxColour& colour);
    const wxColour& GetCustomColour(int index) const;
    // Copies the colour dialog's 16 custom colours, unset ones included.
    void SetCustomColours(const wxColourData& data);
    // Copies every set slot into the same position of the colour dialog's
    // data; the other positions stay as they are.
    void GetCustomColours(wxColourData& data) const;

    // Forgets the countries; a Country handed out earlier stays valid for the
    // life of these preferences.
    void ClearCountries();
    // A known name takes the other's display name and postcode length and adds
    // its payment kinds; a new one is added as a copy at the end.
    void MergeCountry(const Country& country);

    long long GetLastUpdate() const { return m_lastUpdate; }
    void SetLastUpdate(long long seconds) { m_lastUpdate = seconds; }
    long long GetCheckInterval() const { return m_checkInterval; }
    void SetCheckInterval(long long seconds) { m_checkInterval = seconds; }

private:
    void WriteFiles(XMLWriter& writer, const wchar_t* name, const wxArrayString& files) const;
    void WriteColours(XMLWriter& writer) const;
    void WriteOptions(XMLWriter& writer) const;

    CustomerData m_customerData;
    wxArrayString m_history;
    wxArrayString m_cartFiles;
    OrderedStringMap m_options;
    wxColour m_customColours[kCustomColourCount];
    // Does not own its entries: every Country it ever held lives in
    // m_countryStore until the preferences go away.
    CountryMap m_countries;
    std::vector<std::unique_ptr<Country>> m_countryStore;
    long long m_lastUpdate = 0;
    long long m_checkInterval = kDefaultCheckInterval;
};
