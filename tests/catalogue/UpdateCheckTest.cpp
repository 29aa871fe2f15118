/*
 * Tests the update check. IsUpdateDue weighs the installed update entry and the offered one
 * against the files present in a program folder. ReadUpdateEntry picks from a list file the entry
 * for the tenant and platform the program runs as. Entry builds UpdateData for tenant 900 on the
 * linux64 id from file records, and WriteText creates files along with their parent folders.
 * Reading an entry needs a resource.db archive in the working directory, so that test runs in its
 * own process.
 */
#include "catalogue/UpdateCheck.h"
#include "catalogue/UpdateData.h"

#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
const int kTenant = 900;
const int kLinux64 = 3;
// These are 32 hex digits, the digest length the update list reader accepts.
const char* const kDigest = "0123456789abcdef0123456789abcdef";
const char* const kOtherDigest = "fedcba9876543210fedcba9876543210";

struct FileSpec
{
    const char* target;
    const char* md5;
    unsigned size;
};

// Each file's source is its target under files/. The false arguments mark the entry as not
// mandatory and each file as not executable.
std::unique_ptr<UpdateData> Entry(const std::vector<FileSpec>& files)
{
    auto entry = std::make_unique<UpdateData>(kTenant, kLinux64, false);
    for (const FileSpec& file : files)
        entry->AddFile(new UpdateFile("files/" + wxString(file.target), file.target, file.md5, file.size, false));
    return entry;
}

void WriteText(const wxString& path, const std::string& text)
{
    // Parent folders are made first, so nested targets such as lib/liblv.so can be written.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream(path.fn_str(), std::ios::binary) << text;
}
}

TEST(UpdateCheckTest, UpdateIsDueWhenAnOfferedFileIsNotUpToDate)
{
    TempDir program;
    // The files on disk hold one byte, although the installed list records sizes 10 and 20. The
    // first case is still not due, so only their presence is looked at, not their content.
    WriteText(program.Path("lorvanta-designer"), "x");
    WriteText(program.Path("lib/liblv.so"), "x");
    // resource.db is in the installed list but never written, which the third case relies on.
    const std::vector<FileSpec> installedFiles = {{"lorvanta-designer", kDigest, 10}, {"lib/liblv.so", kDigest, 20},
                                                  {"resource.db", kDigest, 30}};
    const auto installed = Entry(installedFiles);
    const std::string upperDigest = wxString(kDigest).Upper().utf8_string();
    // In these cases an update is due in four situations: an offered file is missing on disk, it
    // differs from the installed record in size, it differs in digest (even in letter case only),
    // or its target is written differently from every installed one. The last case shows that a
    // ../ path reaching an existing file still counts as different text.
    struct Case
    {
        const char* what;
        std::vector<FileSpec> offered;
        bool due;
    } cases[] = {
        {"same files, all present", {{"lorvanta-designer", kDigest, 10}, {"lib/liblv.so", kDigest, 20}}, false},
        {"no files offered", {}, false},
        {"installed list names a file that is missing", {{"resource.db", kDigest, 30}}, true},
        {"digest differs in letter case only", {{"lorvanta-designer", upperDigest.c_str(), 10}}, true},
        {"other digest", {{"lib/liblv.so", kOtherDigest, 20}}, true},
        {"other size", {{"lorvanta-designer", kDigest, 11}}, true},
        {"present but not in the installed list", {{"lib/liblv.so", kDigest, 20}, {"lorvanta-designer", kDigest, 10},
                                                   {"lib/../lorvanta-designer", kDigest, 10}}, true},
    };
    // A fresh offered entry is built for each case, and the message names the case that fails.
    for (const Case& c : cases)
        EXPECT_EQ(IsUpdateDue(installed.get(), Entry(c.offered).get(), program.GetPath()), c.due) << c.what;

    // With no installed entry, any offer is due, even an empty one. With no offer, nothing is due.
    EXPECT_TRUE(IsUpdateDue(nullptr, Entry({}).get(), program.GetPath())) << "nothing installed";
    EXPECT_FALSE(IsUpdateDue(installed.get(), nullptr, program.GetPath())) << "nothing offered";
}

namespace {
// This is the resource archive's XML with tenant 900, the tenant the read entry must carry.
const char* const kResources = R"(<Resources><Mandant id="900" name="demo" displayName="Demo" origin="demo"
updateURL="http://127.0.0.1:9/update.xml" priceURL="" couponURL="" templateURL=""/></Resources>)";

// The entry for tenant 900 on linux64 from a list file, read with the
// registry of a program folder as start-up leaves it.
bool ReadsEntriesOfTheRunningTenantAndPlatform()
{
    TempDir folder;
    // The archive and list files go into a temporary folder that becomes the working directory.
    // The list paths below are relative to it, and resource.db sits beside them.
    if (!WriteZip(folder.Path("resource.db"), {{"resource.xml", kResources}}) ||
        !wxSetWorkingDirectory(folder.GetPath()))
        return false;
    const std::string digest = kDigest;
    // The macos64 entry comes first, so the reader has to pass over it to reach the linux64 one.
    WriteText("update.xml", "<Updates><Update platform=\"macos64\"><Description>mac</Description></Update>"
                            "<Update platform=\"linux64\"><Description>linux</Description><File src=\"a\" "
                            "dst=\"resource.db\" md5=\"" + digest + "\" size=\"9\"/></Update></Updates>");
    // Three inputs must each give no entry: a list with only another platform's entry, a truncated
    // list, and a name that does not exist.
    WriteText("mac.xml", "<Updates><Update platform=\"macos64\"/></Updates>");
    WriteText("kaputt.xml", "<Updates><Update platform=\"linux64\">");
    std::unique_ptr<UpdateData> entry(ReadUpdateEntry("update.xml"));
    // The tenant comes from the archive, since the list file names none.
    return entry && entry->GetDescription() == "linux" && entry->GetTenantId() == kTenant &&
           entry->GetFiles().GetCount() == 1 && !ReadUpdateEntry("mac.xml") && !ReadUpdateEntry("kaputt.xml") &&
           !ReadUpdateEntry("fehlt.xml");
}
}

TEST(UpdateCheckTest, ReadsTheEntryOfTheRunningTenantAndPlatform)
{
    // The change of working directory stays inside the child process.
    EXPECT_IN_FRESH_PROCESS(ReadsEntriesOfTheRunningTenantAndPlatform());
}
