// The new-product wizards of the seven kinds: which pages each shows in which
// style, with which texts, the request's presets, the host dialog, and the
// document handed back after finishing or cancelling. The pages here are
// stand-ins registered as the wizard library registers the real ones; they
// record what they were made with and make documents as the real ones do.
#include "../book/DemoProducts.h"
#include "../book/StubApplicationShell.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/GuiStyle.h"
#include "dialogs/MainDialog.h"
#include "dialogs/MainDialogPlugin.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "workmodes/NewProductRequest.h"
#include "workmodes/NewProductWizard.h"
#include "workmodes/WizardPageMakers.h"
#include "workmodes/WorkModes.h"
#include "workmodes/WorkMode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Page = WizardPageKind;

const Page kAllPages[] = {Page::PageLayoutSelect, Page::CoverSelect,     Page::PageCountSelect, Page::CopyCountSelect,
                          Page::CalendarData,     Page::TemplateSelect2, Page::TemplateSelect,  Page::ContentSelect,
                          Page::NewBook,          Page::NewCalendar,     Page::NewCanvas,       Page::NewPostcard,
                          Page::NewFlipchart};

// The page kinds of the flow's steps, in step order, for comparing a whole flow with one list.
std::vector<Page> PagesOf(const WizardFlow& flow)
{
    std::vector<Page> pages;
    for (const WizardStep& step : flow.steps)
        pages.push_back(step.page);
    return pages;
}

// The expected plan for one product kind. It holds the Tessaline page list and the one list that
// both the Default and KVR styles must give, plus the empty label and bitmap expected on the step
// named in the test.
struct FlowCase
{
    ProductType kind;
    const char* title;
    std::vector<Page> tessaline;
    std::vector<Page> standard;
    const char* emptyLabel;
    const char* emptyBitmap;
};

// The cover and page count that ApplyPresets must leave on a fresh request of the kind.
struct PresetCase
{
    ProductType kind;
    const char* cover;
    uint64_t pages;
};

TEST(NewProductWizardTest, PresetsTheCoverOfCardsAndCanvasAndTheCalendarsTwelvePages)
{
    // Book and flipchart keep an empty cover; the calendar gets "Spiralbindung" and 12 pages;
    // every other kind gets the cover "keine"; no kind but the calendar gets a page count.
    const PresetCase cases[] = {
        {ProductType::Book, "", 0},         {ProductType::Calendar, "Spiralbindung", 12},
        {ProductType::Postcard, "keine", 0}, {ProductType::Greetingcard, "keine", 0},
        {ProductType::Foldingcard, "keine", 0}, {ProductType::Flipchart, "", 0},
        {ProductType::Canvas, "keine", 0},
    };
    for (const PresetCase& c : cases) {
        NewProductRequest request(c.kind);
        NewProductWizard::ApplyPresets(request);
        EXPECT_EQ(c.cover, request.GetCover()) << static_cast<int>(c.kind);
        EXPECT_EQ(c.pages, request.GetPageCount()) << static_cast<int>(c.kind);
    }
}

// What a stand-in page was made with.
struct MadePage
{
    // The request is kept as a pointer so the test can check that every page of one run got the
    // same request.
    Page kind;
    NewProductRequest* request;
    const GuiStyle* style;
    MainDialog* host;
    wxString headline;
};

// A stand-in page: leaving it forwards makes the request's document anew
// from the demo photo book it chooses, as the pages that create documents do.
class StandInPage : public MainDialogPlugin
{
public:
    // The page keeps references to the request and to the fixture's document list, so both must
    // outlive it.
    StandInPage(const WizardPageArgs& args, std::vector<Book*>& made)
        : MainDialogPlugin(args.style, args.host), m_request(args.request), m_made(made)
    {
    }

    // Every leave appends its result, even a null one, so the fixture's list counts the leaves.
    // The page reports failure when no document came.
    bool OnLeave() override
    {
        m_request.SetPageLayout("A4-hoch");
        m_request.SetCover("layflat");
        m_request.SetPageCount(24);
        Book* document = m_request.CreateDocument();
        m_made.push_back(document);
        return document != nullptr;
    }

private:
    NewProductRequest& m_request;
    std::vector<Book*>& m_made;
};

class NewProductWizardGuiTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        // The shell is given the fixture's style, and the finishing test expects each page to
        // receive exactly that style.
        m_shell = std::make_unique<StubApplicationShell>(m_factory.get());
        m_shell->style = m_style.get();
        for (const Page page : kAllPages) {
            WizardPageMakers::Register(page, [this, page](const WizardPageArgs& args) {
                m_pages.push_back({page, &args.request, args.style, args.host, args.headline});
                return new StandInPage(args, m_documents);
            });
        }
    }

    void TearDown() override
    {
        // Clearing the makers keeps any lambda that still points at this fixture from outliving
        // it.
        for (const Page page : kAllPages)
            WizardPageMakers::Register(page, nullptr);
        // The shell points at the base's factory and style, so it is dropped before the base
        // tear-down runs.
        m_shell.reset();
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    // Leaves every page forwards, then finishes.
    static int Finish(wxDialog& dialog)
    {
        // Each Proceed(1) leaves the current page forwards and so creates a document. The loop
        // stops once the host is no longer modal, which is after the last page.
        auto& host = static_cast<MainDialog&>(dialog);
        while (host.IsModal())
            host.Proceed(1);
        return wxID_NONE;
    }

    std::unique_ptr<StubApplicationShell> m_shell;
    std::vector<MadePage> m_pages;
    std::vector<Book*> m_documents;
};

// The texts come from the fixture resources the fixture reads first.
TEST_F(NewProductWizardGuiTest, EachKindHasItsPagesInEachStyle)
{
    // Greeting and folding cards reuse the postcard page. Canvas shares the card bitmap with the
    // three card kinds. The empty texts sit on the last Tessaline step but on the second standard
    // step.
    const FlowCase cases[] = {
        {ProductType::Book, "Neues Lorvanta erstellen",
         {Page::PageLayoutSelect, Page::CoverSelect, Page::PageCountSelect, Page::TemplateSelect2},
         {Page::NewBook, Page::TemplateSelect, Page::ContentSelect}, "Leeres Lorvanta", "empty-book"},
        {ProductType::Calendar, "Neuen Kalender erstellen",
         {Page::PageLayoutSelect, Page::CalendarData, Page::TemplateSelect2}, {Page::NewCalendar, Page::TemplateSelect},
         "Leerer Kalender", "empty-calendar"},
        {ProductType::Postcard, "Neue Postkarte erstellen",
         {Page::PageLayoutSelect, Page::CopyCountSelect, Page::TemplateSelect2},
         {Page::NewPostcard, Page::TemplateSelect}, "Leere Postkarte", "empty-card"},
        {ProductType::Greetingcard, "Neue Grußkarte erstellen",
         {Page::PageLayoutSelect, Page::CopyCountSelect, Page::TemplateSelect2},
         {Page::NewPostcard, Page::TemplateSelect}, "Leere Grußkarte", "empty-card"},
        {ProductType::Foldingcard, "Neue Klappkarte erstellen",
         {Page::PageLayoutSelect, Page::CopyCountSelect, Page::TemplateSelect2},
         {Page::NewPostcard, Page::TemplateSelect}, "Leere Klappkarte", "empty-card"},
        {ProductType::Flipchart, "Neues Flipchart erstellen",
         {Page::PageLayoutSelect, Page::CoverSelect, Page::CopyCountSelect, Page::TemplateSelect2},
         {Page::NewFlipchart, Page::TemplateSelect}, "Leeres Flipchart", "empty-chart"},
        {ProductType::Canvas, "Neue Leinwand erstellen",
         {Page::PageLayoutSelect, Page::CopyCountSelect, Page::TemplateSelect2},
         {Page::NewCanvas, Page::TemplateSelect}, "Leere Leinwand", "empty-card"},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.title);
        const WizardFlow tessaline = NewProductWizard::Plan(c.kind, GuiStyleKind::Tessaline);
        EXPECT_EQ(wxString::FromUTF8(c.title), tessaline.title);
        // No Tessaline flow is framed; among the standard flows only the flipchart is.
        EXPECT_FALSE(tessaline.framed);
        EXPECT_EQ(c.tessaline, PagesOf(tessaline));
        EXPECT_EQ(wxString::FromUTF8(c.emptyLabel), tessaline.steps.back().emptyLabel);
        EXPECT_EQ(c.emptyBitmap, tessaline.steps.back().emptyBitmap);
        // Both non-Tessaline styles must give the same plan.
        for (const GuiStyleKind style : {GuiStyleKind::Default, GuiStyleKind::KVR}) {
            const WizardFlow standard = NewProductWizard::Plan(c.kind, style);
            EXPECT_EQ(wxString::FromUTF8(c.title), standard.title);
            EXPECT_EQ(c.kind == ProductType::Flipchart, standard.framed);
            EXPECT_EQ(c.standard, PagesOf(standard));
            EXPECT_EQ(wxString::FromUTF8(c.emptyLabel), standard.steps[1].emptyLabel);
            EXPECT_EQ(c.emptyBitmap, standard.steps[1].emptyBitmap);
        }
    }
}

TEST_F(NewProductWizardGuiTest, FinishingAnswersTheDocumentTheRequestHoldsAtTheEnd)
{
    // Makes FindWorkMode below find the book's work mode, which runs the wizard.
    RegisterWorkModes();
    DialogAnswers answers(DialogAnswers::For<MainDialog>());
    wxString title;
    // This starts as true, so the false check below passes only if the answer ran and saw no
    // frame.
    bool framed = true;
    answers.AnswerShown([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        framed = static_cast<MainDialog&>(dialog).GetFrame() != nullptr;
        return Finish(dialog);
    });
    HeldBook book(FindWorkMode(static_cast<int>(ProductType::Book))->RunNewProductWizard(m_frame));

    // Three pages, the first being NewBook, is the book flow in the fixture's style, since Finish
    // leaves each page once.
    ASSERT_EQ(3u, m_pages.size());
    EXPECT_EQ(Page::NewBook, m_pages[0].kind);
    EXPECT_EQ(ResourceRegistry::GetString("newBookHeadline"), m_pages[0].headline);
    // Checked as well so the equality above cannot pass with two empty strings.
    EXPECT_FALSE(m_pages[0].headline.empty());
    EXPECT_EQ(m_style.get(), m_pages[0].style);
    // The first and last pages share one request and one host.
    EXPECT_EQ(m_pages[0].request, m_pages[2].request);
    EXPECT_EQ(m_pages[0].host, m_pages[2].host);
    EXPECT_EQ(wxS("Neues Lorvanta erstellen"), title);
    EXPECT_FALSE(framed);
    // Every page made a document in turn; the last one is the answer, and
    // the caller holds its only reference.
    ASSERT_EQ(3u, m_documents.size());
    ASSERT_TRUE(book);
    // The request dropped each earlier document when it made the next one. The last one's single
    // reference now belongs to HeldBook.
    EXPECT_EQ(m_documents.back(), book.get());
    EXPECT_EQ(1, book->GetRefCount());
}

TEST_F(NewProductWizardGuiTest, CancellingOnTheLastPageReleasesTheDocumentMadeSoFar)
{
    DialogAnswers answers(DialogAnswers::For<MainDialog>());
    Book* made = nullptr;
    answers.AnswerShown([&](wxDialog& dialog) {
        auto& host = static_cast<MainDialog&>(dialog);
        // On the calendar's two-page flow, this leaves NewCalendar and makes a document. The host
        // now stands on the last page.
        host.Proceed(1);
        made = m_documents.back();
        // The extra reference keeps the document observable after the wizard gives its own
        // reference back.
        made->IncRef();
        // Ends the host as a cancel does, so Run answers null.
        host.Proceed(0);
        return wxID_NONE;
    });
    EXPECT_EQ(nullptr, NewProductWizard::Run(ProductType::Calendar, m_frame));

    ASSERT_TRUE(made);
    HeldBook ours(made);
    // Only the test's reference remains, so the wizard released its own; HeldBook takes that last
    // one.
    EXPECT_EQ(1, made->GetRefCount());
    // Both pages were made, even though only the first was left.
    ASSERT_EQ(2u, m_pages.size());
    EXPECT_EQ(Page::NewCalendar, m_pages[0].kind);
}

TEST_F(NewProductWizardGuiTest, TheFlipchartsHostIsFramedAndOnlyItsTemplatePageHasAHeadline)
{
    DialogAnswers answers(DialogAnswers::For<MainDialog>());
    // Starts as false, so the true check below proves the answer ran.
    bool framed = false;
    answers.AnswerShown([&](wxDialog& dialog) {
        framed = static_cast<MainDialog&>(dialog).GetFrame() != nullptr;
        return Finish(dialog);
    });
    HeldBook book(NewProductWizard::Run(ProductType::Flipchart, m_frame));

    EXPECT_TRUE(framed);
    ASSERT_EQ(2u, m_pages.size());
    // Only the second page, the template page, gets a headline, "Ihr Flipchart".
    EXPECT_TRUE(m_pages[0].headline.empty());
    EXPECT_EQ(wxS("Ihr Flipchart"), m_pages[1].headline);
}

TEST_F(NewProductWizardGuiTest, AFlowWithAPageNobodyMakesShowsNothing)
{
    // Both canvas flows include TemplateSelect, so with its maker cleared, no page of the flow can
    // be made.
    WizardPageMakers::Register(Page::TemplateSelect, nullptr);
    DialogAnswers answers(DialogAnswers::For<MainDialog>());
    EXPECT_EQ(nullptr, NewProductWizard::Run(ProductType::Canvas, m_frame));
    EXPECT_EQ(0, answers.GetShownCount());
    // Not even NewCanvas, which comes before the missing page, was made, and no host was shown.
    EXPECT_TRUE(m_pages.empty());
}

} // namespace
