/*
 * Checks the template index writer by sending packages through TemplateXMLExport inside a Packages
 * root. The resulting bytes are compared with an exact expected text, parsed by xmllint, and read
 * back through ReadTemplateIndexText. WriteIndex is the one path from packages to bytes in every
 * test. PackageWithEveryKind supplies one object of each kind, with characters in its texts that
 * need escaping.
 */
#include "TemplateIndexHelpers.h"

#include "catalogue/TemplateXMLExport.h"
#include "foundation/XMLWriter.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// A whole index file as the template manager writes it: the root with its
// namespace around the packages.
std::string WriteIndex(const std::vector<TemplatePackage*>& packages)
{
    // The output is collected in memory, and the returned string holds exactly the bytes written,
    // including the XML declaration.
    wxMemoryOutputStream stream;
    {
        // The writer lives in its own block, so it is gone before the stream's length is taken for
        // the copy below.
        XMLWriter writer(&stream);
        // Attributes are passed as name/value pairs ended by a null pointer. The default namespace
        // set on the root is why the xmllint test has to match elements by local-name().
        const wchar_t* attributes[] = {L"xmlns", TemplateXMLExport::kNamespace, nullptr};
        writer.StartElement(L"Packages", attributes, false);
        // One exporter serves all packages. Each package's Accept is called with it in turn, so
        // packages come out in the vector's order, which the read-back test checks by key index.
        TemplateXMLExport exporter(writer);
        for (TemplatePackage* package : packages)
            package->Accept(exporter);
        writer.EndElement(L"Packages");
    }
    // The string is sized to the stream length first, so CopyTo can fill it in place.
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::unique_ptr<TemplatePackage> PackageWithEveryKind()
{
    // The display name and description carry &, quotes and angle brackets. These must come out as
    // entities in the attribute and stay inside CDATA in the description. The fourth argument is
    // false here, while the other packages in these tests pass true. The read-back test therefore
    // sets remote afterwards to match what the reader returns. Objects are added as layout,
    // graphic, image, background, book, and the expected text lists them in the reverse order.
    auto package = std::make_unique<TemplatePackage>("urlaub", "Urlaub & \"Meer\"", "Sand <und> Sonne", false,
                                                     "http://127.0.0.1:8090/templates/urlaub");
    package->SetLastMod(1700000000);
    package->AddLayout(std::make_unique<TemplateLayout>("collage.xml", "Collage", "", 724, "e8", "A4-hoch"));
    package->AddGraphic(std::make_unique<TemplateGraphic>("sonne.svg", "Sonne", "", 1779, "37"));
    package->AddImage(std::make_unique<TemplateImage>("muschel.png", "Muschel", "", 3674, "59"));
    package->AddBackground(
        std::make_unique<TemplateBackground>("sand.jpg", "Sand", "sand-vorschau.jpg", 3206, "df", "A4-hoch"));
    // Only the book takes a cover, a page count and a detail URL, and only it gets a description.
    // The other objects are written with an empty Description element.
    auto book = std::make_unique<TemplateBook>("urlaub.lv", "Urlaub", "urlaub.png", 81920, "ab", "A4-hoch", "hard",
                                               24, "http://127.0.0.1:8090/web/urlaub.html");
    book->SetDescription("Ein Buch");
    package->AddBook(std::move(book));
    return package;
}
}

TEST(TemplateXMLExportTest, WritesPackageWithDescriptionFirstAndObjectsInVisitOrder)
{
    auto package = PackageWithEveryKind();
    // The expected text pins several things at once: escaping, attribute order, the Description
    // child coming first in each element, the line feed after each closing tag, and the absence of
    // any remote attribute.
    EXPECT_EQ(WriteIndex({package.get()}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Packages xmlns=\"http://www.lorvanta.de/schema/lorvanta/template\">"
              "<Package name=\"urlaub\" displayName=\"Urlaub &amp; &quot;Meer&quot;\" "
              "baseURL=\"http://127.0.0.1:8090/templates/urlaub\" lastMod=\"1700000000\">"
              "<Description><![CDATA[Sand <und> Sonne]]></Description>\n"
              "<Book name=\"urlaub.lv\" displayName=\"Urlaub\" previewImage=\"urlaub.png\" size=\"81920\" hash=\"ab\" "
              "layout=\"A4-hoch\" cover=\"hard\" pageCount=\"24\" detailURL=\"http://127.0.0.1:8090/web/urlaub.html\">"
              "<Description><![CDATA[Ein Buch]]></Description>\n"
              "</Book>\n"
              "<Background name=\"sand.jpg\" displayName=\"Sand\" previewImage=\"sand-vorschau.jpg\" size=\"3206\" "
              "hash=\"df\" layout=\"A4-hoch\"><Description/>\n"
              "</Background>\n"
              "<Image name=\"muschel.png\" displayName=\"Muschel\" previewImage=\"\" size=\"3674\" hash=\"59\">"
              "<Description/>\n"
              "</Image>\n"
              "<Graphic name=\"sonne.svg\" displayName=\"Sonne\" previewImage=\"\" size=\"1779\" hash=\"37\">"
              "<Description/>\n"
              "</Graphic>\n"
              "<Layout name=\"collage.xml\" displayName=\"Collage\" previewImage=\"\" size=\"724\" hash=\"e8\" "
              "layout=\"A4-hoch\"><Description/>\n"
              "</Layout>\n"
              "</Package>\n"
              "</Packages>\n");
}

TEST(TemplateXMLExportTest, WrittenIndexIsWellFormedForXmllint)
{
    auto package = PackageWithEveryKind();
    package->SetDescription(wxString::FromUTF8("Umlaute \xc3\xa4\xc3\xb6\xc3\xbc, ]]> und <![CDATA[ im Text"));
    // The description holds ]]>, <![CDATA[ and umlauts. The CDATA section must therefore stay
    // well-formed, and the output must be valid UTF-8.
    const std::string bytes = WriteIndex({package.get()});
    TempDir folder;
    wxFFile file(folder.Path("index.xml"), "wb");
    // Both Write and Close have to succeed before xmllint can read the file.
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close());
    std::string output;
    // local-name() is needed because every element sits in the root's default namespace. The
    // expression yields the number of Package children, then the text of the first child.
    ASSERT_EQ(RunTool({"xmllint", "--noout", "--xpath",
                       "concat(count(//*[local-name()='Package']/*), ' ', "
                       "string(/*[local-name()='Packages']/*[local-name()='Package']/*[1]))",
                       folder.Path("index.xml").utf8_string()},
                      {}, &output),
              0);
    // The count of 6 is the Description plus the five objects. The description comes back byte for
    // byte, followed by the line feed xmllint prints.
    EXPECT_EQ(output, "6 Umlaute \xc3\xa4\xc3\xb6\xc3\xbc, ]]> und <![CDATA[ im Text\n");
}

TEST(TemplateXMLExportTest, ReadingBackGivesTheSamePackagesAllRemote)
{
    auto first = PackageWithEveryKind();
    // The description mixes ]]>, an ampersand, angle brackets and a three-byte UTF-8 sign, all of
    // which must be restored on reading.
    first->SetDescription(wxString::FromUTF8("]]> & <Sonne> \xe2\x82\xac"));
    // One image has empty names, size 0 and an empty hash, and the next has a capital name. Both
    // must survive the round trip unchanged.
    first->AddImage(std::make_unique<TemplateImage>("b.png", "", "", 0, ""));
    first->AddImage(std::make_unique<TemplateImage>("C.png", "C", "c-vorschau.png", 12, "cc"));
    auto second = std::make_unique<TemplatePackage>("natur", wxString::FromUTF8("Natur-Hintergr\xc3\xbcnde"), "",
                                                    true, "http://h/natur");
    // A package with no objects, no description and an empty base URL must still come back as its
    // own entry.
    auto empty = std::make_unique<TemplatePackage>("leer", "Leer", "", true, "");
    second->AddBackground(std::make_unique<TemplateBackground>("wiese.jpg", "Wiese", "w.jpg", 3629, "aa", "quadrat-30"));
    second->AddBackground(std::make_unique<TemplateBackground>("wald.jpg", "Wald", "v.jpg", 4359, "bb", "A4-hoch"));

    // All three packages go into one index, and the map keys must follow document order.
    std::unique_ptr<TemplateMap> map = ReadTemplateIndexText(WriteIndex({first.get(), second.get(), empty.get()}));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->GetCount(), 3u);
    EXPECT_EQ(map->GetKey(0), "urlaub");
    EXPECT_EQ(map->GetKey(1), "natur");
    EXPECT_EQ(map->GetKey(2), "leer");
    // The file does not record which packages are installed: everything reads back as remote.
    first->SetRemote(true);
    EXPECT_EQ(Describe(*map->Get("urlaub")), Describe(*first));
    EXPECT_EQ(Describe(*map->Get("natur")), Describe(*second));
    EXPECT_EQ(Describe(*map->Get("leer")), Describe(*empty));
}

TEST(TemplateXMLExportTest, NumbersBeyondThirtyTwoBitsComeBackWhole)
{
    // 4102444800 is above the largest signed 32-bit value. 5000000000 is above the largest
    // unsigned one, and 4294967296 is 2^32, one past it.
    auto package = std::make_unique<TemplatePackage>("gross", "Gross", "", true, "u");
    package->SetLastMod(4102444800LL);
    package->AddBook(std::make_unique<TemplateBook>("buch.lv", "Buch", "", 5000000000ULL, "h", "A4-hoch", "hard",
                                                    4294967296ULL, ""));
    auto negative = std::make_unique<TemplatePackage>("negativ", "Negativ", "", true, "u");
    // A value of -1 checks that lastMod keeps its sign through writing and reading.
    negative->SetLastMod(-1);

    std::unique_ptr<TemplateMap> map = ReadTemplateIndexText(WriteIndex({package.get(), negative.get()}));
    ASSERT_TRUE(map);
    TemplatePackage* read = map->Get("gross");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetLastMod(), 4102444800LL);
    auto* book = dynamic_cast<TemplateBook*>(read->FindObject("buch.lv"));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetSize(), 5000000000ULL);
    EXPECT_EQ(book->GetPageCount(), 4294967296ULL);
    EXPECT_EQ(map->Get("negativ")->GetLastMod(), -1);
}
