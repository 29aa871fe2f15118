/*
 * Loads the process's preferences from one XML file through UserPrefsParser and writes them back
 * through AtomicFileWriter. Load always leaves preferences in place. When the file cannot be read
 * it falls back to defaults, and in every case it then fills in missing customer data from the
 * registered tenant. Load also records whether a file existed but gave nothing. Save checks that
 * flag and first renames such a file to the ".defekt" name, so the new file is never written over
 * unread content.
 */
#include "catalogue/UserPrefsFile.h"

#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsParser.h"
#include "foundation/AtomicFileWriter.h"
#include "foundation/ParseFile.h"
#include "foundation/XMLWriter.h"

#include <wx/filefn.h>

#include <cerrno>
#include <cstdio>

namespace {
// Beside the preferences file, what it held when it could not be read.
const char kUnreadableSuffix[] = ".defekt";
}

UserPrefsFile::UserPrefsFile(const wxString& path) : m_path(path) {}

UserPrefsFile::~UserPrefsFile() = default;

bool UserPrefsFile::Load()
{
    // Cleared first, so that a failed parse on a repeated Load yields defaults and not the
    // preferences of the earlier call.
    m_prefs.reset();
    ReadFile();
    const bool read = m_prefs != nullptr;
    // The defaults would replace a file that is there but gave nothing.
    m_keepBeforeSave = !read && wxFileExists(m_path);
    if (!read)
        m_prefs.reset(new UserPrefs);
    // Runs for read and default preferences alike, so GenerateClientId is called on every Load.
    CompleteCustomerData();
    return read;
}

void UserPrefsFile::ReadFile()
{
    UserPrefsParser reader;
    if (ParseFile(m_path, &reader))
        m_prefs.reset(reader.TakeUserPrefs());
}

void UserPrefsFile::CompleteCustomerData()
{
    CustomerData& data = m_prefs->GetCustomerData();
    data.GenerateClientId();
    const Mandant* tenant = ResourceRegistry::GetTenant();
    if (!tenant)
        return;
    // A zero or negative tenant id counts as unset and is replaced by the tenant's.
    if (data.GetTenantId() <= 0)
        data.SetTenantId(tenant->GetId());
    if (data.GetOrigin().empty())
        data.SetOrigin(tenant->GetOrigin());
}

bool UserPrefsFile::Save()
{
    if (!m_prefs || !KeepUnreadableFile())
        return false;
    AtomicFileWriter file(m_path);
    wxOutputStream* stream = file.GetStream();
    if (!stream)
        return false;
    bool written;
    {
        XMLWriter writer(stream);
        written = m_prefs->WriteXML(writer);
    }
    return written && file.Commit();
}

bool UserPrefsFile::KeepUnreadableFile()
{
    if (!m_keepBeforeSave)
        return true;
    // rename() replaces an older copy in one step.
    const wxString kept = m_path + kUnreadableSuffix;
    // ENOENT (the file has gone since Load) counts as success, since there is nothing left to
    // keep. Any other rename failure stops Save before anything is written.
    if (std::rename(m_path.fn_str(), kept.fn_str()) != 0 && errno != ENOENT)
        return false;
    // Cleared only after the rename succeeded, so a failed rename is tried again by the next Save.
    m_keepBeforeSave = false;
    return true;
}

void UserPrefsFile::ClearCountries()
{
    if (m_prefs)
        m_prefs->ClearCountries();
}
