/*
 * Keeps the files in the order they were added, so step i moves entry i; a step past the list
 * gives null and a message.
 */
#include "order/export/FileListStrategy.h"

void FileListStrategy::AddFile(const wxString& source, const wxString& target)
{
    m_entries.push_back({source, target});
}

const FileListStrategy::FileEntry* FileListStrategy::GetCurrentEntry()
{
    if (GetStep() < m_entries.size())
        return &m_entries[GetStep()];
    GetErrors().Add(wxString::FromUTF8("Ungültiger Zustand."));
    return nullptr;
}
