#include "catalogue/PriceListFile.h"

#include "catalogue/PriceParser.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/SimplePriceModel.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "foundation/FileUtils.h"
#include "foundation/ParseFile.h"

PriceListFile::PriceListFile(const wxString& path, UserPrefsFile* prefsFile) : m_path(path), m_prefsFile(prefsFile)
{
}

PriceListFile::~PriceListFile() = default;

namespace {
// The model of the price list file at path, or null when it does not read.
std::unique_ptr<PriceModel> ReadPriceList(const wxString& path)
{
    PriceParser reader;
    if (!ParseFile(path, &reader))
        return nullptr;
    return std::unique_ptr<PriceModel>(reader.TakePriceModel());
}
}

bool PriceListFile::Load()
{
    m_model.reset();
    std::unique_ptr<PriceModel> model = ReadPriceList(m_path);
    if (!model)
        return false;
    Take(std::move(model));
    return true;
}

bool PriceListFile::Replace(const wxString& downloaded)
{
    std::unique_ptr<PriceModel> model = ReadPriceList(downloaded);
    if (!model || !CopyFileAtomically(downloaded, m_path))
        return false;
    Take(std::move(model));
    return true;
}

void PriceListFile::Take(std::unique_ptr<PriceModel> model)
{
    m_model = std::move(model);
    m_model->Dump();
    MergeCountries();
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
