/*
 * Feeds small resource descriptions through a ResourceParser driven by a StatefulParser and checks
 * the tables it fills: texts, colours, images, shapes, graphics, fonts and their aliases, export
 * methods, countries and the tenant. Each test builds its XML with ReadBody, which wraps a body in
 * the Resources root. Read parses that XML from a memory stream and moves the reader's tables into
 * a Resources value. The tests fix the parser's rules on duplicate entries (the later one wins),
 * missing required attributes (the entry is dropped), repeated sections (a fresh table), misplaced
 * elements and malformed XML.
 */
#include "catalogue/Country.h"
#include "catalogue/CountryMap.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/ExportMethod.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceParser.h"
#include "catalogue/ResourceTables.h"
#include "catalogue/ShapeDefinitionMap.h"
#include "foundation/StatefulParser.h"
#include "render/FontDefinitionList.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <iterator>
#include <memory>
#include <string>

namespace {
// Everything one reading of a resource description gave.
struct Resources : ResourceTables {
    // Holds the result of StatefulParser::Parse. It can be true while every table is still unset,
    // as the test with the wrong root shows.
    bool parsed = false;
};

// The StatefulParser gets a pointer to reader, so reader is declared first and outlives the parse.
// TakeFrom runs only after Parse returns, so result gets the tables as the whole document left
// them.
Resources Read(const std::string& xml)
{
    ResourceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(xml.data(), xml.size());
    Resources result;
    result.parsed = parser.Parse(stream);
    result.TakeFrom(reader);
    return result;
}

Resources ReadBody(const std::string& body)
{
    // Sections are read only under a Resources root. For example, ReadBody("<Strings/>") parses
    // the XML declaration, a newline and then <Resources><Strings/></Resources>.
    return Read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Resources>" + body + "</Resources>");
}

// A Mandant that carries every address attribute. It has no displayName, so the tenant test
// expects the name to serve as the display name.
const char* const kTenant =
    "<Mandant id=\"900\" name=\"lorvanta-demo\" origin=\"demo\" updateURL=\"u\" priceURL=\"p\" couponURL=\"c\" "
    "templateURL=\"t\"/>";
}

TEST(ResourceParserTest, TextsAreJoinedFromPiecesAndKeptUntrimmed)
{
    // Covers text joined from a character run, a CDATA section and an entity, kept with its
    // leading and trailing whitespace. Also covers a repeated name, where the later one wins;
    // entries without a name attribute, which are dropped; an empty element; and a foreign element
    // inside Strings, which is ignored.
    Resources r = ReadBody("<Strings>"
                           "<String name=\"agree\">\n  Ich stimme zu: ${address}<![CDATA[ <b>&</b> ]]>&amp; mehr\n</String>"
                           "<String name=\"twice\">alt</String><String name=\"twice\">neu</String>"
                           "<String>ohne Namen</String><String title=\"x\">auch ohne</String>"
                           "<String name=\"leer\"/>"
                           "<Other name=\"x\">nein</Other>"
                           "</Strings>");
    ASSERT_TRUE(r.parsed);
    ASSERT_TRUE(r.strings);
    // The pieces join in document order: the text up to ${address}, then the CDATA content with
    // its spaces and raw markup, then the decoded &amp; and the rest. ${address} is left
    // unexpanded.
    EXPECT_EQ((*r.strings)["agree"], "\n  Ich stimme zu: ${address} <b>&</b> & mehr\n");
    EXPECT_EQ((*r.strings)["twice"], "neu");
    EXPECT_EQ((*r.strings)["leer"], "");
    // Three keys remain: agree, twice and leer. The two unnamed strings and the Other element add
    // none.
    EXPECT_EQ(r.strings->size(), 3u);
    // Only sections present in the document get a table; the others stay unset.
    EXPECT_FALSE(r.colours);
    EXPECT_FALSE(r.tenant);
}

TEST(ResourceParserTest, ColoursAndImages)
{
    // A colour's text is read as three hex pairs for red, green and blue, so 1a2b3c gives 26, 43,
    // 60. An empty Color element still gets a key, holding a colour that is not Ok.
    Resources r = ReadBody("<Colors><Color name=\"text\">1a2b3c</Color><Color name=\"none\"></Color></Colors>"
                           "<Images><Image name=\"head\">images/head.png</Image></Images>");
    ASSERT_TRUE(r.colours);
    EXPECT_EQ((*r.colours)["text"], wxColour(0x1a, 0x2b, 0x3c));
    ASSERT_EQ(r.colours->count("none"), 1u);
    EXPECT_FALSE((*r.colours)["none"].IsOk());
    ASSERT_TRUE(r.images);
    EXPECT_EQ((*r.images)["head"], "images/head.png");
}

TEST(ResourceParserTest, ShapesAndGraphicsLiveInTheirOwnMaps)
{
    // Shapes and Graphics fill separate maps, so the name welle can appear in both. Within Shapes,
    // the second welle replaces the first. A Shape without a displayName attribute is dropped,
    // while an empty displayName is accepted.
    Resources r = ReadBody(
        "<Shapes>"
        "<Shape name=\"welle\" displayName=\"Welle\">shapes/welle.svg</Shape>"
        "<Shape name=\"rahmen\" displayName=\"\" interior=\"shapes/innen.svg\" colored=\"true\" onTop=\"yes\">"
        "shapes/rahmen.svg</Shape>"
        "<Shape name=\"ohne\">shapes/x.svg</Shape>"
        "<Shape name=\"welle\" displayName=\"Welle 2\">shapes/welle2.svg</Shape>"
        "</Shapes>"
        "<Graphics><Graphic name=\"welle\" displayName=\"Wellengrafik\" colored=\"false\" onTop=\"0\" "
        "interior=\"i.svg\">graphics/welle.svg</Graphic></Graphics>");
    ASSERT_TRUE(r.shapes);
    // Only rahmen and welle remain, because ohne lacks a displayName.
    ASSERT_EQ(r.shapes->GetCount(), 2u);
    // The replaced welle keeps index 0, the slot its first entry took.
    EXPECT_EQ(r.shapes->GetKey(0), "welle");
    const ShapeDefinition* welle = r.shapes->Get("welle");
    EXPECT_EQ(welle->GetDisplayName(), "Welle 2");
    EXPECT_EQ(welle->GetFile(), "shapes/welle2.svg");
    // Attributes left out fall back to an empty interior and false flags.
    EXPECT_EQ(welle->GetInterior(), "");
    EXPECT_FALSE(welle->IsColored());
    EXPECT_FALSE(welle->IsOnTop());
    const ShapeDefinition* frame = r.shapes->Get("rahmen");
    EXPECT_EQ(frame->GetDisplayName(), "");
    EXPECT_EQ(frame->GetInterior(), "shapes/innen.svg");
    EXPECT_TRUE(frame->IsColored());
    // Both "true" and "yes" are read as true.
    EXPECT_TRUE(frame->IsOnTop());

    ASSERT_TRUE(r.graphics);
    const ShapeDefinition* graphic = r.graphics->Get("welle");
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetFile(), "graphics/welle.svg");
    // The graphic is expected to be coloured and on top, even though its attributes say false and
    // 0.
    EXPECT_TRUE(graphic->IsColored());
    EXPECT_TRUE(graphic->IsOnTop());
}

TEST(ResourceParserTest, FontSettingsNeedNameAndSize)
{
    // A name and size pair is kept only when both parts are usable. Here guiSize 0 leaves the GUI
    // pair unset, so guiName stays empty even though it was given.
    Resources r = ReadBody("<Fonts defaultName=\"DejaVu Sans\" defaultSize=\"12\" guiName=\"DejaVu Sans\" "
                           "guiSize=\"0\"><Font bold=\"false\" italic=\"false\">DejaVu Sans</Font></Fonts>");
    EXPECT_EQ(r.defaultFontName, "DejaVu Sans");
    EXPECT_EQ(r.defaultFontSize, 12);
    EXPECT_EQ(r.guiFontName, "");
    EXPECT_EQ(r.guiFontSize, 0);

    // The second Fonts element lacks defaultName and has a non-numeric guiSize, so neither of its
    // pairs replaces the values from the first.
    r = ReadBody("<Fonts defaultName=\"A\" defaultSize=\"12\" guiName=\"B\" guiSize=\"9\"/>"
                 "<Fonts defaultSize=\"14\" guiName=\"C\" guiSize=\"x\"/>");
    EXPECT_EQ(r.defaultFontName, "A");
    EXPECT_EQ(r.defaultFontSize, 12);
    EXPECT_EQ(r.guiFontName, "B");
    EXPECT_EQ(r.guiFontSize, 9);
}

TEST(ResourceParserTest, FontsAndTheirAliases)
{
    // The first FontMappings comes before any Fonts section. A Font with no attributes is expected
    // to come out bold and italic with no file; "no" and "0" read as false and "yes" as true. The
    // aliases come from two separate FontMappings sections after the Fonts.
    Resources r = ReadBody(
        "<FontMappings><FontMapping alias=\"Early\" font=\"X\" scale=\"100\"/></FontMappings>"
        "<Fonts>"
        "<Font>Bare Face</Font>"
        "<Font bold=\"false\" italic=\"no\" filename=\"DejaVuSans.ttf\" index=\"2\">DejaVu Sans</Font>"
        "<Font bold=\"yes\" italic=\"0\">DejaVu Sans</Font>"
        "</Fonts>"
        "<FontMappings>"
        "<FontMapping alias=\"Arial\" font=\"DejaVu Sans\" scale=\"100\"/>"
        "<FontMapping alias=\"Arial\" font=\"DejaVu Serif\" scale=\"105\"/>"
        "<FontMapping alias=\"\" font=\"DejaVu Sans\" scale=\"100\"/>"
        "<FontMapping alias=\"Leer\" font=\"\" scale=\"100\"/>"
        "<FontMapping alias=\"Null\" font=\"DejaVu Sans\" scale=\"0\"/>"
        "<FontMapping alias=\"Ohne\" font=\"DejaVu Sans\"/>"
        "</FontMappings>"
        "<FontMappings><FontMapping alias=\"Courier\" font=\"DejaVu Sans Mono\" scale=\"90\"/></FontMappings>");
    ASSERT_TRUE(r.parsed);
    ASSERT_TRUE(r.fontDefinitions);
    ASSERT_EQ(r.fontDefinitions->GetCount(), 3u);
    struct Expected {
        const char* face;
        bool bold;
        bool italic;
        const char* file;
        long index;
    };
    const Expected expected[] = {
        {"Bare Face", true, true, "", 0},
        {"DejaVu Sans", false, false, "DejaVuSans.ttf", 2},
        {"DejaVu Sans", true, false, "", 0},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Definitions keep document order, including two with the same face that differ only in
        // weight.
        const FontDefinition* definition = r.fontDefinitions->Item(i)->GetData();
        EXPECT_EQ(definition->GetName(), expected[i].face) << i;
        EXPECT_EQ(definition->IsBold(), expected[i].bold) << i;
        EXPECT_EQ(definition->IsItalic(), expected[i].italic) << i;
        EXPECT_EQ(definition->GetFileName(), expected[i].file) << i;
        EXPECT_EQ(definition->GetFaceIndex(), expected[i].index) << i;
    }
    // The mappings before any Fonts section and the invalid ones are left out.
    ASSERT_TRUE(r.fontMappings);
    // Of the aliases, only Arial and Courier survive. The empty alias, the empty font, scale 0 and
    // the missing scale each cause a mapping to be dropped.
    EXPECT_EQ(r.fontMappings->size(), 2u);
    const FontMapping* arial = (*r.fontMappings)["Arial"];
    ASSERT_NE(arial, nullptr);
    // The second Arial mapping replaced the first, scale included.
    EXPECT_EQ(arial->GetFace(), "DejaVu Serif");
    EXPECT_EQ(arial->GetScale(), 105);
    ASSERT_NE((*r.fontMappings)["Courier"], nullptr);
    EXPECT_EQ((*r.fontMappings)["Courier"]->GetScale(), 90);

    // A later Fonts section starts a new list and a new alias map.
    r = ReadBody("<Fonts><Font>A</Font></Fonts>"
                 "<FontMappings><FontMapping alias=\"Arial\" font=\"A\" scale=\"100\"/></FontMappings>"
                 "<Fonts><Font>B</Font></Fonts>");
    // The second Fonts section replaced the list holding A and cleared the Arial alias that
    // followed the first.
    ASSERT_TRUE(r.fontDefinitions && r.fontMappings);
    ASSERT_EQ(r.fontDefinitions->GetCount(), 1u);
    EXPECT_EQ(r.fontDefinitions->GetFirst()->GetData()->GetName(), "B");
    EXPECT_TRUE(r.fontMappings->empty());

    // Without any Fonts section, neither the definition list nor the alias map is created.
    r = ReadBody("<FontMappings><FontMapping alias=\"Arial\" font=\"A\" scale=\"100\"/></FontMappings>");
    EXPECT_FALSE(r.fontDefinitions);
    EXPECT_FALSE(r.fontMappings);
}

TEST(ResourceParserTest, ExportMethodsByKind)
{
    // Holds two ftp methods, where the later upload replaces erst, and a CDR method that is
    // expected to give no Disc entry. It also holds an unnamed local method, which is dropped, and
    // a named one with no displayName. The &#228; entity decodes to U+00E4.
    Resources r = ReadBody("<ExportOptions><Heading>So kommt Ihre Bestellung zu uns</Heading>"
                           "<Description>Bitte w&#228;hlen</Description>"
                           "<Method name=\"erst\" type=\"ftp\"><Param name=\"host-order-0\">127.0.0.9</Param></Method>"
                           "<Method name=\"upload\" type=\"ftp\" displayName=\"Hochladen\">"
                           "<Param name=\"host-order-0\">127.0.0.2</Param><Param name=\"pass-order-0\">geheim</Param>"
                           "<Param>ohne Namen</Param><Param name=\"leer\"/></Method>"
                           "<Method name=\"disc\" type=\"CDR\"><Param name=\"x\">y</Param></Method>"
                           "<Method type=\"local\"/>"
                           "<Method name=\"ordner\" type=\"local\"/>"
                           "</ExportOptions>");
    ASSERT_TRUE(r.exportOptions);
    EXPECT_EQ(r.exportOptions->GetHeading(), "So kommt Ihre Bestellung zu uns");
    EXPECT_EQ(r.exportOptions->GetDescription(), L"Bitte w\u00e4hlen");
    // One method is kept per kind: upload for Ftp and ordner for Folder.
    EXPECT_EQ(r.exportOptions->GetMethodCount(), 2);
    EXPECT_EQ(r.exportOptions->GetMethod(ExportMethodKind::Disc), nullptr);
    const ExportMethod* upload = r.exportOptions->GetMethod(ExportMethodKind::Ftp);
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->GetName(), "upload");
    EXPECT_EQ(upload->GetDisplayName(), "Hochladen");
    EXPECT_EQ(upload->GetParameter("host-order-0"), "127.0.0.2");
    EXPECT_EQ(upload->GetParameter("pass-order-0"), "geheim");
    // A Param with no text still counts, with an empty value.
    EXPECT_TRUE(upload->HasParameter("leer"));
    EXPECT_FALSE(upload->HasParameter("")); // a parameter without a name is dropped
    const ExportMethod* folder = r.exportOptions->GetMethod(ExportMethodKind::Folder);
    ASSERT_NE(folder, nullptr);
    // With no displayName, the method's name is used.
    EXPECT_EQ(folder->GetDisplayName(), "ordner");
}

TEST(ResourceParserTest, CountriesWithPaymentKinds)
{
    // Atlantis lacks zipLength and Nirgendwo has zipLength 0, so both are dropped. The second
    // Deutschland replaces the first entirely, payment methods included, yet keeps its first
    // position before Schweiz.
    Resources r = ReadBody("<Countries>"
                           "<Country name=\"Deutschland\" zipLength=\"5\"><PaymentMethod name=\"Rechnung\"/>"
                           "<PaymentMethod name=\"Bar\"/><PaymentMethod name=\"Giropay\"/></Country>"
                           "<Country name=\"Atlantis\"/>"
                           "<Country name=\"Nirgendwo\" zipLength=\"0\"/>"
                           "<Country name=\"Schweiz\" zipLength=\"4\" displayName=\"die Schweiz\"/>"
                           "<Country name=\"Deutschland\" zipLength=\"5\"><PaymentMethod name=\"Nachnahme\"/></Country>"
                           "</Countries>");
    ASSERT_TRUE(r.countries);
    ASSERT_EQ(r.countries->GetCount(), 2u);
    EXPECT_EQ(r.countries->GetKey(0), "Deutschland");
    EXPECT_EQ(r.countries->GetKey(1), "Schweiz");
    const Country* germany = r.countries->Get("Deutschland");
    // With no displayName, the country name serves as the display name.
    EXPECT_EQ(germany->GetDisplayName(), "Deutschland");
    EXPECT_EQ(germany->GetPostcodeLength(), 5);
    // Only Nachnahme from the replacing entry remains; the payment methods of the first entry are
    // gone.
    EXPECT_TRUE(germany->FindPaymentMethod(kPaymentCashOnDelivery));
    EXPECT_FALSE(germany->FindPaymentMethod(kPaymentInvoice)) << "the later country replaces the earlier";
    EXPECT_EQ(r.countries->Get("Schweiz")->GetDisplayName(), "die Schweiz");
}

TEST(ResourceParserTest, TenantNeedsAllItsAddresses)
{
    Resources r = ReadBody(kTenant);
    ASSERT_TRUE(r.tenant);
    EXPECT_EQ(r.tenant->GetId(), 900);
    EXPECT_EQ(r.tenant->GetName(), "lorvanta-demo");
    // There is no displayName, so the name is used.
    EXPECT_EQ(r.tenant->GetDisplayName(), "lorvanta-demo");
    EXPECT_EQ(r.tenant->GetOrigin(), "demo");
    EXPECT_EQ(r.tenant->GetUpdateURL(), "u");
    EXPECT_EQ(r.tenant->GetPriceURL(), "p");
    EXPECT_EQ(r.tenant->GetCouponURL(), "c");
    EXPECT_EQ(r.tenant->GetTemplateURL(), "t");

    // Without couponURL the Mandant is rejected. The other addresses may be empty strings, as the
    // next case shows.
    r = ReadBody("<Mandant name=\"x\" origin=\"\" updateURL=\"\" priceURL=\"\" templateURL=\"\"/>");
    EXPECT_FALSE(r.tenant);
    r = ReadBody("<Mandant name=\"x\" displayName=\"X\" origin=\"\" updateURL=\"\" priceURL=\"\" couponURL=\"\" "
                 "templateURL=\"\"/>");
    ASSERT_TRUE(r.tenant);
    // A missing id reads as 0, so id is not required.
    EXPECT_EQ(r.tenant->GetId(), 0);
    EXPECT_EQ(r.tenant->GetDisplayName(), "X");
}

TEST(ResourceParserTest, RepeatedSectionStartsAfresh)
{
    // A second Strings or Countries section discards what the first one held instead of merging
    // with it. An empty Countries element still yields a set, empty table.
    Resources r = ReadBody("<Strings><String name=\"a\">1</String></Strings>"
                           "<Countries><Country name=\"A\" zipLength=\"4\"/></Countries>"
                           "<Strings><String name=\"b\">2</String></Strings>"
                           "<Countries/>");
    ASSERT_TRUE(r.strings);
    EXPECT_EQ(r.strings->count("a"), 0u);
    EXPECT_EQ((*r.strings)["b"], "2");
    ASSERT_TRUE(r.countries);
    EXPECT_TRUE(r.countries->IsEmpty());
}

TEST(ResourceParserTest, WrongRootOrMisplacedElementsGiveNothing)
{
    // A root other than Resources is valid XML, so parsing succeeds, but no table is made.
    Resources r = Read("<Resource><Strings><String name=\"a\">1</String></Strings></Resource>");
    EXPECT_TRUE(r.parsed);
    EXPECT_FALSE(r.strings);
    // Strings nested inside an unknown Section is not read. A String inside Colors adds nothing,
    // although Colors still creates its empty table.
    r = ReadBody("<Section><Strings><String name=\"a\">1</String></Strings></Section>"
                 "<Colors><String name=\"a\">1</String></Colors>");
    EXPECT_FALSE(r.strings);
    ASSERT_TRUE(r.colours);
    EXPECT_TRUE(r.colours->empty());
    // What was built before an XML error stays with the reader, which frees it.
    r = ReadBody("<Strings><String name=\"a\">1</String></Strings><Countries><Country name=\"A\" zipLength=\"4\">");
    // The Countries and Country elements are never closed, so the parse fails.
    EXPECT_FALSE(r.parsed);
}
