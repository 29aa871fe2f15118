/*
 * Tests the template manager against a temporary data folder with a remote index, a local index
 * and a templates folder. Small builders assemble index XML from package and object elements. Each
 * test writes both indexes and reloads a manager. It then checks how the two indexes merge, which
 * packages count as installed, and how the local index is saved. Other tests cover how books,
 * backgrounds and objects are found and which file paths the manager builds or refuses.
 * PackageStates and Tree flatten the manager's packages and the folder's contents into string
 * lists, so a whole outcome compares in one expectation.
 */
#include "TemplateIndexHelpers.h"

#include "catalogue/RemoteObjectFinder.h"
#include "catalogue/TemplateManager.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <ctime>
#include <string>
#include <vector>

namespace {
// Every index WriteIndexes produces starts with this prologue and root element; callers add
// package elements and WriteIndexes adds the closing tag.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Packages xmlns=\"http://www.lorvanta.de/schema/lorvanta/template\">";

// The display name falls back to the package name, and the name also serves as the description, so
// packages differ only where a test passes its own display name.
std::string PackageElement(const std::string& name, long long lastMod, const std::string& objects = "",
                           const std::string& displayName = "")
{
    return "<Package name=\"" + name + "\" displayName=\"" + (displayName.empty() ? name : displayName) +
           "\" baseURL=\"http://127.0.0.1/templates/" + name + "\" lastMod=\"" + std::to_string(lastMod) + "\">" +
           "<Description>" + name + "</Description>" + objects + "</Package>";
}

// An empty preview yields an empty previewImage attribute; size and hash are always 1 and h.
std::string ImageElement(const std::string& name, const std::string& preview = "")
{
    return "<Image name=\"" + name + "\" displayName=\"" + name + "\" previewImage=\"" + preview +
           "\" size=\"1\" hash=\"h\"/>";
}

std::string BackgroundElement(const std::string& name, const std::string& layout, const std::string& preview = "",
                              const std::string& displayName = "")
{
    return "<Background name=\"" + name + "\" displayName=\"" + (displayName.empty() ? name : displayName) +
           "\" previewImage=\"" + preview + "\" size=\"1\" hash=\"h\" layout=\"" + layout + "\"/>";
}

// Every book has 24 pages and an empty detailURL, so only names, layout, cover and preview vary
// between books.
std::string BookElement(const std::string& name, const std::string& displayName, const std::string& layout,
                        const std::string& cover, const std::string& preview = "")
{
    return "<Book name=\"" + name + "\" displayName=\"" + displayName + "\" previewImage=\"" + preview +
           "\" size=\"1\" hash=\"h\" layout=\"" + layout + "\" cover=\"" + cover + "\" pageCount=\"24\" detailURL=\"\"/>";
}

// Every package in key order as "name:local" or "name:remote".
std::vector<std::string> PackageStates(TemplateManager& manager)
{
    // Only BeginPackage is overridden, so each package is recorded once, in the order the manager
    // visits them, which is its key order.
    struct Collector : TemplateVisitor {
        void BeginPackage(TemplatePackage& package) override
        {
            states.push_back(package.GetName().utf8_string() + (package.IsRemote() ? ":remote" : ":local"));
        }
        std::vector<std::string> states;
    } collector;
    manager.Accept(collector);
    return collector.states;
}

// Every file and folder below a folder, relative to it.
std::vector<std::string> Tree(const wxString& folder)
{
    // The traverser receives full paths; prefix is the folder's length plus one for the separator,
    // so Mid leaves relative names such as gut/reise.lv.
    struct Lister : wxDirTraverser {
        explicit Lister(size_t prefix) : prefix(prefix) {}
        wxDirTraverseResult OnFile(const wxString& name) override { return Add(name); }
        // A trailing slash marks folders, so an empty folder still shows and is told apart from a
        // file of the same name.
        wxDirTraverseResult OnDir(const wxString& name) override { return Add(name + "/"); }
        wxDirTraverseResult Add(const wxString& name)
        {
            names.push_back(name.Mid(prefix).utf8_string());
            return wxDIR_CONTINUE;
        }
        size_t prefix;
        std::vector<std::string> names;
    } lister(folder.length() + 1);
    // wxDIR_HIDDEN adds hidden entries, so no file in the folder escapes the comparison.
    wxDir(folder).Traverse(lister, wxEmptyString, wxDIR_DEFAULT | wxDIR_HIDDEN);
    // The traversal order is not fixed, so sorting makes whole lists comparable.
    std::sort(lister.names.begin(), lister.names.end());
    return lister.names;
}

// A data folder with the two indexes and the templates folder, as start-up places them.
class TemplateManagerTest : public ::testing::Test
{
protected:
    wxString LocalIndex() const { return m_folder.Path("lorvanta-templates.xml"); }
    wxString RemoteIndex() const { return m_folder.Path("lorvanta-tcache.xml"); }
    wxString Templates() const { return m_folder.Path("Lorvanta-Vorlagen"); }

    // Both files are rewritten on every call, so a loop over cases starts each case from its own
    // indexes; an empty argument still yields a valid index with no packages.
    void WriteIndexes(const std::string& remote, const std::string& local)
    {
        ASSERT_TRUE(WriteText(RemoteIndex(), kHead + remote + "</Packages>"));
        ASSERT_TRUE(WriteText(LocalIndex(), kHead + local + "</Packages>"));
    }

    // A manager over the folder, reloaded.
    std::unique_ptr<TemplateManager> Manager() const
    {
        // Arguments are local index, remote index, templates folder, in that order.
        auto manager = std::make_unique<TemplateManager>(LocalIndex(), RemoteIndex(), Templates());
        // EXPECT rather than ASSERT because an ASSERT cannot be used in a function returning a
        // value; a failed reload is reported and the manager is still returned.
        EXPECT_TRUE(manager->Reload());
        return manager;
    }

    TempDir m_folder;
};
}

TEST_F(TemplateManagerTest, TemplatesFolderWithOrWithoutSeparatorGivesTheSamePaths)
{
    WriteIndexes(PackageElement("urlaub", 1, ImageElement("muschel.png", "muschel-klein.png")), "");
    // The second pass adds a trailing separator, and both passes must produce exactly one slash
    // between the folder and the package name.
    for (const wxString& folder : {Templates(), Templates() + "/"}) {
        SCOPED_TRACE(folder.utf8_string());
        TemplateManager manager(LocalIndex(), RemoteIndex(), folder);
        manager.Reload();
        const TemplateObject* object = manager.FindPackage("urlaub")->FindObject("muschel.png");
        EXPECT_EQ(manager.ObjectFilePath(*object), Templates() + "/urlaub/muschel.png");
        EXPECT_EQ(manager.PreviewFilePath(*object), Templates() + "/urlaub/muschel-klein.png");
        // The package directory ends with a separator, unlike the file paths.
        EXPECT_EQ(manager.PackageDirectory(*object->GetPackage()), Templates() + "/urlaub/");
    }
}

TEST_F(TemplateManagerTest, MergesRemoteAndLocalIndexByModificationTime)
{
    // Each pair: remote lastMod, local lastMod, who wins, installed afterwards.
    const struct {
        long long remote;
        long long local;
        const char* winner;
        bool installed;
    } cases[] = {
        {100, 100, "lokal", true},
        {200, 100, "fern", false},
        {100, 200, "lokal", true},
        {0, 0, "lokal", true},
        {-1, 0, "lokal", true},
        {1, -1, "fern", false},
    };
    // Equal times keep the local copy (100 against 100), and a newer remote time wins and leaves
    // the package uninstalled (200 against 100). Zero and negative times follow the same
    // comparison, so -1 against 0 favours local and 1 against -1 favours remote.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.remote) + " " + std::to_string(c.local));
        // The two copies differ only in display name, so the display name tells which index's copy
        // survived.
        WriteIndexes(PackageElement("urlaub", c.remote, "", "fern"), PackageElement("urlaub", c.local, "", "lokal"));
        std::unique_ptr<TemplateManager> manager = Manager();
        TemplatePackage* package = manager->FindPackage("urlaub");
        ASSERT_TRUE(package);
        EXPECT_EQ(package->GetDisplayName(), c.winner);
        EXPECT_EQ(package->IsRemote(), !c.installed);
    }
}

TEST_F(TemplateManagerTest, KeyOrderIsRemotePackagesThenThoseOnlyInstalled)
{
    // b is newer locally, so it counts as installed but keeps its remote position; c is newer
    // remotely and stays remote. The two packages found only locally follow in local index order,
    // not sorted by name.
    WriteIndexes(PackageElement("a", 5) + PackageElement("b", 5) + PackageElement("c", 5),
                 PackageElement("nur-lokal", 1) + PackageElement("b", 9) + PackageElement("auch-nur-lokal", 1) +
                     PackageElement("c", 1));
    std::unique_ptr<TemplateManager> manager = Manager();
    EXPECT_EQ(PackageStates(*manager), (std::vector<std::string>{"a:remote", "b:local", "c:remote", "nur-lokal:local",
                                                                 "auch-nur-lokal:local"}));
}

TEST_F(TemplateManagerTest, MissingOrBrokenIndexesContributeNothing)
{
    const std::string good = PackageElement("gut", 1, BackgroundElement("wald.jpg", "A4-hoch"));
    const struct {
        const char* what;
        std::string remote;   // empty: no file
        std::string local;
        std::vector<std::string> states;
    } cases[] = {
        {"both missing", "", "", {}},
        {"remote truncated", (kHead + good).substr(0, 120), kHead + good + "</Packages>", {"gut:local"}},
        {"local not an index", kHead + good + "</Packages>", "<html><body>Fehler</body></html>", {"gut:remote"}},
        {"local empty file", kHead + good + "</Packages>", " ", {"gut:remote"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The indexes from the previous case are removed first, because an empty string means no
        // file must exist.
        for (const wxString& index : {RemoteIndex(), LocalIndex()}) {
            if (wxFileExists(index)) {
                ASSERT_TRUE(wxRemoveFile(index));
            }
        }
        if (!c.remote.empty()) {
            ASSERT_TRUE(WriteText(RemoteIndex(), c.remote));
        }
        if (!c.local.empty()) {
            ASSERT_TRUE(WriteText(LocalIndex(), c.local));
        }
        // Truncated remote text, an HTML page and a lone space each give no packages at all, while
        // the other index still loads in full.
        std::unique_ptr<TemplateManager> manager = Manager();
        EXPECT_EQ(PackageStates(*manager), c.states);
        StringSet layouts;
        layouts.insert("A4-hoch");
        // Each surviving package holds exactly one A4-hoch background, so the number of
        // backgrounds found equals the number of packages.
        EXPECT_EQ(manager->BackgroundPackages(layouts)->GetCount(), c.states.size());
        // No case contains a book, so this only checks that broken input leaves the book query
        // working.
        EXPECT_TRUE(manager->MatchingBooks("A4-hoch", "hard")->IsEmpty());
    }
}

TEST_F(TemplateManagerTest, QueriesBeforeTheFirstReloadAnswerEmpty)
{
    // Reload is never called, so no index has been read and every query must answer empty rather
    // than fail.
    TemplateManager manager(LocalIndex(), RemoteIndex(), Templates());
    EXPECT_FALSE(manager.FindPackage("urlaub"));
    EXPECT_FALSE(manager.FindObjectByFile(Templates() + "/urlaub/sand.jpg"));
    EXPECT_TRUE(manager.MatchingBooks("A4-hoch", "hard")->IsEmpty());
    EXPECT_TRUE(PackageStates(manager).empty());
}

TEST_F(TemplateManagerTest, SavedLocalIndexHoldsExactlyTheInstalledPackages)
{
    // fern exists only remotely, beides exists in both with equal times and so starts as
    // installed, and lokal exists only locally.
    WriteIndexes(PackageElement("fern", 1, ImageElement("a.png")) + PackageElement("beides", 1, ImageElement("b.png")),
                 PackageElement("beides", 1, ImageElement("b.png")) + PackageElement("lokal", 1, ImageElement("c.png")));
    std::unique_ptr<TemplateManager> manager = Manager();
    // Only lokal gets its object file on disk, so beides fails the validation below.
    ASSERT_TRUE(wxFileName::Mkdir(Templates() + "/lokal", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteText(Templates() + "/lokal/c.png", "png"));
    // "beides" misses its file: it is no longer installed and leaves the index.
    EXPECT_FALSE(manager->ValidatePackage(*manager->FindPackage("beides")));
    EXPECT_TRUE(manager->ValidatePackage(*manager->FindPackage("lokal")));
    // The saved file must hold lokal alone: fern was never installed and beides was just dropped.
    ASSERT_TRUE(manager->SaveLocalIndex());

    std::unique_ptr<TemplateMap> saved = ReadTemplateIndexFile(LocalIndex());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->GetCount(), 1u);
    ASSERT_EQ(saved->GetKey(0), "lokal");
    // Set to match the manager's installed copy, so that Describe compares every other field that
    // was saved.
    saved->Get("lokal")->SetRemote(false);
    EXPECT_EQ(Describe(*saved->Get("lokal")), Describe(*manager->FindPackage("lokal")));
    // A fresh manager reads the saved files, and beides, no longer in the local index, falls back
    // to its remote copy.
    EXPECT_EQ(PackageStates(*Manager()), (std::vector<std::string>{"fern:remote", "beides:remote", "lokal:local"}));
}

TEST_F(TemplateManagerTest, SaveFailsWhenTheDataFolderIsMissingAndCreatesNothing)
{
    const wxString missing = m_folder.Path("fehlt");
    // Only the local index points into the missing folder; saving must fail rather than create
    // that folder.
    TemplateManager manager(missing + "/lorvanta-templates.xml", RemoteIndex(), Templates());
    manager.Reload();
    EXPECT_FALSE(manager.SaveLocalIndex());
    EXPECT_FALSE(wxDirExists(missing));
}

TEST_F(TemplateManagerTest, SaveCutShortByAFullDiskKeepsTheOldLocalIndex)
{
    // Forty packages make the next saved index much larger than the old one, which holds only alt.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += PackageElement("paket-" + std::to_string(i), 1, ImageElement("bild.png"));
    WriteIndexes(many, PackageElement("alt", 1, ImageElement("alt.png")));
    const std::string old = ReadText(LocalIndex());
    std::unique_ptr<TemplateManager> manager = Manager();
    // Marking all forty as installed adds them to the next saved local index, next to alt.
    for (int i = 0; i < 40; ++i)
        manager->MarkInstalled(*manager->FindPackage("paket-" + std::to_string(i)));
    {
        // The limit allows the old size plus 100 bytes, enough to rewrite alt but not all forty
        // packages, so the write breaks off partway.
        ScopedFileSizeLimit size(old.size() + 100);
        ASSERT_TRUE(size.IsActive());
        EXPECT_FALSE(manager->SaveLocalIndex());
    }
    EXPECT_EQ(ReadText(LocalIndex()), old);
    // Only the two indexes remain, so the broken write left no extra file behind and created no
    // templates folder.
    EXPECT_EQ(Tree(m_folder.GetPath()), (std::vector<std::string>{"lorvanta-tcache.xml", "lorvanta-templates.xml"}));
    // The limit ends with its scope, and the same save now succeeds with the 40 marked packages
    // plus alt, 41 in all.
    EXPECT_TRUE(manager->SaveLocalIndex());
    EXPECT_EQ(ReadTemplateIndexFile(LocalIndex())->GetCount(), 41u);
}

TEST_F(TemplateManagerTest, MarkInstalledStampsTheTimeSoTheNextReloadKeepsTheLocalCopy)
{
    // The future time lies 100000 seconds, a little over a day, ahead of the clock, so it beats
    // any stamp MarkInstalled can give; the fixed past time loses to such a stamp.
    const std::time_t future = std::time(nullptr) + 100000;
    const struct {
        long long remote;
        bool installedAfterReload;
    } cases[] = {{1700000000, true}, {future, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        WriteIndexes(PackageElement("urlaub", c.remote), "");
        std::unique_ptr<TemplateManager> manager = Manager();
        // Reading the clock before and after the call bounds the stamp, whatever the exact second
        // it took.
        const std::time_t before = std::time(nullptr);
        manager->MarkInstalled(*manager->FindPackage("urlaub"));
        const std::time_t after = std::time(nullptr);
        const TemplatePackage* package = manager->FindPackage("urlaub");
        EXPECT_FALSE(package->IsRemote());
        EXPECT_GE(package->GetLastMod(), before);
        EXPECT_LE(package->GetLastMod(), after);
        ASSERT_TRUE(manager->SaveLocalIndex());
        // After saving, a reload compares the stamp with the remote time, so only the future
        // remote time makes the package remote again.
        EXPECT_EQ(PackageStates(*Manager()),
                  std::vector<std::string>{c.installedAfterReload ? "urlaub:local" : "urlaub:remote"});
    }
}

TEST_F(TemplateManagerTest, MarkingAndValidatingAnUnknownPackageChangeNothing)
{
    WriteIndexes(PackageElement("urlaub", 1), "");
    std::unique_ptr<TemplateManager> manager = Manager();
    // Built outside the manager with a name none of its packages has; neither call may change the
    // manager's one package.
    TemplatePackage stranger("fremd", "Fremd", "", true, "");
    manager->MarkInstalled(stranger);
    EXPECT_FALSE(manager->ValidatePackage(stranger));
    EXPECT_EQ(PackageStates(*manager), std::vector<std::string>{"urlaub:remote"});
}

TEST_F(TemplateManagerTest, ValidationChecksThatEveryObjectFileExists)
{
    // Both packages are local only; leer has no objects, so validation passes with nothing to
    // check and leaves it installed.
    WriteIndexes("", PackageElement("leer", 1) + PackageElement("voll", 1, ImageElement("a.png") + ImageElement("b.png")));
    std::unique_ptr<TemplateManager> manager = Manager();
    EXPECT_TRUE(manager->ValidatePackage(*manager->FindPackage("leer")));
    EXPECT_FALSE(manager->FindPackage("leer")->IsRemote());

    const wxString folder = manager->PackageDirectory(*manager->FindPackage("voll"));
    ASSERT_TRUE(WriteText(folder + "a.png", "a"));
    ASSERT_TRUE(wxFileName::Mkdir(folder + "b.png", wxS_DIR_DEFAULT, 0)); // a folder is no file
    // One missing file is enough to fail, here b.png, which exists only as a folder.
    EXPECT_FALSE(manager->ValidatePackage(*manager->FindPackage("voll")));
    // A failed validation makes the package count as remote again.
    EXPECT_TRUE(manager->FindPackage("voll")->IsRemote());
}

TEST_F(TemplateManagerTest, MatchingBooksNeedLayoutAndCoverAndSortIgnoringCase)
{
    WriteIndexes(PackageElement("p", 1,
                                BookElement("1.lv", "urlaub", "A4-hoch", "hard") +
                                    BookElement("2.lv", "Zoo", "A4-hoch", "hard") +
                                    BookElement("3.lv", "Hochzeit", "A4-hoch", "layflat") +
                                    BookElement("4.lv", "Wandern", "quadrat-30", "hard")) +
                     PackageElement("q", 1, BookElement("5.lv", "Advent", "A4-hoch", "hard")),
                 "");
    std::unique_ptr<TemplateManager> manager = Manager();
    // Only A4-hoch hard books match, from both packages. Sorted by display name ignoring case they
    // run Advent, urlaub, Zoo, giving 5, 1, 2.
    EXPECT_EQ(Names(*manager->MatchingBooks("A4-hoch", "hard")), (std::vector<std::string>{"5.lv", "1.lv", "2.lv"}));
    EXPECT_EQ(Names(*manager->MatchingBooks("quadrat-30", "layflat")), std::vector<std::string>{});
    // The layout itself is matched case-sensitively, so a4-hoch finds nothing.
    EXPECT_EQ(Names(*manager->MatchingBooks("a4-hoch", "hard")), std::vector<std::string>{});
}

TEST_F(TemplateManagerTest, BackgroundPackagesSkipPackagesWithBooksAndSortByPackageThenBackground)
{
    WriteIndexes(PackageElement("mit-buch", 1,
                                BookElement("b.lv", "Buch", "wand-a3", "x") + BackgroundElement("a.jpg", "A4-hoch"),
                                "Aaa") +
                     PackageElement("natur", 1,
                                    BackgroundElement("wiese.jpg", "quadrat-30") +
                                        BackgroundElement("wald.jpg", "A4-hoch") +
                                        BackgroundElement("zweig.jpg", "A4-hoch"),
                                    "natur") +
                     PackageElement("meer", 1, BackgroundElement("welle.jpg", "quadrat-30", "", "welle"), "Meer") +
                     PackageElement("see", 1, BackgroundElement("ufer.jpg", "A4-hoch", "", "Ufer"), "meer") +
                     PackageElement("stadt", 1, ImageElement("haus.png"), "Stadt"),
                 "");
    // mit-buch would sort first as Aaa but holds a book, and stadt has no background. natur shows
    // up once, through wald.jpg, although wiese.jpg and zweig.jpg also have a listed layout.
    std::unique_ptr<TemplateManager> manager = Manager();
    StringSet layouts;
    layouts.insert("A4-hoch");
    layouts.insert("quadrat-30");
    // "Meer" and "meer" compare equal: their backgrounds decide.
    EXPECT_EQ(Names(*manager->BackgroundPackages(layouts)),
              (std::vector<std::string>{"ufer.jpg", "welle.jpg", "wald.jpg"}));
}

TEST_F(TemplateManagerTest, FindObjectByFileUsesTheLastFolderAndTheFileName)
{
    WriteIndexes(PackageElement("urlaub", 1, ImageElement("muschel.png") + BackgroundElement("sand.jpg", "A4-hoch")),
                 "");
    std::unique_ptr<TemplateManager> manager = Manager();
    const struct {
        wxString path;
        const char* object;
    } cases[] = {
        {Templates() + "/urlaub/muschel.png", "muschel.png"},
        {"/anderswo/urlaub/sand.jpg", "sand.jpg"},
        {"urlaub/sand.jpg", "sand.jpg"},
        {Templates() + "/urlaub/muschel", nullptr},
        {Templates() + "/ferien/muschel.png", nullptr},
        {Templates() + "/urlaub", nullptr},
        {"muschel.png", nullptr},
        {"", nullptr},
    };
    // Only the last folder and the file name count, so another root or a relative path still finds
    // the object. A name lacking its extension, an unknown package, a bare folder, a bare file
    // name and empty input all give null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.utf8_string());
        const TemplateObject* object = manager->FindObjectByFile(c.path);
        EXPECT_EQ(object ? object->GetName().utf8_string() : "null", c.object ? c.object : "null");
    }
}

TEST_F(TemplateManagerTest, MissingPreviewsAreNamedBooksAndBackgroundsWithoutTheirFile)
{
    WriteIndexes(PackageElement("p", 1,
                                BookElement("da.lv", "da", "A4-hoch", "hard", "da.png") +
                                    BookElement("fehlt.lv", "fehlt", "A4-hoch", "hard", "fehlt.png") +
                                    BookElement("ohne.lv", "ohne", "A4-hoch", "hard") +
                                    BackgroundElement("wald.jpg", "A4-hoch", "wald-klein.jpg") +
                                    BackgroundElement("wiese.jpg", "A4-hoch", "wiese-klein.jpg") +
                                    ImageElement("muschel.png", "muschel-klein.png")),
                 "");
    std::unique_ptr<TemplateManager> manager = Manager();
    TemplatePackage* package = manager->FindPackage("p");
    ASSERT_FALSE(wxDirExists(Templates() + "/p"));
    // Only da.png and wiese-klein.jpg exist, so fehlt.lv and wald.jpg lack previews; ohne.lv names
    // none and is not reported.
    ASSERT_TRUE(wxFileName::Mkdir(Templates() + "/p", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteText(Templates() + "/p/da.png", "png"));
    ASSERT_TRUE(WriteText(Templates() + "/p/wiese-klein.jpg", "jpg"));

    EXPECT_EQ(Names(*manager->MissingBookPreviews(package->GetBooks())), std::vector<std::string>{"fehlt.lv"});
    EXPECT_EQ(Names(*manager->MissingBackgroundPreviews(package->GetBackgrounds())),
              std::vector<std::string>{"wald.jpg"});
    // Over a whole package: an image's preview is never asked for.
    TemplateObjectList missing;
    // The finder appends to missing as the package accepts it, covering books and backgrounds in
    // one walk.
    RemoteObjectFinder finder(*manager, missing);
    package->Accept(finder);
    EXPECT_EQ(Names(missing), (std::vector<std::string>{"fehlt.lv", "wald.jpg"}));
}

TEST_F(TemplateManagerTest, LookingForMissingPreviewsCreatesThePackageFolder)
{
    WriteIndexes(PackageElement("neu", 1, BackgroundElement("wald.jpg", "A4-hoch", "wald-klein.jpg")), "");
    std::unique_ptr<TemplateManager> manager = Manager();
    // Reload does not create package folders; only the later query for missing previews does.
    EXPECT_FALSE(wxDirExists(Templates() + "/neu"));
    EXPECT_EQ(Names(*manager->MissingBackgroundPreviews(manager->FindPackage("neu")->GetBackgrounds())),
              std::vector<std::string>{"wald.jpg"});
    EXPECT_TRUE(wxDirExists(Templates() + "/neu"));
}

TEST_F(TemplateManagerTest, PathBuildersRefuseNamesThatLeaveTheTemplatesFolder)
{
    TemplateManager manager(LocalIndex(), RemoteIndex(), Templates());
    // Empty and dot names, separators of either kind, an absolute path and a line break.
    const char* badNames[] = {"..", ".", "", "a/b", "../x", "x\\..", "/etc", "zeile\nneu"};
    for (const char* bad : badNames) {
        SCOPED_TRACE(bad);
        // Each bad name is tried both as a package name and as an object name inside a good
        // package.
        TemplatePackage badPackage(bad, "", "", true, "");
        TemplatePackage goodPackage("gut", "", "", true, "");
        TemplateImage* inBad = badPackage.AddImage(std::make_unique<TemplateImage>("a.png", "", "a.png", 1, ""));
        TemplateImage* badName = goodPackage.AddImage(std::make_unique<TemplateImage>(bad, "", bad, 1, ""));
        EXPECT_EQ(manager.PackageDirectory(badPackage), "");
        EXPECT_EQ(manager.ObjectFilePath(*inBad), "");
        EXPECT_EQ(manager.PreviewFilePath(*inBad), "");
        EXPECT_EQ(manager.ObjectFilePath(*badName), "");
        EXPECT_EQ(manager.PreviewFilePath(*badName), "");
        // A refused path also means no bitmap is attempted.
        EXPECT_EQ(manager.PreviewBitmap(*badName), nullptr);
    }
    // None of the refused calls may create the templates folder or anything else in the data
    // folder.
    EXPECT_FALSE(wxDirExists(Templates()));
    EXPECT_TRUE(Tree(m_folder.GetPath()).empty());
}

TEST_F(TemplateManagerTest, CraftedIndexInstallsNothingOutsideTheTemplatesFolderAndKeepsValidEntries)
{
    // The same test data file serves as both indexes, so any entry that survives is both remote
    // and local and counts as installed.
    const std::string crafted = ReadText(SourcePath("tests/catalogue/data/malicious-index.xml"));
    ASSERT_FALSE(crafted.empty());
    ASSERT_TRUE(WriteText(RemoteIndex(), crafted));
    ASSERT_TRUE(WriteText(LocalIndex(), crafted));
    std::unique_ptr<TemplateManager> manager = Manager();
    // Only gut and natur survive reading.
    EXPECT_EQ(PackageStates(*manager), (std::vector<std::string>{"gut:local", "natur:local"}));

    // Everything the download and install steps would touch.
    struct Toucher : TemplateObjectVisitor {
        // The toucher walks every package and object and writes a file at each path the manager
        // builds, skipping the empty strings it returns for refused names.
        explicit Toucher(TemplateManager& manager) : manager(manager) {}
        void BeginPackage(TemplatePackage& package) override { manager.PackageDirectory(package); }
        void VisitObject(TemplateObject& object) override
        {
            for (const wxString& path : {manager.ObjectFilePath(object), manager.PreviewFilePath(object)}) {
                if (!path.empty())
                    WriteText(path, "x");
            }
        }
        TemplateManager& manager;
    } toucher(*manager);
    manager->Accept(toucher);
    StringSet layouts;
    layouts.insert("A4-hoch");
    // The missing-preview query also creates package folders, so it is run as one more step that
    // touches the disk.
    manager->MissingBackgroundPreviews(*manager->BackgroundPackages(layouts));
    for (const char* name : {"gut", "natur"})
        EXPECT_TRUE(manager->ValidatePackage(*manager->FindPackage(name))) << name;
    ASSERT_TRUE(manager->SaveLocalIndex());

    // Everything on disk stays under the templates folder; ..punkte.png is an ordinary file name
    // inside gut, not a step to the parent folder.
    EXPECT_EQ(Tree(m_folder.GetPath()),
              (std::vector<std::string>{"Lorvanta-Vorlagen/", "Lorvanta-Vorlagen/gut/", "Lorvanta-Vorlagen/gut/..punkte.png",
                                        "Lorvanta-Vorlagen/gut/collage.xml", "Lorvanta-Vorlagen/gut/muschel-vorschau.png",
                                        "Lorvanta-Vorlagen/gut/muschel.png", "Lorvanta-Vorlagen/gut/reise.lv",
                                        "Lorvanta-Vorlagen/gut/reise.png", "Lorvanta-Vorlagen/gut/sonne.svg",
                                        "Lorvanta-Vorlagen/gut/strand-vorschau.jpg", "Lorvanta-Vorlagen/gut/strand.jpg",
                                        "Lorvanta-Vorlagen/natur/", "Lorvanta-Vorlagen/natur/wald-vorschau.jpg",
                                        "Lorvanta-Vorlagen/natur/wald.jpg", "lorvanta-tcache.xml",
                                        "lorvanta-templates.xml"}));
    std::unique_ptr<TemplateMap> saved = ReadTemplateIndexFile(LocalIndex());
    ASSERT_TRUE(saved);
    // The saved index, read back, must describe exactly what the parser keeps from the test data
    // file, so saving adds and drops nothing.
    EXPECT_EQ(Describe(*saved), Describe(*ReadTemplateIndexFile(RemoteIndex())));
}
