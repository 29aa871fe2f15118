/*
 * Holds one update file record, writes it as an empty File element and compares it with another
 * record.
 */
#include "catalogue/UpdateFile.h"

#include "foundation/XMLWriter.h"

UpdateFile::UpdateFile(const wxString& source, const wxString& target, const wxString& md5, std::uint64_t size,
                       bool executable)
    : m_source(source), m_target(target), m_md5(md5), m_size(size), m_executable(executable)
{
}

bool UpdateFile::WriteXML(XMLWriter& writer)
{
    // Cast to unsigned long long so that %llu prints the 64-bit size whole.
    const wxString size = wxString::Format("%llu", static_cast<unsigned long long>(m_size));
    const wxString executable = FormatBool(m_executable);
    const wchar_t* attributes[] = {L"src", m_source.wc_str(), L"dst", m_target.wc_str(), L"size", size.wc_str(),
                                   L"executable", executable.wc_str(), L"md5", m_md5.wc_str(), nullptr};
    writer.StartElement(L"File", attributes, true);
    return true;
}

bool UpdateFile::Matches(const UpdateFile& other) const
{
    // A plain string comparison: the same digest written in other letter case does not match.
    return m_size == other.m_size && m_target == other.m_target && m_md5 == other.m_md5;
}
