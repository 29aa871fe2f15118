// A design-template package is on the computer before one of its objects is
// used: the user is asked with the download time on three lines, the package
// comes from the demo tenant's stand-in through the package download dialog,
// and the local index records what is installed, also when a package that
// was installed turns out to be incomplete.
#include "order/EnsureTemplatePackage.h"

#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplatePackage.h"
#include "foundation/URL.h"

#include "support/DownloadNow.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/WebServer.h"
#include "support/windows/BoxAnswers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {
const char* const kPhrase = "diesen Hintergrund";

wxString Question(const char* packageName, int dsl16000, int dsl1000, int isdn)
{
    return wxString::Format(wxString::FromUTF8("Für diesen Hintergrund müssen Sie einmalig das Vorlagenpaket \"%s\" "
                                               "herunterladen.\nDer Download ist kostenlos. Die Downloadzeit "
                                               "beträgt ungefähr:\n%d Minute(n) mit DSL-16000\n%d Minute(n) mit "
                                               "DSL-1000\n%d Minute(n) mit ISDN"),
                            wxString::FromUTF8(packageName), dsl16000, dsl1000, isdn);
}

class TemplatePackageGuiTest : public testing::Test
{
protected:
    // The manager knows the stand-in's template index, nothing installed.
    void SetUp() override
    {
        ASSERT_TRUE(m_server.IsRunning());
        const wxString index = DownloadNow(URL(m_server.Url("templates/index.xml")));
        ASSERT_FALSE(index.empty());
        const bool replaced = m_manager->ReplaceRemoteIndex(index);
        wxRemoveFile(index);
        ASSERT_TRUE(replaced);
        ASSERT_TRUE(m_manager->FindPackage("natur-hintergruende"));
    }

    wxString LocalFile(const wxString& package, const wxString& file) const
    {
        return m_user.Path("Lorvanta-Vorlagen/" + package + "/" + file);
    }

    bool Ensure(const wxString& package, const wxString& file)
    {
        return EnsureTemplatePackageByName(*m_manager, nullptr, LocalFile(package, file), kPhrase);
    }

    // Whether the local index, read afresh, lists the package as installed.
    bool RecordedAsInstalled(const wxString& name) const
    {
        TemplateManager fresh(m_user.Path("lorvanta-templates.xml"), m_user.Path("lorvanta-tcache.xml"), m_user.Path("Lorvanta-Vorlagen"));
        fresh.Reload();
        const TemplatePackage* package = fresh.FindPackage(name);
        return package && !package->IsRemote();
    }

    size_t Downloads(const char* package) const
    {
        return CountOccurrences(m_server.GetLog(), std::string("/templates/") + package + "/");
    }

    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_user;
    std::unique_ptr<TemplateManager> m_manager = std::make_unique<TemplateManager>(
        m_user.Path("lorvanta-templates.xml"), m_user.Path("lorvanta-tcache.xml"), m_user.Path("Lorvanta-Vorlagen"));
};
}

TEST(TemplatePackageQuestionGuiTest, TheQuestionGivesTheDownloadTimeOnThreeLines)
{
    const struct
    {
        std::uint64_t size;
        int dsl16000, dsl1000, isdn;
    } cases[] = {
        {100000000, 1, 14, 209},
        {0, 1, 1, 1},
        {120000000, 2, 17, 251},
    };
    for (const auto& c : cases) {
        TemplatePackage package("gross", "Großes Paket", wxString(), true, "http://127.0.0.1:9/gross");
        TemplateObject* object =
            package.AddImage(std::make_unique<TemplateImage>("bild.png", "Bild", wxString(), c.size, "0"));
        TemplateManager manager("", "", "");
        BoxAnswers answers;
        answers.Answer(wxID_NO);
        EXPECT_FALSE(EnsureTemplatePackage(manager, nullptr, *object, kPhrase)) << c.size;
        ASSERT_EQ(answers.boxes.size(), 1u) << c.size;
        EXPECT_EQ(answers.boxes[0].message, Question("Großes Paket", c.dsl16000, c.dsl1000, c.isdn));
        EXPECT_EQ(answers.boxes[0].caption, wxTheApp->GetAppDisplayName());
        EXPECT_EQ(answers.boxes[0].style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
    }
}

TEST_F(TemplatePackageGuiTest, AMissingPackageIsDownloadedOnceAndRecordedAsInstalled)
{
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        EXPECT_TRUE(Ensure("natur-hintergruende", "wald.jpg"));
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_TRUE(answers.boxes[0].message.StartsWith(
            wxString::FromUTF8("Für diesen Hintergrund müssen Sie einmalig das Vorlagenpaket \"Natur-Hintergründe\"")));
    }
    EXPECT_TRUE(wxFileExists(LocalFile("natur-hintergruende", "wald.jpg")));
    EXPECT_TRUE(wxFileExists(LocalFile("natur-hintergruende", "wiese.jpg")));
    EXPECT_TRUE(RecordedAsInstalled("natur-hintergruende"));
    const size_t fetched = Downloads("natur-hintergruende");

    // Installed and whole: no question, nothing fetched.
    EXPECT_TRUE(Ensure("natur-hintergruende", "wiese.jpg"));
    EXPECT_EQ(Downloads("natur-hintergruende"), fetched);
}

// One file of an installed package deleted: the index is rewritten without
// the package as installed before the user is asked again.
TEST_F(TemplatePackageGuiTest, ALocalPackageWithADeletedFileIsAskedForAgain)
{
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        ASSERT_TRUE(Ensure("natur-hintergruende", "wald.jpg"));
    }
    ASSERT_TRUE(wxRemoveFile(LocalFile("natur-hintergruende", "wiese.jpg")));
    {
        BoxAnswers answers;
        answers.Answer(wxID_NO);
        EXPECT_FALSE(Ensure("natur-hintergruende", "wald.jpg"));
        EXPECT_EQ(answers.boxes.size(), 1u);
    }
    EXPECT_FALSE(RecordedAsInstalled("natur-hintergruende"));
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        EXPECT_TRUE(Ensure("natur-hintergruende", "wald.jpg"));
    }
    EXPECT_TRUE(wxFileExists(LocalFile("natur-hintergruende", "wiese.jpg")));
    EXPECT_TRUE(RecordedAsInstalled("natur-hintergruende"));
}

TEST_F(TemplatePackageGuiTest, NoPackageIsInstalledWithoutAYesAWholeDownloadAndAWrittenIndex)
{
    // A file of no known package: no question.
    EXPECT_FALSE(Ensure("unbekannt", "wald.jpg"));
    EXPECT_FALSE(Ensure("natur-hintergruende", "unbekannt.jpg"));
    {
        // The served file does not match its digest: the download dialog
        // warns and the package stays missing.
        BoxAnswers answers;
        answers.Answer(wxID_YES).Answer(wxID_OK);
        EXPECT_FALSE(Ensure("kaputt", "riss.jpg"));
        ASSERT_EQ(answers.boxes.size(), 2u);
    }
    EXPECT_FALSE(RecordedAsInstalled("kaputt"));
    EXPECT_FALSE(wxFileExists(LocalFile("kaputt", "riss.jpg")));

    // A local index that cannot be written: the download succeeds, the
    // answer is still no.
    ASSERT_TRUE(wxMkdir(m_user.Path("gesperrt")));
    TemplateManager locked(m_user.Path("gesperrt"), m_user.Path("lorvanta-tcache.xml"), m_user.Path("Lorvanta-Vorlagen"));
    locked.Reload();
    BoxAnswers answers;
    answers.Answer(wxID_YES);
    EXPECT_FALSE(EnsureTemplatePackageByName(locked, nullptr, LocalFile("natur-hintergruende", "wald.jpg"), kPhrase));
    EXPECT_TRUE(wxFileExists(LocalFile("natur-hintergruende", "wald.jpg")));
}
