/*
 * Keeps the user's preferences in memory and writes them as one UserPrefs element. The setters and
 * getters work on plain members. Options live in an ordered map, so they are written in the order
 * in which their names were first set. m_countryStore owns the countries while m_countries only
 * indexes them, so clearing the map leaves earlier pointers valid.
 */
#include "catalogue/UserPrefs.h"

#include "foundation/XMLWriter.h"
#include "render/ColourFunctions.h"

#include <wx/colourdata.h>
#include <wx/filehistory.h>

namespace {
const wchar_t* const kPrefsNamespace = L"http://www.lorvanta.de/schema/lorvanta/pref";

// Times are written as their low 32 bits, signed.
wxString FormatTime(long long seconds)
{
    // Example: 4294967301 (2^32 + 5) is written as 5, and 3000000000 as -1294967296.
    return wxString::Format("%i", static_cast<int>(static_cast<unsigned long long>(seconds) & 0xffffffffu));
}
}

UserPrefs::UserPrefs() = default;

UserPrefs::~UserPrefs() = default;

void UserPrefs::SetHistory(const wxFileHistory& history)
{
    m_history.Clear();
    for (size_t i = 0; i < history.GetCount(); ++i)
        m_history.Add(history.GetHistoryFile(i));
}

void UserPrefs::SetOption(const wxString& name, const wxString& text)
{
    m_options.PutText(name, text);
}

wxString UserPrefs::GetOption(const wxString& name) const
{
    return m_options.GetText(name);
}

long UserPrefs::GetOptionInt(const wxString& name) const
{
    return XMLExportable::ParseLong(GetOption(name));
}

void UserPrefs::SetOptionInt(const wxString& name, long value)
{
    // Written in decimal with %ld, so GetOptionInt reads the same value back.
    SetOption(name, wxString::Format("%ld", value));
}

void UserPrefs::SetCustomColour(int index, const wxColour& colour)
{
    // Negative indices are ignored too.
    if (index < 0 || index >= kCustomColourCount)
        return;
    m_customColours[index] = colour;
}

const wxColour& UserPrefs::GetCustomColour(int index) const
{
    // An out-of-range index gets a default-constructed, invalid colour; it lives for the whole
    // run, so the returned reference stays valid.
    static const wxColour unset;
    if (index < 0 || index >= kCustomColourCount)
        return unset;
    return m_customColours[index];
}

void UserPrefs::SetCustomColours(const wxColourData& data)
{
    for (int i = 0; i < kCustomColourCount; ++i)
        m_customColours[i] = data.GetCustomColour(i);
}

void UserPrefs::GetCustomColours(wxColourData& data) const
{
    for (int i = 0; i < kCustomColourCount; ++i) {
        if (m_customColours[i].IsOk())
            data.SetCustomColour(i, m_customColours[i]);
    }
}

void UserPrefs::ClearCountries()
{
    m_countries.Clear();
}

void UserPrefs::MergeCountry(const Country& country)
{
    // A known name is updated in place, so pointers already handed out see the change.
    if (Country* known = m_countries.Get(country.GetName())) {
        known->Assign(country);
        return;
    }
    // The store owns the copy; the map holds only its address.
    m_countryStore.emplace_back(new Country(country));
    m_countries.Put(country.GetName(), m_countryStore.back().get());
}

bool UserPrefs::WriteXML(XMLWriter& writer)
{
    const wxString lastUpdate = FormatTime(m_lastUpdate);
    const wxString checkInterval = FormatTime(m_checkInterval);
    const wchar_t* attributes[] = {L"xmlns",         kPrefsNamespace,         L"lastUpdate", lastUpdate.wc_str(),
                                   L"checkInterval", checkInterval.wc_str(), nullptr};
    writer.StartElement(L"UserPrefs", attributes, false);
    // A failure here does not stop the other sections from being written; only this result is
    // returned.
    const bool ok = m_customerData.WriteXML(writer);
    WriteFiles(writer, L"History", m_history);
    WriteFiles(writer, L"ShoppingCart", m_cartFiles);
    WriteColours(writer);
    WriteOptions(writer);
    writer.EndElement(L"UserPrefs");
    return ok;
}

void UserPrefs::WriteFiles(XMLWriter& writer, const wchar_t* name, const wxArrayString& files) const
{
    writer.StartElement(name, nullptr, false);
    for (const wxString& file : files)
        writer.WriteElement(L"File", nullptr, file.wc_str());
    writer.EndElement(name);
}

void UserPrefs::WriteColours(XMLWriter& writer) const
{
    writer.StartElement(L"Colors", nullptr, false);
    // One Color is written per slot, unset slots included, so there are always 16 and each keeps
    // its position.
    for (const wxColour& colour : m_customColours) {
        const wxString value = ColourToHex(colour);
        const wchar_t* attributes[] = {L"value", value.wc_str(), nullptr};
        writer.StartElement(L"Color", attributes, true);
    }
    writer.EndElement(L"Colors");
}

void UserPrefs::WriteOptions(XMLWriter& writer) const
{
    writer.StartElement(L"Options", nullptr, false);
    for (size_t i = 0; i < m_options.GetCount(); ++i) {
        // Written in key order, each option as an Option element whose name attribute holds its
        // name and whose content holds its text.
        const wchar_t* attributes[] = {L"name", m_options.GetKey(i).wc_str(), nullptr};
        writer.WriteElement(L"Option", attributes, m_options.GetAt(i)->wc_str());
    }
    writer.EndElement(L"Options");
}
