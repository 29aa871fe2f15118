#include "catalogue/PriceListFile.h"

#include "catalogue/PriceParser.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/SimplePriceModel.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "foundation/ParseFile.h"

PriceListFile::PriceListFile(const wxString& path, UserPrefsFile* prefsFile) : m_path(path), m_prefsFile(prefsFile)
{
}

PriceListFile::~PriceListFile() = default;

bool PriceListFile::Load()
{
    m_model.reset();
    PriceParser reader;
    if (ParseFile(m_path, &reader))
        m_model.reset(reader.TakePriceModel());
    if (!m_model)
        return false;
    m_model->Dump();
    MergeCountries();
    return true;
}

void PriceListFile::MergeCountries()
{
    UserPrefs* prefs = m_prefsFile ? m_prefsFile->GetUserPrefs() : nullptr;
    if (!prefs)
        return;
    m_prefsFile->ClearCountries();
    // The price list's names first, then the archive's; each name once, at
    // its first place.
    wxArrayString names = m_model->CountryNames();
    for (const wxString& name : ResourceRegistry::GetCountryNames()) {
        if (names.Index(name) == wxNOT_FOUND)
            names.Add(name);
    }
    // The price list's definition is merged last, so its display name and
    // postcode length win; a country nobody gave a display name is not offered.
    for (const wxString& name : names) {
        const Country* fromArchive = ResourceRegistry::FindCountry(name);
        if (fromArchive && !fromArchive->GetDisplayName().empty())
            prefs->MergeCountry(*fromArchive);
        const Country* fromPriceList = m_model->FindCountry(name);
        if (fromPriceList && !fromPriceList->GetDisplayName().empty())
            prefs->MergeCountry(*fromPriceList);
    }
}
