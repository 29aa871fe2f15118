// Feeds arbitrary bytes to the book file reader over the demo tenant's
// layouts. Every book it hands over is checked, written back through the
// writer and read once more: a file the writer makes of any book read must
// be one the reader takes, with the same pages.
//
// Text boxes take their size from the screen, so the target needs a display;
// without one it runs itself again under xvfb-run.
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/persistence/BookParser.h"
#include "book/persistence/SimpleBookPackager.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"

#include "support/DemoBookFactory.h"
#include "support/XvfbRerun.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class FuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

PreshrinkImageProxyFactory* g_pictures = nullptr;
BookFactory* g_factory = nullptr;

// The book read from the bytes with one reference, or null when refused.
Book* Read(const void* data, size_t size)
{
    BookParser reader(*g_factory);
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(data, size);
    if (!parser.Parse(stream))
        return nullptr;
    return reader.TakeBook();
}

std::string Write(Book& book)
{
    SimpleBookPackager packager(false, "Lorvanta Designer", "2.12.3.0");
    wxMemoryOutputStream stream;
    {
        XMLWriter writer(&stream);
        book.Write(writer, packager);
    }
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

unsigned CountPages(Book& book)
{
    return book.GetRoot().GetPageCount() + book.GetRoot().GetCoverPageCount();
}

}

wxIMPLEMENT_APP_NO_MAIN(FuzzApp);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (!RunAgainUnderXvfbWithoutDisplay(*argc, *argv)) {
        std::fprintf(stderr, "xvfb-run cannot be started\n");
        std::exit(1);
    }
    // The toolkit gets no arguments of the fuzzer's.
    static int toolkitArgc = 1;
    static char* toolkitArgv[] = {(*argv)[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit cannot be started\n");
        std::exit(1);
    }
    wxLog::EnableLogging(false);
    InstallImageHandlers();
    RegisterBuiltinObjects();
    g_pictures = new PreshrinkImageProxyFactory(wxSize(480, 480));
    g_factory = MakeDemoBookFactory(g_pictures).release();
    if (!g_factory) {
        std::fprintf(stderr, "the demo layouts cannot be read from the build's program folder\n");
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Book* book = Read(data, size);
    if (!book)
        return 0;
    book->Validate();
    book->FindEmptyPages();
    const std::string written = Write(*book);
    Book* again = Read(written.data(), written.size());
    if (!again || CountPages(*again) != CountPages(*book)) {
        std::fprintf(stderr, "the written book cannot be read again:\n%s\n", written.c_str());
        std::abort();
    }
    again->DecRef();
    book->DecRef();
    return 0;
}
