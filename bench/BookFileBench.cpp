// Reading and writing a book file: a generated 200-page photo book with
// 2,000 picture boxes and 200 text boxes, its pictures present as small
// JPEG files.
//   Reading: BookParser makes the whole book from the file, against what
//   `xmllint --stream --noout` does with the same file: libxml2's stream
//   reader (with xmllint's default options) read to the file's end, here in
//   the benchmark's process; target within 2 times. Run as a process,
//   xmllint spends most of its time starting (loading libxml2 and ICU),
//   which the reading has no equal of and which grows many times over on a
//   busy machine: timed whole, it made the ratio follow the machine's load.
//   Its times as a process, on the file and on a one-element document, are
//   printed for comparison. No picture may be decoded: the number of JPEG
//   decodes is printed and must be 0.
//   Writing: Book::Write into a file, against writing the same bytes, piece
//   by piece (one piece per tag), with plain buffered file output (unlocked
//   stdio); target within 2 times. The first write, outside the
//   measurement, works out the orientation of pictures that were placed and
//   never drawn; it reads their headers and must decode none of them.
// Both sides work on the same file, warm in the page cache, in one process.
// Ratios are medians of paired, alternating runs (PairedRuns.h).
//
// Text boxes take their size from the screen, so the benchmark needs a
// display; without one it runs itself again under xvfb-run.
//
// A write takes a few milliseconds against under two for its reference, so
// the machine's other work moves each pair's ratio a lot: writes run more
// pairs than reads, and the file system is written back before each side,
// outside its timing (bench::SettleWrites).
//
// Usage: BookFileBench [pairs of reads=31] [pairs of writes=101]
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/persistence/BookParser.h"
#include "book/persistence/WriteBookFile.h"
#include "foundation/StatefulParser.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

#include "support/DemoBookFactory.h"
#include "support/JpegDecodeCounter.h"
#include "support/PictureFixtures.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

#include "PairedRuns.h"
#include "ToolkitBench.h"

#include <wx/image.h>
#include <wx/wfstream.h>

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kPages = 200;
constexpr int kPicturesPerPage = 10;
const wxSize kPhoto(64, 48);


// Ten picture boxes and a text box on every page, each box on its own
// small JPEG file; false when a picture cannot be made.
bool Fill(Book& book, const TempDir& dir)
{
    BookRoot& root = book.GetRoot();
    for (unsigned p = 0; p < root.GetPageCount(); ++p) {
        BookPage& page = *root.GetPage(p);
        for (int i = 0; i < kPicturesPerPage; ++i) {
            const wxString path = dir.Path(wxString::Format("IMG_%04u.jpg", p * kPicturesPerPage + i));
            if (!PictureFixtures::SavePatternJpeg(path, kPhoto, p * kPicturesPerPage + i + 1))
                return false;
            auto* box = new ImageElement(root, 60 + i % 5 * 690, 60 + i / 5 * 1200, 640, 1100);
            auto* picture = new RotatedImageProxy(book.CreateImageProxy(path, path));
            picture->GetModificationTime();
            box->GetImageHolder().SetProxy(picture);
            page.AddElement(box);
        }
        auto* text = new TextElement(root, 60, 2500, 3400, 900);
        text->GetTextBlock().SetText(wxString::Format("Seite %u: Sommer am Meer\nmit Anna & Paul", p + 1));
        page.AddElement(text);
    }
    return true;
}

// The whole book read from the file with one reference; null when refused.
Book* ReadBook(const BookFactory& factory, const wxString& path)
{
    BookParser reader(factory);
    StatefulParser parser(&reader);
    wxFileInputStream stream(path);
    if (!stream.IsOk() || !parser.Parse(stream))
        return nullptr;
    return reader.TakeBook();
}

std::string FileBytes(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

// The file's bytes cut before every tag, as a writer hands them out.
std::vector<std::string> Pieces(const std::string& bytes)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = bytes.find('<', 1); at != std::string::npos; at = bytes.find('<', at + 1)) {
        pieces.push_back(bytes.substr(start, at - start));
        start = at;
    }
    pieces.push_back(bytes.substr(start));
    return pieces;
}

// The loop of `xmllint --stream --noout`: every node read, none looked at.
bool StreamRead(const std::string& path)
{
    xmlTextReaderPtr reader = xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_COMPACT | XML_PARSE_BIG_LINES);
    if (!reader)
        return false;
    int status;
    while ((status = xmlTextReaderRead(reader)) == 1) {
    }
    xmlFreeTextReader(reader);
    return status == 0;
}

// The median seconds of xmllint run as a process on the file.
double XmllintSeconds(const std::string& path)
{
    std::vector<double> times;
    for (int run = 0; run < 9; ++run)
        times.push_back(bench::Seconds([&] { RunTool({"xmllint", "--stream", "--noout", path}); }));
    return bench::Median(times);
}

bool WritePieces(const std::vector<std::string>& pieces, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    for (const std::string& piece : pieces)
        fwrite_unlocked(piece.data(), 1, piece.size(), file);
    return std::fclose(file) == 0;
}

bool Measure(int pairs, int writePairs)
{
    JpegDecodeCounter decodeCounter;
    TempDir dir;
    PreshrinkImageProxyFactory pictures(wxSize(480, 480));
    std::unique_ptr<BookFactory> factory = MakeDemoBookFactory(&pictures);
    if (!factory) {
        std::printf("the demo layouts cannot be read\n");
        return false;
    }
    // A soft cover: its spine carries no text box.
    Book* book = factory->CreateBook("quadrat-30", "", "soft", kPages);
    if (!book || !Fill(*book, dir)) {
        std::printf("the book or its pictures cannot be made\n");
        return false;
    }
    const wxString path = dir.Path("fotobuch.xml");
    const std::string file = path.utf8_string();
    const std::string copy = dir.Path("kopie.xml").utf8_string();
    const int decodesBeforeFirst = decodeCounter.GetCount();
    if (!WriteBookFile(*book, path)) {
        std::printf("the book cannot be written\n");
        book->DecRef();
        return false;
    }
    const int firstDecodes = decodeCounter.GetCount() - decodesBeforeFirst;
    std::printf("pictures decoded by the first write: %d\n", firstDecodes);
    const std::string bytes = FileBytes(file);
    const std::vector<std::string> pieces = Pieces(bytes);
    std::printf("%u pages, %u picture boxes on small JPEG files of %d x %d, %u text boxes: %zu bytes, "
                "%d pairs of reads, %d of writes\n",
                kPages, kPages * kPicturesPerPage, kPhoto.x, kPhoto.y, kPages, bytes.size(), pairs, writePairs);

    const int decodesBefore = decodeCounter.GetCount();
    const bench::Paired reading = bench::RunPaired(
        pairs,
        [&] {
            Book* read = nullptr;
            const double seconds = bench::Seconds([&] { read = ReadBook(*factory, path); });
            const bool whole = read && read->GetRoot().GetPageCount() == kPages;
            if (read)
                read->DecRef();
            return whole ? seconds : -1.0;
        },
        [&] {
            bool read = false;
            const double seconds = bench::Seconds([&] { read = StreamRead(file); });
            return read ? seconds : -1.0;
        });
    const int decodes = decodeCounter.GetCount() - decodesBefore;
    std::printf("pictures decoded while reading: %d\n", decodes);
    const bool readMet = bench::Report("read: BookParser, whole book", "libxml2 stream reader", reading, 2.0);
    const std::string minimal = dir.Path("leer.xml").utf8_string();
    if (FILE* out = std::fopen(minimal.c_str(), "wb")) {
        std::fputs("<Book/>\n", out);
        std::fclose(out);
    }
    const double processSeconds = XmllintSeconds(file);
    std::printf("xmllint --stream --noout as a process: %.4f s on the file, %.4f s on a one-element document "
                "(medians of 9); the reading's median against the process on the file: %.2fx\n",
                processSeconds, XmllintSeconds(minimal), reading.ours / processSeconds);

    const int decodesBeforeWriting = decodeCounter.GetCount();
    const std::string folder = dir.GetPath().utf8_string();
    const bench::Paired writing = bench::RunPairedTimed(
        writePairs, [&] { return WriteBookFile(*book, path); }, [&] { return WritePieces(pieces, copy); },
        [&] { bench::SettleWrites(folder); });
    std::printf("pictures decoded while writing: %d\n", decodeCounter.GetCount() - decodesBeforeWriting);
    const bool same = FileBytes(file) == bytes && FileBytes(copy) == bytes;
    if (!same)
        std::printf("the writes did not give the same bytes\n");
    const bool writeMet = bench::Report("write: Book::Write", "buffered stdio", writing, 2.0);

    book->DecRef();
    pictures.Purge();
    return readMet && writeMet && same && decodes == 0 && firstDecodes == 0;
}

}

wxIMPLEMENT_APP_NO_MAIN(bench::ToolkitApp);

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const int writePairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 101;
    return bench::RunWithToolkit(argc, argv, [pairs, writePairs] {
        InstallImageHandlers();
        return Measure(pairs, writePairs);
    });
}
