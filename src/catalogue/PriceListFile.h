// The cached price list file and the price model read from it. After every
// successful load the countries of the price list and of the resource
// archive are merged into the preferences' country table.
#pragma once

#include <wx/string.h>

#include <memory>

class PriceModel;
class UserPrefsFile;

class PriceListFile
{
public:
    // The preferences are not owned. No model until Load succeeds.
    PriceListFile(const wxString& path, UserPrefsFile* prefsFile);
    ~PriceListFile();
    PriceListFile(const PriceListFile&) = delete;
    PriceListFile& operator=(const PriceListFile&) = delete;

    // Drops the current model, then reads the file; false when it is missing,
    // unreadable, not well-formed or has no valid PriceList root, and then
    // there is no model.
    bool Load();
    // Reads the downloaded price list; only when it gives a model is it
    // written over the file (whole or not at all) and the model taken as the
    // current one. Otherwise file and model stay as they were and the result
    // is false. The downloaded file is left to the caller.
    bool Replace(const wxString& downloaded);
    // The current model or null.
    PriceModel* GetPriceModel() const { return m_model.get(); }
    const wxString& GetPath() const { return m_path; }

private:
    void Take(std::unique_ptr<PriceModel> model);
    void MergeCountries();

    wxString m_path;
    UserPrefsFile* m_prefsFile;
    std::unique_ptr<PriceModel> m_model;
};
