// A transfer that moves one file per step, in the order they were added.
#pragma once

#include "order/export/TransferStrategy.h"

#include <vector>

class FileListStrategy : public TransferStrategy
{
public:
    // A file to transfer and the name it arrives under.
    struct FileEntry
    {
        wxString source;
        wxString target;
    };

    void AddFile(const wxString& source, const wxString& target) override;
    size_t GetStepCount() const override { return m_entries.size(); }

protected:
    // The entry of the current step; null, with the message "Ungültiger
    // Zustand.", when the step lies beyond the files.
    const FileEntry* GetCurrentEntry();

private:
    std::vector<FileEntry> m_entries;
};
