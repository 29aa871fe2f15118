/*
 * Holds one update entry's file records and deletes them itself, because its list does not, and
 * writes them back as an Update element.
 */
#include "catalogue/UpdateData.h"

#include "foundation/Version.h"
#include "foundation/XMLWriter.h"

UpdateData::UpdateData(int tenantId, int platformId, bool mandatory)
    : m_tenantId(tenantId), m_platformId(platformId), m_mandatory(mandatory)
{
}

UpdateData::~UpdateData()
{
    for (UpdateFile* file : m_files)
        delete file;
}

void UpdateData::AddFile(UpdateFile* file)
{
    m_files.Append(file);
}

bool UpdateData::WriteXML(XMLWriter& writer)
{
    // Kept in a local so that the pointer handed to the writer stays valid through StartElement.
    const wxString platform = GetPlatformName(m_platformId);
    const wchar_t* attributes[] = {L"platform", platform.wc_str(), nullptr};
    writer.StartElement(L"Update", attributes, false);
    writer.WriteElement(L"Description", nullptr, m_description.wc_str());
    bool written = true;
    for (UpdateFile* file : m_files) {
        if (!file->WriteXML(writer)) {
            written = false;
            break;
        }
    }
    // Closed even after a failure, so the element is always balanced.
    writer.EndElement(L"Update");
    return written;
}
