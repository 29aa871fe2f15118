/*
 * Tests ResourceStore, which is built from a zip archive path and an origin file path. It reads
 * the archive's resource.xml into strings, colours, fonts, countries, shape and graphic
 * definitions, export options and a Mandant, and hands out single entries as streams through
 * OpenStream. Each test writes its archive into a fresh TempDir with WriteZip and reads entries
 * back through Entry and ReadAll. The cases cover unusable archives, duplicate, damaged and
 * oversized entries, the origin file overriding the tenant's id and origin, concurrent readers,
 * and shapes and clip-art built from the program's own resource.db.
 */
#include "catalogue/Country.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceStore.h"
#include "catalogue/ShapeDefinition.h"
#include "render/AGGSVGBorderShape.h"
#include "render/AGGSVGGraphic.h"
#include "render/AGGSVGShape.h"
#include "render/FontDefinitionList.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/ZipFixture.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/stream.h>

#include <sys/resource.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
// Holds one entry for each section the store reads, and the first test checks each value against
// it. For example, the text "102030" must come back as wxColour(0x10, 0x20, 0x30), one byte per
// two hex digits. The Mandant's id 900 and origin "demo" are the values the origin-file test
// expects whenever the origin file is rejected.
const std::string kDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<Resources>
  <Strings><String name="barcode">Lorvanta Demo</String></Strings>
  <Colors><Color name="text">102030</Color></Colors>
  <Images><Image name="head">images/head.png</Image></Images>
  <Shapes><Shape name="welle" displayName="Welle">shapes/welle.svg</Shape>
    <Shape name="rahmen" displayName="Rahmen">shapes/rahmen.svg</Shape></Shapes>
  <Graphics><Graphic name="sonne" displayName="Sonne">graphics/sonne.svg</Graphic></Graphics>
  <Fonts defaultName="DejaVu Sans" defaultSize="12" guiName="DejaVu Sans" guiSize="10">
    <Font bold="false" italic="false" filename="DejaVuSans.ttf">DejaVu Sans</Font></Fonts>
  <FontMappings><FontMapping alias="Arial" font="DejaVu Sans" scale="100"/></FontMappings>
  <ExportOptions><Method name="ordner" type="local"/></ExportOptions>
  <Countries><Country name="Schweiz" zipLength="4"/><Country name="Deutschland" zipLength="5"/></Countries>
  <Mandant id="900" name="lorvanta-demo" displayName="Lorvanta Demo" origin="demo" updateURL="u" priceURL="p"
    couponURL="c" templateURL="t"/>
</Resources>
)";

// Drains the stream in 4 KB blocks while CanRead holds. The LastRead() == 0 check ends the loop
// for a stream that still reports itself readable but yields nothing, which would otherwise spin
// forever.
std::string ReadAll(wxInputStream& stream)
{
    std::string bytes;
    char buffer[4096];
    while (stream.CanRead()) {
        stream.Read(buffer, sizeof buffer);
        bytes.append(buffer, stream.LastRead());
        if (stream.LastRead() == 0)
            break;
    }
    return bytes;
}

// The entry's bytes through the store, or "<null>".
std::string Entry(ResourceStore& store, const wxString& name)
{
    // OpenStream gives an owned stream or null, and the unique_ptr deletes it once it has been
    // read. Turning null into a marker string lets tests compare a missing entry with EXPECT_EQ
    // like any other content.
    std::unique_ptr<wxInputStream> stream(store.OpenStream(name));
    return stream ? ReadAll(*stream) : "<null>";
}

void WriteText(const wxString& path, const std::string& text)
{
    // wxFile::write creates or truncates the file, so writing the origin file again in a loop
    // leaves only the newest text, and an empty text leaves an empty file.
    wxFile file(path, wxFile::write);
    file.Write(text.data(), text.size());
}

// Shapes do not own their drawings: like the program's resource shapes,
// those made here are kept for the rest of the run.
Shape* Keep(Shape* shape)
{
    // The vector is allocated on the heap and never destroyed, so the shapes it holds are not
    // freed even at static destruction. Null results are skipped, so callers can pass
    // CreateShape's result straight through and still test it for null.
    static std::vector<Shape*>* kept = new std::vector<Shape*>;
    if (shape)
        kept->push_back(shape);
    return shape;
}

// The largest resident size this process had so far, in KB.
long PeakMemoryKB()
{
    // ru_maxrss is a high-water mark and never falls. The difference of two readings therefore
    // shows how far the peak rose between them, not how much memory was in use.
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A small valid drawing. The interior test uses it both as an outline and as an interior, so the
// shape that uses it for both can become a border shape.
const char* const kSquare = "<svg viewBox=\"0 0 10 10\"><rect x=\"2\" y=\"2\" width=\"6\" height=\"6\"/></svg>";

class ResourceStoreTest : public testing::Test
{
protected:
    // Every call writes the same resource.db in the test's folder. EXPECT rather than ASSERT lets
    // the test go on, so the store is still checked against whatever was written.
    wxString Archive(const ZipMembers& members)
    {
        const wxString path = m_folder.Path("resource.db");
        EXPECT_TRUE(WriteZip(path, members));
        return path;
    }
    // The origin file need not exist. Only the tenant test writes it, and with no file the
    // description's values stand.
    wxString OriginPath() const { return m_folder.Path("origin.db"); }

    // A new folder per test, so archives and origin files never carry over from one test to
    // another.
    TempDir m_folder;
};
}

TEST_F(ResourceStoreTest, ReadsEverySectionOfTheDescription)
{
    // The archive holds only the description, not the image, shape or graphic files it names, and
    // the store still reports itself complete.
    ResourceStore store(Archive({{"resource.xml", kDescription}}), OriginPath());
    EXPECT_TRUE(store.IsComplete());
    EXPECT_EQ(store.GetString("barcode"), "Lorvanta Demo");
    // Unknown names give an empty string and an invalid colour rather than a failure.
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetColour("text"), wxColour(0x10, 0x20, 0x30));
    EXPECT_FALSE(store.GetColour("missing").IsOk());
    EXPECT_EQ(store.GetDefaultFontName(), "DejaVu Sans");
    EXPECT_EQ(store.GetDefaultFontSize(), 12);
    EXPECT_EQ(store.GetGuiFontName(), "DejaVu Sans");
    EXPECT_EQ(store.GetGuiFontSize(), 10);
    ASSERT_NE(store.GetFontDefinitions(), nullptr);
    ASSERT_EQ(store.GetFontDefinitions()->GetCount(), 1u);
    EXPECT_EQ(store.GetFontDefinitions()->GetFirst()->GetData()->GetFileName(), "DejaVuSans.ttf");
    ASSERT_NE(store.GetFontMappings(), nullptr);
    // Font mappings are looked up by their alias attribute and give the face of the mapped font.
    EXPECT_EQ((*store.GetFontMappings())["Arial"]->GetFace(), "DejaVu Sans");
    ASSERT_EQ(store.GetCountryNames().GetCount(), 2u);
    // Country names keep their order in the document: Schweiz is written first, so it is index 0.
    EXPECT_EQ(store.GetCountryNames()[0], "Schweiz");
    EXPECT_EQ(store.FindCountry("Deutschland")->GetPostcodeLength(), 5);
    EXPECT_EQ(store.FindCountry("Luxemburg"), nullptr);
    ASSERT_EQ(store.GetShapeNames().GetCount(), 2u);
    EXPECT_EQ(store.GetShapeNames()[1], "rahmen");
    EXPECT_EQ(store.FindShapeDefinition("welle")->GetFile(), "shapes/welle.svg");
    // Shape and graphic definitions are looked up separately: the graphic "sonne" is not found
    // among the shapes.
    EXPECT_EQ(store.FindShapeDefinition("sonne"), nullptr);
    EXPECT_EQ(store.FindGraphicDefinition("sonne")->GetDisplayName(), "Sonne");
    ASSERT_NE(store.GetTenant(), nullptr);
    EXPECT_EQ(store.GetTenant()->GetDisplayName(), "Lorvanta Demo");
    EXPECT_EQ(store.GetExportOptions()->GetMethodCount(), 1);
}

TEST_F(ResourceStoreTest, UnusableArchivesLeaveEverythingAbsent)
{
    // Cutting the description in half leaves its elements unclosed, so the XML cannot parse. That
    // half still contains the barcode string, so the checks below also show that nothing read
    // before the failure is kept.
    const std::string broken = kDescription.substr(0, kDescription.size() / 2);
    struct Case {
        const char* label;
        std::function<wxString()> make;
    };
    // Each case builds its path lazily, so the files of one case are written only when that case
    // runs. The last case shows that the description is looked for only at the archive's root.
    const Case cases[] = {
        {"missing file", [&] { return m_folder.Path("nothing.db"); }},
        {"not a zip",
         [&] {
             WriteText(m_folder.Path("text.db"), kDescription);
             return m_folder.Path("text.db");
         }},
        {"empty file",
         [&] {
             WriteText(m_folder.Path("empty.db"), "");
             return m_folder.Path("empty.db");
         }},
        {"no description", [&] { return Archive({{"images/head.png", "x"}}); }},
        {"broken description", [&] { return Archive({{"resource.xml", broken}}); }},
        {"description in a folder", [&] { return Archive({{"data/resource.xml", kDescription}}); }},
    };
    // Every accessor must answer with empty, zero or null, never with partial data, whatever made
    // the archive unusable.
    for (const Case& c : cases) {
        ResourceStore store(c.make(), OriginPath());
        EXPECT_FALSE(store.IsComplete()) << c.label;
        EXPECT_EQ(store.GetString("barcode"), "") << c.label;
        EXPECT_EQ(store.GetTenant(), nullptr) << c.label;
        EXPECT_EQ(store.GetExportOptions(), nullptr) << c.label;
        EXPECT_TRUE(store.GetCountryNames().IsEmpty()) << c.label;
        EXPECT_TRUE(store.GetShapeNames().IsEmpty()) << c.label;
        EXPECT_EQ(store.FindCountry("Schweiz"), nullptr) << c.label;
        EXPECT_EQ(store.GetDefaultFontSize(), 0) << c.label;
        EXPECT_EQ(store.GetFontDefinitions(), nullptr) << c.label;
        EXPECT_EQ(store.GetFontMappings(), nullptr) << c.label;
    }
}

TEST_F(ResourceStoreTest, EntriesAreReadOnDemandAndTheLaterOfTwoNamesWins)
{
    // Random bytes hardly compress, so this entry stays large inside the archive too and has to be
    // read across many 4 KB blocks.
    const std::string big = RandomBytes(300000, 7);
    // The archive holds a folder entry and two entries named images/a.png, with the second one
    // written last.
    ResourceStore store(Archive({{"resource.xml", kDescription},
                                 {"images/", ""},
                                 {"images/a.png", "erste"},
                                 {"images/big.bin", big},
                                 {"images/a.png", "zweite"}}),
                        OriginPath());
    // Of the two entries with the same name, the store serves the later one, "zweite".
    EXPECT_EQ(Entry(store, "images/a.png"), "zweite");
    EXPECT_TRUE(Entry(store, "images/big.bin") == big);
    EXPECT_EQ(Entry(store, "images/a.png"), "zweite") << "an entry may be opened any number of times";
    // Names must match exactly: the folder entry, the name without its slash and the name in
    // another case all give no stream.
    EXPECT_EQ(Entry(store, "images/"), "<null>") << "folders are not entries";
    EXPECT_EQ(Entry(store, "images"), "<null>");
    EXPECT_EQ(Entry(store, "IMAGES/A.PNG"), "<null>");
    // The description is also an ordinary entry that can be read back byte for byte.
    EXPECT_EQ(Entry(store, "resource.xml"), kDescription);
}

TEST_F(ResourceStoreTest, DamagedEntryGivesNoStream)
{
    // A long run of one letter compresses to very little, so a single changed byte lands in a
    // small block of compressed data.
    const std::string text(20000, 'a');
    const wxString path = Archive({{"resource.xml", kDescription}, {"damaged.txt", text}, {"fine.txt", text}});
    std::string bytes = ReadFileBytes(path);
    // The compressed data of the entry follows its local header and name.
    const size_t name = bytes.find("damaged.txt");
    ASSERT_NE(name, std::string::npos);
    // XOR with 0x55 changes one byte six bytes past the entry's name. This corrupts that entry's
    // stored data while the archive's other entries stay readable.
    bytes[name + std::string("damaged.txt").size() + 6] ^= 0x55;
    WriteText(path, bytes);
    ResourceStore store(path, OriginPath());
    // Opening the damaged entry a second time shows that the failure repeats and leaves the store
    // in a usable state.
    EXPECT_EQ(Entry(store, "damaged.txt"), "<null>");
    EXPECT_TRUE(Entry(store, "fine.txt") == text) << "a damaged entry does not spoil the others";
    EXPECT_EQ(Entry(store, "damaged.txt"), "<null>");
    // The description entry was not touched, so the store stays complete.
    EXPECT_TRUE(store.IsComplete());
}

TEST_F(ResourceStoreTest, EntryInflatingPastItsDeclaredSizeIsDamagedAndNeverHeldWhole)
{
    // gross.bin declares 1000 bytes, but its 48 KB of data inflate to 48 MB
    // of zeros (both of its headers were edited after packing).
    ResourceStore store(SourcePath("tests/catalogue/data/inflates-past-size.zip"), OriginPath());
    // A nine-character word repeated 100 times gives the 900-byte text of the small entry.
    std::string small;
    for (int i = 0; i < 100; ++i)
        small += "Lorvanta ";
    EXPECT_TRUE(Entry(store, "klein.txt") == small);
    // The peak is read just before the bad entry is opened. A rise of 16 MB or more would mean
    // that much of the 48 MB of zeros was held in memory.
    const long before = PeakMemoryKB();
    EXPECT_EQ(Entry(store, "gross.bin"), "<null>");
    EXPECT_LT(PeakMemoryKB() - before, 16 * 1024) << "reading stops right after the declared size";
    // The bad entry must leave the archive usable, so the small entry is read again afterwards.
    EXPECT_TRUE(Entry(store, "klein.txt") == small) << "the archive stays readable";
}

TEST_F(ResourceStoreTest, EntryDeclaringMoreThanAnyResourceIsRefused)
{
    // A sound entry, but one byte above 64 MB.
    const wxString path = Archive({{"resource.xml", kDescription}, {"above-cap.bin", std::string((64 << 20) + 1, 'a')}});
    ResourceStore store(path, OriginPath());
    std::unique_ptr<wxInputStream> stream(store.OpenStream("above-cap.bin"));
    EXPECT_EQ(stream, nullptr);
    // Refusing one entry does not make the store incomplete.
    EXPECT_TRUE(store.IsComplete());
}

TEST_F(ResourceStoreTest, OriginFileReplacesTenantIdAndOrigin)
{
    const std::string thirtyTwo(32, 'x');
    struct Case {
        const char* label;
        std::string content;
        int id;
        std::string origin;
    };
    // From these cases: the file gives a positive decimal id, where leading digits count and
    // letters after them are dropped. The id is followed by whitespace and an origin of at most 31
    // characters. Leading blanks, line ends and a UTF-8 byte-order mark are skipped, and words
    // after the origin are ignored. If any part fails, both the id and the origin keep their
    // description values, 900 and "demo".
    const Case cases[] = {
        {"tab", "4711\tshopA", 4711, "shopA"},
        {"blanks and line ends", "  4711 \r\n\n\t shopA trailing words\n", 4711, "shopA"},
        {"byte-order mark", "\xEF\xBB\xBF" "4711 shopA", 4711, "shopA"},
        {"digits then letters", "4711abc shopA", 4711, "shopA"},
        {"31 characters", "12 " + std::string(31, 'y'), 12, std::string(31, 'y')},
        {"id 0", "0 shopA", 900, "demo"},
        {"no number", "abc shopA", 900, "demo"},
        {"32 characters", "4711 " + thirtyTwo, 900, "demo"},
        {"no origin", "4711", 900, "demo"},
        {"empty", "", 900, "demo"},
    };
    const wxString archive = Archive({{"resource.xml", kDescription}});
    for (const Case& c : cases) {
        // The same path is rewritten for every case, and the write truncates it, so no earlier
        // case's text remains.
        WriteText(OriginPath(), c.content);
        ResourceStore store(archive, OriginPath());
        const Mandant* tenant = store.GetTenant();
        ASSERT_NE(tenant, nullptr) << c.label;
        EXPECT_EQ(tenant->GetId(), c.id) << c.label;
        EXPECT_EQ(tenant->GetOrigin(), wxString::FromUTF8(c.origin)) << c.label;
        // Only the id and origin may change. Every other tenant field comes from the description
        // in all cases.
        EXPECT_EQ(tenant->GetName(), "lorvanta-demo") << c.label;
        EXPECT_EQ(tenant->GetDisplayName(), "Lorvanta Demo") << c.label;
        EXPECT_EQ(tenant->GetUpdateURL(), "u") << c.label;
        EXPECT_EQ(tenant->GetPriceURL(), "p") << c.label;
        EXPECT_EQ(tenant->GetCouponURL(), "c") << c.label;
        EXPECT_EQ(tenant->GetTemplateURL(), "t") << c.label;
    }
    // With the file removed altogether, the description's id 900 stays.
    wxRemoveFile(OriginPath());
    ResourceStore withoutFile(archive, OriginPath());
    EXPECT_EQ(withoutFile.GetTenant()->GetId(), 900);
}

// The document loader's thread reads clip-art while the GUI thread asks for
// texts and pictures: every reader must get each entry's own bytes, and the
// first load must happen once.
TEST_F(ResourceStoreTest, ConcurrentReadersGetIntactEntries)
{
    ZipMembers members = {{"resource.xml", kDescription}};
    std::vector<std::string> contents;
    for (unsigned i = 0; i < 6; ++i) {
        std::string text;
        // A different seed per entry (the loop index) gives each entry different random input.
        const std::string random = RandomBytes(40000, i);
        // Compressible and distinct per entry, so inflating takes real work.
        for (char c : random)
            text += static_cast<char>('a' + (static_cast<unsigned char>(c) % 4) + i);
        contents.push_back(text);
        members.push_back({"graphics/g" + std::to_string(i) + ".svg", text});
    }
    // Each round builds a new store, so the threads race on the first load again every time.
    for (int round = 0; round < 3; ++round) {
        ResourceStore store(Archive(members), OriginPath());
        // Threads count their failures in an atomic, and the count is checked once after all
        // threads have joined.
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (unsigned t = 0; t < 6; ++t) {
            threads.emplace_back([&, t] {
                for (unsigned i = 0; i < 12; ++i) {
                    // (t + i) % 6 starts each thread on a different entry. Each thread reads every
                    // entry twice, so each entry is read 12 times per round across all threads.
                    const unsigned entry = (t + i) % contents.size();
                    if (Entry(store, "graphics/g" + std::to_string(entry) + ".svg") != contents[entry])
                        ++failures;
                    // Alongside the stream reads, the parsed description must stay visible and
                    // complete to every thread.
                    if (store.GetString("barcode") != "Lorvanta Demo" || !store.IsComplete())
                        ++failures;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(failures.load(), 0);
    }
}

TEST_F(ResourceStoreTest, DemoShapesAndClipArtAreMadeFromTheirDrawings)
{
    // Uses the program's own resource.db, so the shapes and clip-art named here come from its
    // description, not from kDescription.
    ResourceStore store(BinaryPath("program/resource.db"), OriginPath());
    // Keep holds the shape for the rest of the run, because shapes do not own their drawings.
    Shape* wave = Keep(store.CreateShape("welle"));
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->IsKindOf(wxCLASSINFO(AGGSVGShape)));
    EXPECT_EQ(wave->GetName(), "welle");
    EXPECT_EQ(wave->GetDisplayName(), "Welle");
    Shape* gold = Keep(store.CreateShape("rahmen-gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->IsKindOf(wxCLASSINFO(AGGSVGBorderShape)));
    // A shape built as a border shape carries its colored and on-top settings: rahmen-gold has
    // both, and rahmen-linie is not colored.
    EXPECT_TRUE(gold->IsColored());
    EXPECT_TRUE(gold->IsOnTop());
    Shape* line = Keep(store.CreateShape("rahmen-linie"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsKindOf(wxCLASSINFO(AGGSVGBorderShape)));
    EXPECT_FALSE(line->IsColored());
    // A graphic's name is not a shape's name, and an unknown name such as "stern" gives null as
    // well.
    EXPECT_EQ(store.CreateShape("sonne"), nullptr) << "clip-art is no shape";
    EXPECT_EQ(store.CreateShape("stern"), nullptr);

    for (const char* name : {"sonne", "herz", "ballon"}) {
        const std::unique_ptr<Graphic> graphic = store.CreateGraphic(name);
        ASSERT_NE(graphic, nullptr) << name;
        EXPECT_TRUE(graphic->IsKindOf(wxCLASSINFO(AGGSVGGraphic)));
        // Drawn onto white, the clip-art leaves colour in the middle.
        wxImage image(60, 60);
        // Starts from an all-white 60 × 60 image, so any drawn pixel shows up as a change.
        image.SetRGB(wxRect(0, 0, 60, 60), 255, 255, 255);
        graphic->Draw(image, wxRect(0, 0, 60, 60), 255, agg::trans_affine());
        // A sum of 3 × 255 = 765 at the centre pixel (30, 30) would mean pure white. Any other sum
        // shows that the graphic drew there.
        EXPECT_NE(image.GetRed(30, 30) + image.GetGreen(30, 30) + image.GetBlue(30, 30), 3 * 255) << name;
    }
    // CreateGraphic's unique_ptr is a temporary here and frees the graphic at the end of the
    // statement.
    EXPECT_EQ(store.CreateGraphic("sonne")->GetDisplayName(), "Sonne");
    EXPECT_EQ(store.CreateGraphic("welle"), nullptr) << "a shape is no clip-art";
}

TEST_F(ResourceStoreTest, ShapeWithoutReadableInteriorIsAPlainShape)
{
    // fehlt names an interior file that is absent, kaputt an interior that cannot parse, and ganz
    // a readable interior. unlesbar has an outline that cannot parse, and ohne has a missing
    // outline.
    ResourceStore store(Archive({{"resource.xml", R"(<Resources>
  <Shapes>
    <Shape name="fehlt" displayName="F" interior="innen.svg" colored="true">rahmen.svg</Shape>
    <Shape name="kaputt" displayName="K" interior="kaputt.svg" colored="true">rahmen.svg</Shape>
    <Shape name="ganz" displayName="G" interior="rahmen.svg" colored="true">rahmen.svg</Shape>
    <Shape name="unlesbar" displayName="U">kaputt.svg</Shape>
    <Shape name="ohne" displayName="O">nirgends.svg</Shape>
  </Shapes>
  <Graphics><Graphic name="kaputt" displayName="K">kaputt.svg</Graphic></Graphics>
</Resources>)"},
                                 {"rahmen.svg", kSquare},
                                 {"kaputt.svg", "<svg><path d=\"M 1"}}),
                        OriginPath());
    // With a missing or unreadable interior, the shape falls back to a plain AGGSVGShape instead
    // of failing.
    for (const char* name : {"fehlt", "kaputt"}) {
        Shape* shape = Keep(store.CreateShape(name));
        ASSERT_NE(shape, nullptr) << name;
        EXPECT_FALSE(shape->IsKindOf(wxCLASSINFO(AGGSVGBorderShape))) << name;
        EXPECT_TRUE(shape->IsKindOf(wxCLASSINFO(AGGSVGShape))) << name;
    }
    // Only a readable interior gives a border shape.
    EXPECT_TRUE(Keep(store.CreateShape("ganz"))->IsKindOf(wxCLASSINFO(AGGSVGBorderShape)));
    // A broken or missing outline gives no shape at all, and the same holds below for a graphic
    // whose drawing cannot parse.
    EXPECT_EQ(store.CreateShape("unlesbar"), nullptr);
    EXPECT_EQ(store.CreateShape("ohne"), nullptr);
    EXPECT_EQ(store.CreateGraphic("kaputt"), nullptr);
}

// The document loader's thread makes clip-art while the GUI thread reads texts.
TEST_F(ResourceStoreTest, ClipArtIsMadeWhileOtherThreadsReadTheArchive)
{
    ResourceStore store(BinaryPath("program/resource.db"), OriginPath());
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    const char* const names[] = {"sonne", "herz", "ballon"};
    // Four threads each build eight graphics. (t + i) % 3 spreads the three names so that threads
    // ask for different ones at the same time.
    for (unsigned t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (unsigned i = 0; i < 8; ++i) {
                const std::unique_ptr<Graphic> graphic = store.CreateGraphic(names[(t + i) % 3]);
                // Each step also reads a raw entry and a description string, so building graphics
                // is mixed with plain archive reads.
                if (!graphic || Entry(store, "shapes/welle.svg").find("<svg") == std::string::npos ||
                    store.GetString("barcode") != "Lorvanta Demo")
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}
