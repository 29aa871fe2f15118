/*
 * Tests the user preferences file. UserPrefsFile loads a document into a UserPrefs, falling back
 * to defaults when the file is missing or unreadable, and saves it back. kStoredPrefs holds
 * irregular content. LoadedPrefs writes it into a temporary folder with its placeholder paths
 * replaced, then loads it. Saved files are checked through xmllint XPath queries and by loading
 * them again. Further tests cover options, custom colours, history and countries on a bare
 * UserPrefs. A separate process checks how the tenant from a resource archive fills in stored
 * customer data.
 */
#include "catalogue/Country.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>
#include <wx/colourdata.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>

#include <sys/stat.h>

#include <string>

namespace {
// The file is decoded as UTF-8 and handed back as UTF-8 bytes, so the result can be searched as
// text.
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    file.ReadAll(&text, wxConvUTF8);
    return std::string(text.utf8_str());
}

void WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

std::string XPath(const wxString& path, const std::string& expression)
{
    // A nonzero xmllint status fails the calling test, but the output is still returned.
    const XmlLintResult result = EvaluateXPath(ReadBytes(path), expression);
    EXPECT_EQ(result.status, 0) << expression;
    return result.output;
}

// A file of the kind the program writes, with the oddities a hand-edited or
// older file may hold. @KEPT@ names a document that exists, @GONE@ one that
// does not.
const char* const kStoredPrefs = R"(<?xml version="1.0" encoding="UTF-8"?>
<UserPrefs xmlns="http://www.lorvanta.de/schema/lorvanta/pref" lastUpdate="1700000000" checkInterval="0">
  <CustomerData mandant="0" client="" origin="">
    <Address type="billing"><Firstname>Eva</Firstname><Lastname>Muster</Lastname></Address>
    <CreditCard><CardType>Visa</CardType><CardNo>4111111111111111</CardNo><CVV2>123</CVV2></CreditCard>
  </CustomerData>
  <History><File>@GONE@</File><File>@KEPT@</File><File></File><Unknown>x</Unknown></History>
  <ShoppingCart><File>@GONE@</File><File>@KEPT@</File></ShoppingCart>
  <Colors>
    <Color value="ff0000"/><Color/><Color value=""/><Color value="00ff00"/>
    <Color value="1"/><Color value="2"/><Color value="3"/><Color value="4"/><Color value="5"/><Color value="6"/>
    <Color value="7"/><Color value="8"/><Color value="9"/><Color value="a"/><Color value="b"/><Color value="c"/>
    <Color value="0000ff"/>
  </Colors>
  <Options>
    <Option name="defaultFontName">DejaVu Sans</Option>
    <Option name="defaultFontSize">12</Option>
    <Option name="">dropped</Option>
    <Option>no name</Option>
    <Option name="defaultColor"></Option>
    <Option name="defaultFontName">DejaVu Serif</Option>
  </Options>
  <Extra><File>ignored</File></Extra>
</UserPrefs>
)";

// Fields are initialised in declaration order. So folder exists before the paths are made from it,
// and path is set before file is constructed with it.
struct LoadedPrefs {
    TempDir folder;
    wxString kept;
    wxString gone;
    wxString path;
    UserPrefsFile file;
    bool loaded;

    explicit LoadedPrefs(const wxString& document = kStoredPrefs)
        : kept(folder.Path("kept.lv")), gone(folder.Path("gone.lv")), path(folder.Path("lorvanta.xml")), file(path)
    {
        // Only the kept document is written; the gone one is never created.
        WriteText(kept, "<Book/>");
        wxString text = document;
        text.Replace("@KEPT@", kept);
        text.Replace("@GONE@", gone);
        WriteText(path, text);
        // loaded holds Load's result. GetUserPrefs still gives usable prefs when it is false, as
        // the broken-file test shows.
        loaded = file.Load();
    }
    // This is valid once Load has run, which the constructor does.
    UserPrefs& Prefs() { return *file.GetUserPrefs(); }
};
}

TEST(UserPrefsTest, MissingFileGivesDefaultsAndSaveWritesACompletePrivateFile)
{
    TempDir folder;
    const wxString path = folder.Path("lorvanta.xml");
    UserPrefsFile file(path);
    // No UserPrefs exists until Load has run.
    EXPECT_EQ(file.GetUserPrefs(), nullptr);
    // A missing file reports failure but still leaves default preferences in place.
    EXPECT_FALSE(file.Load());
    ASSERT_NE(file.GetUserPrefs(), nullptr);
    UserPrefs& prefs = *file.GetUserPrefs();
    // 86400 is the default check interval.
    EXPECT_EQ(prefs.GetCheckInterval(), 86400);
    EXPECT_EQ(prefs.GetLastUpdate(), 0);
    EXPECT_FALSE(prefs.GetCustomerData().GetClientId().empty()) << "a client id is made";

    ASSERT_TRUE(file.Save());
    struct stat info;
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    // Only the owner may read or write the saved file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(XPath(path, "name(/*)"), "UserPrefs");
    EXPECT_EQ(XPath(path, "namespace-uri(/*)"), "http://www.lorvanta.de/schema/lorvanta/pref");
    EXPECT_EQ(XPath(path, "string(/*/@lastUpdate)"), "0");
    EXPECT_EQ(XPath(path, "string(/*/@checkInterval)"), "86400");
    // A new file writes all 16 colour slots, each with an empty value.
    EXPECT_EQ(XPath(path, "count(/*/*[local-name()='Colors']/*[local-name()='Color'][@value=''])"), "16");
    // There are five child elements, in a fixed order.
    EXPECT_EQ(XPath(path, "count(/*/*)"), "5");
    EXPECT_EQ(XPath(path, "local-name(/*/*[1])"), "CustomerData");
    EXPECT_EQ(XPath(path, "local-name(/*/*[2])"), "History");
    EXPECT_EQ(XPath(path, "local-name(/*/*[3])"), "ShoppingCart");
    EXPECT_EQ(XPath(path, "local-name(/*/*[4])"), "Colors");
    EXPECT_EQ(XPath(path, "local-name(/*/*[5])"), "Options");
    wxArrayString names;
    wxDir::GetAllFiles(folder.GetPath(), &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    // Hidden files are counted too, so a leftover temporary file would show up here.
    EXPECT_EQ(names.GetCount(), 1u) << "no temporary file stays behind";
}

TEST(UserPrefsTest, ReadsAStoredFileAsItsOwnerLeftIt)
{
    LoadedPrefs stored;
    ASSERT_TRUE(stored.loaded);
    UserPrefs& prefs = stored.Prefs();
    EXPECT_EQ(prefs.GetLastUpdate(), 1700000000);
    EXPECT_EQ(prefs.GetCheckInterval(), 86400) << "an interval of 0 keeps the default";
    EXPECT_EQ(prefs.GetCustomerData().GetBillingAddress().GetFirstname(), "Eva");
    // The card number stored in the file is not taken in on reading.
    EXPECT_TRUE(prefs.GetCustomerData().GetCreditCard().GetCardNumber().empty());

    // The missing document, the empty File and the Unknown element are all dropped, leaving only
    // the existing document.
    ASSERT_EQ(prefs.GetHistory().GetCount(), 1u) << "deleted documents and empty entries leave the history";
    EXPECT_EQ(prefs.GetHistory()[0], stored.kept);
    ASSERT_EQ(prefs.GetCartFiles().GetCount(), 2u) << "the cart keeps missing documents";
    EXPECT_EQ(prefs.GetCartFiles()[0], stored.gone);

    // Slots follow the Color elements that have a value attribute. ff0000 is slot 0, the empty
    // value is 1, 00ff00 is 2, the twelve one-character values are 3 to 14, and 0000ff is 15.
    EXPECT_EQ(prefs.GetCustomColour(0), wxColour(255, 0, 0));
    EXPECT_FALSE(prefs.GetCustomColour(1).IsOk()) << "an empty value is an unset slot";
    EXPECT_EQ(prefs.GetCustomColour(2), wxColour(0, 255, 0)) << "a Color without value takes no slot";
    EXPECT_EQ(prefs.GetCustomColour(15), wxColour(0, 0, 255));

    const OrderedStringMap& options = prefs.GetOptions();
    // Options with an empty name or no name are dropped, leaving three. The second defaultFontName
    // replaces the value but keeps the first position.
    ASSERT_EQ(options.GetCount(), 3u);
    EXPECT_EQ(options.GetKey(0), "defaultFontName");
    EXPECT_EQ(prefs.GetOption("defaultFontName"), "DejaVu Serif") << "the later value wins, at the first place";
    EXPECT_EQ(options.GetKey(2), "defaultColor");
    // An option with an empty value is still kept.
    EXPECT_EQ(prefs.GetOption("defaultColor"), "");
}

TEST(UserPrefsTest, WrittenFileReadsBackWithoutCardSecrets)
{
    LoadedPrefs stored;
    UserPrefs& prefs = stored.Prefs();
    // The card number and CVV2 are set in memory to check that Save leaves them out.
    prefs.GetCustomerData().GetCreditCard().SetCardNumber("4111111111111111");
    prefs.GetCustomerData().GetCreditCard().SetCVV2("123");
    // 16 is one past the last slot, and the file still holds only 16 Color elements.
    prefs.SetCustomColour(16, *wxRED);
    ASSERT_TRUE(stored.file.Save());
    const std::string bytes = ReadBytes(stored.path);
    EXPECT_EQ(bytes.find("4111111111111111"), std::string::npos);
    // Searching for 123< would catch the CVV2 written as element text.
    EXPECT_EQ(bytes.find("123<"), std::string::npos);
    EXPECT_EQ(XPath(stored.path, "count(//*[local-name()='Color'])"), "16");
    // XPath positions start at 1, so Color[2] is slot 1, the empty one.
    EXPECT_EQ(XPath(stored.path, "string(//*[local-name()='Color'][2]/@value)"), "");
    EXPECT_EQ(XPath(stored.path, "string(//*[local-name()='Color'][3]/@value)"), "00ff00");

    // A second file object reads the saved file so every kept field can be compared.
    UserPrefsFile again(stored.path);
    ASSERT_TRUE(again.Load());
    UserPrefs& read = *again.GetUserPrefs();
    EXPECT_EQ(read.GetLastUpdate(), 1700000000);
    EXPECT_EQ(read.GetHistory(), prefs.GetHistory());
    EXPECT_EQ(read.GetCartFiles(), prefs.GetCartFiles());
    EXPECT_EQ(read.GetOptions().GetKeys(), prefs.GetOptions().GetKeys());
    EXPECT_EQ(read.GetOption("defaultFontSize"), "12");
    for (int i = 0; i < UserPrefs::kCustomColourCount; ++i)
        EXPECT_EQ(read.GetCustomColour(i), prefs.GetCustomColour(i)) << i;
    EXPECT_EQ(read.GetCustomerData().GetClientId(), prefs.GetCustomerData().GetClientId());
}

TEST(UserPrefsTest, BrokenOrForeignFilesGiveDefaults)
{
    // Each document must fail to load and leave defaults: a cut-off document, another root, an
    // empty text, and bytes that are not UTF-8 XML.
    const char* const documents[] = {
        "<UserPrefs lastUpdate=\"5\"><History>",  // truncated
        "<Preferences lastUpdate=\"5\"/>",        // another root
        "",                                       // empty
        "\xff\xfe<",                              // not XML
    };
    for (const char* document : documents) {
        LoadedPrefs broken(wxString::FromUTF8(document));
        EXPECT_FALSE(broken.loaded) << document;
        ASSERT_NE(broken.file.GetUserPrefs(), nullptr);
        EXPECT_EQ(broken.Prefs().GetLastUpdate(), 0) << document;
        EXPECT_TRUE(broken.Prefs().GetHistory().IsEmpty());
    }
}

TEST(UserPrefsTest, FirstSaveKeepsAnUnreadableFileBesideIt)
{
    const std::string broken = "<UserPrefs><CustomerData><Address type=\"billing\"><Firstname>Eva</Firstname>";
    LoadedPrefs prefs(wxString::FromUTF8(broken));
    ASSERT_FALSE(prefs.loaded);
    // The unreadable file is kept under its name with .defekt added. An older copy is put there
    // first to see it replaced.
    const wxString kept = prefs.path + ".defekt";
    WriteText(kept, "an older broken file");
    ASSERT_TRUE(prefs.file.Save());
    EXPECT_EQ(ReadBytes(kept), broken) << "the unreadable file replaces the older copy";
    EXPECT_EQ(XPath(prefs.path, "count(/*[local-name()='UserPrefs'])"), "1");

    // A second save, after a change, must leave the kept copy alone.
    prefs.Prefs().SetOption("defaultFontName", "DejaVu Serif");
    ASSERT_TRUE(prefs.file.Save());
    EXPECT_EQ(ReadBytes(kept), broken) << "only the first save keeps the file";
    UserPrefsFile again(prefs.path);
    // The saved file is readable again, and loading it does not touch the kept copy.
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(ReadBytes(kept), broken);
}

TEST(UserPrefsTest, SaveKeepsNothingWhenThereWasNoFileOrAReadableOne)
{
    LoadedPrefs readable;
    ASSERT_TRUE(readable.loaded);
    ASSERT_TRUE(readable.file.Save());
    // A readable file leaves no copy behind.
    EXPECT_FALSE(wxFileExists(readable.path + ".defekt"));

    TempDir folder;
    UserPrefsFile fresh(folder.Path("lorvanta.xml"));
    EXPECT_FALSE(fresh.Load());
    ASSERT_TRUE(fresh.Save());
    // Neither does a file that never existed.
    EXPECT_FALSE(wxFileExists(folder.Path("lorvanta.xml.defekt")));
}

TEST(UserPrefsTest, SaveFailsWhenTheFileCannotBeReplaced)
{
    LoadedPrefs stored;
    ASSERT_TRUE(wxRemoveFile(stored.path));
    // A folder standing where the file should be makes Save fail, and the folder stays in place.
    ASSERT_TRUE(wxMkdir(stored.path)) << "a folder in the file's place cannot be replaced";
    EXPECT_FALSE(stored.file.Save());
    EXPECT_TRUE(wxDirExists(stored.path));

    // For a file in a folder that does not exist, Load falls back to defaults, Save fails, and the
    // folder is not created.
    UserPrefsFile nowhere(stored.folder.Path("missing/lorvanta.xml"));
    nowhere.Load();
    EXPECT_FALSE(nowhere.Save());
    EXPECT_FALSE(wxDirExists(stored.folder.Path("missing")));
}

TEST(UserPrefsTest, OptionsKeepTheirOrderAndReadAsIntegers)
{
    UserPrefs prefs;
    // The first set fixes the key's position, and a later text value under the same key keeps it
    // first.
    prefs.SetOptionInt("defaultFontSize", -12);
    prefs.SetOption("defaultColor", "ff0000");
    prefs.SetOption("defaultFontSize", "14pt");
    EXPECT_EQ(prefs.GetOptions().GetKey(0), "defaultFontSize");
    // GetOptionInt reads a leading integer after spaces and an optional sign, and stops at the
    // first other character. Text that does not start with a number, or empty text, gives 0.
    const struct {
        const char* text;
        long expected;
    } cases[] = {{"14pt", 14}, {"  -7", -7}, {"+3x", 3}, {"pt14", 0}, {"", 0}};
    for (const auto& c : cases) {
        prefs.SetOption("value", c.text);
        EXPECT_EQ(prefs.GetOptionInt("value"), c.expected) << c.text;
    }
    // An unset option reads as 0 and as empty text.
    EXPECT_EQ(prefs.GetOptionInt("never set"), 0);
    EXPECT_EQ(prefs.GetOption("never set"), "");
}

TEST(UserPrefsTest, CustomColoursGoToAndFromTheColourDialog)
{
    UserPrefs prefs;
    wxColourData data;
    // Colours come in from the dialog data slot by slot.
    data.SetCustomColour(3, *wxBLUE);
    prefs.SetCustomColours(data);
    EXPECT_EQ(prefs.GetCustomColour(3), *wxBLUE);

    UserPrefs other;
    other.SetCustomColour(5, *wxGREEN);
    wxColourData target;
    target.SetCustomColour(3, *wxRED);
    // Only slots set in the prefs are written to the dialog data, so slot 3 keeps the dialog's
    // red.
    other.GetCustomColours(target);
    EXPECT_EQ(target.GetCustomColour(5), *wxGREEN);
    EXPECT_EQ(target.GetCustomColour(3), *wxRED) << "unset slots leave the dialog's colour";
}

TEST(UserPrefsTest, HistoryComesFromTheFileHistoryMostRecentFirst)
{
    UserPrefs prefs;
    // SetHistory replaces this entry rather than keeping it.
    prefs.GetHistory().Add("/old.lv");
    wxFileHistory history;
    history.AddFileToHistory("/a.lv");
    history.AddFileToHistory("/b.lv");
    prefs.SetHistory(history);
    ASSERT_EQ(prefs.GetHistory().GetCount(), 2u);
    // The file history lists the last added file first, and that order is copied over.
    EXPECT_EQ(prefs.GetHistory()[0], "/b.lv");

    // An empty file history clears the list.
    prefs.SetHistory(wxFileHistory());
    EXPECT_TRUE(prefs.GetHistory().IsEmpty());
}

TEST(UserPrefsTest, MergedCountriesOutliveClearing)
{
    UserPrefs prefs;
    Country germany("Deutschland", 5);
    germany.AddPaymentMethod(0);
    // Countries are merged by name. The second Deutschland updates the display name and postcode
    // length and adds its payment method to the one already held. Schweiz becomes a new entry.
    prefs.MergeCountry(germany);
    Country update("Deutschland", 4);
    update.SetDisplayName("Deutschland (DE)");
    update.AddPaymentMethod(3);
    prefs.MergeCountry(update);
    prefs.MergeCountry(Country("Schweiz", 4));

    ASSERT_EQ(prefs.GetCountries().GetCount(), 2u);
    const Country* held = prefs.GetCountries().Get("Deutschland");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetDisplayName(), "Deutschland (DE)");
    EXPECT_EQ(held->GetPostcodeLength(), 4);
    EXPECT_TRUE(held->FindPaymentMethod(0) && held->FindPaymentMethod(3));

    prefs.ClearCountries();
    EXPECT_TRUE(prefs.GetCountries().IsEmpty());
    // The pointer taken before clearing is still read after it.
    EXPECT_EQ(held->GetName(), "Deutschland") << "a country handed out stays usable";
}

namespace {
// The tenant of the demo archive fills in what the stored customer data lacks.
bool CustomerDataTakesTheTenant(int storedTenant, int expectedTenant)
{
    TempDir program;
    // The resource archive from the test binaries must be in the working directory. Failing to set
    // it up counts as a failed check.
    if (!wxCopyFile(BinaryPath("program/resource.db"), program.Path("resource.db")) ||
        !wxSetWorkingDirectory(program.GetPath()))
        return false;
    const wxString path = program.Path("lorvanta.xml");
    // The stored file has no namespace, an empty origin and the tenant under test.
    WriteText(path, wxString::Format("<UserPrefs><CustomerData mandant=\"%d\" origin=\"\"/></UserPrefs>",
                                     storedTenant));
    UserPrefsFile file(path);
    if (!file.Load())
        return false;
    const CustomerData& data = file.GetUserPrefs()->GetCustomerData();
    // Whatever the stored tenant, the origin is filled with demo and a client id is made.
    return data.GetTenantId() == expectedTenant && data.GetOrigin() == "demo" && !data.GetClientId().empty();
}
}

TEST(UserPrefsTest, StoredTenantIdIsReplacedOnlyWhenNotPositive)
{
    // Tenants of 0 or below are replaced with 900, and a positive stored tenant stays. Each case
    // runs in its own process because the working directory changes.
    EXPECT_IN_FRESH_PROCESS(CustomerDataTakesTheTenant(0, 900));
    EXPECT_IN_FRESH_PROCESS(CustomerDataTakesTheTenant(-3, 900));
    EXPECT_IN_FRESH_PROCESS(CustomerDataTakesTheTenant(4711, 4711));
}
