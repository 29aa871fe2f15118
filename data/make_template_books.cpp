// Writes the demo tenant's template books: each one a product made by the
// program's own book factory from the tenant's layouts and saved by its own
// writer, so that it carries the digest of the tenant's layout file as every
// saved document does. Beside each book goes a preview of its cover spread.
//
//   make_template_books <program folder> <output folder>
//
// The program folder holds the resource archive the designer runs with; the
// books land in <output folder>/<package>/. Text boxes take their size from
// the screen, so the tool needs a display (the build runs it under
// xvfb-run).
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/RenderMode.h"
#include "book/persistence/WriteBookFile.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/LayoutFile.h"
#include "catalogue/ResourceRegistry.h"
#include "render/AGGContext.h"
#include "render/ColourFunctions.h"
#include "render/ImageHandlers.h"
#include "render/ImageProxy.h"
#include "render/PreshrinkImageProxyFactory.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <memory>

namespace {

struct TemplateBookSpec {
    const char* package;
    const char* file;
    const char* preview;
    const char* layout;
    const char* cover;
    unsigned pages;
    const char* title;
    // Six hexadecimal digits each.
    const char* coverColour;
    const char* pageColour;
};

const TemplateBookSpec kBooks[] = {
    {"urlaub", "urlaub.lv", "urlaub.png", "A4-hoch", "hard", 24, "Urlaub am Meer", "2a7ab8", "f5f0e1"},
    {"familienkalender", "familie.lv", "", "wand-a3", "Spiralbindung", 12, "", "e8f4e0", "ffffff"},
    {"karten", "gruss.lv", "", "postkarte-a6", "keine", 0, "", "fbe3d6", "ffffff"},
};

// The preview's height; its width follows the cover spread.
const int kPreviewHeight = 200;

class ToolApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// The frame a customer fills: a picture box inside the page's margins.
void AddPictureFrame(BookRoot& root, BookPage& page)
{
    const wxSize size = page.GetSize();
    const int margin = size.x / 10;
    page.AddElement(new ImageElement(root, margin, margin, size.x - 2 * margin, size.y - 2 * margin));
}

void Design(Book& book, const TemplateBookSpec& spec)
{
    BookRoot& root = book.GetRoot();
    for (unsigned i = 0; i < root.GetCoverPageCount(); ++i) {
        BookPage* page = root.GetCoverPage(i);
        page->SetBackgroundColour(HexToColour(spec.coverColour));
        if (i == 0)
            AddPictureFrame(root, *page);
    }
    for (unsigned i = 0; i < root.GetPageCount(); ++i) {
        BookPage* page = root.GetPage(i);
        if (!page->IsEditable())
            continue;
        page->SetBackgroundColour(HexToColour(spec.pageColour));
        AddPictureFrame(root, *page);
    }
    Spine* spine = root.GetSpine();
    if (!spine)
        return;
    spine->SetBackgroundColour(HexToColour(spec.coverColour));
    for (size_t i = 0; i < spine->GetElementCount(); ++i) {
        if (auto* text = wxDynamicCast(spine->GetElement(i), TextElement))
            text->GetTextBlock().SetText(wxString::FromUTF8(spec.title));
    }
}

bool WritePreview(Book& book, const wxString& path)
{
    FacingPages* spread = book.GetRoot().GetCoverSpread();
    if (!spread)
        return false;
    const wxSize size = spread->GetVisibleSize();
    if (size.x <= 0 || size.y <= 0)
        return false;
    const wxRect area(0, 0, size.x * kPreviewHeight / size.y, kPreviewHeight);
    wxImage preview(area.width, area.height, false);
    {
        AGGContext context(&preview, area);
        context.Clear(*wxWHITE);
        spread->SetBounds(area);
        spread->Render(context, kRenderPreview);
    }
    return preview.SaveFile(path, wxBITMAP_TYPE_PNG);
}

bool MakeBook(const BookFactory& factory, const TemplateBookSpec& spec, const wxString& output)
{
    const wxString folder = output + "/" + spec.package;
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    Book* book = factory.CreateBook(spec.layout, "", spec.cover, spec.pages);
    if (!book) {
        std::fprintf(stderr, "make_template_books: no %s book with cover %s\n", spec.layout, spec.cover);
        return false;
    }
    Design(*book, spec);
    bool made = WriteBookFile(*book, folder + "/" + spec.file);
    if (made && *spec.preview)
        made = WritePreview(*book, folder + "/" + spec.preview);
    book->DecRef();
    if (!made)
        std::fprintf(stderr, "make_template_books: %s/%s cannot be written\n", spec.package, spec.file);
    return made;
}

bool MakeBooks(const wxString& output)
{
    PreshrinkImageProxyFactory pictures(wxSize(480, 480));
    PageLayoutMap* layouts = LoadPageLayouts(1);
    if (!layouts) {
        std::fprintf(stderr, "make_template_books: the resource archive holds no layouts\n");
        return false;
    }
    const BookFactory factory(1, LayoutTemplateHash(), ResourceRegistry::GetString("barcode"), layouts, &pictures);
    bool made = true;
    for (const TemplateBookSpec& spec : kBooks)
        made = MakeBook(factory, spec, output) && made;
    pictures.Purge();
    return made;
}

}

wxIMPLEMENT_APP_NO_MAIN(ToolApp);

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_template_books <program folder> <output folder>\n");
        return 2;
    }
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "make_template_books: the toolkit cannot be started\n");
        return 1;
    }
    const wxString output = wxFileName(wxString::FromUTF8(argv[2])).GetAbsolutePath();
    // The resource registry reads its archive from the current folder, as
    // the designer does from its program folder.
    bool made = wxSetWorkingDirectory(wxString::FromUTF8(argv[1]));
    if (made) {
        InstallImageHandlers();
        ResourceRegistry::RegisterResourceFonts();
        made = MakeBooks(output);
    }
    wxEntryCleanup();
    return made ? 0 : 1;
}
