// The automatic-fill page on a new photo book of a test layout: pages of
// 2000 × 1500 at maxScaling 2, content layouts of one to four landscape
// (900 × 600) and portrait (600 × 900) frames and a title layout, the
// separate cover "hard" (cover pages 2100 × 1600, a spine with a text frame)
// and "heft" (cover pages inside the page block). The pictures are files the
// test writes, loaded through the page's own preload run.
#include "wizard/ContentSelectDialog.h"

#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/SpineVariant.h"
#include "catalogue/TemplateManager.h"
#include "controls/LargeCustomButton.h"
#include "controls/pickers/ImageListBox.h"
#include "dialogs/MainDialog.h"
#include "foundation/Numbers.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"
#include "workmodes/NewProductRequest.h"

#include "../book/StubApplicationShell.h"
#include "../dialogs/DialogDriving.h"
#include "AutoFillProducts.h"
#include "PageCountPrices.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "support/WaitForEvents.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <memory>
#include <vector>

using namespace autofill;

namespace {

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// The file the picture box or background shows; empty without one.
wxString PictureName(const ImageHolder& holder)
{
    return holder.GetProxy() ? wxFileName(holder.GetProxy()->GetFileName()).GetFullName() : wxString();
}

class ContentSelectDialogGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        InstallImageHandlers();
        SeedRandomNumber(49);
    }

    void TearDown() override
    {
        Close();
        StyledFrameTest::TearDown();
        m_pictures.Purge();
    }

    // The host goes at once, with the list and its thumbnail worker.
    void Close()
    {
        delete m_host;
        m_host = nullptr;
        m_page = nullptr;
        m_request.ReleaseDocument();
    }

    // The page as the wizard's third page, entered, for a new book of the
    // cover in a catalogue of the content layouts.
    ContentSelectDialog& Open(const wxString& cover, PageLayoutMap* layouts = MakeAllLayouts(), bool automatic = true)
    {
        Close();
        // The old shell goes first: it puts back the shell it found.
        m_shell.reset();
        m_factory = std::make_unique<BookFactory>(1, "", "", layouts, &m_pictures);
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->pictures = &m_pictures;
        m_shell->prices = &m_prices;
        m_request.SetPageLayout("buch");
        m_request.SetCover(cover);
        m_request.SetPageCountFromPictures(automatic);
        m_request.CreateDocument();
        m_host = new MainDialog(false, m_style.get(), m_frame, Utf8("Neues Lorvanta erstellen"));
        m_host->AddPage(new MainDialogPlugin(m_style.get(), m_host));
        m_page = new ContentSelectDialog(m_request, m_style.get(), m_host);
        m_host->AddPage(m_page);
        ShowOnScreen(*m_host);
        if (automatic)
            m_host->Next();
        return *m_page;
    }

    // count copies of one picture of that size, named name00.jpg, ...
    void Pictures(const wxString& name, int count, const wxSize& size, const TempDir* folder = nullptr)
    {
        const TempDir& into = folder ? *folder : m_folder;
        const wxString original = m_originals.Path(wxString::Format("%s-%dx%d.jpg", name, size.x, size.y));
        if (!wxFileExists(original)) {
            ASSERT_TRUE(PictureFixtures::SavePatternJpeg(original, size, 7, 80));
        }
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(wxCopyFile(original, into.Path(wxString::Format("%s%02d.jpg", name, i))));
    }

    // One picture file of that size in the test's folder.
    void Picture(const wxString& name, const wxSize& size, unsigned seed = 1)
    {
        ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_folder.Path(name), size, seed, 80));
    }

    // Loads the folder; the messages the run shows are answered with OK and kept.
    std::vector<wxString> Load(const TempDir& folder, int messages = 0)
    {
        BoxAnswers answers;
        for (int i = 0; i < messages; ++i)
            answers.Answer(wxID_OK);
        m_page->AddImagesFrom(folder.GetPath());
        std::vector<wxString> texts;
        for (const BoxAnswers::Box& box : answers.boxes)
            texts.push_back(box.message);
        return texts;
    }

    std::vector<wxString> ListedNames() const
    {
        std::vector<wxString> names;
        ImageListBox& list = *m_page->GetPictureList();
        for (size_t i = 0; i < list.GetItemCount(); ++i)
            names.push_back(wxFileName(list.GetItemName(static_cast<int>(i))).GetFullName());
        return names;
    }

    // The shown page-count buttons: their labels, the selected one marked "*".
    std::vector<wxString> ShownCounts() const
    {
        std::vector<wxString> shown;
        for (LargeCustomButton* button : m_page->GetPageCountButtons())
            if (button->IsShown())
                shown.push_back((button->IsSelected() ? "*" : "") + button->GetLabel());
        return shown;
    }

    LargeCustomButton* CountButton(unsigned pages) const
    {
        for (LargeCustomButton* button : m_page->GetPageCountButtons())
            if (button->IsShown() && reinterpret_cast<uintptr_t>(button->GetClientData()) == pages)
                return button;
        return nullptr;
    }

    void ChooseCount(unsigned pages)
    {
        LargeCustomButton* button = CountButton(pages);
        ASSERT_TRUE(button) << pages;
        SendClick(button, wxPoint(5, 5));
        HandlePendingEvents();
        ASSERT_TRUE(button->IsSelected());
    }

    void SetTitle(const wxString& title)
    {
        wxDynamicCast(m_page->FindWindow(ContentSelectDialog::ID_TITLE), wxTextCtrl)->ChangeValue(title);
    }

    // Leaves the page; the messages expected in order, answered with answer.
    bool Leave(std::vector<const char*> messages = {}, int answer = wxID_OK)
    {
        BoxAnswers answers;
        for (size_t i = 0; i < messages.size(); ++i)
            answers.Answer(answer);
        const bool left = m_page->OnLeave();
        EXPECT_EQ(answers.boxes.size(), messages.size());
        for (size_t i = 0; i < messages.size() && i < answers.boxes.size(); ++i) {
            EXPECT_EQ(answers.boxes[i].message, Utf8(messages[i]));
            EXPECT_EQ(answers.boxes[i].caption, "Lorvanta-Designer");
        }
        return left;
    }

    Book& Document() { return *m_request.GetDocument(); }

    // The pictures of each page of the inner spreads, in their box order;
    // boxes without a picture as "-".
    std::vector<std::vector<wxString>> PagePictures()
    {
        std::vector<std::vector<wxString>> pages;
        BookRoot& root = Document().GetRoot();
        for (unsigned s = 0; s < root.GetSpreadCount(); ++s) {
            FacingPages& spread = *root.GetSpread(s);
            const wxPoint second = spread.GetSecondPageOffset();
            std::vector<wxString> left;
            std::vector<wxString> right;
            ElementContainer& page = *spread.GetFirstPage();
            const bool two = spread.GetLeftPage() && spread.GetRightPage();
            for (size_t i = 0; i < page.GetElementCount(); ++i) {
                auto* image = dynamic_cast<ImageElement*>(page.GetElement(i));
                if (!image)
                    continue;
                const wxString name = PictureName(image->GetImageHolder());
                const int centre = image->GetRect().x + image->GetRect().width / 2;
                (two && centre >= second.x ? right : left).push_back(name.empty() ? wxString("-") : name);
            }
            pages.push_back(left);
            if (two)
                pages.push_back(right);
        }
        return pages;
    }

    PreshrinkImageProxyFactory m_pictures{wxSize(320, 320)};
    PageCountPrices m_prices{24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60};
    std::unique_ptr<BookFactory> m_factory;
    std::unique_ptr<StubApplicationShell> m_shell;
    NewProductRequest m_request{ProductType::Book};
    MainDialog* m_host = nullptr;
    ContentSelectDialog* m_page = nullptr;
    TempDir m_folder;
    TempDir m_originals;
};

// Without automatic filling the page ends the wizard with 1 on entry and
// leaves the document as the first page made it.
TEST_F(ContentSelectDialogGuiTest, WithoutAutomaticFillEnteringEndsTheWizard)
{
    Open("hard", MakeLayouts({"q", "t"}), false);
    const unsigned pages = Document().GetRoot().GetPageCount();
    DialogAnswers answers(DialogAnswers::For<MainDialog>());
    answers.AnswerShown([&](wxDialog&) {
        m_host->Next();
        return m_host->IsModal() ? 4242 : static_cast<int>(wxID_NONE);
    });
    m_host->Hide();
    EXPECT_EQ(m_host->ShowModal(), 1);
    EXPECT_EQ(Document().GetRoot().GetPageCount(), pages);
    EXPECT_TRUE(ListedNames().empty());
}

// 40 pictures on layouts of 1 to 4 frames: the counts from ⌈40 / 4⌉ = 10
// to 40 picture pages are offered with their price and pictures per page,
// the first that takes the pictures at 3 a page at most is selected. With
// the cover pages inside the block a count of 26 gives 24 picture pages.
TEST_F(ContentSelectDialogGuiTest, PageCountsFollowThePictures)
{
    const struct {
        const char* cover;
        std::vector<int> shown;
        int selected;
    } cases[] = {
        {"hard", {24, 26, 28, 30, 32, 34, 36, 38, 40}, 24},
        {"heft", {24, 26, 28, 30, 32, 34, 36, 38, 40, 42}, 24},
    };
    Pictures("bild", 40, kLandscapePicture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        Open(c.cover);
        EXPECT_TRUE(ShownCounts().empty());
        EXPECT_TRUE(Load(m_folder).empty());
        EXPECT_EQ(m_page->FindWindow(ContentSelectDialog::ID_PICTURE_COUNT)->GetLabel(), "Bilder: 40");
        std::vector<wxString> expected;
        for (int count : c.shown) {
            const int pages = c.cover == wxString("heft") ? count - 2 : count;
            const long perPage = std::lround(40.0 / pages);
            expected.push_back(wxString(count == c.selected ? "*" : "") +
                               wxString::Format(perPage == 1 ? Utf8("%d Seiten (%s)\nca. 1 Bild pro Seite")
                                                             : Utf8("%d Seiten (%s)\nca. %ld Bilder pro Seite"),
                                                count, PageCountPrices::PriceText(count), perPage));
        }
        EXPECT_EQ(ShownCounts(), expected);
    }
}

// Counts without a price are left out; when none is left, the page says
// whether the pictures are too many or too few for the counts offered, and
// says nothing when some counts are too small and others too large.
TEST_F(ContentSelectDialogGuiTest, NoFittingPageCountIsExplained)
{
    const struct {
        std::initializer_list<int> counts;
        std::set<int> unpriced;
        int pictures;
        const char* message;
        std::vector<wxString> shown;
    } cases[] = {
        {{8, 10}, {}, 50, "Nicht alle der 50 Bilder können auf den verfügbaren 10 Seiten plaziert werden.", {}},
        {{24, 26, 60}, {}, 5, "5 Bilder reichen nicht aus, um mindestens 24 Seiten zu füllen.", {}},
        {{4, 40}, {}, 20, "", {}},
        {{10, 12, 30}, {12}, 20, "",
         {wxString::Format(Utf8("*10 Seiten (%s)\nca. 2 Bilder pro Seite"), PageCountPrices::PriceText(10))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        TempDir folder;
        Pictures("bild", c.pictures, kLandscapePicture, &folder);
        m_prices.SetCounts(c.counts);
        m_prices.unpriced = c.unpriced;
        Open("hard");
        const std::vector<wxString> messages = Load(folder, *c.message ? 1 : 0);
        EXPECT_EQ(messages, *c.message ? std::vector<wxString>{Utf8(c.message)} : std::vector<wxString>{});
        EXPECT_EQ(ShownCounts(), c.shown);
    }
}

// A page of 2000 × 1500 at maxScaling 2 takes pictures of 1000 × 750
// pixels, upright or turned. A folder loaded again adds nothing twice, and
// only the pictures that are too small count as rejected once more.
TEST_F(ContentSelectDialogGuiTest, ResolutionDecidesAndNothingIsAddedTwice)
{
    Pictures("quer", 1, wxSize(1200, 800));
    Pictures("hoch", 1, wxSize(800, 1200));
    Pictures("klein", 1, wxSize(900, 700));
    m_prices.SetCounts({2});
    Open("hard");
    const std::vector<wxString> rejected = {Utf8("1 Bilder hatten nicht die erforderliche Auflösung für die "
                                                 "Verwendung in einem Lorvanta und wurden nicht hinzugefügt.")};
    EXPECT_EQ(Load(m_folder, 1), rejected);
    EXPECT_EQ(ListedNames(), (std::vector<wxString>{"hoch00.jpg", "quer00.jpg"}));
    EXPECT_EQ(Load(m_folder, 1), rejected);
    EXPECT_EQ(ListedNames(), (std::vector<wxString>{"hoch00.jpg", "quer00.jpg"}));
    EXPECT_EQ(m_page->FindWindow(ContentSelectDialog::ID_PICTURE_COUNT)->GetLabel(), "Bilder: 2");
}

// The marked pictures 2, 5 and 7 go from the highest index down, so that
// every index still names the picture that was marked; without a mark the
// button does nothing.
TEST_F(ContentSelectDialogGuiTest, RemovesTheMarkedPictures)
{
    Pictures("bild", 8, kLandscapePicture);
    m_prices.SetCounts({2, 4, 6, 8});
    Open("hard");
    Load(m_folder);
    ImageListBox& list = *m_page->GetPictureList();
    wxCommandEvent remove(wxEVT_BUTTON, ContentSelectDialog::ID_REMOVE_MARKED);
    m_page->ProcessWindowEvent(remove);
    EXPECT_EQ(list.GetItemCount(), 8u);
    for (int index : {2, 5, 7})
        list.Select(index);
    m_page->ProcessWindowEvent(remove);
    EXPECT_EQ(ListedNames(), (std::vector<wxString>{"bild00.jpg", "bild01.jpg", "bild03.jpg", "bild04.jpg",
                                                    "bild06.jpg"}));
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    EXPECT_EQ(m_page->FindWindow(ContentSelectDialog::ID_PICTURE_COUNT)->GetLabel(), "Bilder: 5");
    // 5 pictures on 2 to 8 pages: 2 pages take at most 8, 5 pages at least 5.
    EXPECT_EQ(ShownCounts().size(), 2u);
}

// Leaving needs pictures and a chosen page count; an empty title is asked
// about, and only Yes goes on. Nothing changes the document before that.
TEST_F(ContentSelectDialogGuiTest, LeavingChecksPicturesCountAndTitle)
{
    m_prices.SetCounts({5, 6});
    Open("hard");
    EXPECT_FALSE(Leave({"Bitte fügen Sie Bilder hinzu."}));
    Pictures("bild", 20, kLandscapePicture);
    Load(m_folder);
    // 20 pictures: 5 and 6 pages are offered, neither takes them at 3 a page.
    EXPECT_FALSE(Leave({"Bitte wählen Sie eine Seitenzahl aus."}));
    ChooseCount(6);
    EXPECT_FALSE(Leave({"Sie haben keinen Buchtitel angegeben.\nMöchten Sie trotzdem fortfahren?"}, wxID_NO));
    EXPECT_EQ(Document().GetRoot().GetPageCount(), 0u);
    EXPECT_TRUE(Leave({"Sie haben keinen Buchtitel angegeben.\nMöchten Sie trotzdem fortfahren?"}, wxID_YES));
    EXPECT_EQ(Document().GetRoot().GetPageCount(), 6u);
    EXPECT_TRUE(Document().GetRoot().IsAutoLayout());
}

// A format whose content layouts hold no picture frame offers no page count
// and cannot be left: the page says so instead of dividing by zero.
TEST_F(ContentSelectDialogGuiTest, FormatWithoutPictureFramesCannotBeFilled)
{
    Pictures("bild", 3, kLandscapePicture);
    Open("hard", MakeLayouts({"t"}));
    EXPECT_EQ(Load(m_folder, 1), std::vector<wxString>{"Dieses Format kann nicht automatisch gestaltet werden."});
    EXPECT_TRUE(ShownCounts().empty());
    SetTitle("Urlaub");
    EXPECT_FALSE(Leave({"Dieses Format kann nicht automatisch gestaltet werden."}));
    EXPECT_EQ(Document().GetRoot().GetPageCount(), 0u);
}

// A page whose layout has a landscape and a portrait frame, given the
// pictures portrait, landscape, landscape, portrait, takes the first two,
// each frame the first picture of its orientation; the next page starts at
// the third picture.
TEST_F(ContentSelectDialogGuiTest, FramesTakePicturesOfTheirOrientation)
{
    const wxSize sizes[] = {kPortraitPicture, kLandscapePicture, kLandscapePicture, kPortraitPicture};
    for (int i = 0; i < 4; ++i)
        Picture(wxString::Format("%d.jpg", i + 1), sizes[i]);
    m_prices.SetCounts({2, 4});
    Open("hard", MakeLayouts({"qh"}));
    Load(m_folder);
    SetTitle("Urlaub");
    ASSERT_TRUE(Leave());
    // The hard cover's block begins with a right page and ends with a left one.
    EXPECT_EQ(PagePictures(), (std::vector<std::vector<wxString>>{{"2.jpg", "1.jpg"}, {"3.jpg", "4.jpg"}}));
}

// Shown landscape follows the stored size, turned a quarter by the
// orientation codes 5 to 8; a square counts as portrait unless turned.
TEST_F(ContentSelectDialogGuiTest, OrientationCodesTurnTheShownShape)
{
    const struct {
        wxSize stored;
        std::initializer_list<int> codes;
        bool landscape;
    } cases[] = {
        {{1200, 800}, {1, 2, 3, 4}, true},   {{1200, 800}, {5, 6, 7, 8}, false},
        {{800, 1200}, {1, 2, 3, 4}, false},  {{800, 1200}, {5, 6, 7, 8}, true},
        {{1000, 1000}, {1, 2, 3, 4}, false}, {{1000, 1000}, {5, 6, 7, 8}, true},
    };
    for (const auto& c : cases)
        for (int code : c.codes)
            EXPECT_EQ(ContentSelectDialog::IsShownLandscape(c.stored, code), c.landscape)
                << c.stored.x << "x" << c.stored.y << " code " << code;
}

// Camera files turned by their orientation tag land in frames of their
// shown shape: the stored landscape pictures tagged 6 and 8 take portrait
// frames, those tagged 1 and 3 landscape frames.
TEST_F(ContentSelectDialogGuiTest, TaggedPicturesTakeFramesOfTheirShownShape)
{
    const int codes[] = {1, 6, 3, 8};
    for (int i = 0; i < 4; ++i) {
        const wxString path = m_folder.Path(wxString::Format("%d.jpg", i + 1));
        ASSERT_TRUE(PictureFixtures::SavePatternJpeg(path, kLandscapePicture, i + 1, 80));
        ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-overwrite_original",
                                        wxString::Format("-Orientation=%d", codes[i]), path}),
                  0);
    }
    m_prices.SetCounts({6});
    Open("heft", MakeLayouts({"q", "h"}));
    Load(m_folder);
    SetTitle("Urlaub");
    ASSERT_TRUE(Leave());
    // Stapled cover: 6 pages of which the 4 of the two inner spreads take one
    // picture each, left page first.
    BookRoot& root = Document().GetRoot();
    for (unsigned s = 0; s < 2; ++s) {
        ElementContainer& spread = *root.GetSpread(s)->GetFirstPage();
        ASSERT_EQ(spread.GetElementCount(), 2u);
        EXPECT_EQ(spread.GetElement(0)->GetSize(), kLandscapeFrame) << s;
        EXPECT_EQ(spread.GetElement(1)->GetSize(), kPortraitFrame) << s;
    }
}

// The cover pages take pictures of the cover's shape (landscape here): the
// back one searching down from two thirds of the list, the front one up
// from a third; each covers its page from the bottom-left corner. The title
// goes on the spine and, through the title layout scaled to the cover page,
// on the front cover, each in the largest size that fits.
TEST_F(ContentSelectDialogGuiTest, CoverGetsPicturesAndTitle)
{
    const wxSize sizes[] = {kPortraitPicture, kLandscapePicture, kPortraitPicture, kPortraitPicture,
                            kPortraitPicture, kLandscapePicture, kPortraitPicture};
    for (int i = 0; i < 7; ++i)
        Picture(wxString::Format("%d.jpg", i + 1), sizes[i]);
    m_prices.SetCounts({4});
    Open("hard");
    Load(m_folder);
    SetTitle("Urlaub 2026");
    ASSERT_TRUE(Leave());
    BookRoot& root = Document().GetRoot();
    FacingPages& cover = *root.GetCoverSpread();
    const ImageHolder& back = cover.GetLeftPage()->GetBackgroundElement().GetImageHolder();
    const ImageHolder& front = cover.GetRightPage()->GetBackgroundElement().GetImageHolder();
    EXPECT_EQ(PictureName(back), "2.jpg");
    EXPECT_EQ(PictureName(front), "6.jpg");
    // 1200 × 800 covers 2100 × 1600 at twice its size: 1050 of its 1200
    // columns show, from the left, and all rows.
    EXPECT_EQ(front.GetCropSize().x, 1200);
    EXPECT_EQ(front.GetCropOffset(), wxPoint(0, 0));
    EXPECT_EQ(front.GetSourceRectFor(wxSize(2100, 1600), kLandscapePicture), wxRect(0, 0, 1050, 800));

    auto* spineText = dynamic_cast<TextElement*>(root.GetSpine()->GetElement(0));
    ASSERT_TRUE(spineText);
    auto* coverText = dynamic_cast<TextElement*>(cover.GetFirstPage()->GetElement(0));
    ASSERT_TRUE(coverText);
    const wxPoint second = cover.GetSecondPageOffset();
    EXPECT_EQ(coverText->GetRect(), wxRect(second.x + 53, 107, 1680, 320));
    for (TextElement* text : {spineText, coverText}) {
        EXPECT_EQ(text->GetText(), "Urlaub 2026");
        EXPECT_TRUE(text->IsQualityOk());
        wxFont larger = text->GetFont();
        larger.SetPointSize(larger.GetPointSize() + 1);
        EXPECT_FALSE(text->FitsText("Urlaub 2026", larger, text->GetBorderWidth()));
    }
}

// With an empty title the spine's text stays empty in its font size.
TEST_F(ContentSelectDialogGuiTest, EmptyTitleKeepsTheFontSize)
{
    Pictures("bild", 4, kLandscapePicture);
    m_prices.SetCounts({4});
    Open("hard");
    Load(m_folder);
    auto* spineText = dynamic_cast<TextElement*>(Document().GetRoot().GetSpine()->GetElement(0));
    ASSERT_TRUE(spineText);
    const int size = spineText->GetFont().GetPointSize();
    ASSERT_TRUE(Leave({"Sie haben keinen Buchtitel angegeben.\nMöchten Sie trotzdem fortfahren?"}, wxID_YES));
    EXPECT_EQ(spineText->GetText(), "");
    EXPECT_EQ(spineText->GetFont().GetPointSize(), size);
}

// The book's design template gives the inner pages its backgrounds for a
// layout compatible with the book's: left pages the even entries, right
// pages the odd ones after them. A package the program does not know gives
// none.
TEST_F(ContentSelectDialogGuiTest, TemplateBackgroundsGoToTheirSides)
{
    TempDir user;
    std::string index = "<Packages><Package name=\"sommer\" displayName=\"Sommer\" baseURL=\"u\">";
    for (const char* name : {"b0.jpg", "b1.jpg", "fremd.jpg", "b2.jpg", "b3.jpg"}) {
        index += std::string("<Background name=\"") + name + "\" displayName=\"" + name +
                 "\" previewImage=\"\" hash=\"\" layout=\"" + (name[0] == 'b' ? "buch" : "anders") + "\"/>";
    }
    index += "</Package></Packages>";
    ASSERT_TRUE(PictureFixtures::WriteBytes(user.Path("lorvanta-tcache.xml"), index));
    ASSERT_TRUE(wxFileName::Mkdir(user.Path("Lorvanta-Vorlagen/sommer"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    for (const char* name : {"b0.jpg", "b1.jpg", "fremd.jpg", "b2.jpg", "b3.jpg"})
        ASSERT_TRUE(PictureFixtures::SavePatternJpeg(user.Path(wxString("Lorvanta-Vorlagen/sommer/") + name),
                                                     wxSize(200, 150), 3, 80));
    TemplateManager manager(user.Path("lorvanta-templates.xml"), user.Path("lorvanta-tcache.xml"),
                            user.Path("Lorvanta-Vorlagen"));
    manager.Reload();
    Pictures("bild", 16, kLandscapePicture);
    m_prices.SetCounts({8});
    for (const char* package : {"sommer", "winter"}) {
        SCOPED_TRACE(package);
        Open("hard");
        m_shell->templates = &manager;
        Document().GetRoot().SetPackage(package);
        Load(m_folder);
        SetTitle("Urlaub");
        ASSERT_TRUE(Leave());
        BookRoot& root = Document().GetRoot();
        int pages = 0;
        for (unsigned s = 0; s < root.GetSpreadCount(); ++s) {
            const FacingPages& spread = *root.GetSpread(s);
            for (const BookPage* page : {spread.GetLeftPage(), spread.GetRightPage()}) {
                if (!page)
                    continue;
                ++pages;
                const wxString name = PictureName(page->GetBackgroundElement().GetImageHolder());
                if (wxString(package) == "winter")
                    EXPECT_EQ(name, "");
                else if (page == spread.GetLeftPage())
                    EXPECT_TRUE(name == "b0.jpg" || name == "b2.jpg") << name;
                else
                    EXPECT_TRUE(name == "b1.jpg" || name == "b3.jpg") << name;
            }
        }
        EXPECT_EQ(pages, 8);
    }
}

// Bad files in a folder: each picture file is listed or rejected, counted
// once; what is no picture file, hidden or in a subfolder is not read. The
// list then draws every row and the book is filled without trouble.
TEST_F(ContentSelectDialogGuiTest, BadFilesAreListedOrRejectedOnce)
{
    Picture("gut.jpg", kLandscapePicture);
    ASSERT_TRUE(PictureFixtures::WriteBytes(m_folder.Path("leer.jpg"), ""));
    const std::string whole = PictureFixtures::ReadBytes(m_folder.Path("gut.jpg"));
    ASSERT_TRUE(PictureFixtures::WriteBytes(m_folder.Path("halb.jpg"), whole.substr(0, whole.size() / 3)));
    ASSERT_TRUE(PictureFixtures::WriteBytes(m_folder.Path("text.png"), "kein Bild"));
    ASSERT_TRUE(PictureFixtures::SavePng(PictureFixtures::Pattern(kPortraitPicture), m_folder.Path("png.jpg")));
    ASSERT_EQ(PictureFixtures::Run({"convert", "-size", "1200x800", "gradient:red-blue", "-colorspace", "CMYK",
                                    m_folder.Path("cmyk.jpg")}),
              0);
    ASSERT_EQ(PictureFixtures::Run({"convert", "-size", "1200x800", "gradient:red-blue", "-depth", "16",
                                    m_folder.Path("tief.tif")}),
              0);
    Picture(".versteckt.jpg", kLandscapePicture);
    Picture("notiz.txt", kLandscapePicture);
    ASSERT_TRUE(wxMkdir(m_folder.Path("unter.jpg")));
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_folder.Path("unter.jpg/drin.jpg"), kLandscapePicture, 1, 80));
    m_prices.SetCounts({2, 4, 6});
    Open("hard");
    const std::vector<wxString> messages = Load(m_folder, 1);
    EXPECT_EQ(messages, std::vector<wxString>{Utf8("3 Bilder hatten nicht die erforderliche Auflösung für die "
                                                   "Verwendung in einem Lorvanta und wurden nicht hinzugefügt.")});
    EXPECT_EQ(ListedNames(), (std::vector<wxString>{"cmyk.jpg", "gut.jpg", "png.jpg", "tief.tif"}));
    ImageListBox& list = *m_page->GetPictureList();
    for (size_t row = 0; row < list.GetItemCount(); ++row) {
        list.ScrollToRow(row);
        list.Update();
        WaitForEvents([&] { return list.GetImage(int(row))->GetCachedImageSize() != wxSize(0, 0); }, 5000);
    }
    SetTitle("Urlaub");
    EXPECT_TRUE(Leave());
}

// A folder without picture files runs a loading run that adds nothing.
TEST_F(ContentSelectDialogGuiTest, FolderWithoutPicturesAddsNothing)
{
    ASSERT_TRUE(PictureFixtures::WriteBytes(m_folder.Path("liesmich.txt"), "Hallo"));
    Open("hard");
    EXPECT_TRUE(Load(m_folder).empty());
    EXPECT_TRUE(Load(m_originals).empty());
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_EQ(m_page->FindWindow(ContentSelectDialog::ID_PICTURE_COUNT)->GetLabel(), "Bilder: 0");
    EXPECT_TRUE(ShownCounts().empty());
}

} // namespace
