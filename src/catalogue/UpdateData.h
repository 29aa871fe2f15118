// One entry of an update list: the files that make up the current program
// version on one platform for one tenant, the text the user is shown, and
// whether the update is installed without asking.
#pragma once

#include "catalogue/UpdateFileList.h"
#include "foundation/XMLExportable.h"

class UpdateData : public XMLExportable
{
public:
    // Empty description and no files.
    UpdateData(int tenantId, int platformId, bool mandatory);
    // Deletes every file record.
    ~UpdateData() override;
    UpdateData(const UpdateData&) = delete;
    UpdateData& operator=(const UpdateData&) = delete;

    // An "Update" element with the platform's name, the "Description" and the
    // files; "mandatory" is not written. False as soon as one file fails,
    // and the files after it are not written.
    bool WriteXML(XMLWriter& writer) override;

    int GetTenantId() const { return m_tenantId; }
    int GetPlatformId() const { return m_platformId; }
    bool IsMandatory() const { return m_mandatory; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    const UpdateFileList& GetFiles() const { return m_files; }
    // Takes the record over.
    void AddFile(UpdateFile* file);

private:
    int m_tenantId;
    int m_platformId;
    wxString m_description;
    bool m_mandatory;
    UpdateFileList m_files;
};
