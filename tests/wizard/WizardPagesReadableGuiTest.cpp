// The start page and every product's new-product wizard as a user sees them
// on the demo tenant, looked at with the readable-window check: the start
// page with the demo's A4 hard-cover book among the recent files under a
// long name with an "&" (the marked entry on the list's selection colour),
// and each page of each flow in the demo's style, the template pages
// offering the demo's templates for the products made on the setup pages;
// and the start page of the style "Tessaline" on the demo packed with it.
#include "book/Book.h"
#include "catalogue/TemplateManager.h"
#include "dialogs/MainDialog.h"
#include "wizard/ProductSelectDialog.h"
#include "wizard/WelcomeDialog.h"
#include "wizard/WizardPages.h"
#include "workmodes/NewProductRequest.h"
#include "workmodes/NewProductWizard.h"
#include "workmodes/WizardPageMakers.h"
#include "workmodes/WorkModes.h"
#include "wizard/setup/ChoiceColumn.h"
#include "controls/CustomButton.h"

#include "../book/DemoTenantWindowTest.h"
#include "../dialogs/DialogDriving.h"

#include <gtest/gtest.h>
#include <wx/docview.h>

namespace {
// The products the setup pages make, one of each kind in the demo's
// catalogue.
struct Product
{
    ProductType kind;
    const char* layout;
    const char* cover;
    unsigned pages;
    // The photo book's automatic fill: its template page offers background
    // packages, and the fill page follows.
    bool fromPictures = false;
};

const Product kProducts[] = {
    {ProductType::Book, "A4-hoch", "hard", 24},
    {ProductType::Book, "A4-hoch", "hard", 0, true},
    {ProductType::Calendar, "wand-a3", "Spiralbindung", 12},
    {ProductType::Postcard, "postkarte-a6", "keine", 0},
    {ProductType::Greetingcard, "grusskarte-a6", "keine", 0},
    {ProductType::Foldingcard, "klappkarte-a6", "keine", 0},
    {ProductType::Flipchart, "flipchart-a5", "weiss", 0},
    {ProductType::Canvas, "leinwand-30x20", "keine", 0},
};

void FindColumns(wxWindow& window, std::vector<ChoiceColumn*>& columns)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* column = dynamic_cast<ChoiceColumn*>(child))
            columns.push_back(column);
        FindColumns(*child, columns);
    }
}

// On a setup page, the first offered button of each choice column pressed
// in turn, as the columns after it fill with what the choice allows; true
// when the page has such columns.
bool ChooseFirstOffers(wxWindow& page)
{
    std::vector<ChoiceColumn*> columns;
    FindColumns(page, columns);
    for (bool chose = true; chose;) {
        chose = false;
        for (ChoiceColumn* column : columns) {
            if (column->GetSelected())
                continue;
            for (CustomButton* button : column->GetButtons()) {
                if (!button->IsShown())
                    continue;
                wxCommandEvent click(wxEVT_BUTTON, button->m_commandId);
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
                HandlePendingEvents();
                chose = true;
                break;
            }
        }
    }
    return !columns.empty();
}

class WizardPagesReadableGuiTest : public DemoTenantWindowTest
{
protected:
    void SetUp() override
    {
        DemoTenantWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterWorkModes();
        RegisterWizardPages();
        ASSERT_TRUE(m_templates.ReplaceRemoteIndex(BinaryPath("demo-web/templates/index.xml")));
        m_shell->templates = &m_templates;
    }

    // Each page of the kind's flow in turn, the document of the product made
    // as its setup page would before the pages after it.
    void ExpectEveryPageReadable(const Product& product)
    {
        const WizardFlow flow = NewProductWizard::Plan(product.kind, m_style->GetKind());
        NewProductRequest request(product.kind);
        NewProductWizard::ApplyPresets(request);
        auto* host = new MainDialog(flow.framed, m_style.get(), m_frame, flow.title);
        for (const WizardStep& step : flow.steps) {
            const WizardPageArgs args{request, m_style.get(), host, step.headline, step.emptyLabel,
                                      step.emptyBitmap};
            host->AddPage(WizardPageMakers::Make(step.page, args));
        }
        ShowOnScreen(*host);
        for (size_t page = 0; page < flow.steps.size(); ++page) {
            // Without the automatic fill its page ends the wizard at once.
            if (flow.steps[page].page == WizardPageKind::ContentSelect && !product.fromPictures)
                break;
            if (page == 1)
                MakeDocument(request, product);
            if (page > 0)
                host->Next();
            const wxString name = wxString::Format("%s %zu%s", flow.title, page + 1,
                                                   product.fromPictures ? " (automatisch)" : "");
            EXPECT_TRUE(IsReadable(*host, name));
            if (page == 0 && ChooseFirstOffers(*host->GetCurrentPage())) {
                EXPECT_TRUE(IsReadable(*host, name + ", gewählt"));
            }
        }
        request.ReleaseDocument();
        host->Destroy();
        HandlePendingEvents();
    }

    static void MakeDocument(NewProductRequest& request, const Product& product)
    {
        request.SetPageCountFromPictures(product.fromPictures);
        request.SetPageLayout(product.layout);
        request.SetCover(product.cover);
        request.SetPageCount(product.pages);
        EXPECT_TRUE(request.CreateDocument()) << product.layout;
    }

    TemplateManager m_templates{m_folder.Path("lorvanta-templates.xml"), m_folder.Path("lorvanta-tcache.xml"),
                                m_folder.Path("Lorvanta-Vorlagen")};
};

class TessalineStartPageReadableGuiTest : public DemoTenantWindowTest
{
protected:
    std::string ResourceVariant() const override { return "demo-Tessaline"; }
};
}

TEST_F(WizardPagesReadableGuiTest, StartPageWithTheRecentFilesIsReadable)
{
    wxDocManager manager;
    manager.AddFileToHistory(SaveDemoBook("Urlaub", "A4-hoch", "hard", 24));
    manager.AddFileToHistory(SaveDemoBook(kLongName, "A4-hoch", "hard", 24));
    auto* host = new MainDialog(false, m_style.get(), m_frame, "Lorvanta Demo");
    host->AddPage(new WelcomeDialog(m_style.get(), host));
    EXPECT_TRUE(IsReadable(*host, "Startseite"));
    host->Destroy();
}

TEST_F(WizardPagesReadableGuiTest, EveryProductsWizardPagesAreReadable)
{
    for (const Product& product : kProducts)
        ExpectEveryPageReadable(product);
}

// The links "Öffnen", "Warenkorb" and "Beenden" over the page's picture
// show their labels.
TEST_F(TessalineStartPageReadableGuiTest, StartPageIsReadable)
{
    ASSERT_EQ(m_style->GetKind(), GuiStyleKind::Tessaline);
    auto* host = new MainDialog(false, m_style.get(), m_frame, "Lorvanta Demo");
    host->AddPage(new ProductSelectDialog(m_style.get(), host));
    EXPECT_TRUE(IsReadable(*host, "Startseite Tessaline"));
    host->Destroy();
}
