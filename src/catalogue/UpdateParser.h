// Reader of an update list: root "Updates" with "Update" entries, each with a
// "Description" and "File" records. Entries for platforms outside the
// platform table and unusable file records are dropped.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class UpdateData;
class UpdateDataList;

class UpdateParser : public ParserDelegate
{
public:
    // Every entry read is stamped with the tenant id; a negative id refuses them all.
    explicit UpdateParser(int tenantId);
    ~UpdateParser() override;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // The list read (it deletes its entries), or null when the document
    // element was not "Updates"; the caller owns it.
    UpdateDataList* TakeList();

private:
    int StartUpdate(const wxArrayString& attributes);
    int StartFile(const wxArrayString& attributes);

    int m_tenantId;
    std::unique_ptr<UpdateDataList> m_list;
    std::unique_ptr<UpdateData> m_entry;
    wxString m_description;
};
