// The automatic-fill page on a new photo book of a test layout: pages of
// 2000 × 1500 at maxScaling 2, content layouts of one to four landscape
// (900 × 600) and portrait (600 × 900) frames and a title layout, the
// separate cover "hard" (cover pages 2100 × 1600, a spine with a text frame)
// and "heft" (cover pages inside the page block); and on the demo tenant's
// photo books with its own layouts and price list. The pictures are files
// the test writes, loaded through the page's own preload run.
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
#include "catalogue/PriceListFile.h"
#include "catalogue/SpineVariant.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefsFile.h"
#include "controls/LargeCustomButton.h"
#include "controls/pickers/ImageListBox.h"
#include "dialogs/MainDialog.h"
#include "foundation/Numbers.h"
#include "render/AGGContext.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"
#include "workmodes/NewProductRequest.h"

#include "../book/StubApplicationShell.h"
#include "../dialogs/DialogDriving.h"
#include "../render/AGGTestSupport.h"
#include "AutoFillProducts.h"
#include "PageCountPrices.h"
#include "support/DemoBookFactory.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/PaintedPicture.h"
#include "support/WaitForEvents.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <memory>
#include <numeric>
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
        // The turns that stand camera pictures upright, as start-up registers them.
        RegisterBuiltinObjects();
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
        return OpenOn(std::make_unique<BookFactory>(1, "", "", layouts, &m_pictures), &m_prices, "buch", cover,
                      automatic);
    }

    // The same for a demo photo book, with the demo tenant's layouts and
    // price list.
    ContentSelectDialog& OpenDemo(const wxString& layout, const wxString& cover)
    {
        if (!m_demoPrices.GetPriceModel()) {
            m_prefsFile.Load();
            EXPECT_TRUE(m_demoPrices.Load());
        }
        return OpenOn(MakeDemoBookFactory(&m_pictures), m_demoPrices.GetPriceModel(), layout, cover, true);
    }

    ContentSelectDialog& OpenOn(std::unique_ptr<BookFactory> factory, const PriceModel* prices, const wxString& layout,
                                const wxString& cover, bool automatic)
    {
        Close();
        // The old shell goes first: it puts back the shell it found.
        m_shell.reset();
        m_factory = std::move(factory);
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->pictures = &m_pictures;
        m_shell->prices = prices;
        m_request.SetPageLayout(layout);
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
        dynamic_cast<wxTextCtrl*>(m_page->FindWindow(ContentSelectDialog::ID_TITLE))->ChangeValue(title);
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

    // The picture boxes of each page of the inner spreads, in their order.
    std::vector<std::vector<ImageElement*>> InnerPageBoxes()
    {
        std::vector<std::vector<ImageElement*>> pages;
        BookRoot& root = Document().GetRoot();
        for (unsigned s = 0; s < root.GetSpreadCount(); ++s) {
            FacingPages& spread = *root.GetSpread(s);
            const wxPoint second = spread.GetSecondPageOffset();
            std::vector<ImageElement*> left;
            std::vector<ImageElement*> right;
            ElementContainer& page = *spread.GetFirstPage();
            const bool two = spread.GetLeftPage() && spread.GetRightPage();
            for (size_t i = 0; i < page.GetElementCount(); ++i) {
                auto* image = dynamic_cast<ImageElement*>(page.GetElement(i));
                if (!image)
                    continue;
                const int centre = image->GetRect().x + image->GetRect().width / 2;
                (two && centre >= second.x ? right : left).push_back(image);
            }
            pages.push_back(left);
            if (two)
                pages.push_back(right);
        }
        return pages;
    }

    // The pictures of each page of the inner spreads, in their box order;
    // boxes without a picture as "-".
    std::vector<std::vector<wxString>> PagePictures()
    {
        std::vector<std::vector<wxString>> pages;
        for (const std::vector<ImageElement*>& boxes : InnerPageBoxes()) {
            pages.emplace_back();
            for (const ImageElement* image : boxes) {
                const wxString name = PictureName(image->GetImageHolder());
                pages.back().push_back(name.empty() ? wxString("-") : name);
            }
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
    TempDir m_user;
    UserPrefsFile m_prefsFile{m_user.Path("lorvanta.xml")};
    PriceListFile m_demoPrices{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefsFile};
};

// A camera picture as the user sees it: its quarters red, green (top),
// blue and yellow (bottom), so that its top-left corner tells whether it
// stands upright.
const wxColour kQuarters[] = {{220, 30, 30}, {30, 180, 30}, {30, 30, 220}, {230, 210, 30}};

wxImage QuarteredPicture(const wxSize& shown)
{
    wxImage picture(shown);
    const int w = shown.x / 2;
    const int h = shown.y / 2;
    const wxRect quarters[] = {{0, 0, w, h}, {w, 0, shown.x - w, h}, {0, h, w, shown.y - h},
                               {w, h, shown.x - w, shown.y - h}};
    for (int q = 0; q < 4; ++q)
        picture.SetRGB(quarters[q], kQuarters[q].Red(), kQuarters[q].Green(), kQuarters[q].Blue());
    return picture;
}

// Which quarter's colour a pixel shows; -1 for none.
int QuarterOf(const wxColour& colour)
{
    for (int q = 0; q < 4; ++q)
        if (ColoursMatch(colour, kQuarters[q], 60))
            return q;
    return -1;
}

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

// A picture that no layout fits takes the nearest one, cropped to its
// frame, and the next page goes on after it: with portrait frames only,
// landscape pictures fill them from their left edge, and every picture
// lands on a page of its own, in order.
TEST_F(ContentSelectDialogGuiTest, PictureNoLayoutFitsTakesTheNearestOne)
{
    const wxSize sizes[] = {kLandscapePicture, kPortraitPicture, kLandscapePicture, kPortraitPicture};
    for (int i = 0; i < 4; ++i)
        Picture(wxString::Format("%d.jpg", i + 1), sizes[i]);
    m_prices.SetCounts({4});
    Open("hard", MakeLayouts({"h"}));
    Load(m_folder);
    SetTitle("Urlaub");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(PagePictures(), (std::vector<std::vector<wxString>>{{"1.jpg"}, {"2.jpg"}, {"3.jpg"}, {"4.jpg"}}));
    const std::vector<std::vector<ImageElement*>> boxes = InnerPageBoxes();
    ASSERT_FALSE(boxes.empty() || boxes[0].empty());
    EXPECT_EQ(boxes[0][0]->GetImageHolder().GetSourceRectFor(kPortraitFrame, kLandscapePicture),
              wxRect(0, 0, 533, 800));
}

// Eight landscape pictures on four pages of two frames, with no layout of
// two landscape frames: a page that took one picture would leave more than
// the pages after it hold, so each page takes two, one of them cropped
// into the portrait frame, and none is left out.
TEST_F(ContentSelectDialogGuiTest, EveryPictureLandsWhenNoPageCanLeaveOneToTheNext)
{
    Pictures("bild", 8, kLandscapePicture);
    m_prices.SetCounts({4});
    Open("hard", MakeLayouts({"q", "h", "qh"}));
    Load(m_folder);
    SetTitle("Urlaub");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(PagePictures(), (std::vector<std::vector<wxString>>{{"bild00.jpg", "bild01.jpg"},
                                                                   {"bild02.jpg", "bild03.jpg"},
                                                                   {"bild04.jpg", "bild05.jpg"},
                                                                   {"bild06.jpg", "bild07.jpg"}}));
}

// Every demo photo book filled from a folder of 40 camera pictures in
// landscape and portrait, some of them turned by their orientation tag:
// the page selected at first is taken, every picture stands on exactly one
// inner page, the pages in the pictures' order, every picture box shows a
// picture in a frame of the picture's own shape, and each shows it upright
// (its top-left corner red, its bottom-right one yellow).
TEST_F(ContentSelectDialogGuiTest, DemoPhotoBooksPlaceEveryPictureUpright)
{
    // The stored picture and its tag for each shown shape; a tagged file
    // holds the picture turned back, as a turned camera writes it.
    const wxSize landscape(2700, 1800);
    const wxSize portrait(1800, 2700);
    const struct {
        const char* name;
        wxSize shown;
        int orientation;
    } kinds[] = {{"quer", landscape, 1}, {"hoch", portrait, 1},  {"gedreht6", portrait, 6},
                 {"kopf", landscape, 3}, {"gedreht8", portrait, 8}, {"hoch6", landscape, 6}};
    for (const auto& kind : kinds) {
        wxImage stored = QuarteredPicture(kind.shown);
        if (kind.orientation == 3)
            stored = stored.Rotate180();
        else if (kind.orientation == 6)
            stored = stored.Rotate90(false);
        else if (kind.orientation == 8)
            stored = stored.Rotate90(true);
        const wxString path = m_originals.Path(wxString(kind.name) + ".jpg");
        ASSERT_TRUE(PictureFixtures::SaveJpeg(stored, path, 80));
        if (kind.orientation != 1) {
            ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-overwrite_original",
                                            wxString::Format("-Orientation=%d", kind.orientation), path}),
                      0);
        }
    }
    // Runs of either shape, and single ones between them.
    const char pattern[] = "0012345013342250011423450321154302144053";
    const int count = static_cast<int>(sizeof(pattern) - 1);
    for (int i = 0; i < count; ++i) {
        const wxString original = m_originals.Path(wxString(kinds[pattern[i] - '0'].name) + ".jpg");
        ASSERT_TRUE(wxCopyFile(original, m_folder.Path(wxString::Format("bild%02d.jpg", i))));
    }

    const struct {
        const char* layout;
        const char* cover;
    } books[] = {{"A4-hoch", "hard"}, {"A4-hoch", "layflat"}, {"A4-hoch", "heft"},
                 {"quadrat-30", "hard"}, {"quadrat-30", "soft"}};
    for (const auto& book : books) {
        SCOPED_TRACE(std::string(book.layout) + " " + book.cover);
        OpenDemo(book.layout, book.cover);
        EXPECT_TRUE(Load(m_folder).empty());
        ASSERT_EQ(m_page->GetPictureList()->GetItemCount(), static_cast<size_t>(count));
        SetTitle(Utf8("Sommer & Meer"));
        ASSERT_TRUE(Leave()) << "a page count is selected";
        std::vector<int> placed;
        for (const std::vector<ImageElement*>& page : InnerPageBoxes()) {
            std::vector<int> onPage;
            for (const ImageElement* box : page) {
                const wxString name = PictureName(box->GetImageHolder());
                ASSERT_FALSE(name.empty()) << "a picture box without a picture";
                const int index = wxAtoi(name.Mid(4, 2));
                onPage.push_back(index);
                const wxSize shown = kinds[pattern[index] - '0'].shown;
                EXPECT_EQ(box->GetSize().x > box->GetSize().y, shown.x > shown.y)
                    << name << " in a frame of its own shape";
                const wxSize size(60, std::max(1, 60 * box->GetSize().y / box->GetSize().x));
                wxImage drawn = Canvas(size.x, size.y);
                {
                    AGGContext context(&drawn, wxRect(size));
                    box->GetImageHolder().Draw(context, wxRect(size));
                }
                EXPECT_EQ(QuarterOf(PixelAt(drawn, size.x / 10, size.y / 10)), 0) << name << " top left";
                EXPECT_EQ(QuarterOf(PixelAt(drawn, size.x * 9 / 10, size.y * 9 / 10)), 3) << name << " bottom right";
            }
            std::sort(onPage.begin(), onPage.end());
            placed.insert(placed.end(), onPage.begin(), onPage.end());
        }
        std::vector<int> all(count);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(placed, all) << "each picture on one page, the pages in order";
    }
}

} // namespace
