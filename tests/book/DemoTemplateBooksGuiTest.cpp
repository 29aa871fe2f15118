// The demo tenant's template books as the build serves them: made by the
// program's own factory and writer, they are book files the reader takes
// while it checks the layout digest, of the product the template index
// announces. The holiday book's spine carries a text box, so this needs a
// display.
#include "DemoProducts.h"

#include "book/BookRoot.h"
#include "book/persistence/BookParser.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "foundation/StatefulParser.h"
#include "render/ImageHandlers.h"
#include "support/TestPaths.h"
#include "support/XmlLint.h"

#include <wx/image.h>
#include <wx/wfstream.h>

namespace {
class DemoTemplateBooksGuiTest : public DemoProductsTest
{
};
}

TEST_F(DemoTemplateBooksGuiTest, ServedBooksAreBookFilesOfTheAnnouncedProducts)
{
    const struct {
        const char* path;
        const char* layout;
        const char* cover;
        unsigned pages;
    } books[] = {
        {"urlaub/urlaub.lv", "A4-hoch", "hard", 24},
        {"familienkalender/familie.lv", "wand-a3", "Spiralbindung", 12},
        {"karten/gruss.lv", "postkarte-a6", "keine", 0},
    };
    for (const auto& expected : books) {
        SCOPED_TRACE(expected.path);
        const wxString path = BinaryPath(wxString("demo-web/templates/") + expected.path);
        EXPECT_EQ(CheckWellFormed(path.utf8_string()), 0);
        BookParser reader(*m_factory);
        reader.SetCheckHash(true);
        StatefulParser parser(&reader);
        wxFileInputStream stream(path);
        ASSERT_TRUE(stream.IsOk());
        HeldBook book(parser.Parse(stream) ? reader.TakeBook() : nullptr);
        ASSERT_TRUE(book) << reader.GetErrors().GetText();
        const BookRoot& root = book->GetRoot();
        EXPECT_EQ(root.GetPageLayout().GetName(), expected.layout);
        EXPECT_EQ(root.GetCover().GetName(), expected.cover);
        EXPECT_EQ(root.GetPageCount(), expected.pages);
        EXPECT_EQ(book->GetTemplateHash(), m_factory->GetTemplateHash());
    }
    InstallImageHandlers();
    wxImage preview;
    ASSERT_TRUE(preview.LoadFile(BinaryPath("demo-web/templates/urlaub/urlaub.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(preview.GetHeight(), 200);
    EXPECT_GT(preview.GetWidth(), preview.GetHeight());
}
