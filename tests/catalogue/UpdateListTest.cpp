/*
 * Tests reading, searching and writing update lists. Read feeds a string to ReadUpdateList with a
 * tenant id, which every read entry then carries because the document itself holds none. OneEntry
 * and FileElement build the smallest documents that exercise one rule, and Written runs
 * UpdateData::WriteXML into a string. Case tables pin which file records, entries and whole
 * documents are dropped, and how descriptions are joined. Further tests cover how FindUpdate,
 * DetachUpdate and UpdateFile::Matches choose.
 */
#include "catalogue/UpdateData.h"
#include "catalogue/UpdateDataList.h"
#include "catalogue/UpdateList.h"
#include "foundation/XMLWriter.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <memory>
#include <string>

namespace {
const int kTenant = 900;
const int kMacos64 = 5;
const int kLinux64 = 3;
const char* const kDigest = "0123456789abcdef0123456789abcdef";

// The tenant parameter lets a test pass an invalid id. The result is null when the document is
// refused as a whole.
std::unique_ptr<UpdateDataList> Read(const std::string& xml, int tenant = kTenant)
{
    wxMemoryInputStream stream(xml.data(), xml.size());
    // ReadUpdateList returns a raw pointer, which this wrapper takes over.
    return std::unique_ptr<UpdateDataList>(ReadUpdateList(stream, tenant));
}

// An update list with one entry for the platform whose content is given.
std::string OneEntry(const std::string& content, const std::string& platform = "linux64")
{
    return "<Updates><Update platform=\"" + platform + "\">" + content + "</Update></Updates>";
}

std::string FileElement(const std::string& attributes)
{
    return "<File " + attributes + "/>";
}

// Passing result is optional. The writer's block ends before the string is read.
std::string Written(UpdateData& entry, bool* result = nullptr)
{
    wxStringOutputStream out;
    {
        XMLWriter writer(&out);
        const bool written = entry.WriteXML(writer);
        if (result)
            *result = written;
    }
    return out.GetString().utf8_string();
}
}

TEST(UpdateListTest, ReadsEntryWithDescriptionAndFile)
{
    // mandatory="yes" counts as true. The executable attribute is absent, so that flag reads as
    // false.
    const auto list = Read(std::string("<Updates><Update platform=\"macos64\" mandatory=\"yes\"><Description>Neu"
                                       "</Description><File src=\"a\" dst=\"b\" md5=\"") +
                           kDigest + "\" size=\"10\"/></Update></Updates>");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetCount(), 1u);
    const UpdateData* entry = list->GetFirst()->GetData();
    // The tenant comes from Read's argument, and macos64 maps to 5.
    EXPECT_EQ(entry->GetTenantId(), kTenant);
    EXPECT_EQ(entry->GetPlatformId(), kMacos64);
    EXPECT_TRUE(entry->IsMandatory());
    EXPECT_EQ(entry->GetDescription(), "Neu");
    ASSERT_EQ(entry->GetFiles().GetCount(), 1u);
    const UpdateFile* file = entry->GetFiles().GetFirst()->GetData();
    EXPECT_EQ(file->GetSource(), "a");
    EXPECT_EQ(file->GetTarget(), "b");
    EXPECT_EQ(file->GetMD5(), kDigest);
    EXPECT_EQ(file->GetSize(), 10u);
    EXPECT_FALSE(file->IsExecutable());
}

TEST(UpdateListTest, DropsUnusableFileRecordsButKeepsTheEntry)
{
    const std::string digest = kDigest;
    // A file record is kept only if it has src, dst, an md5 of exactly 32 characters and a size
    // that parses as a number above 0. The executable attribute may be left out.
    struct Case
    {
        const char* what;
        std::string attributes;
        bool kept;
    } cases[] = {
        {"complete", "src=\"a\" dst=\"b\" md5=\"" + digest + "\" size=\"7\" executable=\"true\"", true},
        {"31 digits", "src=\"a\" dst=\"b\" md5=\"" + digest.substr(1) + "\" size=\"7\"", false},
        {"33 digits", "src=\"a\" dst=\"b\" md5=\"" + digest + "0\" size=\"7\"", false},
        {"size 0", "src=\"a\" dst=\"b\" md5=\"" + digest + "\" size=\"0\"", false},
        {"size not a number", "src=\"a\" dst=\"b\" md5=\"" + digest + "\" size=\"abc\"", false},
        {"size missing", "src=\"a\" dst=\"b\" md5=\"" + digest + "\"", false},
        {"no src", "dst=\"b\" md5=\"" + digest + "\" size=\"7\"", false},
        {"no dst", "src=\"a\" md5=\"" + digest + "\" size=\"7\"", false},
        {"no md5", "src=\"a\" dst=\"b\" size=\"7\"", false},
        {"no attributes", "", false},
    };
    // Each bad record is dropped on its own: the entry stays, just with no files.
    for (const Case& c : cases) {
        const auto list = Read(OneEntry(FileElement(c.attributes)));
        ASSERT_TRUE(list) << c.what;
        ASSERT_EQ(list->GetCount(), 1u) << c.what;
        EXPECT_EQ(list->GetFirst()->GetData()->GetFiles().GetCount(), c.kept ? 1u : 0u) << c.what;
    }
}

TEST(UpdateListTest, EntriesAndDocumentsThatAreRefused)
{
    // Platform names match case-sensitively, and an unknown one drops only its entry. A negative
    // tenant drops the entries. A wrong root, broken text or empty text refuses the whole
    // document. Update elements are looked for only directly under the root.
    struct Case
    {
        const char* what;
        std::string xml;
        int tenant;
        int entries; // -1: no list at all
    } cases[] = {
        {"unknown platform", OneEntry("", "beos"), kTenant, 0},
        {"platform in other letter case", OneEntry("", "Linux64"), kTenant, 0},
        {"negative tenant id", OneEntry(""), -1, 0},
        {"other root", "<Update platform=\"linux64\"/>", kTenant, -1},
        {"not well-formed", "<Updates><Update platform=\"linux64\">", kTenant, -1},
        {"empty document", "", kTenant, -1},
        {"entry outside the root's children", "<Updates><Liste><Update platform=\"linux64\"/></Liste></Updates>",
         kTenant, 0},
    };
    for (const Case& c : cases) {
        const auto list = Read(c.xml, c.tenant);
        if (c.entries < 0) {
            EXPECT_FALSE(list) << c.what;
            continue;
        }
        ASSERT_TRUE(list) << c.what;
        EXPECT_EQ(static_cast<int>(list->GetCount()), c.entries) << c.what;
    }
}

TEST(UpdateListTest, DescriptionRules)
{
    // The last Description wins. Its text and CDATA pieces are joined with entities decoded, and
    // text inside unknown child elements is skipped. With no Description, the text is empty.
    struct Case
    {
        const char* what;
        const char* content;
        const char* description;
    } cases[] = {
        {"last of two wins", "<Description>Alt</Description><Description>Neu</Description>", "Neu"},
        {"pieces and CDATA joined", "<Description>Neue <![CDATA[<Version>]]> &amp; mehr</Description>",
         "Neue <Version> & mehr"},
        {"text of unknown children skipped", "<Description>A<b>fett</b>B</Description>", "AB"},
        {"no description", "<Hinweis>x</Hinweis>", ""},
    };
    for (const Case& c : cases) {
        const auto list = Read(OneEntry(c.content));
        ASSERT_TRUE(list && list->GetCount() == 1) << c.what;
        EXPECT_EQ(list->GetFirst()->GetData()->GetDescription(), wxString::FromUTF8(c.description)) << c.what;
    }
}

TEST(UpdateListTest, EntryWithoutPlatformIsPlatformZeroAndMandatoryNeedsATrueText)
{
    // Mandatory is true for 1, true and yes, but not for ja. An entry with no platform attribute
    // is kept with platform id 0, unlike an unknown platform name, which drops the entry.
    const auto list = Read("<Updates><Update mandatory=\"ja\"/><Update platform=\"linux64\" mandatory=\"1\"/>"
                           "<Update platform=\"linux64\" mandatory=\"true\"/></Updates>");
    ASSERT_TRUE(list && list->GetCount() == 3);
    EXPECT_EQ(list->Item(0)->GetData()->GetPlatformId(), 0);
    EXPECT_FALSE(list->Item(0)->GetData()->IsMandatory());
    EXPECT_TRUE(list->Item(1)->GetData()->IsMandatory());
    EXPECT_TRUE(list->Item(2)->GetData()->IsMandatory());
}

TEST(UpdateListTest, FindUpdateTakesTheFirstMatchAndDetachKeepsOnlyIt)
{
    auto list = Read("<Updates><Update platform=\"macos64\"><Description>erste</Description></Update>"
                     "<Update platform=\"macos64\"><Description>zweite</Description></Update>"
                     "<Update platform=\"linux64\"><Description>linux</Description></Update></Updates>");
    ASSERT_TRUE(list);
    // With two macos64 entries, the first in document order is returned.
    EXPECT_EQ(FindUpdate(list.get(), kTenant, kMacos64)->GetDescription(), "erste");
    EXPECT_EQ(FindUpdate(list.get(), kTenant + 1, kMacos64), nullptr);
    // 7 is a platform id that no entry in this list has.
    EXPECT_EQ(FindUpdate(list.get(), kTenant, 7), nullptr);
    EXPECT_EQ(FindUpdate(nullptr, kTenant, kLinux64), nullptr);

    UpdateData* found = FindUpdate(list.get(), kTenant, kLinux64);
    // The list is released into DetachUpdate, which returns only the found entry for the caller to
    // own.
    std::unique_ptr<UpdateData> entry(DetachUpdate(list.release(), found));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetDescription(), "linux");
    // A null list with a null entry gives null.
    EXPECT_EQ(DetachUpdate(nullptr, nullptr), nullptr);
}

TEST(UpdateListTest, WritesEntryInItsFormatAndReadsItBack)
{
    // The entry is mandatory, yet that attribute does not appear in the output and reads back as
    // false.
    UpdateData entry(kTenant, kLinux64, true);
    entry.SetDescription("Fehler behoben");
    entry.AddFile(new UpdateFile("files/designer", "lorvanta-designer", kDigest, 4096, true));
    // 5000000000 is beyond 32 bits and must be written in full.
    entry.AddFile(new UpdateFile("files/resource.db", "resource.db", kDigest, 5000000000ull, false));
    bool result = false;
    const std::string xml = Written(entry, &result);
    // Besides WriteXML reporting success, the text pins the attribute order as src, dst, size,
    // executable, md5, with the executable flag written as true or false.
    EXPECT_TRUE(result);
    // The writer ends every element that holds or follows other elements with a line feed.
    EXPECT_EQ(xml, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update platform=\"linux64\">"
                               "<Description><![CDATA[Fehler behoben]]></Description>\n"
                               "<File src=\"files/designer\" dst=\"lorvanta-designer\" size=\"4096\" "
                               "executable=\"true\" md5=\"") +
                       kDigest +
                       "\"/>\n<File src=\"files/resource.db\" dst=\"resource.db\" size=\"5000000000\" "
                       "executable=\"false\" md5=\"" +
                       kDigest + "\"/>\n</Update>\n");

    // Only the Update element, without the XML declaration, is wrapped in an Updates root to read
    // it back.
    const std::string body = xml.substr(xml.find("<Update"));
    const auto list = Read("<Updates>" + body + "</Updates>");
    ASSERT_TRUE(list && list->GetCount() == 1);
    const UpdateData* back = list->GetFirst()->GetData();
    EXPECT_FALSE(back->IsMandatory()) << "mandatory is not written";
    ASSERT_EQ(back->GetFiles().GetCount(), 2u);
    // Matches ignores source and executable, so this checks that target, size and digest survived.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(back->GetFiles().Item(i)->GetData()->Matches(*entry.GetFiles().Item(i)->GetData()));
}

TEST(UpdateListTest, PlatformOutsideTheTableIsWrittenEmpty)
{
    UpdateData entry(kTenant, 42, false);
    // 42 is outside the platform table, so the attribute is written but left empty.
    EXPECT_NE(Written(entry).find("<Update platform=\"\">"), std::string::npos);
}

TEST(UpdateListTest, FilesMatchBySizeTargetAndExactDigest)
{
    // Matching uses the target, the size and the digest compared letter for letter. The source and
    // the executable flag are ignored.
    const UpdateFile base("a", "lorvanta-designer", kDigest, 10, true);
    struct Case
    {
        const char* what;
        UpdateFile other;
        bool matches;
    } cases[] = {
        {"equal", UpdateFile("a", "lorvanta-designer", kDigest, 10, true), true},
        {"other source and flag", UpdateFile("z", "lorvanta-designer", kDigest, 10, false), true},
        {"digest in capitals", UpdateFile("a", "lorvanta-designer", "0123456789ABCDEF0123456789ABCDEF", 10, true),
         false},
        {"other size", UpdateFile("a", "lorvanta-designer", kDigest, 11, true), false},
        {"other target", UpdateFile("a", "resource.db", kDigest, 10, true), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base.Matches(c.other), c.matches) << c.what;
}
