/*
 * Tests StartUpdater against a local HTTPS web server that serves a demo release. Start points
 * TMPDIR and the LORVANTA_UPDATE_RECORD variable at the test's own folders, trusts the server's CA
 * file, makes web requests run at once and enters a tenant program folder. One test checks that a
 * verified release is unpacked into one update folder and that its setup and updater scripts are
 * started. The other feeds eleven broken lists or settings and expects a refusal, no update folder
 * and no started program. Every check feeds m_ok, and each test hands its bool result to
 * EXPECT_IN_FRESH_PROCESS.
 */
#include "app/StartUpdater.h"

#include "catalogue/WebRequest.h"
#include "foundation/FileUtils.h"
#include "foundation/URL.h"
#include "platform/NetworkCAFile.h"

#include "support/DownloadNow.h"
#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/TenantProgramFolder.h"
#include "support/TestPaths.h"
#include "support/WaitForEvents.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {
// The list's path on the server, used both to fetch the list and to build the address handed to
// StartUpdater.
const char* const kListPath = "update/update.xml";

// The demo release on the HTTPS listener of the stand-in, fetched into a
// program folder of the demo tenant; the temporary folder is one of the
// test's own, so that what the hand-over leaves there can be seen.
class StartUpdaterTest : public testing::Test
{
protected:
    // The environment and network settings come first, so that GetTempFolder and the program
    // folder see them; the && chain stops at the first failed step.
    bool Start(const std::string& scenario)
    {
        ::setenv("TMPDIR", m_temp.GetPath().utf8_str(), 1);
        ::setenv("LORVANTA_UPDATE_RECORD", m_record.utf8_str(), 1);
        SetNetworkCAFile(m_server.GetCAFile());
        SetWebRequestRunner(DownloadNow);
        // GetTempFolder is expected to end in a slash, hence the appended "/".
        return Check(GetTempFolder() == m_temp.GetPath() + "/", "the test's temporary folder") &&
               Check(EnterTenantProgramFolder(m_server, m_program, "prices/lorvanta-prices.xml"), "program") &&
               Check(m_server.ChooseScenario("update=" + scenario), "scenario");
    }

    // The served list, as the update check leaves it; the caller owns the file.
    wxString FetchList() { return DownloadNow(URL(m_server.HttpsUrl(kListPath))); }

    bool Run(const wxString& list) { return StartUpdater(list, m_program.Path("lorvanta-designer"), ListAddress()); }
    wxString ListAddress() const { return m_server.HttpsUrl(kListPath); }

    // Update folders left in the temporary folder.
    wxArrayString UpdateFolders() const
    {
        wxArrayString found;
        wxDir dir(m_temp.GetPath());
        wxString name;
        // Only directories matching the pattern are collected, as full paths, so the record file
        // and the lists in the same folder are not counted.
        for (bool more = dir.GetFirst(&name, "lorvanta-update-*", wxDIR_DIRS); more; more = dir.GetNext(&name))
            found.Add(m_temp.Path(name));
        return found;
    }

    // A failure is printed but does not stop the caller; m_ok stays false from then on, and the
    // returned condition lets a caller stop early where later steps would be meaningless.
    bool Check(bool condition, const char* what)
    {
        if (!condition)
            std::fprintf(stderr, "failed: %s\n", what);
        m_ok = m_ok && condition;
        return condition;
    }

    bool HandsTheVerifiedReleaseToTheSetupProgram();
    bool EveryFailureRemovesTheFolderAndStartsNothing();

    NoSystemProxy m_noProxy;
    TempDir m_temp;
    TempDir m_program;
    WebServer m_server{true};
    // Depends on m_temp being declared above, so that it is built before this path is taken from
    // it.
    wxString m_record = m_temp.Path("record.txt");
    bool m_ok = true;
};

// Returns the permission bits, setuid, setgid and sticky included, read with lstat so that a link
// reports its own mode; -1 on failure never equals an expected mode.
int ModeOf(const wxString& path)
{
    struct stat info;
    return ::lstat(path.utf8_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

bool StartUpdaterTest::HandsTheVerifiedReleaseToTheSetupProgram()
{
    if (!Start("release"))
        return false;
    const wxString list = FetchList();
    Check(!list.empty(), "the list arrives");
    Check(Run(list), "the setup program starts");
    // Two newlines means both scripts have written their line.
    Check(WaitForEvents([this] { return CountOccurrences(ReadWholeFile(m_record), "\n") >= 2; }),
          "setup and updater record their start");

    const wxArrayString folders = UpdateFolders();
    if (!Check(folders.size() == 1, "one update folder"))
        return false;
    const wxString folder = folders[0] + "/";
    // Each script records its own path and its arguments.
    const wxString arguments = "\t" + folder + "update.xml\t" + m_program.GetPath() + "\n";
    const std::string expected =
        (folder + "files/LorvantaSetup" + arguments + folder + "files/LorvantaUpdater" + arguments).utf8_string();
    if (!Check(ReadWholeFile(m_record) == expected, "both are started with the list's copy and the program folder"))
        std::fprintf(stderr, "recorded:\n%sexpected:\n%s", ReadWholeFile(m_record).c_str(), expected.c_str());
    Check(ReadWholeFile(folder + "update.xml") == ReadWholeFile(list), "the list is copied beside them");
    const struct {
        const char* name;
        int mode;
    } files[] = {{"LorvantaSetup", 0700}, {"LorvantaUpdater", 0700}, {"liesmich.txt", 0600}};
    for (const auto& file : files) {
        const wxString path = folder + "files/" + file.name;
        Check(ReadWholeFile(path) == ReadWholeFile(BinaryPath("demo-web/update/linux64/") + file.name),
              file.name);
        Check(ModeOf(path) == file.mode, "mode of the file");
        Check(m_server.CountRequests(std::string("/update/files/linux64/") + file.name) == 1, "fetched once");
    }
    Check(ModeOf(folder) == 0700 && ModeOf(folder + "files") == 0700, "the folders are the user's alone");
    Check(wxFileExists(list), "the downloaded list is left to the caller");
    wxRemoveFile(list);
    return m_ok;
}

bool StartUpdaterTest::EveryFailureRemovesTheFolderAndStartsNothing()
{
    if (!Start("release"))
        return false;
    // The served list as text; each case below is built from it.
    const std::string release = ReadWholeFile(FetchList());
    // The served list with the first "from" after "anchor" replaced.
    const auto edited = [&release](const std::string& from, const std::string& to, const std::string& anchor = "") {
        std::string text = release;
        const size_t at = text.find(from, text.find(anchor));
        return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
    };
    // The same server port over plain HTTP.
    const std::string plainSource = "http://127.0.0.1:" + std::to_string(m_server.GetPort()) + "/update/files/";
    const struct {
        const char* what;
        std::string list;          // the list as written, or empty for the served one
        std::string scenario;      // the stand-in's scenario when the served list is used
        bool plainAddress = false; // the list came from a plain HTTP address
        bool noCA = false;         // the test CA is not trusted
    } cases[] = {
        {"a file that does not match its digest", "", "bad-digest"},
        {"a list from a plain address", release, "", true},
        {"a file from a plain address", edited("src=\"files/", "src=\"" + plainSource), ""},
        {"a target outside the folder", edited("dst=\"liesmich.txt\"", "dst=\"../liesmich.txt\""), ""},
        {"a target naming a folder above", edited("dst=\"liesmich.txt\"", "dst=\"a/../../x\""), ""},
        {"a file the server does not have", edited("files/linux64/liesmich.txt", "files/linux64/fehlt.txt"), ""},
        {"a list without the setup program", edited("dst=\"LorvantaSetup\"", "dst=\"Setup\""), ""},
        {"the setup program not executable",
         edited("executable=\"true\"", "executable=\"false\"", "dst=\"LorvantaSetup\""), ""},
        {"a malformed list", release.substr(0, release.size() / 2), ""},
        {"a list of another platform", edited("linux64\" mandatory", "macos64\" mandatory"), ""},
        {"a certificate that is not trusted", release, "", false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::fprintf(stderr, "case: %s\n", c.what);
        // The server's scenario changes only when a case names one, so "bad-digest" stays in force
        // for the cases after it.
        Check(c.scenario.empty() || m_server.ChooseScenario("update=" + c.scenario), "scenario");
        // n gives each written list its own file; for a served list the name is replaced by the
        // downloaded file.
        wxString list = m_temp.Path(wxString::Format("list%d.xml", ++n));
        if (c.list.empty())
            list = FetchList();
        else
            std::ofstream(list.fn_str(), std::ios::binary) << c.list;
        SetNetworkCAFile(c.noCA ? wxString() : m_server.GetCAFile());
        const wxString address = c.plainAddress ? m_server.Url(kListPath) : ListAddress();
        Check(!StartUpdater(list, m_program.Path("lorvanta-designer"), address), c.what);
        Check(UpdateFolders().empty(), "no update folder is left");
        Check(wxFileExists(list), "the list is left to the caller");
        wxRemoveFile(list);
    }
    SetNetworkCAFile(m_server.GetCAFile());
    // Gives any wrongly started script time to write the record before its absence is checked.
    wxMilliSleep(200);
    Check(!wxFileExists(m_record), "no program was started");
    return m_ok;
}
}

TEST_F(StartUpdaterTest, HandsTheVerifiedReleaseToTheSetupProgram)
{
    EXPECT_IN_FRESH_PROCESS(HandsTheVerifiedReleaseToTheSetupProgram());
}

TEST_F(StartUpdaterTest, EveryFailureRemovesTheFolderAndStartsNothing)
{
    EXPECT_IN_FRESH_PROCESS(EveryFailureRemovesTheFolderAndStartsNothing());
}
