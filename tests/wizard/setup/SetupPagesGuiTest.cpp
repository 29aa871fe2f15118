// The setup pages as the wizard makes them, through the registered makers:
// each kind's page with its headline, and "Abbrechen" on every page ending
// the host with 0, the code of a cancelled wizard, without asking the page.
#include "SetupPageFixture.h"

#include "controls/InfoPanel.h"
#include "workmodes/WizardPageMakers.h"
#include "wizard/setup/NewBookDialog.h"
#include "wizard/setup/NewCalendarDialog.h"
#include "wizard/setup/NewCanvasDialog.h"
#include "wizard/setup/NewFlipchartDialog.h"
#include "wizard/setup/NewPostcardDialog.h"
#include "wizard/setup/SetupPages.h"
#include "wizard/CalendarDataDialog.h"
#include "wizard/ContentSelectDialog.h"
#include "wizard/CopyCountSelectDialog.h"
#include "wizard/CoverSelectDialog.h"
#include "wizard/PageCountSelectDialog.h"
#include "wizard/PageLayoutSelectDialog.h"
#include "wizard/TemplateSelectDialog.h"
#include "wizard/TemplateSelectDialog2.h"
#include "wizard/WizardPages.h"

#include "support/windows/DialogAnswers.h"

namespace {

class SetupPagesGuiTest : public SetupPageTest
{
protected:
    void TearDown() override
    {
        // Registering an empty maker is how a kind is cleared. The tear-down clears only the five
        // setup kinds; the test that registers every kind clears the rest itself.
        for (const auto& page : kPages)
            WizardPageMakers::Register(page.kind, {});
        SetupPageTest::TearDown();
    }

    // One setup page: the kind its maker is registered under, the product its request is made for,
    // a check of the page's class, and whether the page shows the headline in an info panel.
    struct Page
    {
        WizardPageKind kind;
        ProductType product;
        bool (*isPage)(MainDialogPlugin*);
        bool headline;
    };
    // Tells whether page is of class T, so each row of kPages can name the class its kind's maker
    // must make.
    template <class T>
    static bool Is(MainDialogPlugin* page)
    {
        return dynamic_cast<T*>(page) != nullptr;
    }
    // Greeting cards get the postcard page, and only the flipchart page shows no headline.
    static constexpr Page kPages[] = {
        {WizardPageKind::NewBook, ProductType::Book, Is<NewBookDialog>, true},
        {WizardPageKind::NewCalendar, ProductType::Calendar, Is<NewCalendarDialog>, true},
        {WizardPageKind::NewCanvas, ProductType::Canvas, Is<NewCanvasDialog>, true},
        {WizardPageKind::NewPostcard, ProductType::Greetingcard, Is<NewPostcardDialog>, true},
        {WizardPageKind::NewFlipchart, ProductType::Flipchart, Is<NewFlipchartDialog>, false},
    };

    // The page of kind made by its maker as the first page of a new host.
    MainDialogPlugin* MakeRegistered(const Page& page)
    {
        // The host goes into m_hosts so that the fixture's tear-down deletes it.
        auto* host = new MainDialog(false, m_style.get(), m_frame, "Lorvanta");
        m_hosts.push_back(host);
        // Each page gets a fresh request, so Request() names the one just made and no two hosts
        // share one.
        m_requests.push_back(std::make_unique<NewProductRequest>(page.product));
        // Every kind gets the headline "Kopfzeile", which the headline test then looks for as the
        // page's only info text.
        const WizardPageArgs args{Request(), m_style.get(), host, "Kopfzeile", "leer", "empty-book"};
        MainDialogPlugin* made = WizardPageMakers::Make(page.kind, args);
        // A null result from the maker adds nothing to the host and is handed back for the caller
        // to assert on.
        if (made)
            host->AddPage(made);
        return made;
    }

    // The texts of the page's info panels.
    static std::vector<std::string> InfoTexts(wxWindow* page)
    {
        std::vector<std::string> texts;
        // Only direct children are searched, so an info panel nested inside another child is not
        // counted.
        for (wxWindow* child : page->GetChildren())
            if (auto* info = dynamic_cast<InfoPanel*>(child))
                texts.push_back(info->GetTextBlock().GetText().utf8_string());
        return texts;
    }
};

TEST_F(SetupPagesGuiTest, RegisteredMakersMakeEachPageWithItsHeadline)
{
    // Installs the makers of the five kinds in kPages, which the fixture's tear-down clears again.
    RegisterSetupPages();
    for (const Page& page : kPages) {
        SCOPED_TRACE(static_cast<int>(page.kind));
        MainDialogPlugin* made = MakeRegistered(page);
        ASSERT_TRUE(made);
        EXPECT_TRUE(page.isPage(made));
        EXPECT_EQ(made->GetHost(), m_hosts.back());
        // A page with a headline must hold exactly one info panel, with "Kopfzeile"; the flipchart
        // page must hold none.
        EXPECT_EQ(InfoTexts(made), page.headline ? std::vector<std::string>{"Kopfzeile"} : std::vector<std::string>{});
    }
}

TEST_F(SetupPagesGuiTest, CancelEndsTheWizardOnEveryPage)
{
    RegisterSetupPages();
    for (const Page& page : kPages) {
        SCOPED_TRACE(static_cast<int>(page.kind));
        MainDialogPlugin* made = MakeRegistered(page);
        DialogAnswers answers(DialogAnswers::For<MainDialog>());
        // The answer runs while the host is shown modally and presses the page's cancel button
        // from inside it.
        answers.AnswerShown([made](wxDialog&) {
            Press(DialogButton(made, wxID_CANCEL));
            // The host is ended by the press, and ShowModal is checked for 0 below rather than for
            // this returned value.
            return static_cast<int>(wxID_NONE);
        });
        EXPECT_EQ(made->GetHost()->ShowModal(), 0);
        // Cancelling leaves the request without a document.
        EXPECT_FALSE(Request().GetDocument());
    }
}

// Start-up registers a maker for every page the flows name; each makes its
// own page class. The pages are made behind a first page, so none is entered.
TEST_F(SetupPagesGuiTest, StartUpRegistersEveryPageOfTheFlows)
{
    // Every kind the flows name, each paired with the page class its start-up maker must make.
    const std::pair<WizardPageKind, bool (*)(MainDialogPlugin*)> pages[] = {
        {WizardPageKind::PageLayoutSelect, Is<PageLayoutSelectDialog>},
        {WizardPageKind::CoverSelect, Is<CoverSelectDialog>},
        {WizardPageKind::PageCountSelect, Is<PageCountSelectDialog>},
        {WizardPageKind::CopyCountSelect, Is<CopyCountSelectDialog>},
        {WizardPageKind::CalendarData, Is<CalendarDataDialog>},
        {WizardPageKind::TemplateSelect2, Is<TemplateSelectDialog2>},
        {WizardPageKind::TemplateSelect, Is<TemplateSelectDialog>},
        {WizardPageKind::ContentSelect, Is<ContentSelectDialog>},
        {WizardPageKind::NewBook, Is<NewBookDialog>},
        {WizardPageKind::NewCalendar, Is<NewCalendarDialog>},
        {WizardPageKind::NewCanvas, Is<NewCanvasDialog>},
        {WizardPageKind::NewPostcard, Is<NewPostcardDialog>},
        {WizardPageKind::NewFlipchart, Is<NewFlipchartDialog>},
    };
    RegisterWizardPages();
    // One book request serves every kind, since the test checks only which class each maker makes.
    NewProductRequest request(ProductType::Book);
    for (const auto& [kind, isPage] : pages) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto* host = new MainDialog(false, m_style.get(), m_frame, "Lorvanta");
        m_hosts.push_back(host);
        host->AddPage(new MainDialogPlugin(m_style.get(), host));
        const WizardPageArgs args{request, m_style.get(), host, "Kopfzeile", "leer", "empty-book"};
        MainDialogPlugin* made = WizardPageMakers::Make(kind, args);
        ASSERT_TRUE(made);
        host->AddPage(made);
        EXPECT_TRUE(isPage(made));
        // Each kind is cleared right after its check, because the fixture's tear-down clears only
        // the five setup kinds.
        WizardPageMakers::Register(kind, {});
    }
}

} // namespace
