// Book files written by hand from the file format's tables (data/*.lv), each
// read against what a correct reader must report (the .report beside it,
// also written by hand): every element kind with every attribute, version 1
// and 2, the tolerance rules and refused files. The reader's own writer
// plays no part, so that a misreading shared by reader and writer shows.
// The clip-art graphics a read makes go with the book that holds them.
// Text boxes need a display, clip-art the resource archive's graphics.
#include "BookReport.h"
#include "DemoProducts.h"

#include "book/elements/GraphicsElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/persistence/BookParser.h"
#include "foundation/StatefulParser.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "support/FreshProcess.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/windows/FixtureResources.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// The report file without its comment lines.
std::string Expected(const wxString& path)
{
    std::string expected;
    wxStringTokenizer lines(wxString::FromUTF8(PictureFixtures::ReadBytes(path)), "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        if (!line.empty() && !line.StartsWith("#"))
            expected += line.utf8_string() + "\n";
    }
    return expected;
}

// The graphics of a book's clip-art boxes, held without keeping them.
class ClipArtGraphics : public BookNodeVisitor
{
public:
    void VisitGraphics(GraphicsElement& box) override { graphics.push_back(box.GetGraphic()); }

    std::vector<std::weak_ptr<const Graphic>> graphics;
};

class BookFileFormatGuiTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        InstallImageHandlers();
        RegisterBuiltinObjects();
        // The pictures the files name, dated where "lastMod" 0 keeps them.
        const wxDateTime own(static_cast<time_t>(1500000000));
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
            const wxString path = m_folder.Path(name);
            ASSERT_TRUE(PictureFixtures::SavePatternJpeg(path, wxSize(64, 48)));
            ASSERT_TRUE(wxFileName(path).SetTimes(&own, &own, nullptr));
        }
    }

    // The report of the reader on the file as if it lay in the test's
    // folder: the book, or "refused" and the reader's messages.
    std::string ReadReport(const std::string& bytes)
    {
        BookParser reader(*m_factory);
        const time_t readAt = std::time(nullptr);
        HeldBook book = ReadHere(reader, bytes);
        if (book)
            return BookReport::Of(*book, m_folder.GetPath(), readAt);
        std::string report = "refused\n";
        for (size_t i = 0; i < reader.GetErrors().GetCount(); ++i)
            report += reader.GetErrors().GetMessage(i).utf8_string() + "\n";
        return report;
    }

    // The book the reader makes of the file as if it lay in the test's
    // folder; null when refused.
    HeldBook ReadHere(BookParser& reader, const std::string& bytes)
    {
        reader.SetDocumentFolder(m_folder.GetPath());
        StatefulParser parser(&reader);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        return HeldBook(parser.Parse(stream) ? reader.TakeBook() : nullptr);
    }

    // Reads the file with a clip-art box again and again, as a user opens
    // books: each read makes the box's graphic, which goes with its book.
    bool ClipArtGoesWithItsBook()
    {
        const std::string bytes = PictureFixtures::ReadBytes(SourcePath("tests/book/data/every-element.lv"));
        for (int read = 0; read < 20; ++read) {
            ClipArtGraphics art;
            {
                BookParser reader(*m_factory);
                HeldBook book = ReadHere(reader, bytes);
                EXPECT_TRUE(book) << reader.GetErrors().GetText();
                if (!book)
                    return false;
                book->GetRoot().Accept(art);
                EXPECT_EQ(art.graphics.size(), 1u);
                for (const auto& graphic : art.graphics)
                    EXPECT_FALSE(graphic.expired()) << "the fixture archive holds the clip-art";
            }
            m_pictures.Purge();
            for (const auto& graphic : art.graphics)
                EXPECT_TRUE(graphic.expired()) << "read " << read;
        }
        return true;
    }

    // Each file's report against the one written by hand.
    bool AllReadAsReported()
    {
        const wxString data = SourcePath("tests/book/data");
        wxArrayString reports;
        wxDir::GetAllFiles(data, &reports, "*.report", wxDIR_FILES);
        reports.Sort();
        EXPECT_GE(reports.GetCount(), 5u);
        for (const wxString& report : reports) {
            wxFileName file(report);
            SCOPED_TRACE(file.GetName().utf8_string());
            file.SetExt("lv");
            const std::string bytes = PictureFixtures::ReadBytes(file.GetFullPath());
            EXPECT_FALSE(bytes.empty());
            EXPECT_EQ(ReadReport(bytes), Expected(report));
            // The factory keeps one picture per file, with the values the
            // last file gave it: each file reads pictures of its own.
            m_pictures.Purge();
        }
        return true;
    }

    TempDir m_folder;
};

} // namespace

// The resource archive's graphics and fonts (the fixture copy of the
// demo's), which the files name, are read by the resource registry once per
// process: the check runs in a fresh one.
TEST_F(BookFileFormatGuiTest, HandWrittenFilesReadAsTheFormatSays)
{
    EXPECT_IN_FRESH_PROCESS(UseFixtureResources("default") && AllReadAsReported());
}

TEST_F(BookFileFormatGuiTest, ClipArtGraphicsGoWithTheBookThatReadThem)
{
    EXPECT_IN_FRESH_PROCESS(UseFixtureResources("default") && ClipArtGoesWithItsBook());
}
