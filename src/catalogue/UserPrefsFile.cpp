#include "catalogue/UserPrefsFile.h"

#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsParser.h"
#include "foundation/AtomicFileWriter.h"
#include "foundation/ParseFile.h"
#include "foundation/XMLWriter.h"

UserPrefsFile::UserPrefsFile(const wxString& path) : m_path(path) {}

UserPrefsFile::~UserPrefsFile() = default;

bool UserPrefsFile::Load()
{
    m_prefs.reset();
    ReadFile();
    const bool read = m_prefs != nullptr;
    if (!read)
        m_prefs.reset(new UserPrefs);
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
    if (data.GetTenantId() <= 0)
        data.SetTenantId(tenant->GetId());
    if (data.GetOrigin().empty())
        data.SetOrigin(tenant->GetOrigin());
}

bool UserPrefsFile::Save()
{
    if (!m_prefs)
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

void UserPrefsFile::ClearCountries()
{
    if (m_prefs)
        m_prefs->ClearCountries();
}
