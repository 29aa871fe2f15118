/*
 * Turns the parser callbacks into UpdateData entries. StartElement maps the current state and the
 * element name to the next state, and anything unexpected gets kSkip. An entry is built in m_entry
 * while its Update element is open. It gets its files as their elements start and its description
 * when that element ends, and it moves into m_list when the Update element ends.
 */
#include "catalogue/UpdateParser.h"

#include "catalogue/UpdateDataList.h"
#include "foundation/Version.h"
#include "foundation/XMLAttributes.h"

namespace {
enum State { kSkip = 0, kList = 1, kEntry = 2, kFile = 3, kDescription = 4 };

const size_t kDigestLength = 32;
}

UpdateParser::UpdateParser(int tenantId) : m_tenantId(tenantId) {}

UpdateParser::~UpdateParser() = default;

int UpdateParser::StartElement(int state, const wxString& name, const wxArrayString& attributes, ParserDelegate**)
{
    if (state == kSkip && name == "Updates") {
        m_list = std::make_unique<UpdateDataList>();
        // The list owns its entries, whether TakeList hands them out or they are destroyed with
        // the parser.
        m_list->DeleteContents(true);
        return kList;
    }
    if (state == kList && name == "Update")
        return StartUpdate(attributes);
    if (state == kEntry && name == "File")
        return StartFile(attributes);
    if (state == kEntry && name == "Description") {
        m_description.clear();
        return kDescription;
    }
    return kSkip;
}

int UpdateParser::StartUpdate(const wxArrayString& attributes)
{
    int platform = 0;
    wxString value;
    // A missing platform leaves 0, while a platform name outside the table drops the whole entry.
    if (FindAttribute(attributes, "platform", &value) && !ParsePlatformName(value, &platform))
        return kSkip;
    const bool mandatory = XMLExportable::ParseBool(GetAttribute(attributes, "mandatory"));
    if (m_tenantId < 0)
        return kSkip;
    m_entry = std::make_unique<UpdateData>(m_tenantId, platform, mandatory);
    return kEntry;
}

int UpdateParser::StartFile(const wxArrayString& attributes)
{
    wxString source, target, md5;
    if (attributes.empty() || !FindAttribute(attributes, "src", &source) ||
        !FindAttribute(attributes, "dst", &target) || !FindAttribute(attributes, "md5", &md5))
        return kSkip;
    const std::uint64_t size = XMLExportable::ParseULong(GetAttribute(attributes, "size"));
    // A record without a positive size, or with a digest text other than 32 characters long, is
    // dropped; the entry keeps its other files.
    if (size == 0 || md5.length() != kDigestLength)
        return kSkip;
    const bool executable = XMLExportable::ParseBool(GetAttribute(attributes, "executable"));
    m_entry->AddFile(new UpdateFile(source, target, md5, size, executable));
    return kFile;
}

void UpdateParser::EndElement(int state, const wxString&)
{
    if (state == kDescription) {
        m_entry->SetDescription(m_description);
        m_description.clear();
    } else if (state == kEntry) {
        m_list->Append(m_entry.release());
    }
}

void UpdateParser::Characters(int state, const wxString& text)
{
    if (state == kDescription)
        m_description += text;
}

UpdateDataList* UpdateParser::TakeList()
{
    return m_list.release();
}
