// Holds the one UserPrefs of the process: reads it from the preferences file
// at start-up and writes it back. The file is replaced as a whole and is
// readable by its owner only; card number and CVV2 are never written to it.
#pragma once

#include <wx/string.h>

#include <memory>

class UserPrefs;

class UserPrefsFile
{
public:
    // No preferences until the first Load.
    explicit UserPrefsFile(const wxString& path);
    ~UserPrefsFile();
    UserPrefsFile(const UserPrefsFile&) = delete;
    UserPrefsFile& operator=(const UserPrefsFile&) = delete;

    // Reads the file; false when defaults had to be made instead. Afterwards
    // there are preferences, whose customer data has a client id and the
    // tenant's id and origin when it had none.
    bool Load();
    // Writes the preferences through a temporary file that replaces the old
    // one; false (old file untouched) when any step failed. A file that Load
    // could not read is first kept beside as "<file>.defekt" (replacing an
    // older one), so that nothing typed into it is lost; false when that fails.
    bool Save();
    // Empties the preferences' country table before the price list refills it.
    void ClearCountries();

    // Null before the first Load.
    UserPrefs* GetUserPrefs() const { return m_prefs.get(); }
    const wxString& GetPath() const { return m_path; }

private:
    void ReadFile();
    void CompleteCustomerData();
    bool KeepUnreadableFile();

    wxString m_path;
    std::unique_ptr<UserPrefs> m_prefs;
    // Load found a file that gave no preferences; the next Save keeps it first.
    bool m_keepBeforeSave = false;
};
