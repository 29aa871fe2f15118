// What a full disk really does to a write: the first write that reaches the
// limit falls short without an error, the next ones fail. The file size limit
// of this process gives exactly that.
#include "foundation/AtomicFileWriter.h"

#include "support/ScopedFileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/stream.h>

#include <string>
#include <vector>

namespace {
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0, '\0');
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != bytes.size())
        bytes.clear();
    return bytes;
}

wxArrayString FolderEntries(const wxString& folder)
{
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    names.Sort();
    return names;
}
}

TEST(AtomicFileWriterFullDiskTest, WriteCutShortByAFullDiskKeepsTheOldFile)
{
    const rlim_t limit = 8192;
    // Each case: the sizes of the writes, one after the other.
    const std::vector<std::vector<size_t>> cases = {
        {10000},             // the only write falls short
        {4000, 4000, 4000},  // the second falls short, the third fails
        {8000, 1000},        // the last write falls short
        {8192, 1},           // the last write fails outright
    };
    for (const std::vector<size_t>& writes : cases) {
        // Written as it goes, or gathered and written at the commit over the
        // file kept the time before.
        for (const bool keeping : {false, true}) {
            SCOPED_TRACE(testing::Message() << writes.size() << (keeping ? " keeping" : ""));
            TempDir folder;
            const wxString target = folder.Path("lorvanta.xml");
            const wxString previous = keeping ? folder.Path("lorvanta.vorher.xml") : wxString();
            const std::string old(3000, 'a');
            for (const wxString& path : {target, previous}) {
                wxFFile file(path, "wb");
                ASSERT_TRUE(path.empty() || (file.Write(old.data(), old.size()) == old.size() && file.Close()));
            }
            {
                ScopedFileSizeLimit size(limit);
                ASSERT_TRUE(size.IsActive());
                AtomicFileWriter writer(target, 0600, previous);
                ASSERT_TRUE(writer.GetStream());
                for (size_t bytes : writes)
                    writer.GetStream()->Write(std::string(bytes, 'b').data(), bytes);
                EXPECT_FALSE(writer.Commit());
            }
            EXPECT_EQ(ReadBytes(target), old);
            // The file kept the time before is still there as it was: the
            // disc had no room for the new content, which was to go over it.
            wxArrayString entries(1, &target);
            if (keeping) {
                EXPECT_EQ(ReadBytes(previous), old);
                entries.Add(previous);
                entries.Sort();
            }
            EXPECT_EQ(FolderEntries(folder.GetPath()), entries);
        }
    }
}

TEST(AtomicFileWriterFullDiskTest, FileThatFitsIsWrittenWhole)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta.xml");
    ScopedFileSizeLimit size(8192);
    ASSERT_TRUE(size.IsActive());
    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.GetStream());
    writer.GetStream()->Write(std::string(4096, 'b').data(), 4096);
    writer.GetStream()->Write(std::string(4096, 'c').data(), 4096);
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadBytes(target), std::string(4096, 'b') + std::string(4096, 'c'));
}
