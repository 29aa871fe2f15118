// One file of an update list entry: where the updater takes it from, where it
// goes inside the program folder, its MD5 digest and size, and whether it is
// made executable.
#pragma once

#include "foundation/XMLExportable.h"

#include <cstdint>

class UpdateFile : public XMLExportable
{
public:
    UpdateFile(const wxString& source, const wxString& target, const wxString& md5, std::uint64_t size,
               bool executable);

    // An empty "File" element with "src", "dst", "size", "executable" and "md5".
    bool WriteXML(XMLWriter& writer) override;

    // Same size, target path and MD5 text, compared exactly; the source does not count.
    bool Matches(const UpdateFile& other) const;

    const wxString& GetSource() const { return m_source; }
    // Relative to the program folder.
    const wxString& GetTarget() const { return m_target; }
    const wxString& GetMD5() const { return m_md5; }
    std::uint64_t GetSize() const { return m_size; }
    bool IsExecutable() const { return m_executable; }

private:
    wxString m_source;
    wxString m_target;
    wxString m_md5;
    std::uint64_t m_size;
    bool m_executable;
};
