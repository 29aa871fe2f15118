#include "dialogs/MultiDownloadDialog.h"
#include "dialogs/PreviewDownloadDialog.h"

#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObjectList.h"
#include "catalogue/TemplatePackage.h"

#include "support/Md5sum.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gauge.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
// The id by which the cancel test finds the dialog's cancel button; ClickCancel posts a button
// event with it.
const int kCancelButton = 6000;
// The tests check warnings by these opening words. The tests expect kFailed when a transfer does
// not complete or is refused, and kBroken when the fetched bytes do not match the size and digest
// in the index.
const char* const kFailed = "Die Vorlage konnte nicht heruntergeladen werden.";
const char* const kBroken = "Die Vorlage wurde nicht korrekt heruntergeladen.";

// Records the warnings instead of showing them.
class QuietMultiDownloadDialog : public MultiDownloadDialog
{
public:
    using MultiDownloadDialog::MultiDownloadDialog;
    // Each ShowWarning call appends one entry, in order, so a test can count the warnings of one
    // run and check how each begins.
    std::vector<wxString> warnings;

protected:
    void ShowWarning(const wxString& text) override { warnings.push_back(text); }
};

// Declared here because Package, in the fixture below, needs it before its definition.
std::string DigestOf(const std::string& bytes);

// Keeping served apart from indexed is how the tests stage a broken download: the server hands out
// one set of bytes while the index promises another.
struct FileSpec
{
    std::string name;
    std::string served;  // the bytes the server holds
    std::string indexed; // the bytes whose size and digest the index names
    // The name of the image's preview file, looked for beside the image; empty for an image that
    // has none.
    std::string preview = std::string();
};

class TemplateDownloadGuiTest : public testing::Test
{
protected:
    // Creates the package folder on the server side, so every WriteFile under "urlaub/" has
    // somewhere to go.
    TemplateDownloadGuiTest()
    {
        wxFileName::Mkdir(m_server.FilePath("urlaub"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    // A package "urlaub" served below /<route>/urlaub.
    std::unique_ptr<TemplatePackage> Package(const std::vector<FileSpec>& files, const wxString& route = "files")
    {
        // The route is the first part of the base address below the server URL; the cancel test
        // passes "slow" for the transfer it interrupts.
        auto package = std::make_unique<TemplatePackage>("urlaub", "Urlaub", wxString(), true,
                                                         m_server.Url(route + "/urlaub"));
        // Each image's size and digest come from indexed, never from served. When the two differ,
        // the download arrives but fails its check.
        for (const FileSpec& file : files) {
            // An empty served string writes nothing, so that file is absent on the server. The
            // tests use this for a fetch that must fail, or to show that a file already present is
            // never asked for.
            if (!file.served.empty())
                m_server.WriteFile("urlaub/" + file.name, file.served);
            package->AddImage(std::make_unique<TemplateImage>(file.name, "Bild " + file.name, file.preview,
                                                              file.indexed.size(), DigestOf(file.indexed)));
        }
        return package;
    }

    // The path where the manager keeps the file of package "urlaub" once it has been downloaded.
    wxString Local(const std::string& name) const { return m_templates.Path("urlaub/" + name); }

    // Stages a file as if it had been downloaded before, creating the package folder first.
    void PlaceLocally(const std::string& name, const std::string& bytes) const
    {
        wxFileName::Mkdir(m_templates.Path("urlaub"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::ofstream(Local(name).fn_str(), std::ios::binary) << bytes;
    }

    // Counts the requests by the "method" keys in the server log; the tests compare this only with
    // 0 or 2.
    size_t Requests() const { return CountOccurrences(m_server.GetLog(), "\"method\""); }

    // Members are built in declaration order. The proxy setting is therefore in place before the
    // server starts and before the manager is made.
    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_templates;
    // Both index files and the templates root lie inside m_templates, so each test starts from an
    // empty folder of its own.
    TemplateManager m_manager{m_templates.Path("lokal.xml"), m_templates.Path("fern.xml"), m_templates.GetPath()};
};

// The digest as md5sum computes it.
std::string DigestOf(const std::string& bytes)
{
    // Md5sum works on a file, so the bytes go to a scratch file first.
    TempDir scratch;
    std::ofstream(scratch.Path("bytes").fn_str(), std::ios::binary) << bytes;
    return Md5sum(scratch.Path("bytes").utf8_string());
}

void ClickCancel(wxDialog& dialog)
{
    // The event is queued, not handled here. Called before ShowModal, it runs only once the modal
    // loop has started and the download is under way.
    wxCommandEvent click(wxEVT_BUTTON, kCancelButton);
    dialog.GetEventHandler()->AddPendingEvent(click);
}
}

TEST_F(TemplateDownloadGuiTest, PackageDownloadsWholeAndIntact)
{
    ASSERT_TRUE(m_server.IsRunning());
    // A 70000-byte file next to a four-byte one: both must arrive whole and unchanged.
    const std::string big(70000, 'x');
    auto package = Package({{"muschel.png", big, big}, {"sand.jpg", "Sand", "Sand"}});
    QuietMultiDownloadDialog dialog(m_manager, *package, nullptr, "Vorlagen herunterladen");
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(dialog.warnings.empty());
    EXPECT_EQ(ReadWholeFile(Local("muschel.png")), big);
    EXPECT_EQ(ReadWholeFile(Local("sand.jpg")), "Sand");
}

TEST_F(TemplateDownloadGuiTest, PresentIntactFilesAndEmptyPackagesNeedNoTransfer)
{
    ASSERT_TRUE(m_server.IsRunning());
    PlaceLocally("sand.jpg", "Sand");
    // Two runs: a package whose only file is present and intact locally but missing on the server,
    // and a package with no files. Both must end OK, and together they must make no request.
    for (const std::vector<FileSpec>& files : {std::vector<FileSpec>{{"sand.jpg", "", "Sand"}},
                                               std::vector<FileSpec>()}) {
        auto package = Package(files);
        QuietMultiDownloadDialog dialog(m_manager, *package, nullptr, "Vorlagen herunterladen");
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_TRUE(dialog.warnings.empty());
    }
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(TemplateDownloadGuiTest, FilesThatFailAreRefusedAndRemoved)
{
    ASSERT_TRUE(m_server.IsRunning());
    const struct
    {
        const char* what;
        FileSpec failing;
        const char* warning;
    } cases[] = {
        {"digest does not match", {"kaputt.jpg", "andere Bytes", "richtige Bytes"}, kBroken},
        {"not on the server", {"fehlt.jpg", "", "irgendwas"}, kFailed},
        {"stale local copy replaced by a broken one", {"sand.jpg", "Sand!", "Sand"}, kBroken},
    };
    for (const auto& c : cases) {
        // The stale local sand.jpg is put back before each case. In the third case the failing
        // download replaces it, and neither the old nor the new copy may remain.
        PlaceLocally("sand.jpg", "alt");
        // a-vorher.jpg is fetched before the failing file and must survive the failure that
        // follows it.
        auto package = Package({{"a-vorher.jpg", "gut", "gut"}, c.failing});
        QuietMultiDownloadDialog dialog(m_manager, *package, nullptr, "Vorlagen herunterladen");
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL) << c.what;
        ASSERT_EQ(dialog.warnings.size(), 1u) << c.what;
        EXPECT_TRUE(dialog.warnings[0].StartsWith(wxString::FromUTF8(c.warning))) << c.what;
        // Each failure warning also carries a hint that names a firewall program.
        EXPECT_TRUE(dialog.warnings[0].Contains("Firewall-Programm")) << c.what;
        EXPECT_FALSE(wxFileExists(Local(c.failing.name))) << c.what;
        EXPECT_EQ(ReadWholeFile(Local("a-vorher.jpg")), "gut") << c.what << ": files fetched before stay";
    }
}

TEST_F(TemplateDownloadGuiTest, CancelDuringATransferRemovesThePartialFile)
{
    ASSERT_TRUE(m_server.IsRunning());
    const std::string slow = WebServer::Pattern(1000);
    auto package = Package({{"langsam.jpg", "", slow}}, "slow");
    QuietMultiDownloadDialog dialog(m_manager, *package, nullptr, "Vorlagen herunterladen");
    // The queued cancel lands while the slow transfer is running. The partial file must be
    // deleted, and the cancel button must end up disabled.
    ClickCancel(dialog);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_TRUE(dialog.warnings[0].StartsWith(kFailed));
    EXPECT_FALSE(wxFileExists(Local("langsam.jpg")));
    EXPECT_FALSE(wxWindow::FindWindowById(kCancelButton, &dialog)->IsEnabled());
}

TEST_F(TemplateDownloadGuiTest, CancelBetweenTwoFilesStopsBeforeTheNext)
{
    ASSERT_TRUE(m_server.IsRunning());
    PlaceLocally("sand.jpg", "Sand");
    // The first file is present and intact, so the queued cancel is handled before the second file
    // is fetched and no request goes out.
    auto package = Package({{"sand.jpg", "", "Sand"}, {"zweite.jpg", "zwei", "zwei"}});
    QuietMultiDownloadDialog dialog(m_manager, *package, nullptr, "Vorlagen herunterladen");
    ClickCancel(dialog);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(wxFileExists(Local("zweite.jpg")));
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(TemplateDownloadGuiTest, NamesThatLeaveTheTemplatesFolderAreRefused)
{
    ASSERT_TRUE(m_server.IsRunning());
    m_server.WriteFile("x", "boese");
    // A name with ".." would resolve outside the templates folder. It is refused before any
    // request is made, and nothing named x appears in the templates folder.
    auto package = Package({{"../../x", "", "boese"}});
    QuietMultiDownloadDialog dialog(m_manager, *package, nullptr, "Vorlagen herunterladen");
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(wxFileExists(m_templates.Path("x")));
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(TemplateDownloadGuiTest, PreviewsAreFetchedWhereMissingAndFailuresLeftOut)
{
    ASSERT_TRUE(m_server.IsRunning());
    PlaceLocally("da-vorschau.jpg", "schon da");
    m_server.WriteFile("urlaub/neu-vorschau.jpg", "neu");
    // Five previews: one already local, one on the server, one missing on the server, none at all,
    // and one named with "..". Only the second and third are requested; the failed one is left out
    // and the dialog still ends OK.
    auto package = Package({{"a.jpg", "", "a", "da-vorschau.jpg"},
                            {"b.jpg", "", "b", "neu-vorschau.jpg"},
                            {"c.jpg", "", "c", "fehlt-vorschau.jpg"},
                            {"d.jpg", "", "d", ""},
                            {"e.jpg", "", "e", "../boese.jpg"}});
    std::unique_ptr<TemplateObjectList> objects(package->AllObjects());
    PreviewDownloadDialog dialog(m_manager, *objects, nullptr, "Vorschaubilder werden heruntergeladen");
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(ReadWholeFile(Local("da-vorschau.jpg")), "schon da");
    EXPECT_EQ(ReadWholeFile(Local("neu-vorschau.jpg")), "neu");
    EXPECT_FALSE(wxFileExists(Local("fehlt-vorschau.jpg")));
    EXPECT_FALSE(wxFileExists(m_templates.Path("boese.jpg")));
    auto* gauge = dynamic_cast<wxGauge*>(wxWindow::FindWindowByName("gauge", &dialog));
    ASSERT_TRUE(gauge);
    // The gauge counts every object, including those skipped or failed, and ends full.
    EXPECT_EQ(gauge->GetRange(), 5);
    EXPECT_EQ(gauge->GetValue(), 5);
    EXPECT_EQ(Requests(), 2u) << "only the two missing previews were asked for";
}

TEST_F(TemplateDownloadGuiTest, PreviewsAllPresentNeedNoTransfer)
{
    ASSERT_TRUE(m_server.IsRunning());
    PlaceLocally("v.jpg", "v");
    auto package = Package({{"a.jpg", "", "a", "v.jpg"}, {"b.jpg", "", "b", "v.jpg"}});
    std::unique_ptr<TemplateObjectList> objects(package->AllObjects());
    PreviewDownloadDialog dialog(m_manager, *objects, nullptr, "Vorschaubilder werden heruntergeladen");
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    auto* gauge = dynamic_cast<wxGauge*>(wxWindow::FindWindowByName("gauge", &dialog));
    EXPECT_EQ(gauge->GetValue(), gauge->GetRange());
    EXPECT_EQ(Requests(), 0u);
    // The headline contains a line break; the loop accepts any child of the dialog whose label
    // matches it exactly.
    const wxString headline = wxString::FromUTF8("Es werden Vorschaubilder für die Designvorlagen\nheruntergeladen...");
    bool headlineShown = false;
    for (wxWindow* child : dialog.GetChildren())
        headlineShown = headlineShown || child->GetLabel() == headline;
    EXPECT_TRUE(headlineShown);
}

// A base address other than http or https, as a tampered index could give,
// fetches nothing: the package download fails, the preview is left out.
TEST_F(TemplateDownloadGuiTest, OnlyHttpAndHttpsBaseAddressesAreFetched)
{
    TempDir elsewhere;
    ASSERT_TRUE(wxFileName::Mkdir(elsewhere.Path("urlaub")));
    std::ofstream(elsewhere.Path("urlaub/sand.jpg").fn_str(), std::ios::binary) << "Sand";
    std::ofstream(elsewhere.Path("urlaub/vorschau.jpg").fn_str(), std::ios::binary) << "Vorschau";
    TemplatePackage package("urlaub", "Urlaub", wxString(), true, "file://" + elsewhere.Path("urlaub"));
    package.AddImage(std::make_unique<TemplateImage>("sand.jpg", "Sand", "vorschau.jpg", 4, DigestOf("Sand")));

    QuietMultiDownloadDialog dialog(m_manager, package, nullptr, "Vorlagen herunterladen");
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_TRUE(dialog.warnings[0].StartsWith(kFailed));
    EXPECT_FALSE(wxFileExists(Local("sand.jpg")));

    std::unique_ptr<TemplateObjectList> objects(package.AllObjects());
    PreviewDownloadDialog previews(m_manager, *objects, nullptr, "Vorschaubilder werden heruntergeladen");
    // The preview dialog still ends OK: a preview that cannot be fetched is left out rather than
    // failing the run.
    EXPECT_EQ(previews.ShowModal(), wxID_OK);
    EXPECT_FALSE(wxFileExists(Local("vorschau.jpg")));
}
