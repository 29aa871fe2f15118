/*
 * Plans and runs the new-product wizard for each product kind. A fixed table gives each kind's
 * texts, setup page and Tessaline middle pages. Plan picks the Tessaline or the default flow from
 * it by GUI style and sets the title. Run gets the application's style, checks that every page of
 * the plan can be made, and presets a NewProductRequest. It then hosts one page per step in a
 * modal MainDialog sharing that request and hands back the document the pages left in it.
 */
#include "workmodes/NewProductWizard.h"

#include "book/ApplicationShell.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/GuiStyle.h"
#include "dialogs/MainDialog.h"
#include "dialogs/MainDialogPlugin.h"
#include "workmodes/NewProductRequest.h"
#include "workmodes/WizardPageMakers.h"

namespace {

using Page = WizardPageKind;

// What differs between the kinds' flows: the title, the template pages'
// entry for no template, the default style's setup page and its headline
// (a resource key, or a fixed text when headlineKey is null), and the
// Tessaline style's pages between the layout and the template page.
struct KindFlow
{
    ProductType kind;
    const char* title;
    const char* emptyLabel;
    const char* emptyBitmap;
    Page setupPage;
    const char* headlineKey;
    const char* headlineText;
    std::vector<Page> tessalineMiddle;
};

const std::vector<KindFlow>& KindFlows()
{
    // Built once, on the first call. The book entry must stay first, because FlowOf falls back to
    // it.
    static const std::vector<KindFlow> flows = {
        {ProductType::Book, "Neues Lorvanta erstellen", "Leeres Lorvanta", "empty-book", Page::NewBook,
         "newBookHeadline", nullptr, {Page::CoverSelect, Page::PageCountSelect}},
        {ProductType::Calendar, "Neuen Kalender erstellen", "Leerer Kalender", "empty-calendar", Page::NewCalendar,
         "newCalendarHeadline", nullptr, {Page::CalendarData}},
        {ProductType::Postcard, "Neue Postkarte erstellen", "Leere Postkarte", "empty-card", Page::NewPostcard,
         "newPostcardHeadline", nullptr, {Page::CopyCountSelect}},
        {ProductType::Greetingcard, "Neue Grußkarte erstellen", "Leere Grußkarte", "empty-card", Page::NewPostcard,
         "newPostcardHeadline", nullptr, {Page::CopyCountSelect}},
        {ProductType::Foldingcard, "Neue Klappkarte erstellen", "Leere Klappkarte", "empty-card", Page::NewPostcard,
         "newPostcardHeadline", nullptr, {Page::CopyCountSelect}},
        {ProductType::Flipchart, "Neues Flipchart erstellen", "Leeres Flipchart", "empty-chart", Page::NewFlipchart,
         nullptr, "Ihr Flipchart", {Page::CoverSelect, Page::CopyCountSelect}},
        {ProductType::Canvas, "Neue Leinwand erstellen", "Leere Leinwand", "empty-card", Page::NewCanvas,
         "newCanvasHeadline", nullptr, {Page::CopyCountSelect}},
    };
    return flows;
}

const KindFlow& FlowOf(ProductType kind)
{
    for (const KindFlow& flow : KindFlows()) {
        if (flow.kind == kind)
            return flow;
    }
    // A kind missing from the table gets the book's flow.
    return KindFlows().front();
}

wxString Headline(const KindFlow& flow)
{
    return flow.headlineKey ? ResourceRegistry::GetString(flow.headlineKey) : wxString::FromUTF8(flow.headlineText);
}

WizardFlow TessalineFlow(const KindFlow& kind)
{
    WizardFlow flow;
    // For example, a calendar in Tessaline style gets PageLayoutSelect, then CalendarData, then
    // TemplateSelect2 with "Leerer Kalender". framed stays false, and Plan sets the title.
    flow.steps.push_back({Page::PageLayoutSelect, {}, {}, {}});
    for (const Page page : kind.tessalineMiddle)
        flow.steps.push_back({page, {}, {}, {}});
    flow.steps.push_back({Page::TemplateSelect2, {}, wxString::FromUTF8(kind.emptyLabel), kind.emptyBitmap});
    return flow;
}

// The flipchart's setup page shows no headline; its template page does.
WizardFlow DefaultFlow(const KindFlow& kind)
{
    WizardFlow flow;
    flow.framed = kind.kind == ProductType::Flipchart;
    // The test is on the setup page, not the kind, so any kind given NewFlipchart as its setup
    // page would also lose this headline.
    const wxString setupHeadline = kind.setupPage == Page::NewFlipchart ? wxString() : Headline(kind);
    flow.steps.push_back({kind.setupPage, setupHeadline, {}, {}});
    flow.steps.push_back({Page::TemplateSelect, Headline(kind), wxString::FromUTF8(kind.emptyLabel), kind.emptyBitmap});
    // Only the book ends with ContentSelect (NewBook, TemplateSelect, ContentSelect); every other
    // kind gets two steps.
    if (kind.kind == ProductType::Book)
        flow.steps.push_back({Page::ContentSelect, {}, {}, {}});
    return flow;
}

} // namespace

namespace NewProductWizard {

WizardFlow Plan(ProductType kind, GuiStyleKind style)
{
    const KindFlow& kindFlow = FlowOf(kind);
    // Every style other than Tessaline gets the default flow.
    WizardFlow flow = style == GuiStyleKind::Tessaline ? TessalineFlow(kindFlow) : DefaultFlow(kindFlow);
    flow.title = wxString::FromUTF8(kindFlow.title);
    return flow;
}

void ApplyPresets(NewProductRequest& request)
{
    // Book and flipchart keep the request's defaults: an empty cover and page count 0.
    switch (request.GetProductKind()) {
    case ProductType::Calendar:
        request.SetCover("Spiralbindung");
        request.SetPageCount(12);
        break;
    case ProductType::Canvas:
    case ProductType::Foldingcard:
    case ProductType::Greetingcard:
    case ProductType::Postcard:
        request.SetCover("keine");
        break;
    case ProductType::Book:
    case ProductType::Flipchart:
        break;
    }
}

Book* Run(ProductType kind, wxWindow* parent)
{
    const ApplicationShell* shell = ApplicationShell::Get();
    // Without a shell or style nothing is planned or shown, and the caller gets null.
    const GuiStyle* style = shell ? shell->GetGuiStyle() : nullptr;
    if (!style)
        return nullptr;
    const WizardFlow flow = Plan(kind, style->GetKind());
    // All pages are checked before the request or dialog exists, so an unregistered page returns
    // null with no window or document made.
    for (const WizardStep& step : flow.steps) {
        if (!WizardPageMakers::IsRegistered(step.page))
            return nullptr;
    }
    NewProductRequest request(kind);
    ApplyPresets(request);
    {
        // The dialog lives in its own block, so it and its pages, which hold the request, are gone
        // before the document is read and before the request ends.
        MainDialog host(flow.framed, style, parent, flow.title);
        for (const WizardStep& step : flow.steps) {
            const WizardPageArgs args{request, style, &host, step.headline, step.emptyLabel, step.emptyBitmap};
            host.AddPage(WizardPageMakers::Make(step.page, args));
        }
        // A result of 0 counts as a cancel. The document made so far is released, so null is
        // returned.
        if (host.ShowModal() == 0)
            request.ReleaseDocument();
    }
    // The request ends without releasing its document: its reference is
    // the caller's.
    return request.GetDocument();
}

} // namespace NewProductWizard
