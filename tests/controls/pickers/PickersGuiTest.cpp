/*
 * Window tests of the catalogue-driven pickers for backgrounds, layouts, grouped layouts and
 * template packages, each placed on the picker frame. Books come from demo products through Make,
 * and the tests give them to a picker with SetBook. Rows then reads the resulting list as
 * "name|shown", taking image rows' tooltip text and writing "Ordner" for folder rows. The template
 * picker test adds a local web server, a template manager over a temporary folder and a downloader
 * hook in the stub shell. That hook shows the preview download dialog modally inside the picker's
 * own call.
 */
#include "PickerTestShell.h"
#include "book/DemoProducts.h"

#include "catalogue/LayoutKeywords.h"
#include "catalogue/TemplateManager.h"
#include "controls/pickers/BackgroundSelectBox.h"
#include "controls/pickers/GroupedLayoutSelectBox.h"
#include "controls/pickers/LayoutSelectBox.h"
#include "controls/pickers/TemplateObjectSelectBox.h"
#include "dialogs/PreviewDownloadDialog.h"
#include "render/ImageProxy.h"
#include "support/NoSystemProxy.h"
#include "support/WebServer.h"
#include "support/windows/PaintedPicture.h"

#include <wx/choice.h>
#include <wx/ffile.h>

#include <vector>

namespace {
// Rows as "path|shown name"; folder rows show their path.
std::vector<wxString> Rows(const ImageListBox& list)
{
    std::vector<wxString> rows;
    for (size_t i = 0; i < list.GetItemCount(); ++i) {
        const int row = static_cast<int>(i);
        // For an image row the tooltip is its shown name, giving for example "weiss|Weiß".
        const wxString shown = list.IsImageItem(row) ? list.GetTooltipText(row) : wxString("Ordner");
        rows.push_back(list.GetItemName(row) + "|" + shown);
    }
    return rows;
}

std::vector<wxString> ChoiceEntries(const wxChoice& choice)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < choice.GetCount(); ++i)
        entries.push_back(choice.GetString(i));
    return entries;
}

// Reads the literal explicitly as UTF-8, so names such as "Weiß" compare equal whatever the
// locale's encoding.
wxString U(const char* text)
{
    return wxString::FromUTF8(text);
}
} // namespace

using PickersGuiTest = DemoProductsTestOn<PickerTestOn<>>;

// "creme" is offered for the inner pages only: the cover spread's mask (48)
// hides it, an inner spread (15) and the overview (0) show it.
TEST_F(PickersGuiTest, BackgroundPickerFollowsTheRangeOfTheCurrentView)
{
    HeldBook book = Make("A4-hoch", "hard", 24);
    auto* picker = new BackgroundSelectBox(m_style.get(), m_frame);
    picker->SetBook(book.get());
    ImageListBox& list = *picker->GetList();
    const std::vector<wxString> all = {U("weiss|Weiß"), "creme|Creme", "papier|Papier"};
    const struct {
        int mask;
        std::vector<wxString> rows;
    } cases[] = {{0, all}, {PageRange::Cover, {U("weiss|Weiß"), "papier|Papier"}}, {PageRange::Content, all}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        picker->SetRangeFilter(c.mask);
        EXPECT_EQ(Rows(list), c.rows);
        EXPECT_EQ(list.GetDragKind(), 4);
    }
    // The preview is a page drawn with the background, at once.
    const int creme = list.FindItem("creme");
    // The row is drawn into a 300 × 154 picture; (77, 77) lies 75 pixels into a preview that
    // starts at offset 2, and there it must show the background's colour.
    const PaintedPicture picture(wxSize(300, 154), [&](wxDC& dc, const wxRect& rect) { list.OnDrawItem(dc, rect, creme); });
    EXPECT_TRUE(picture.HasColourAt(2 + 75, 2 + 75, wxColour(0xf5, 0xf0, 0xe1)));

    // The mask survives a change of book; a null book empties the picker.
    picker->SetRangeFilter(PageRange::Cover);
    HeldBook other = Make("quadrat-30", "hard", 24);
    // The Cover mask set before the change still hides "creme" in the new book.
    picker->SetBook(other.get());
    EXPECT_EQ(Rows(list), (std::vector<wxString>{U("weiss|Weiß"), "papier|Papier"}));
    picker->SetBook(nullptr);
    EXPECT_EQ(list.GetItemCount(), 0u);
}

TEST_F(PickersGuiTest, LayoutPickerNamesTheSelectedLayout)
{
    HeldBook book = Make("postkarte-a6", "keine", 0);
    auto* picker = new LayoutSelectBox(m_style.get(), m_frame);
    picker->SetBook(book.get());
    ImageListBox& list = *picker->GetList();
    // Layouts keep the product's order here (front, back, inner), unlike the grouped picker's
    // product without categories below.
    EXPECT_EQ(Rows(list), (std::vector<wxString>{"karte-vorne|Vorderseite", U("karte-hinten|Rückseite"),
                                                 "karte-innen|Innenseite"}));
    EXPECT_EQ(list.GetDragKind(), 3);
    // With no row selected the name is empty.
    EXPECT_EQ(picker->GetSelectedLayoutName(), "");
    list.SetSelection(1);
    EXPECT_EQ(picker->GetSelectedLayoutName(), "karte-hinten");
}

TEST_F(PickersGuiTest, GroupedLayoutPickerListsCategoriesThenTheirLayouts)
{
    HeldBook book = Make("A4-hoch", "hard", 24);
    auto* picker = new GroupedLayoutSelectBox(m_style.get(), m_frame);
    ImageListBox& list = *picker->GetList();
    EXPECT_EQ(list.GetItemCount(), 0u);
    picker->SetBook(book.get());
    // The categories in order of first appearance, with no layout beside them.
    EXPECT_EQ(Rows(list), (std::vector<wxString>{"Zwei Bilder|Ordner", "Text|Ordner"}));
    EXPECT_EQ(ChoiceEntries(*picker->GetChoice()), std::vector<wxString>{"Kategorien"});

    list.SetSelection(1);
    // Opens the selected category "Text" and lists only its layouts.
    picker->OpenItem(1);
    EXPECT_EQ(picker->GetFolder(), "Text");
    EXPECT_EQ(Rows(list), std::vector<wxString>{"bild-text|Bild mit Text"});
    EXPECT_EQ(ChoiceEntries(*picker->GetChoice()), (std::vector<wxString>{"Kategorien", "Text"}));
    // The choice gains one level for the open category and selects it.
    EXPECT_EQ(picker->GetChoice()->GetSelection(), 1);

    // An unknown category is refused; the folder and the rows stay unchanged.
    picker->SetFolder("Unbekannt");
    EXPECT_EQ(picker->GetFolder(), "Text");
    EXPECT_EQ(Rows(list), std::vector<wxString>{"bild-text|Bild mit Text"});
    // Level 1 is the current one, so nothing changes; level 0 returns to the categories.
    picker->GoUp(1);
    EXPECT_EQ(picker->GetFolder(), "Text");
    picker->GoUp(0);
    EXPECT_EQ(Rows(list), (std::vector<wxString>{"Zwei Bilder|Ordner", "Text|Ordner"}));

    // A new book goes back to the top level; a product without categories
    // lists its layouts at once, in natural order of their names.
    picker->SetFolder("Text");
    HeldBook card = Make("postkarte-a6", "keine", 0);
    picker->SetBook(card.get());
    EXPECT_EQ(picker->GetFolder(), "");
    // Natural name order puts hinten before innen before vorne.
    EXPECT_EQ(Rows(list), (std::vector<wxString>{U("karte-hinten|Rückseite"), "karte-innen|Innenseite",
                                                 "karte-vorne|Vorderseite"}));
}

class TemplatePickerGuiTest : public DemoProductsTestOn<PickerTestOn<>>
{
protected:
    void SetUp() override
    {
        DemoProductsTestOn::SetUp();
        ASSERT_TRUE(m_server.IsRunning());
        m_shell.templates = &m_manager;
        // The downloader is called with the manager and the objects that need previews, and shows
        // the dialog modally before returning.
        m_shell.downloader = [](TemplateManager& manager, const TemplateObjectList& objects) {
            PreviewDownloadDialog dialog(manager, objects, nullptr, "Vorschaubilder werden heruntergeladen");
            dialog.ShowModal();
        };
    }

    // The remote index of the print service: its packages and backgrounds.
    void WriteIndex(const char* packages)
    {
        const wxString index = wxString::Format("<Packages>%s</Packages>", wxString::FromUTF8(packages));
        wxString text = index;
        // Every package's baseURL then points at the local server's "files" folder.
        text.Replace("BASE", m_server.Url("files"));
        wxFFile file(m_templates.Path("fern.xml"), "wb");
        ASSERT_TRUE(file.Write(text) && file.Close());
        // The manager reads the newly written remote index before the picker asks for it.
        m_manager.Reload();
    }

    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_templates;
    TemplateManager m_manager{m_templates.Path("lokal.xml"), m_templates.Path("fern.xml"),
                              m_templates.Path("Vorlagen")};
};

// Missing previews are fetched before the package is shown; a background
// whose preview cannot be had, or whose names would leave the templates
// folder, gets no row. Rows drag the background file's path.
TEST_F(TemplatePickerGuiTest, PackageShowsItsBackgroundsAfterFetchingPreviews)
{
    // The server holds only sand-v.jpg and meer-v.jpg, so "wald" refers to a preview that cannot
    // be fetched. "../boese.jpg" names a path outside the package folder.
    wxFileName::Mkdir(m_server.FilePath("urlaub"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_server.FilePath("urlaub/sand-v.jpg"), wxSize(200, 100)));
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_server.FilePath("urlaub/meer-v.jpg"), wxSize(100, 200), 2));
    WriteIndex("<Package name=\"urlaub\" displayName=\"Urlaub\" baseURL=\"BASE/urlaub\">"
               "<Background name=\"sand10.jpg\" displayName=\"Sand\" previewImage=\"sand-v.jpg\" hash=\"\" "
               "layout=\"A4-hoch\"/>"
               "<Background name=\"meer2.jpg\" displayName=\"Meer\" previewImage=\"meer-v.jpg\" hash=\"\" "
               "layout=\"A4-hoch\"/>"
               "<Background name=\"wald.jpg\" displayName=\"Wald\" previewImage=\"fehlt-v.jpg\" hash=\"\" "
               "layout=\"A4-hoch\"/>"
               "<Background name=\"../boese.jpg\" displayName=\"Böse\" previewImage=\"sand-v.jpg\" hash=\"\" "
               "layout=\"A4-hoch\"/>"
               "</Package>"
               "<Package name=\"Alben\" displayName=\"Alben\" baseURL=\"BASE/alben\">"
               "<Background name=\"a.jpg\" displayName=\"A\" previewImage=\"\" hash=\"\" layout=\"A4-hoch\"/>"
               "</Package>"
               "<Package name=\"leer\" displayName=\"Leer\" baseURL=\"BASE/leer\"></Package>");
    auto* picker = new TemplateObjectSelectBox(m_style.get(), m_frame);
    ImageListBox& list = *picker->GetList();
    EXPECT_EQ(list.GetItemCount(), 0u) << "nothing without a book";
    HeldBook book = Make("A4-hoch", "hard", 24);
    picker->SetBook(book.get());
    // "leer" has no backgrounds and gets no category row.
    EXPECT_EQ(Rows(list), (std::vector<wxString>{"Alben|Ordner", "urlaub|Ordner"}));
    EXPECT_EQ(ChoiceEntries(*picker->GetChoice()), std::vector<wxString>{"Kategorien"});

    list.SetSelection(1);
    // Opening the package fetches its missing previews first, through one downloader call.
    picker->OpenItem(1);
    EXPECT_EQ(picker->GetFolder(), "urlaub");
    EXPECT_EQ(m_shell.downloadTitles, std::vector<wxString>{"Vorschaubilder werden heruntergeladen"});
    const wxString folder = m_templates.Path("Vorlagen/urlaub/");
    // Only backgrounds whose previews were fetched and whose names stay inside the templates
    // folder get a row, and the rows point at their files under Vorlagen.
    EXPECT_EQ(Rows(list), (std::vector<wxString>{folder + "meer2.jpg|Meer", folder + "sand10.jpg|Sand"}));
    EXPECT_EQ(list.GetDragKind(), 6);
    EXPECT_EQ(ChoiceEntries(*picker->GetChoice()), (std::vector<wxString>{"Kategorien", "urlaub"}));
    // The name with ".." wrote no file outside the package folder.
    EXPECT_FALSE(wxFileExists(m_templates.Path("boese.jpg")));

    // Shown again, nothing is missing but the preview the server lacks.
    picker->SetFolder("urlaub");
    // Showing the package again calls the downloader again, as the server-less preview of "wald"
    // is still missing; the rows stay the same two.
    EXPECT_EQ(m_shell.downloadTitles.size(), 2u);
    EXPECT_EQ(list.GetItemCount(), 2u);

    // An empty package, an unknown name and the empty string each lead back to the top level.
    for (const char* other : {"leer", "unbekannt", ""}) {
        picker->SetFolder(other);
        EXPECT_EQ(picker->GetFolder(), "") << other;
        EXPECT_EQ(Rows(list), (std::vector<wxString>{"Alben|Ordner", "urlaub|Ordner"})) << other;
    }
    // A null book empties the list.
    picker->SetBook(nullptr);
    EXPECT_EQ(list.GetItemCount(), 0u);
}
