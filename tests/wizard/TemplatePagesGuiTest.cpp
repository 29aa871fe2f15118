// The template pages of both styles: template books put in place of the new
// document with their page counts reconciled and the earlier choices kept,
// background packages recorded for the automatic fill, the cells' texts and
// pictures, and a template book that does not load. The packages are the
// test's own, installed in its templates folder, and the demo tenant's
// served by the stand-in.
#include "WizardPageFixture.h"

#include "catalogue/TemplateObject.h"
#include "controls/CustomButton2.h"
#include "controls/InfoPanel.h"
#include "controls/ItemChooser.h"
#include "controls/LargeCustomButton.h"
#include "foundation/URL.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/ApplyTemplateBook.h"
#include "wizard/TemplateListBox.h"
#include "wizard/TemplateSelectDialog.h"
#include "wizard/TemplateSelectDialog2.h"

#include "support/DownloadNow.h"
#include "support/NoSystemProxy.h"
#include "support/WebServer.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/FixtureResources.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <vector>

namespace {

const char* const kNoHash = "00000000000000000000000000000000";

// Builds one Book element of the template index as text. Every book is A4-hoch with the hard
// cover, so it matches the documents MakeDocument makes. With the default empty detailURL, the
// default page treats the book as having no preview link.
std::string BookEntry(const char* name, const char* display, unsigned pages, const char* detailURL = "")
{
    return std::string("<Book name=\"") + name + "\" displayName=\"" + display + "\" previewImage=\"\" size=\"1\" hash=\"" +
           kNoHash + "\" layout=\"A4-hoch\" cover=\"hard\" pageCount=\"" + std::to_string(pages) +
           "\" detailURL=\"" + detailURL + "\"/>";
}

// Wraps the given entry elements in a Package element whose baseURL is built from the package
// name. UseTemplateIndex takes several of these joined together as its whole index.
std::string Package(const char* name, const char* display, const std::string& objects)
{
    return std::string("<Package name=\"") + name + "\" displayName=\"" + display +
           "\" baseURL=\"http://127.0.0.1:9/" + name + "\" lastMod=\"1700000000\">" + objects + "</Package>";
}

// A background entry names its image file and a separate preview file, which PutTemplateFile
// supplies. Its display name is fixed, so the cells show the package's display name.
std::string BackgroundEntry(const char* name, const char* preview)
{
    return std::string("<Background name=\"") + name + "\" displayName=\"Bild\" previewImage=\"" + preview +
           "\" size=\"1\" hash=\"" + kNoHash + "\" layout=\"A4-hoch\"/>";
}

// A PNG of the size in one colour.
std::string Png(int width, int height)
{
    wxImage image(width, height);
    // The rectangle covers the whole image, so every pixel has the one colour.
    image.SetRGB(wxRect(0, 0, width, height), 10, 200, 30);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    // The string is sized to the stream's length first so that CopyTo has room for every byte.
    // PutTemplateFile can then write it as a file.
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

wxString Question(unsigned templatePages, unsigned documentPages)
{
    // The template's page count appears twice because the question offers to raise the document to
    // it. For example, Question(40, 24) reports 40 and 24 and offers 40.
    return wxString::Format(wxString::FromUTF8("Die gewählte Designvorlage enthält %u Seiten. Sie haben jedoch nur "
                                               "%u Seiten gewählt.\nMöchten Sie die Seitenanzahl auf %u Seiten "
                                               "erhöhen?"),
                            templatePages, documentPages, templatePages);
}

class TemplatePagesGuiTest : public WizardPageTest
{
protected:
    // Installed: "eigene" with books of 40 and 24 pages and one that does
    // not parse, for A4-hoch with the hard cover.
    void InstallBooks()
    {
        // Three books are listed, but only two are real books written by Make. The third is an
        // unclosed element, so loading it fails. Installing the package means choosing any of them
        // asks no download question, as the cases that expect no box show.
        UseTemplateIndex(Package("eigene", "Eigene Vorlagen",
                                 BookEntry("vierzig.lv", "Vierzig", 40) + BookEntry("vierundzwanzig.lv", "Vierundzwanzig", 24) +
                                     BookEntry("kaputt.lv", "Kaputt", 24)));
        PutTemplateFile("eigene", "vierzig.lv", Write(*Make("A4-hoch", "hard", 40)));
        PutTemplateFile("eigene", "vierundzwanzig.lv", Write(*Make("A4-hoch", "hard", 24)));
        PutTemplateFile("eigene", "kaputt.lv", "<Book><nicht geschlossen");
        Install("eigene");
    }

    // A photo book request of A4-hoch with the hard cover and its document
    // of pages, carrying a copy count, year and month.
    void MakeDocument(NewProductRequest& request, unsigned pages)
    {
        request.SetPageLayout("A4-hoch");
        request.SetCover("hard");
        request.SetPageCount(pages);
        // On failure this assertion returns only from the helper. The calling test goes on.
        ASSERT_TRUE(request.CreateDocument());
        BookRoot& root = request.GetDocument()->GetRoot();
        // These three values are what the first test checks on the template book that replaces
        // this document.
        root.SetCopyCount(3);
        root.SetYear(2026);
        root.SetMonth(5);
    }

    static unsigned ItemOf(const ItemChooser& chooser, const wxString& name)
    {
        // A linear search by display name; items without data are skipped. With no match the
        // failure is recorded and item 0 is returned, so the test goes on with the first item.
        for (unsigned i = 0; i < chooser.GetCount(); ++i) {
            const auto* object = static_cast<const TemplateObject*>(chooser.GetItemData(i));
            if (object && object->GetDisplayName() == name)
                return i;
        }
        ADD_FAILURE() << name;
        return 0;
    }

    TemplateSelectDialog* DefaultPage(NewProductRequest& request)
    {
        // The plain page. "Leeres Lorvanta" becomes the text of its first cell, the one for no
        // template, as the default page test reads it.
        return new TemplateSelectDialog(request, m_style.get(), m_host, "Ihr Lorvanta", "Leeres Lorvanta",
                                        "empty-book", false);
    }
};

// What a test reads of one cell: its text, whether the preview button rather than its no-preview
// counterpart is shown, and the picture's size.
struct CellView
{
    wxString text;
    bool previewButton;
    wxSize picture;
};

CellView ViewOf(TemplateListBox& list, size_t cell)
{
    auto* text = dynamic_cast<InfoPanel*>(list.FindWindow(TemplateListBox::CellId(cell, TemplateListBox::kText)));
    auto* picture =
        dynamic_cast<LargeCustomButton*>(list.FindWindow(TemplateListBox::CellId(cell, TemplateListBox::kPicture)));
    wxWindow* preview = list.FindWindow(TemplateListBox::CellId(cell, TemplateListBox::kPreview));
    wxWindow* noPreview = list.FindWindow(TemplateListBox::CellId(cell, TemplateListBox::kNoPreview));
    EXPECT_TRUE(text && picture && preview && noPreview);
    // Exactly one of the two preview windows is shown per cell. The shown state of the first
    // therefore decides previewButton.
    EXPECT_NE(preview->IsShown(), noPreview->IsShown());
    return {text->GetTextBlock().GetText(), preview->IsShown(), picture->GetPicture().GetSize()};
}

void Press(wxWindow& list, int id)
{
    // Sends the button command straight through the window's own handling, as a click would,
    // without a mouse or a shown window.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&list);
    list.ProcessWindowEvent(click);
}

} // namespace

TEST(PageReconciliationTest, AShorterTemplateGrowsALongerOneShrinksUnlessKept)
{
    const struct
    {
        unsigned document, templ;
        bool keep;
        unsigned add, remove;
    } cases[] = {
        {40, 24, false, 16, 0}, {24, 40, true, 0, 0}, {24, 40, false, 0, 16}, {24, 24, false, 0, 0}, {2, 0, false, 2, 0},
    };
    for (const auto& c : cases) {
        const PageReconciliation pages = ReconcilePages(c.document, c.templ, c.keep);
        EXPECT_EQ(pages.add, c.add) << c.document << " " << c.templ;
        EXPECT_EQ(pages.remove, c.remove) << c.document << " " << c.templ;
    }
}

// The page counts are reconciled with the one chosen; copy count, year and
// month survive and "package" names the template's package.
TEST_F(TemplatePagesGuiTest, ATemplateBookReplacesTheDocumentWithTheChosenPageCount)
{
    InstallBooks();
    const struct
    {
        unsigned documentPages;
        const char* book;
        int answer; // 0: no question
        // Only the 24-page document with the 40-page template asks. Yes keeps 40 pages, No shrinks
        // the result to 24, and a shorter template grows to the document's count without asking.
        unsigned pages;
    } cases[] = {
        {40, "Vierundzwanzig", 0, 40},
        {24, "Vierzig", wxID_YES, 40},
        {24, "Vierzig", wxID_NO, 24},
        {24, "Vierundzwanzig", 0, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.documentPages << " " << c.book << " " << c.answer);
        NewProductRequest request(ProductType::Book);
        MakeDocument(request, c.documentPages);
        const Book* made = request.GetDocument();
        TemplateSelectDialog2 page(request, m_style.get(), m_host, "Leeres Lorvanta", "empty-book");
        page.OnEnter();
        page.GetChooser()->SetSelection(ItemOf(*page.GetChooser(), c.book));
        // Collects the message boxes shown while it lives and gives them the queued answers. When
        // no answer is queued, the check below expects that no box appeared.
        BoxAnswers answers;
        if (c.answer)
            answers.Answer(c.answer);
        ASSERT_TRUE(page.OnLeave());
        ASSERT_EQ(answers.boxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            // Both asking cases compare a 40-page template with a 24-page document, so the same
            // text is expected.
            EXPECT_EQ(answers.boxes[0].message, Question(40, 24));
        }
        Book* loaded = request.GetDocument();
        ASSERT_TRUE(loaded);
        // A different book object shows the template book was put in place of the document, not
        // copied into it.
        EXPECT_NE(loaded, made);
        const BookRoot& root = loaded->GetRoot();
        EXPECT_EQ(root.GetPageCount(), c.pages);
        EXPECT_EQ(root.GetCopyCount(), 3u);
        EXPECT_EQ(root.GetYear(), 2026u);
        EXPECT_EQ(root.GetMonth(), 5u);
        EXPECT_EQ(root.GetPackage(), "eigene");
        EXPECT_EQ(loaded->GetFolderCount(), 0u);
        request.ReleaseDocument();
    }
}

// A template book that does not load is reported, the page stays and the
// document made before stays with the request; leaving without a template
// then goes on with it, on both pages.
TEST_F(TemplatePagesGuiTest, ATemplateThatDoesNotLoadKeepsTheDocumentMadeBefore)
{
    InstallBooks();
    NewProductRequest request(ProductType::Book);
    MakeDocument(request, 24);
    const Book* made = request.GetDocument();

    TemplateSelectDialog2 styled(request, m_style.get(), m_host, "Leeres Lorvanta", "empty-book");
    styled.OnEnter();
    TemplateSelectDialog* plain = DefaultPage(request);
    plain->OnEnter();
    // Both pages are driven through their common base so that OnLeave is called the same way on
    // each.
    for (MainDialogPlugin* page : {static_cast<MainDialogPlugin*>(&styled), static_cast<MainDialogPlugin*>(plain)}) {
        if (page == &styled)
            styled.GetChooser()->SetSelection(ItemOf(*styled.GetChooser(), "Kaputt"));
        else
            Press(*plain->GetList(), TemplateListBox::CellId(1, TemplateListBox::kPicture));
        BoxAnswers answers;
        answers.Answer(wxID_OK);
        EXPECT_FALSE(page->OnLeave());
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, "Die Vorlage konnte nicht geladen werden.");
        EXPECT_TRUE(answers.boxes[0].style & wxICON_EXCLAMATION);
        EXPECT_EQ(request.GetDocument(), made);
    }
    // Item 0 is the entry for no template; leaving with it keeps the document made before and sets
    // no package.
    styled.GetChooser()->SetSelection(0);
    EXPECT_TRUE(styled.OnLeave());
    EXPECT_EQ(request.GetDocument(), made);
    EXPECT_EQ(made->GetRoot().GetPackage(), "");

    Press(*plain->GetList(), TemplateListBox::CellId(0, TemplateListBox::kPicture));
    // A package is set first so the check below shows that leaving without a template clears it
    // rather than leaving it untouched.
    request.GetDocument()->GetRoot().SetPackage("alt");
    EXPECT_TRUE(plain->OnLeave());
    EXPECT_EQ(made->GetRoot().GetPackage(), "") << "no template names no package";

    // Without any document the styled page does not end the wizard.
    request.ReleaseDocument();
    // With the document released there is nothing to go on with, so neither page lets the wizard
    // leave.
    EXPECT_FALSE(styled.OnLeave());
    EXPECT_FALSE(plain->OnLeave());
}

// The default page's cells for books: the names, a "Vorschau..." button,
// and the information box for a book without a preview link.
TEST_F(TemplatePagesGuiTest, DefaultPageShowsOneCellPerMatchingBook)
{
    InstallBooks();
    NewProductRequest request(ProductType::Book);
    MakeDocument(request, 24);
    TemplateSelectDialog* page = Host(DefaultPage(request));
    page->OnEnter();
    TemplateListBox& list = *page->GetList();
    ASSERT_EQ(list.GetCellCount(), 4u);
    // The books follow the no-template cell in alphabetical order of display name, not in the
    // index's order.
    const std::vector<wxString> texts = {"Leeres Lorvanta", "Kaputt", "Vierundzwanzig", "Vierzig"};
    for (size_t i = 0; i < texts.size(); ++i) {
        const CellView cell = ViewOf(list, i);
        EXPECT_EQ(cell.text, texts[i]);
        EXPECT_EQ(cell.previewButton, i > 0);
    }
    EXPECT_FALSE(list.GetSelection()) << "the cell for no template is chosen";

    BoxAnswers answers;
    answers.Answer(wxID_OK);
    // Cell 3 is "Vierzig", whose entry has no detailURL, so only the information box appears.
    Press(list, TemplateListBox::CellId(3, TemplateListBox::kPreview));
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8("Für diese Vorlage ist leider keine Vorschau verfügbar."));
    EXPECT_TRUE(answers.boxes[0].style & wxICON_INFORMATION);

    // "Gestalten" with a template chosen.
    Press(list, TemplateListBox::CellId(2, TemplateListBox::kPicture));
    // The button is looked up by its id and clicked at a point inside it.
    SendClick(page->FindWindow(wxID_OK + 11000), wxPoint(5, 5));
    // Going on shows as the host moving to its second page.
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(request.GetDocument()->GetRoot().GetPackage(), "eigene");
    request.ReleaseDocument();
}

// With automatic filling: one cell per package without books, its name with
// blanks for "_", no "Vorschau..."; the choice only names the package.
// Previews are fitted into 100 x 100; one that does not decode shows
// "template-none".
TEST_F(TemplatePagesGuiTest, WithAutomaticFillThePackagesAreOfferedAndOnlyRecorded)
{
    // Three background packages and one book package. With the automatic fill the book package
    // gets no cell, so the four cells are the no-template cell plus the three backgrounds. Only
    // "meer" is installed. The "zerbrochen" preview is not an image.
    UseTemplateIndex(Package("meer", "Meer_und_Strand", BackgroundEntry("welle.jpg", "welle.png")) +
                     Package("wiese", "Grüne_Wiese", BackgroundEntry("gras.jpg", "gras.png")) +
                     Package("zerbrochen", "Zerbrochen", BackgroundEntry("riss.jpg", "riss.png")) +
                     Package("eigene", "Eigene", BookEntry("buch.lv", "Buch", 24)));
    PutTemplateFile("meer", "welle.png", Png(300, 150));
    PutTemplateFile("meer", "welle.jpg", "x");
    PutTemplateFile("wiese", "gras.png", Png(80, 60));
    PutTemplateFile("zerbrochen", "riss.png", "kein Bild");
    Install("meer");

    NewProductRequest request(ProductType::Book);
    request.SetPageCountFromPictures(true);
    MakeDocument(request, 40);
    // Filling from pictures leaves the document at 0 pages although 40 were asked for.
    ASSERT_EQ(request.GetDocument()->GetRoot().GetPageCount(), 0u);
    TemplateSelectDialog* page = Host(DefaultPage(request));
    page->OnEnter();
    TemplateListBox& list = *page->GetList();
    ASSERT_EQ(list.GetCellCount(), 4u);
    const struct
    {
        const char* text;
        wxSize picture;
    } cells[] = {{"Grüne Wiese", wxSize(80, 60)}, {"Meer und Strand", wxSize(100, 50)}, {"Zerbrochen", wxSize()}};
    for (size_t i = 0; i < 3; ++i) {
        const CellView cell = ViewOf(list, i + 1);
        EXPECT_EQ(cell.text, wxString::FromUTF8(cells[i].text));
        EXPECT_FALSE(cell.previewButton);
        if (cells[i].picture != wxSize()) {
            EXPECT_EQ(cell.picture, cells[i].picture) << cells[i].text;
        }
    }
    auto* noneButton =
        dynamic_cast<LargeCustomButton*>(list.FindWindow(TemplateListBox::CellId(3, TemplateListBox::kPicture)));
    const wxImage none = noneButton->GetPicture().ConvertToImage();
    ASSERT_TRUE(none.IsOk());
    // The pixel at (2, 2) is compared with the fixture colour named "template-none", showing that
    // the preview that does not decode was replaced by that picture.
    EXPECT_EQ(wxColour(none.GetRed(2, 2), none.GetGreen(2, 2), none.GetBlue(2, 2)), FixtureColour("template-none"));
    EXPECT_TRUE(m_shell->downloadTitles.empty()) << "every named preview is there";

    // Cell 2 is "Meer und Strand". Leaving records only its package and adds no pages.
    Press(list, TemplateListBox::CellId(2, TemplateListBox::kPicture));
    EXPECT_TRUE(page->OnLeave());
    EXPECT_EQ(request.GetDocument()->GetRoot().GetPackage(), "meer");
    EXPECT_EQ(request.GetDocument()->GetRoot().GetPageCount(), 0u);
    request.ReleaseDocument();
}

TEST(TemplateListBoxTest, LargePreviewsAreFittedIntoTheCell)
{
    const struct
    {
        wxSize preview, shown;
    } cases[] = {
        {{300, 150}, {100, 50}}, {{80, 60}, {80, 60}}, {{150, 300}, {50, 100}}, {{100, 100}, {100, 100}}, {{1000, 3}, {100, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemplateListBox::FitPreview(wxBitmap(c.preview.x, c.preview.y)).GetSize(), c.shown) << c.preview.x;
}

// The demo tenant's holiday book from the stand-in: offered for A4-hoch
// with the hard cover, its missing preview fetched first, its package asked
// for and downloaded, then loaded with 16 pages appended to reach 40.
TEST_F(TemplatePagesGuiTest, TheStandInsTemplateIsDownloadedAndApplied)
{
    NoSystemProxy noProxy;
    WebServer server;
    ASSERT_TRUE(server.IsRunning());
    // The index is fetched into a file, read as the remote index and then removed; only the
    // manager's copy is used afterwards.
    const wxString index = DownloadNow(URL(server.Url("templates/index.xml")));
    ASSERT_FALSE(index.empty());
    ASSERT_TRUE(m_templates.ReplaceRemoteIndex(index));
    wxRemoveFile(index);

    NewProductRequest request(ProductType::Book);
    MakeDocument(request, 40);
    const Book* made = request.GetDocument();
    TemplateSelectDialog2 page(request, m_style.get(), m_host, "Leeres Lorvanta", "empty-book");
    page.OnEnter();
    // The index's previews are not on disk yet, so entering the page downloads them once under
    // this title.
    EXPECT_EQ(m_shell->downloadTitles, std::vector<wxString>{"Vorschaubilder werden heruntergeladen"});
    ASSERT_EQ(page.GetChooser()->GetCount(), 2u);
    page.GetChooser()->SetSelection(ItemOf(*page.GetChooser(), "Urlaubsbuch"));
    {
        BoxAnswers answers;
        answers.Answer(wxID_NO);
        // Declining the download question keeps the page, and the document made before stays with
        // the request.
        EXPECT_FALSE(page.OnLeave());
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_TRUE(answers.boxes[0].message.StartsWith(wxString::FromUTF8(
            "Für diese Vorlage müssen Sie einmalig das Vorlagenpaket \"Urlaub am Meer\" herunterladen.")));
    }
    EXPECT_EQ(request.GetDocument(), made);
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        ASSERT_TRUE(page.OnLeave());
    }
    const BookRoot& root = request.GetDocument()->GetRoot();
    // The template has fewer pages than the 40 chosen, so pages are appended without a question,
    // as when a 40-page document meets a 24-page template.
    EXPECT_EQ(root.GetPageCount(), 40u);
    EXPECT_EQ(root.GetPackage(), "urlaub");
    EXPECT_EQ(root.GetCopyCount(), 3u);
    request.ReleaseDocument();
}
